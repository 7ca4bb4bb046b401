#include "app/play_controller.h"

#include "core/levels.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/game_key.h"

void PlayController::requestRepaint() const
{
    if (repaint)
        repaint();
}

void PlayController::playGame(const Game& game)
{
    startGame(game);
    playState.gameName = game.name;
    playState.gameKey = buildGameKey(game);
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
}

void PlayController::restart()
{
    playState.liveBalls = playState.startBalls;
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
    requestRepaint();
}

void PlayController::undo()
{
    History& history = playState.history;
    // The first entry is the start and is never removed.
    if (history.size() < 2)
        return;
    decodeState(history[history.size() - 2], playState.liveBalls);
    history.pop_back();
    requestRepaint();
}

bool PlayController::undoEnabled() const { return playState.history.size() > 1; }

void PlayController::beginMove(MoveDirection direction)
{
    if (playState.moveDirection != MoveNone)
        return;
    prepareMove(playState.liveBalls, direction);
    playState.moveFrame = 0;
    playState.moveDirection = direction;
    requestRepaint();
}

void PlayController::tick()
{
    if (playState.moveDirection != MoveNone) {
        playState.moveFrame = static_cast<std::int8_t>((playState.moveFrame + 1) % moveTicks);
        if (playState.moveFrame == 0) {
            // Worked out afresh: Undo, Restart or New may have changed the balls meanwhile.
            applyMove(playState.liveBalls, playState.moveDirection);
            playState.moveDirection = MoveNone;
            const StateCode code = encodeState(playState.liveBalls);
            if (playState.history.empty() || code != playState.history.back())
                playState.history.push_back(code);
        }
    }
    requestRepaint();
    if (playState.playing && playState.moveFrame == 0 &&
        encodeState(playState.goalBalls) == encodeState(playState.liveBalls)) {
        // Cleared before the win handler runs: its dialog's nested loop keeps ticking, and those
        // ticks must neither report the win again nor move the clock.
        playState.playing = false;
        if (win)
            win();
    }
}
