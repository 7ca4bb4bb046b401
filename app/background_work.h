#pragma once
// Work that a command hands off the window's thread so that the window never waits for it:
// reading a game file, making a random game, searching a hint. The work runs elsewhere and
// returns what is left for the window's thread, which runs it there when the work ends; a
// cancelled work leaves nothing behind. One work runs at a time: a new one, Esc or any other
// command cancels the one before (see workAnswer).

#include <functional>
#include <string>

#include "core/work_progress.h"

enum class WorkKind {
    ReadingGames,   // a game file: its games, their best times, the first game to play
    MakingGame,     // New random game
    SearchingHint,  // Hint
    RestoringList,  // the game file of a play kept from the last run, read while it is played
    ReadingStatistics,  // the history of wins and the counts of the list, for Statistics
    ListingLevelSets,   // the player's levels folder, for Level sets
};

// What the work leaves for the window's thread, run there once the work ended, unless it was
// cancelled first. Empty: nothing is left to do.
using WorkDone = std::function<void()>;
// The work itself, run on a thread of its own. It reads no state of the play: what it needs is
// captured when it starts. It reports its progress and looks at the cancellation between steps.
using Work = std::function<WorkDone(WorkProgress&)>;

// How long a work may run before the status bar shows it, milliseconds: anything shorter would
// only flicker there.
inline constexpr int workShownAfterMilliseconds = 100;

// The status bar's words while a work runs: "Reading games… 43 %".
std::string workStatusText(WorkKind kind, int percent);

// What a command does when it comes while a work runs.
enum class WorkAnswer {
    Run,            // no work runs: the command does what it always does
    CancelOnly,     // Esc (Undo's key): the work is cancelled and the board stays as it is
    CancelThenRun,  // the work is cancelled, then the command does what it always does
};
WorkAnswer workAnswer(int command, bool working);

// Runs a work to its end on the calling thread, then what it leaves: for a front end that must
// show the result at once (a picture written from the command line) and for tests.
inline void runWorkHere(const Work& work)
{
    WorkProgress progress;
    if (WorkDone done = work(progress))
        done();
}
