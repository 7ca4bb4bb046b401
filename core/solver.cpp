#include "core/solver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/play_state.h"
#include "core/state_code.h"
#include "core/step_table.h"

namespace {

constexpr StateCode noTarget = std::numeric_limits<StateCode>::max();

// One reached position in the queue, in the order it was reached.
struct Reached {
    PackedPosition position;
    std::uint32_t from;  // queue index of the position it was reached from, times 8, plus the move
};

// What one thread's searches reuse: a search of the whole 7 x 7 space fills about a megabyte
// of queue, which is reserved by the first search of that size and kept for the next.
struct SearchScratch {
    std::vector<std::uint64_t> seen;  // one bit per state code
    std::vector<Reached> queue;       // grows to the largest space searched, never shrinks
};

thread_local SearchScratch scratch;

struct Search {
    std::size_t reached = 0;      // positions in the queue when the search ended
    std::size_t targetIndex = 0;  // where the target stands in the queue, if found
    bool found = false;
};

// Reaches every position from `from` in breadth-first order, the moves tried Up, Down, Left,
// Right from each, and stops when it reaches `target` (never, for noTarget). A position's
// parent is the first one it was reached from, so the route found is the one a search that
// takes positions from its queue until it takes the target would find; that search would take
// targetIndex + 1 of them.
Search breadthFirst(const SearchBoard& board, const BallSet& from, StateCode target)
{
    Search search;
    const int n = board.size;
    if (n <= 0 || n > largestStepTableSize || board.cells.size() != static_cast<std::size_t>(n * n))
        return search;  // no game started yet
    const StepTable table(board.cells, n);
    const std::size_t states = static_cast<std::size_t>(stateCountOf(n));
    std::vector<std::uint64_t>& seen = scratch.seen;
    seen.assign((states + 63) / 64, 0);
    std::vector<Reached>& queue = scratch.queue;
    if (queue.size() < states)
        queue.resize(states);  // no position is reached twice

    // Plain pointers in the loop: the thread's scratch is reached through the thread pointer,
    // which the compiler would look up again at every store.
    std::uint64_t* const seenWords = seen.data();
    Reached* const reached = queue.data();
    const auto firstTime = [seenWords](StateCode code) {
        std::uint64_t& word = seenWords[code / 64];
        const std::uint64_t bit = std::uint64_t{1} << (code % 64);
        const bool first = (word & bit) == 0;
        word |= bit;
        return first;
    };

    const PackedPosition start = table.pack(from);
    const StateCode startCode = table.codeOf(start);
    firstTime(startCode);
    reached[0] = {start, 0};
    std::size_t tail = 1;
    if (startCode == target) {
        search.found = true;
        search.reached = tail;
        return search;
    }
    for (std::size_t head = 0; head < tail; ++head) {
        const PackedPosition position = reached[head].position;
        for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
            const PackedPosition next = table.step(position, d);
            const StateCode code = table.codeOf(next);
            if (!firstTime(code))
                continue;
            reached[tail] = {next, static_cast<std::uint32_t>(head * 8 + static_cast<std::size_t>(d))};
            if (code == target) {
                search.found = true;
                search.targetIndex = tail;
                search.reached = tail + 1;
                return search;
            }
            ++tail;
        }
    }
    search.reached = tail;
    return search;
}

}  // namespace

std::optional<Solution> solveOn(const SearchBoard& board, const BallSet& from)
{
    BallSet goal = board.goal;
    const StateCode target = encodeStateOf(board.size, goal);
    const Search search = breadthFirst(board, from, target);
    if (!search.found)
        return std::nullopt;
    Solution solution;
    solution.statesSearched = search.targetIndex + 1;
    for (std::size_t index = search.targetIndex; index != 0; index = scratch.queue[index].from / 8)
        solution.moves.push_back(static_cast<MoveDirection>(scratch.queue[index].from % 8));
    std::reverse(solution.moves.begin(), solution.moves.end());
    return solution;
}

std::size_t countReachableOn(const SearchBoard& board, const BallSet& from)
{
    return breadthFirst(board, from, noTarget).reached;
}

namespace {

SearchBoard playedBoard() { return {playState.board, playState.boardSize, playState.goalBalls}; }

}  // namespace

std::optional<Solution> solveFrom(const BallSet& from) { return solveOn(playedBoard(), from); }

std::optional<Solution> solveGame() { return solveFrom(playState.startBalls); }

std::size_t countReachable(const BallSet& from) { return countReachableOn(playedBoard(), from); }
