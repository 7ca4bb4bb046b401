#pragma once
// The tools for level authors, run by the program instead of the game, before any GUI or GL
// exists, so they need no display:
//   tevrin --check FILE... [-j N]  every piece of game files, read as Load reads them
//   tevrin --solve LINE            a shortest solution of one game line
//   tevrin --generate SIZE COUNT [--min-moves M] [--seed S]   new solvable game lines
// Each writes its report to `out`, its complaints to `err`, and returns the program's exit code.

#include <chrono>
#include <cstddef>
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

// The most jobs -j takes: far beyond the cores of any desktop, and a bound on the threads that a
// slip of the finger can start.
inline constexpr unsigned jobsLimit = 1024;

// The jobs when -j is not given: the CPUs this process may run on (its affinity mask), or the
// machine's hardware threads when they are fewer or the mask cannot be read; 1 to jobsLimit.
unsigned defaultJobs();

// Lines of --check in flight per job: read and waiting for their verdicts or for the lines
// before them to be printed. Enough that a slow game at the front keeps no thread idle for
// long; each holds at most one piece (990 characters) and one game.
inline constexpr std::size_t checkLinesPerJob = 16;

// `jobs` threads judge the games side by side, 1 to jobsLimit: the one that reads the files and
// prints the report, and jobs - 1 more. The report is the same for every number of jobs, in the
// order of the files and their lines, printed as the verdicts come; what it holds besides the
// lines in flight is what one job holds: per distinct key of a file a small record.
int runCheck(const std::vector<std::string>& files, unsigned jobs, std::ostream& out, std::ostream& err);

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
