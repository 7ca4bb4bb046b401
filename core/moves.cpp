#include "core/moves.h"

#include <algorithm>

#include "core/play_state.h"
#include "core/state_code.h"

namespace {

struct Step {
    int dx;
    int dy;
    std::uint8_t passage;
};

Step stepOf(MoveDirection direction)
{
    switch (direction) {
    case MoveUp: return {0, -1, PassUp};
    case MoveDown: return {0, 1, PassDown};
    case MoveLeft: return {-1, 0, PassLeft};
    case MoveRight: return {1, 0, PassRight};
    default: return {0, 0, 0};
    }
}

// Sorted by this key the balls stand in the order in which the move meets them: the ball
// nearest the side the move goes toward first.
std::int8_t keyOf(const Ball& ball, MoveDirection direction)
{
    switch (direction) {
    case MoveUp: return ball.y;
    case MoveDown: return static_cast<std::int8_t>(-ball.y);
    case MoveLeft: return ball.x;
    default: return static_cast<std::int8_t>(-ball.x);
    }
}

// The one rule behind applyMove and prepareMove. `blocker` receives for each ball in the sorted
// order -1 when it steps, 3 when a wall holds it, or the sorted index of the ball that holds it.
void moveBalls(const Board& board, int n, BallSet& balls, MoveDirection direction, int blocker[3])
{
    const Step step = stepOf(direction);
    for (Ball& ball : balls)
        ball.sortKey = keyOf(ball, direction);
    // Equal keys on different cells never stop one another, so their order does not matter;
    // two balls on one cell (possible only from a game file) do, and the tie goes to the lower
    // colour whatever order the records stand in, so that prepareMove and applyMove agree.
    std::sort(balls.begin(), balls.end(), [](const Ball& a, const Ball& b) {
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.color < b.color;
    });
    for (int i = 0; i < 3; ++i) {
        Ball& ball = balls[i];
        blocker[i] = -1;
        if (!(board[static_cast<std::size_t>(ball.x + n * ball.y)] & step.passage)) {
            blocker[i] = 3;
            continue;
        }
        const int tx = ball.x + step.dx;
        const int ty = ball.y + step.dy;
        for (int j = 0; j < i; ++j) {
            if (balls[j].x == tx && balls[j].y == ty) {
                blocker[i] = j;
                break;
            }
        }
        if (blocker[i] < 0) {
            ball.x = static_cast<std::int8_t>(tx);
            ball.y = static_cast<std::int8_t>(ty);
        }
    }
}

}  // namespace

void applyMove(BallSet& balls, MoveDirection direction)
{
    applyMoveOn(playState.board, playState.boardSize, balls, direction);
}

void applyMoveOn(const Board& board, int n, BallSet& balls, MoveDirection direction)
{
    int blocker[3];
    moveBalls(board, n, balls, direction, blocker);
}

void prepareMove(BallSet& liveBalls, MoveDirection direction)
{
    BallSet copy;
    decodeState(encodeState(liveBalls), copy);
    int blocker[3];
    moveBalls(playState.board, playState.boardSize, copy, direction, blocker);
    for (int i = 0; i < 3; ++i) {
        std::int8_t value = 0;
        if (blocker[i] == 3)
            value = 1;
        else if (blocker[i] >= 0)
            value = static_cast<std::int8_t>(playState.moveBlock[copy[blocker[i]].color] + 1);
        playState.moveBlock[copy[i].color] = value;
    }
}
