#include "core/solver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/play_state.h"
#include "core/state_code.h"

namespace {

constexpr StateCode unseen = std::numeric_limits<StateCode>::max();

struct Search {
    std::vector<StateCode> parent;       // by code: the code it was reached from, or unseen
    std::vector<MoveDirection> via;      // by code: the move that reached it
    std::size_t statesSearched = 0;
    bool found = false;
};

// Visits every reachable position in breadth-first order, stopping early at `target` unless it
// is unseen. A position's N^6 code indexes the tables directly, so a 7 x 7 board needs about
// half a megabyte.
Search breadthFirst(const SearchBoard& board, const BallSet& from, StateCode target)
{
    Search search;
    const int n = board.size;
    if (n <= 0 || board.cells.size() != static_cast<std::size_t>(n * n))
        return search;  // no game started yet
    search.parent.assign(static_cast<std::size_t>(stateCountOf(n)), unseen);
    search.via.assign(search.parent.size(), MoveNone);
    BallSet balls = from;
    const StateCode start = encodeStateOf(n, balls);
    std::vector<StateCode> queue{start};
    search.parent[start] = start;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const StateCode code = queue[head];
        ++search.statesSearched;
        if (code == target) {
            search.found = true;
            break;
        }
        for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
            decodeStateOf(n, code, balls);
            applyMoveOn(board.cells, n, balls, d);
            const StateCode next = encodeStateOf(n, balls);
            if (search.parent[next] != unseen)
                continue;
            search.parent[next] = code;
            search.via[next] = d;
            queue.push_back(next);
        }
    }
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
    solution.statesSearched = search.statesSearched;
    for (StateCode code = target; search.parent[code] != code; code = search.parent[code])
        solution.moves.push_back(search.via[code]);
    std::reverse(solution.moves.begin(), solution.moves.end());
    return solution;
}

std::size_t countReachableOn(const SearchBoard& board, const BallSet& from)
{
    return breadthFirst(board, from, unseen).statesSearched;
}

namespace {

SearchBoard playedBoard() { return {playState.board, playState.boardSize, playState.goalBalls}; }

}  // namespace

std::optional<Solution> solveFrom(const BallSet& from) { return solveOn(playedBoard(), from); }

std::optional<Solution> solveGame() { return solveFrom(playState.startBalls); }

std::size_t countReachable(const BallSet& from) { return countReachableOn(playedBoard(), from); }
