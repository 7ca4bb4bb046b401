#pragma once
// The owner of a play. It alone writes the play's part of playState: the move being animated,
// the clock (playing, startTime, clockTime) and the game's name and key, and it puts the balls
// where the history says. It starts a play on the game the chooser hands it, animates every
// move over moveTicks ticks, transforms the play with its history, pauses and resumes the
// clock, and runs the win from the report to the stored time. Its pieces own the rest of the
// state: PlayHistory the positions and what Undo and Redo reach, PlayHelp Hint and Solve. The
// puzzle itself is core/: pure operations on the board and the ball sets. The window and the
// dialogs are reached only through the front end (app/play_front_end.h), so a test drives whole
// plays without any window.

#include <cstdint>
#include <string>

#include "app/motion_options.h"
#include "app/play_front_end.h"
#include "app/play_help.h"
#include "app/play_history.h"
#include "app/play_transform.h"
#include "core/board.h"
#include "core/moves.h"
#include "library/kept_play.h"

class PlayController {
public:
    // Opens the profile at the front end's file; the front end must outlive the controller.
    explicit PlayController(PlayFrontEnd& frontEnd);
    PlayController(const PlayController&) = delete;
    PlayController& operator=(const PlayController&) = delete;

    // Makes the game the one being played with a history of one entry and no help, and takes
    // the status bar's message away ("This game has no solution" for such a game). Leaves the
    // animation, playing and startTime as they are: a move still animated completes on the new
    // balls. The game must outlive the play.
    void playGame(const Game& game);
    // A game started afresh (New, Next game, a pasted line): played, its board list rebuilt,
    // its clock from 00:00:00 and armed for the win, even when the previous game was won.
    void startNewGame(const Game& game);
    // The first game's clock starts when its window is made: startTime is now, less the
    // seconds a play kept from an earlier run had shown.
    void startClock();

    // A play kept from an earlier run (library/kept_play.h) comes back: `asPlayed` is its game
    // as it was played (the variant and the mirrors and turns made), played as it stands, with
    // the kept name and the key its times are stored under, its history, its help, and its
    // clock paused at the seconds it showed. Unlike a pause of the player's, the board shows:
    // it is the picture the player left. Pause, a move (which is made), Undo, Redo, Restart,
    // Hint, Solve and the transforms go on with the play, the clock running from then on. The
    // history must follow the rule on that game's board. The game must outlive the play.
    void resumePlay(const Game& asPlayed, const KeptPlay& kept);
    // Paused because the play came back from an earlier run, until the play goes on.
    bool resumePaused() const { return paused_ && resumePaused_; }
    // Paused by the player or by a minimised window: the board is hidden and only Pause or a
    // move key goes on.
    bool boardHidden() const { return paused_ && !resumePaused_; }

    // Back to the start position; the clock and playing are left alone. The play as it was
    // before can be brought back with Undo.
    void restart();
    // Enabled exactly when a move has changed the position since the last start or Restart.
    bool restartEnabled() const;
    // Back to the position before the last one; at the start after a Restart, back to the whole
    // play before the Restart. Nothing when neither was there.
    void undo();
    bool undoEnabled() const;
    // Takes back the last Undo: the position undone, or the Restart undone. Every new move that
    // changes the position drops what there was to redo.
    void redo();
    bool redoEnabled() const;

    // A move the player asks for (a key, a click): while paused it only resumes the play; it
    // stops Solve; then it starts animating when no move is animated. While one is, it is kept
    // in place of any move kept before (one move, never a queue) and starts on the tick that
    // ends the running move, unless that move wins.
    void beginMove(MoveDirection direction);
    // The move kept for the end of the running one; MoveNone when there is none. There is none
    // while no move is animated.
    MoveDirection keptMove() const { return keptMove_; }
    // Any command but a move: the player asked for something else, so a kept move is not
    // played. Every command of the controller drops it itself.
    void dropKeptMove() { keptMove_ = MoveNone; }

    // Game > Hint: the first move of a shortest solution from the position on the board, shown
    // for hintTicks ticks or until the next move; where the goal cannot be reached any more, a
    // message says so. A play helped so is won without its time being stored. A game without
    // solution offers no help: Hint and Solve are disabled from its start, which says "This
    // game has no solution". The search runs off the window's thread (the front end's work);
    // its hint shows only when the play is still at the position it was asked for.
    void showHint();
    bool hintEnabled() const;
    MoveDirection hint() const { return help_.hint(); }
    // Game > Solve: plays a shortest solution from the position on the board, one move per
    // animation, to the goal; a second Solve, a move, Undo, Restart, New or Pause stops it.
    void solve();
    bool solveEnabled() const;
    bool solving() const { return help_.solving(); }

    // Game > Pause: the clock stops, the board is hidden and moves are ignored until Pause again
    // or a move key resumes the play; the time of a win leaves the paused spans out.
    void togglePause();
    bool pauseEnabled() const;
    bool paused() const { return paused_; }
    // The play was won: its clock stopped and its time is recorded.
    bool won() const;
    // Hint or Solve was used in this play.
    bool helped() const { return help_.helped(); }
    // Game > Copy result: after a daily game's win without help, the line to share it by
    // (library/daily_game.h: its date, size, moves, shortest and time, never the solution) on
    // the clipboard, and a word in the status bar; nothing otherwise.
    void copyResult();
    bool copyResultEnabled() const;
    // Counts every change of what a record of the play keeps: a new play, a move applied,
    // Undo, Redo, Restart, a transform, Pause, a help used, the win. Unchanged, no record is
    // written again.
    std::uint64_t changes() const { return changes_; }
    // The window was minimised: a play whose clock runs pauses as Pause would, and stays paused
    // when the window comes back, until Pause or a move key. A game won, or paused already, is
    // left as it is.
    void windowMinimised();
    // Nothing runs on ticks: paused, or no move is animated, no hint counts down and Solve plays
    // no moves. A tick can then change only the clock's second.
    bool atRest() const;

    // The moves of this play and a shortest solution from the start: "Moves 7 · Shortest 14",
    // or "Moves 7 · No solution" for a game that cannot be won.
    std::string progressText() const;
    // Moves of a shortest solution from the start; -1 when there is none.
    int shortestFromStart() const { return shortest_; }
    const PlayHistory& history() const { return history_; }

    // One tick of the animation timer: advances a running move, applies it on its last tick,
    // repaints while a move runs and tests for the win. At rest it repaints only the clock,
    // and only when its second turned since the last paint read it; otherwise it paints
    // nothing. The win waits for the move to end: the goal is only found once no move is
    // animated. Returns whether this tick won the game (its dialog already shown).
    bool tick();
    // The same for ms milliseconds of play (a tick is tickMilliseconds): a running move goes
    // on by that time at its speed, to the moment between its frames that it reaches, and the
    // hint's and Solve's ticks come every tickMilliseconds of it.
    bool advance(int ms);
    // The speed of the moves started from now on (a running one keeps its own).
    void setMoveSpeed(MoveSpeed speed) { moveSpeed_ = speed; }

    // Mirrors or turns the play: board, balls, slots, codes and every entry of the history.
    // Refused while a move is animated (its blocked balls were worked out for the untransformed
    // board) or while paused: then nothing changes and false is returned.
    bool transform(PlayTransform kind);

    // The clock as a paint reads it: while playing, clockTime becomes now. Returns the seconds
    // the clock shows, frozen at the last reading once the game is won.
    std::int64_t readClock();
    // The seconds readClock would return now, without taking the reading: what the clock's
    // next paint needs to know of the last one stays as it is.
    std::int64_t clockSeconds() const;

private:
    void startMove(MoveDirection direction);
    // Puts the balls where an Undo or a Redo leads.
    void showStep(const PlayHistory::Step& step);
    // Stops Solve and takes a hint away, repainting when one was shown.
    void stopHelp();
    // The play came back paused and a command of the play goes on with it: the clock runs.
    void endResumePause();
    // Takes a hint away, repainting when one was shown; Solve plays on.
    void clearHint();
    bool atGoal() const;
    // While playing: the clock would show another second than the last paint showed.
    bool clockSecondTurned();
    void finishWin();
    // The play ends after `seconds`: counted among the plays of its game when it had a move.
    void countPlayEnded(std::int64_t seconds);
    // A record or a count could not be stored: a box the first time in the run, the status bar
    // after.
    void tellNotSaved(const std::string& message);
    // The search of a hint came back: shown when the play is still the one it was asked in and
    // at the position it was asked at, and a hint can still be shown.
    void takeHint(std::uint64_t play, const BallSet& position, const std::vector<MoveDirection>& solution);

    PlayFrontEnd& frontEnd_;
    PlayHistory history_;
    PlayHelp help_;
    int shortest_ = -1;                // moves of a shortest solution from the start
    std::uint64_t plays_ = 0;          // plays begun in the run: which one a hint was asked in
    bool paused_ = false;
    MoveDirection keptMove_ = MoveNone;  // asked for while a move runs, played when it ends
    std::int64_t pausedAt_ = 0;        // UTC seconds
    bool toldRecordNotSaved_ = false;
    bool resumePaused_ = false;          // the pause is the one a kept play came back in
    std::int64_t resumedSeconds_ = 0;    // what a kept play's clock showed when it came back
    std::uint64_t changes_ = 0;
    bool playMoved_ = false;  // a move changed the position in this play: it counts as played  // the player has seen why a time was not stored
    MoveSpeed moveSpeed_ = MoveSpeed::Normal;
    int moveMs_ = 0;       // how long the running move takes, fixed at its start
    int moveElapsed_ = 0;  // milliseconds of the running move gone by
    int tickCarry_ = 0;    // milliseconds of play toward the next tick of the help
};
