#pragma once
// The file of the history of wins (library/win_history.h) on disk: how a line is added so that
// a crash or a second copy of the game never mixes lines, how it is read without ever waiting on
// anything but a regular file, and how an export of it is written. What the lines say is the
// library's.
//
// Every append holds an flock on the file itself (it belongs to the open file: a killed writer
// never leaves it held) from looking at its last byte to the end of its one write, which is
// synced before the lock is let go. A line a crash cut short has no newline at its end: the next
// append starts with one, so that the cut line stays a line of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/outcome.h"

// Adds `line` (ending in a newline) at the end of the regular file at `path`, with one write.
// A file that is missing is made (0600, its folders 0700) and, as any empty file, gets
// `firstLine` before the line, in the same write. Anything but a regular file at the path is
// refused and left as it is, with the reason.
Outcome appendHistoryLine(const std::string& path, std::string_view firstLine, std::string_view line);

// What a read of the file found.
struct HistoryFileReading {
    Outcome read;          // a failure: no regular file there, or it could not be read
    bool missing = false;  // nothing at the path: no failure
    bool cutShort = false; // the file held more than the bytes read: only its end was read
};

// Hands the bytes of the regular file at `path` to `piece`, in order and in pieces of any size:
// all of them, or of a file larger than `maxBytes` only its newest `maxBytes` from the first
// whole line in them on (`cutShort`). Bytes added while it reads are not read. Never opens
// anything but a regular file, so never waits.
HistoryFileReading readHistoryFile(const std::string& path, std::size_t maxBytes,
                                   const std::function<void(std::string_view piece)>& piece);

// Makes `bytes` the whole content of the file at `path`, a new file renamed over it.
Outcome writeHistoryExport(const std::string& path, std::string_view bytes);
