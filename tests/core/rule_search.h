#pragma once
// The breadth-first search of the tilt written the straightforward way, to hold the solver to:
// each position decoded from its code, moved with applyMoveOn (the rule the play follows) and
// encoded again, with a parent and a move kept by code. Moves are tried Up, Down, Left, Right
// from each position and a position keeps the first parent it is reached from, which is the
// route the solver promises; the search takes positions from its queue until it takes the
// target, as the solver counts them.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/board.h"
#include "core/moves.h"
#include "core/state_code.h"

struct RuleSearch {
    bool found = false;
    std::vector<MoveDirection> moves;  // when found
    std::size_t taken = 0;             // positions taken from the queue
};

inline constexpr StateCode noRuleTarget = std::numeric_limits<StateCode>::max();

// From `from` to the position of code `target` on a board of size n; noRuleTarget walks every
// position `from` reaches.
inline RuleSearch searchByTheRule(const Board& board, int n, const BallSet& from, StateCode target)
{
    RuleSearch search;
    const std::size_t count = static_cast<std::size_t>(stateCountOf(n));
    std::vector<StateCode> parent(count, noRuleTarget);
    std::vector<MoveDirection> via(count, MoveNone);
    BallSet balls = from;
    const StateCode start = encodeStateOf(n, balls);
    parent[start] = start;
    std::vector<StateCode> queue{start};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const StateCode code = queue[head];
        ++search.taken;
        if (code == target) {
            search.found = true;
            for (StateCode c = code; c != start; c = parent[c])
                search.moves.push_back(via[c]);
            std::reverse(search.moves.begin(), search.moves.end());
            return search;
        }
        for (MoveDirection d = MoveUp; d <= MoveRight; ++d) {
            decodeStateOf(n, code, balls);
            applyMoveOn(board, n, balls, d);
            const StateCode next = encodeStateOf(n, balls);
            if (parent[next] != noRuleTarget)
                continue;
            parent[next] = code;
            via[next] = d;
            queue.push_back(next);
        }
    }
    return search;
}
