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

#include "core/levels.h"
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

// Cuts one game file into its pieces, one at a time, so that a file of any length needs no
// more memory than one piece. Only plain files are opened: a directory opens for reading on
// Linux but has no lines, and a device or a pipe (/dev/zero) may never end.
class GameFileReader {
public:
    explicit GameFileReader(const std::string& path);
    // The pieces of a text in memory (the clipboard's, say), cut as the lines of a file that
    // follow its first: white space before the first piece is skipped too. The reader keeps a
    // view of the text, which must outlive it.
    struct InMemory {};
    GameFileReader(InMemory, std::string_view text);

    // Whether the file is open for its pieces, and if not why: "no such file", "a directory",
    // "permission denied", ...
    const Outcome& opening() const { return opening_; }

    // The next piece; false at the end of the file or at a read error. Blank lines give none.
    bool next(GameFilePiece& piece);
    // Fails once a read error ended the pieces early, saying which ("read error: ...").
    Outcome reading() const;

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
    int next_ = EOF;
    bool hasNext_ = false;
    int readErrno_ = 0;
    bool lastWasCut_ = false;
    std::uint64_t line_ = 1;    // of the character peek() gives
    std::uint64_t column_ = 1;
};

enum class GameFileStatus {
    NotRead,  // the path could not be opened or read to its end; nothing was changed
    NoGames,  // nothing in it parsed
    Loaded,   // at least one game
};

struct GameFileResult {
    GameFileStatus status = GameFileStatus::NotRead;
    GameList games;  // in the order of their lines; empty unless Loaded
};

GameFileResult readGameFile(const std::string& path);

// The first piece of a text, as GameFileReader's InMemory form cuts it; empty when it holds
// nothing but white space.
std::string firstGameFilePiece(std::string_view text);

