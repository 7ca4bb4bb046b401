#pragma once
// Game files (extension "tevrin"): one game line per line of text, nothing else. A UTF-8
// byte-order mark at the very start, as some editors save one, is not part of the first line.
// Reading: a run of at most 990 characters other than a line feed is one line; after every run
// all white space (line feeds, blanks, tabs, carriage returns) is skipped, so blank lines vanish
// and a longer line goes on as a new one behind its first 990 characters. A carriage return
// just before a line feed is not part of the line. Lines that do not parse are skipped.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <ctime>

#include "core/levels.h"
#include "core/work_progress.h"
#include "platform/outcome.h"

// Longest piece of a line that is handed to the parser, in characters.
inline constexpr std::size_t maxGameLinePiece = 990;

// One run of a game file as Load cuts it, with where it stands in the file.
struct GameFilePiece {
    std::string text;          // 1 to maxGameLinePiece characters, no line feed; NUL bytes kept
    std::uint64_t line = 0;    // line of the file the piece starts on, from 1
    std::uint64_t column = 0;  // character of that line it starts at, from 1
    bool lineGoesOn = false;   // more than white space follows on the same line: it was cut
    bool restOfLine = false;   // it goes on from the piece before, which was cut
};

// The largest game file that is read, in bytes: 256 MB. A loaded list keeps every game, some
// 214 bytes each: a 180 MB file took 2.2 GB, and a file of gigabytes opened from a file manager
// would need tens of them before it showed a game. Level sets are a few kilobytes.
inline constexpr std::uint64_t maxGameFileBytes = std::uint64_t{256} << 20;

// Cuts one game file into its pieces, one at a time, so that a file of any length needs no
// more memory than one piece. Only plain files are opened: a folder opens for reading on
// Linux but has no lines, and a device or a pipe (/dev/zero) may never end. A plain file over
// maxGameFileBytes is not opened either.
class GameFileReader {
public:
    explicit GameFileReader(const std::string& path);
    // The pieces of a text in memory (the clipboard's, say), cut as the lines of a file that
    // follow its first: white space before the first piece is skipped too. The reader keeps a
    // view of the text, which must outlive it.
    struct InMemory {};
    GameFileReader(InMemory, std::string_view text);

    // Whether the file is open for its pieces, and if not why: "no such file", "a folder",
    // "permission denied", "too large: 300.0 MB, more than the 256 MB a game file may hold", ...
    const Outcome& opening() const { return opening_; }
    // The file was not opened for its size alone.
    bool tooLarge() const { return tooLarge_; }

    // The next piece; false at the end of the file or at a read error. Blank lines give none.
    bool next(GameFilePiece& piece);
    // Fails once a read error ended the pieces early, saying which ("read error: ...").
    Outcome reading() const;

    // The bytes taken from the file so far and its size when it was opened, for a progress
    // report; both 0 for a text in memory.
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::uint64_t size() const { return size_; }
    // The open file was written to, or cut, since it was opened: what was read may mix the old
    // text with the new. A file replaced by another under its name (as editors save) is not
    // changed: the reader keeps reading the one it opened.
    bool changedSinceOpened() const;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    int peek();
    void take();
    void skipWhiteSpace();
    void skipByteOrderMark();
    int readTranslated();

    std::unique_ptr<std::FILE, FileCloser> file_;
    Outcome opening_;
    bool tooLarge_ = false;
    int next_ = EOF;
    bool hasNext_ = false;
    int readErrno_ = 0;
    bool lastWasCut_ = false;
    std::uint64_t bytesRead_ = 0;
    std::uint64_t size_ = 0;
    struct timespec modified_ {};  // when its bytes last changed, as opened
    std::uint64_t line_ = 1;    // of the character peek() gives
    std::uint64_t column_ = 1;
};

enum class GameFileStatus {
    NotRead,   // the path could not be opened or read to its end; nothing was changed
    TooLarge,  // a plain file over maxGameFileBytes, not read; nothing was changed
    NoGames,   // nothing in it parsed
    Loaded,    // at least one game
};

struct GameFileResult {
    GameFileStatus status = GameFileStatus::NotRead;
    GameList games;  // in the order of their lines; empty unless Loaded
    // Unless Loaded, why the file gave no game, as it follows the file's name in "Bad file!"
    // and in the line --check prints for the file: "cannot be read: permission denied",
    // "no game in it".
    std::string why;
};

// A file read to its end, its games parsed. With `progress`, the share of its bytes read is
// reported there and a cancellation ends the reading early (NotRead, "cancelled"). A file that
// changed while it was read is not read at all (NotRead: "cannot be read: it changed while it
// was read"): its lines could be half old and half new.
GameFileResult readGameFile(const std::string& path, WorkProgress* progress = nullptr);
// The games of a text in memory (a level set built into the program), read as Load reads a
// file of those bytes, by the same reader in its InMemory form: its only difference, white
// space before the first line is skipped.
GameFileResult readGameText(std::string_view text, WorkProgress* progress = nullptr);

// The words of those reasons, the one source for "Bad file!" and for --check. A file the
// reader could not open, or not read to its end, with the reader's reason:
// "cannot be read: no such file", "cannot be read: too large: ...".
std::string unreadFileReason(const Outcome& reading);
// A file read to its end that gave no game: "no line in it" when it held nothing but white
// space, "no game in it" when no line of it was a game.
std::string fileWithoutGamesReason(bool anyLine);

// The first piece of a text, as GameFileReader's InMemory form cuts it; empty when it holds
// nothing but white space.
std::string firstGameFilePiece(std::string_view text);

