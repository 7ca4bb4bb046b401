#pragma once
// The help a player can ask for in a play: Hint, an arrow for the first move of a shortest
// solution that stays hintTicks ticks, and Solve, which plays a shortest solution one move at a
// time. It owns the hint's countdown, the solution being played and whether the play was
// helped (a helped win is shown, but its time is not stored). It never moves a ball itself: the
// play controller asks it for the next move of Solve and makes it.

#include <cstddef>
#include <vector>

#include "core/board.h"
#include "core/moves.h"

// Ticks a hint stays on the board when no move comes first: 2 seconds.
inline constexpr int hintTicks = 20;

class PlayHelp {
public:
    // A new play: no hint, no Solve, not helped. Returns whether a hint was shown.
    bool begin();

    // Shows the first move of a shortest solution from `position` on the board being played,
    // for hintTicks ticks. False, and nothing shown, when no move leads to the goal from there.
    bool showHint(const BallSet& position);
    // The same with the shortest solution from the position already searched (off the window's
    // thread): its first move is the hint. False, and nothing shown, for an empty one.
    bool showHintOf(const std::vector<MoveDirection>& solution);
    // The direction of the hint being shown, MoveNone when none is.
    MoveDirection hint() const { return hint_; }
    // Takes the hint away. Returns whether one was shown, so that the picture is out of date.
    bool clearHint();

    // Starts playing a shortest solution from `position`. False, and nothing started, when no
    // move leads to the goal from there.
    bool solve(const BallSet& position);
    bool solving() const { return solving_; }
    // While Solve plays: the next move of its solution, or MoveNone when none is left, which
    // also ends Solve. MoveNone when Solve does not play.
    MoveDirection nextSolveMove();

    // Stops Solve and takes the hint away: a move of the player's own, Undo, Restart, Pause, a
    // new play. Returns whether a hint was shown.
    bool stop();

    // One tick of the animation: the hint counts down. Returns whether the hint ended on it.
    bool tick();
    // Nothing counts down and Solve plays nothing: a tick can change nothing here.
    bool idle() const { return hintTicksLeft_ == 0 && !solving_; }

    // Hint or Solve was used in this play.
    bool helped() const { return helped_; }
    // A play kept from an earlier run comes back as helped as it was.
    void restoreHelped(bool helped) { helped_ = helped; }

private:
    void stopSolving();

    MoveDirection hint_ = MoveNone;
    int hintTicksLeft_ = 0;
    std::vector<MoveDirection> solution_;  // what Solve plays
    std::size_t solutionNext_ = 0;
    bool solving_ = false;
    bool helped_ = false;
};
