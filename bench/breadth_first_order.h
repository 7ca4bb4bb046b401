#pragma once
// The positions that a breadth-first search from a start takes from its queue, in that order,
// moves tried as the solver tries them: the benchmarks choose their goals from it, so that a
// search finds its goal as late as they need.

#include <vector>

#include "core/moves.h"
#include "core/state_code.h"

inline std::vector<StateCode> breadthFirstOrder(const Board& board, int n, const BallSet& from)
{
    std::vector<bool> seen(static_cast<std::size_t>(stateCountOf(n)));
    BallSet balls = from;
    std::vector<StateCode> queue{encodeStateOf(n, balls)};
    seen[queue[0]] = true;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
            decodeStateOf(n, queue[head], balls);
            applyMoveOn(board, n, balls, d);
            const StateCode next = encodeStateOf(n, balls);
            if (!seen[next]) {
                seen[next] = true;
                queue.push_back(next);
            }
        }
    return queue;
}
