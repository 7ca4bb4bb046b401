#pragma once
// One play of one game, on playState: the start, Restart and Undo, the moves animated over
// eight ticks of the animation timer, the history of positions and the win test. It touches no
// window: the view hands it a repaint request and the win handler, so a test drives it alone.

#include <functional>

#include "core/board.h"
#include "core/moves.h"
#include "core/play_state.h"

class PlayController {
public:
    // Invalidates the whole view without erasing it.
    std::function<void()> repaint;
    // Called once per armed play, from the tick that completed the winning move, after
    // playing became false and the goal's code was appended to the history.
    std::function<void()> win;

    // Makes the game the one being played with a history of one entry. Leaves the animation,
    // playing and startTime as they are: New sets the clock itself.
    void playGame(const Game& game);

    // Back to the start position; the clock and playing are left alone.
    void restart();

    // Back to the position before the last one; nothing when only the start is recorded.
    void undo();

    // Undo and Restart: enabled exactly when a move has changed the position since the last
    // start or Restart.
    bool undoEnabled() const;

    // Starts animating a move (1 to 4) when none is animated; a command that arrives while a
    // move is animated is dropped.
    void beginMove(MoveDirection direction);

    // One tick of the animation timer: advances a running move, applies it on its eighth tick,
    // repaints (also when idle, which keeps the clock current) and tests for the win.
    void tick();

private:
    void requestRepaint() const;
};
