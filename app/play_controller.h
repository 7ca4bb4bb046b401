#pragma once
// The one owner of a play. It alone writes the play's part of playState: the history, the move
// being animated, the clock (playing, startTime, clockTime) and the game's name and key. It
// starts games (the first one, New, Load), restarts and undoes, animates every move over
// moveTicks ticks, transforms the play with its history, and runs the win from the report to the
// stored time. The puzzle itself is core/: pure operations on the board and the ball sets. The
// window and the dialogs are reached only through the front end (app/play_front_end.h), so a
// test drives whole plays without any window.

#include <memory>
#include <string>
#include <string_view>

#include "app/play_front_end.h"
#include "core/board.h"
#include "core/moves.h"
#include "core/play_state.h"

// The three ways the Options menu mirrors or turns the play.
enum class PlayTransform {
    FlipX,   // top and bottom exchanged
    FlipY,   // left and right exchanged
    Rotate,  // a quarter turn clockwise
};

class PlayController {
public:
    // Opens the profile at the front end's file; the front end must outlive the controller.
    explicit PlayController(PlayFrontEnd& frontEnd);
    ~PlayController();
    PlayController(const PlayController&) = delete;
    PlayController& operator=(const PlayController&) = delete;

    // The game the program starts with, played but its clock not yet started (startClock):
    // the command line's game line when it is one (kept here, not added to the game list, the
    // best times not read), otherwise the first game of the list without a best time, or the
    // last game when every one has one.
    void startFirstGame(std::string_view commandLine);
    // The first game's clock starts when its window is made: startTime is now.
    void startClock();

    // Makes the game the one being played with a history of one entry. Leaves the animation,
    // playing and startTime as they are: a move still animated completes on the new balls.
    void playGame(const Game& game);
    // A game chosen with New: started, its board list rebuilt, its clock from 00:00:00 and
    // armed for the win, even when the previous game was won.
    void startNewGame(const Game& game);

    // Game > New: the best times read afresh, Select game, and the chosen game started; a
    // cancelled choice changes nothing.
    void newGame();
    // Game > Load: the file the player picks replaces the game list and New runs on its games.
    // A cancelled choice or a file that cannot be read changes nothing and shows nothing; a file
    // without games brings back the 20 built-in levels and tells "Bad file!".
    void load();

    // Back to the start position; the clock and playing are left alone.
    void restart();
    // Back to the position before the last one; nothing when only the start is recorded.
    void undo();
    // Undo and Restart: enabled exactly when a move has changed the position since the last
    // start or Restart.
    bool undoEnabled() const;

    // Starts animating a move when none is animated; a command that arrives while a move is
    // animated is dropped.
    void beginMove(MoveDirection direction);

    // One tick of the animation timer: advances a running move, applies it on its last tick,
    // repaints (also when idle, which keeps the clock current) and tests for the win. The win
    // waits for the move to end: the goal is only found once no move is animated.
    void tick();

    // Mirrors or turns the play: board, balls, slots, codes and every entry of the history.
    // Refused while a move is animated (its blocked balls were worked out for the untransformed
    // board): then nothing changes and false is returned.
    bool transform(PlayTransform kind);

    // The clock as a paint reads it: while playing, clockTime becomes now. Returns the seconds
    // the clock shows, frozen at the last reading once the game is won.
    std::int64_t readClock();

private:
    void finishWin();

    PlayFrontEnd& frontEnd_;
    std::unique_ptr<Game> lineGame_;  // the command line's game; not in the game list
    bool toldRecordNotSaved_ = false;  // the player has seen why a time was not stored
};
