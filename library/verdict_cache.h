#pragma once
// The verdicts of the solvability search, kept by game key from one run to the next, so that a
// file loaded again is judged in the time of a read instead of a search per game.
//
// One table for the whole process, read from its file on first use and written back when the
// scan comes to rest with something new in it. The file's reading and writing happen on a
// thread of the cache's own: a caller that needs the table waits for the read (a scan's worker
// can stop waiting), and nobody waits for a write. Every function may be called from any thread.
//
// The file is text: verdictFileHeader, then one line per game, oldest first,
//     KEY VERDICT CHECK
// with the game's key (library/game_key.h), 's' (solvable) or 'u' (no solution), and 16
// lower-case hex digits of a hash over the format, the key and the verdict. A line that does not
// check out, or whose key is no game key, is dropped, whatever else the file holds; a file of
// another header, or larger than maxVerdictFileBytes, or anything but a regular file (a link
// too) is not read at all. Such a file is never trusted, and a regular one is replaced by a
// whole new file at the next write; what stands at the name that is not a regular file is left
// as it is, never written through, and the verdicts then live for the run only.
// Two copies of the game writing at once: each writes a whole file, the last rename wins.

#include <cstddef>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "library/solvability.h"
#include "platform/outcome.h"

// The first line of the file: its format and version. A change of the line's layout, of the
// check or of what a verdict means takes a new version, and every older file is then dropped.
inline constexpr const char* verdictFileHeader = "Tevrin solvability verdicts 1\n";
// A file larger than this is not read: a table at its cap fills some nine tenths of it.
inline constexpr std::size_t maxVerdictFileBytes = 64 * 1024 * 1024;
// The verdicts kept, newest by their last use: every game of a file of a million, whose rule may
// need them all (when no game without a time has a solution). At 57 bytes a line of 7 x 7 some
// 60 MB of file, and 40 MB of memory (library/verdict_table.h).
inline constexpr std::size_t maxKeptVerdicts = std::size_t{1} << 20;

// The line of one verdict, its newline included: what the file holds for it. Unknown has no line.
std::string verdictFileLine(const std::string& key, Solvability verdict);

// gameCacheFolder() + "/verdicts".
std::string defaultVerdictCacheFile();
// The table is kept in `path` from now on (tests and benchmarks keep theirs in a folder of their
// own); an empty path keeps it in memory only. Waits for a read or write under way, then drops
// the table in memory and every save asked for: the next use reads the new file. Until this is
// called, the table lives in defaultVerdictCacheFile().
void useVerdictCacheFile(const std::string& path);

// Waits until the table has been read, or until `stop` is asked for: true when it is read.
bool waitForVerdictCache(std::stop_token stop);
// The verdict remembered for a game's key; none when the key is not in the table. The first use
// waits for the table to be read.
std::optional<Solvability> rememberedVerdict(const std::string& key);
// The verdicts remembered for several keys, under one lock: verdicts[i] for keys[i], Unknown
// for a key not in the table. `verdicts` is as long as `keys`. The first use waits as above.
void rememberedVerdicts(std::span<const std::string> keys, std::span<Solvability> verdicts);
// Remembers a verdict found (Unknown, and a key that is no game key, are ignored). It is
// written at the next save.
void rememberVerdict(const std::string& key, Solvability verdict);
// How many verdicts the table holds, at most about maxKeptVerdicts and a quarter more between
// writes.
std::size_t rememberedVerdictCount();

// Asks the cache's thread to write the table if it holds anything the file does not (a verdict
// found since the last write, or a file that was not read whole); returns at once. A failure is
// ignored: the verdicts hold in memory for the run.
void saveVerdictCacheSoon();
// The same write on the calling thread, with its outcome. Nothing to write is a success.
Outcome saveVerdictCache();
// Waits until no read or write of the file is under way or asked for.
void settleVerdictCache();
