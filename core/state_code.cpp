/*
 * Packs the cells of three balls into one number and unpacks them again. The forms without a size
 * pass on playState.boardSize, so it must be set before they are called; the others work from
 * their arguments alone.
 */
#include "core/state_code.h"

#include <algorithm>

#include "core/play_state.h"

int stateCount() { return stateCountOf(playState.boardSize); }

StateCode encodeState(BallSet& balls) { return encodeStateOf(playState.boardSize, balls); }

void decodeState(StateCode code, BallSet& balls) { decodeStateOf(playState.boardSize, code, balls); }

int stateCountOf(int size)
{
    const int n2 = size * size;
    return n2 * n2 * n2;
}

StateCode encodeStateOf(int size, BallSet& balls)
{
    const StateCode n = static_cast<StateCode>(size);
    for (Ball& ball : balls)
        ball.sortKey = static_cast<std::int8_t>(-ball.color);
    std::sort(balls.begin(), balls.end());
    // On a 3 x 3 board with red on cell 0, green on 4 and blue on 8 the code grows 8, 76, 684.
    StateCode code = 0;
    for (const Ball& ball : balls)  // blue first: the highest digit
        code = code * n * n + static_cast<StateCode>(ball.x) + n * static_cast<StateCode>(ball.y);
    return code;
}

void decodeStateOf(int size, StateCode code, BallSet& balls)
{
    const StateCode n = static_cast<StateCode>(size);
    // Takes the lowest digit first, hence red: 684 gives cells 0, 4 and 8, and cell 4 is x 1, y 1.
    for (int i = 0; i < 3; ++i) {
        const StateCode cell = code % (n * n);
        balls[i].color = static_cast<std::uint8_t>(i);
        balls[i].x = static_cast<std::int8_t>(cell % n);
        balls[i].y = static_cast<std::int8_t>(cell / n);
        code /= n * n;
    }
}
