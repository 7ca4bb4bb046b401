#pragma once
// A plain breadth-first search over the positions of a board, the yardstick of the solver's
// speed: a tight loop, written for the comparison, that shares no code with the game's search.
// Its move is written out from the rule of a tilt (the balls sorted by how near they stand to
// the side the board tilts toward, the lower colour first among equals, and handled in that
// order, each stepping unless its cell has no passage that way or a ball already handled
// stands on the cell in front); its key of a position is its own (the cell x + N * y of each
// ball in six bits, red lowest), and so is its table of positions seen. It finds how far the
// goal is and how many positions it reached, and no route.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/board.h"

namespace plain {

struct Result {
    std::size_t reached = 0;  // positions reached when the search ended, the start counted
    int distance = -1;        // moves to the goal; -1 when no move sequence gets there
};

class Search {
public:
    // n at most 8: a cell is six bits of the key.
    Search(const Board& board, int n) : board_(board), n_(n), seen_(static_cast<std::size_t>(n * n) << 6)
    {
        queue_.reserve(seen_.size() * 64);
        for (int cell = 0; cell < n * n; ++cell) {
            x_[cell] = static_cast<std::int8_t>(cell % n);
            y_[cell] = static_cast<std::int8_t>(cell / n);
        }
    }

    Result run(const BallSet& start, const BallSet& goal)
    {
        std::fill(seen_.begin(), seen_.end(), std::uint64_t{0});
        queue_.clear();
        const std::uint32_t goalKey = keyOf(goal);
        Result result;
        queue_.push_back(keyOf(start));
        markSeen(queue_[0]);
        std::size_t layerEnd = 1;
        int depth = 0;
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            if (head == layerEnd) {
                ++depth;
                layerEnd = queue_.size();
            }
            if (queue_[head] == goalKey) {
                result.distance = depth;
                break;
            }
            const std::uint32_t key = queue_[head];
            for (const std::uint32_t next : {moved<0>(key), moved<1>(key), moved<2>(key), moved<3>(key)})
                if (markSeen(next))
                    queue_.push_back(next);
        }
        result.reached = queue_.size();
        return result;
    }

private:
    std::uint32_t keyOf(const BallSet& balls) const
    {
        std::uint32_t key = 0;
        for (const Ball& ball : balls)
            key |= static_cast<std::uint32_t>(ball.x + n_ * ball.y) << (6 * ball.color);
        return key;
    }

    // True when the key was not seen before.
    bool markSeen(std::uint32_t key)
    {
        std::uint64_t& word = seen_[key >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (key & 63);
        const bool fresh = !(word & bit);
        word |= bit;
        return fresh;
    }

    // Moves 0 to 3: up, down, left, right.
    template <int move>
    std::uint32_t moved(std::uint32_t key) const
    {
        static constexpr std::uint8_t passage[4] = {PassUp, PassDown, PassLeft, PassRight};
        const int step[4] = {-n_, n_, -1, 1};
        int cell[3] = {int(key & 63), int((key >> 6) & 63), int(key >> 12)};
        // How near each ball stands to the side the board tilts toward, less is nearer, and the
        // colour after it for balls as near.
        int near[3];
        for (int c = 0; c < 3; ++c) {
            const int x = x_[cell[c]];
            const int y = y_[cell[c]];
            const int ahead = move == 0 ? y : move == 1 ? n_ - 1 - y : move == 2 ? x : n_ - 1 - x;
            near[c] = ahead * 4 + c;
        }
        int order[3] = {0, 1, 2};
        if (near[order[1]] < near[order[0]])
            std::swap(order[0], order[1]);
        if (near[order[2]] < near[order[1]])
            std::swap(order[1], order[2]);
        if (near[order[1]] < near[order[0]])
            std::swap(order[0], order[1]);
        for (int i = 0; i < 3; ++i) {
            const int c = order[i];
            if (!(board_[static_cast<std::size_t>(cell[c])] & passage[move]))
                continue;
            const int target = cell[c] + step[move];
            bool free = true;
            for (int j = 0; j < i; ++j)
                free = free && cell[order[j]] != target;
            if (free)
                cell[c] = target;
        }
        return static_cast<std::uint32_t>(cell[0] | cell[1] << 6 | cell[2] << 12);
    }

    const Board& board_;
    int n_;
    std::vector<std::uint64_t> seen_;  // one bit per key
    std::int8_t x_[64] = {};           // by cell: its column and row
    std::int8_t y_[64] = {};
    std::vector<std::uint32_t> queue_;
};

}  // namespace plain
