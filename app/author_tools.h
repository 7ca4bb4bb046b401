#pragma once
// The tools for level authors, run by the program instead of the game, before any GUI or GL
// exists, so they need no display:
//   tevrin --check FILE...        every piece of game files, read as Load reads them
//   tevrin --solve LINE           a shortest solution of one game line
//   tevrin --generate SIZE COUNT [--min-moves M] [--seed S]   new solvable game lines
// Each writes its report to `out`, its complaints to `err`, and returns the program's exit code.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/moves.h"

// Exit codes, the same for all three tools.
inline constexpr int toolSucceeded = 0;  // --check: every piece a solvable game with a key of its
                                          // own; --solve: a solution; --generate: COUNT lines
inline constexpr int toolFoundFault = 1;  // --check: anything else; --solve: no solution
inline constexpr int toolRefused = 2;     // a file not read, a line that is not a game for
                                          // --solve, a request --generate cannot meet, a wrong use

// Largest COUNT of --generate: a day's work at the slowest size, and far more than a level file
// wants.
inline constexpr long long generateCountLimit = 100'000;

// --generate gives up when this long passes without a new line: a minimum that boards of the
// size reach too rarely, or a 3 x 3 request for more distinct games than there are.
inline constexpr std::chrono::seconds generateStallTime{30};

int runCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// `line` is the game line, its words joined by single blanks.
int runSolve(const std::string& line, std::ostream& out, std::ostream& err);

struct GenerateRequest {
    std::string size;
    std::string count;
    std::optional<std::string> minMoves{};  // none: the size's default
    std::optional<std::string> seed{};      // none: a seed from the system, told on `err`
    // The wait for a new line before giving up, told in seconds when it gives up.
    std::chrono::duration<double> stallTime = generateStallTime;
};

int runGenerate(const GenerateRequest& request, std::ostream& out, std::ostream& err);

// The letters of a solution: U (row - 1), D (row + 1), L (column - 1), R (column + 1).
std::string moveLetters(const std::vector<MoveDirection>& moves);
