#pragma once
// The level authors' checker: what is wrong with a game line, in words that say how to mend it,
// and game files checked piece by piece as Load reads them, with the line each piece starts on.
//
// Two kinds of fault. The game's parser refuses a line for its size digit, for a coordinate that
// is no digit of the board, for a passage digit that is missing or not hexadecimal: Load skips
// such a line. The checker refuses more than the game does: lines the game loads but that an
// author surely did not mean: no blank before the name, no name, two balls or two slots on one
// cell, a passage digit that opens a passage off the board (the game drops it, so the line's key
// is not its first characters), a NUL byte inside the name, a line longer than 990 characters.
// Both kinds are "not a game" to the checker; the second says that the game loads it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "platform/outcome.h"

struct LineProblem {
    std::string reason;  // e.g. "the start row of the green ball is 3, the board has rows 0 to 2"
    bool gameLoadsIt = false;  // false: parseGameLine refuses the line; true: only the checker
};

// The first fault of a line: the parser's in the order it reads the line, then the checker's
// own in the order of the line. None for a well-formed game line. gameLoadsIt is false exactly
// when parseGameLine gives no game.
std::optional<LineProblem> findLineProblem(std::string_view line);

// Which rules of the checker's own a use of findLineProblem keeps: --solve takes a bare key.
enum class NameRule { Required, Optional };
std::optional<LineProblem> findLineProblem(std::string_view line, NameRule nameRule);

// The reason of a line the parser refuses though findLineProblem finds no fault in it.
LineProblem notAGameLine();

enum class GameVerdict {
    Solvable,       // at least one move is needed and some sequence of moves wins
    NoSolution,     // no play ever reaches the goal
    SolvedAtStart,  // every ball starts in its slot
};

// The verdict of a game record by the core's solver; `moves` receives the shortest length.
// The game being played is untouched.
GameVerdict judgeGame(const Game& game, int* moves = nullptr);

// What the checker makes of one piece of a game file.
struct PieceCheck {
    enum class Kind { Game, NotAGame, SameKey };
    Kind kind = Kind::NotAGame;
    std::uint64_t line = 0;  // the line of the file the piece starts on
    // Game and SameKey: the game's verdict (for SameKey that of the earlier line) and its
    // shortest length when Solvable, and the name.
    GameVerdict verdict = GameVerdict::NoSolution;
    int moves = 0;
    std::string name;
    LineProblem problem;           // NotAGame
    std::uint64_t sameKeyLine = 0;  // SameKey: the first line with the key
};

struct FileCheckEnd {
    // A failure when the file was not opened, or a read error or binary data ended it: "no such
    // file", "a folder", ...
    Outcome reading;
    std::uint64_t line = 0;  // when not read after pieces were checked: where reading stopped
    std::uint64_t pieces = 0;
};

// Reads a game file as Load does and hands the check of every piece to `report` as soon as it
// is made. A piece with a NUL byte marks a binary file: the checking of the file stops there,
// and it counts as not read. Memory: one piece, and per distinct key of a game a small record
// (the key packed into 16 bytes, the line it came from, its verdict), never the lines.
FileCheckEnd checkGameFile(const std::string& path, const std::function<void(const PieceCheck&)>& report);

// The two steps of that reading for a checker of its own (the authors' tool on many threads):
// what is wrong with a piece as a line, its length included (none for a good line), and whether
// a piece with a NUL byte ends the file as binary data, which `end` then says.
struct GameFilePiece;
std::optional<LineProblem> findPieceProblem(const GameFilePiece& piece);
bool endsAsBinary(const GameFilePiece& piece, FileCheckEnd& end);

// Lines that begin with '#' are comments, the title lines of a level set among them: Load skips
// them as it skips every line that is no game, and the checker passes over them without a word,
// though they count as lines of the file (a file of comments alone holds no game). Whether
// `piece` belongs to such a line; `inComment` carries from one piece of a file to the next
// whether the line being cut is one. The rest of a long comment that the game would load as a
// game line is no comment: the checker reports it as the rest of any long line.
bool isCommentPiece(const GameFilePiece& piece, bool& inComment);
