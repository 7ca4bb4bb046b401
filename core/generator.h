#pragma once
// New games on random boards, for endless play and for level authors. A board is a random
// spanning-tree maze with a few extra passages, the start three random separate cells; the goal
// is a position the start reaches, picked by a breadth-first search from the start, so the
// shortest solution is known exactly and every game made is solvable. The same seed gives the
// same games with every compiler and standard library: std::mt19937_64 is fully specified, and
// every number drawn from it goes through this file's own arithmetic.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/state_code.h"

// Shortest-solution lengths in moves, both ends included.
struct MoveRange {
    int least = 1;
    int most = 1;
};

enum class Difficulty { Easy, Medium, Hard };

// 3, 5 and 7: the sizes of the game line.
bool isGameSize(int size);

// The longest shortest solution found for a size by measurement (see generator.cpp): no
// minimum above it can be met. 0 for any other size.
int longestShortestSolution(int size);

// The minimum length of --generate when none is asked for: the median of the farthest distance
// on the generator's fresh boards, so that about every second board gives a line at once.
int defaultMinimumMoves(int size);

// The shortest-solution lengths of a difficulty at a size.
MoveRange difficultyRange(int size, Difficulty difficulty);

// "easy", "medium", "hard".
const char* difficultyName(Difficulty difficulty);

struct GeneratedGame {
    std::unique_ptr<Game> game;  // no name; positions and board as a game line would give them
    int moves = 0;               // its shortest solution
};

// Fresh boards that tryBoard draws before it changes the deepest of them, and the changes it
// tries on that one before it gives up.
inline constexpr int freshBoardLimit = 8;
inline constexpr int climbStepLimit = 200;

// A deterministic source of new games of one size, each drawn board independent of the others.
class GameGenerator {
public:
    GameGenerator(int size, std::uint64_t seed);

    // Draws boards with a start until one reaches a position wanted.least moves away or
    // more (at most freshBoardLimit of them, then up to climbStepLimit small changes to the
    // deepest), and makes the game whose goal is a position the start reaches in as many
    // moves as the board allows up to wanted.most, picked at random among the positions at
    // that distance. None when that is not enough; the caller calls again. It reads nothing of
    // the game being played: generators on different threads do not meet.
    std::optional<GeneratedGame> tryBoard(MoveRange wanted);

    // A number from range.least to range.most, both included, from the same random sequence.
    int drawLength(MoveRange range);

private:
    std::uint64_t below(std::uint64_t n);
    Board drawMaze();
    BallSet drawStart();
    std::unique_ptr<Game> drawGame();  // a maze and a start; no goal yet
    // Moves from the start of `game` to its farthest position, searching no deeper than
    // `most`; afterwards queue_[layerBegin_ ..) holds the positions at that distance.
    int searchFarthest(const Game& game, int most);
    // Opens or closes one inner passage, or moves one ball's start to another free cell.
    void changeOnePlace(Game& game);

    int size_;
    std::mt19937_64 random_;
    std::vector<std::uint8_t> distance_;  // by state code: moves from the start, or unreached
    std::vector<StateCode> queue_;        // reached positions in breadth-first order
    std::size_t layerBegin_ = 0;
};

// Calls of tryBoard that one generateRandomGame makes at most before it settles for any
// solvable game, and as many again for that: a bound for a range no board reaches, not a
// number ever met: measured over 100 to 300 seeds of each size and difficulty, the first call
// succeeded 99 times in 100 or more, and no game took longer than 0.7 s (7 x 7, hard).
inline constexpr int randomGameAttemptLimit = 20;

// One new game for the window's New random game: of the size, with a shortest solution in the
// difficulty's range, named like "Random 5 × 5, hard (21 moves)". Null only when no board of
// the size gives any solvable game within the bound, which no measured size does.
std::unique_ptr<Game> generateRandomGame(int size, Difficulty difficulty, std::uint64_t seed);
