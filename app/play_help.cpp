/*
 * Finds a shortest solution and gives it out as one arrow with a countdown or move by move. The
 * two searches of a position share one helper, whose empty answer leaves the state as it was. The
 * play counts as helped only once there is a move to give, and stopping does not undo that.
 */
#include "app/play_help.h"

#include <optional>

#include "core/solver.h"

namespace {

// The moves of a shortest solution from `position`; empty when there is none, or when the
// position is the goal already.
std::vector<MoveDirection> shortestMovesFrom(const BallSet& position)
{
    std::optional<Solution> solution = solveFrom(position);
    return solution ? std::move(solution->moves) : std::vector<MoveDirection>{};
}

}  // namespace

bool PlayHelp::begin()
{
    helped_ = false;
    return stop();
}

bool PlayHelp::showHint(const BallSet& position) { return showHintOf(shortestMovesFrom(position)); }

bool PlayHelp::showHintOf(const std::vector<MoveDirection>& moves)
{
    if (moves.empty())
        return false;
    helped_ = true;
    hint_ = moves.front();
    hintTicksLeft_ = hintTicks;
    return true;
}

bool PlayHelp::clearHint()
{
    if (hint_ == MoveNone)
        return false;
    hint_ = MoveNone;
    hintTicksLeft_ = 0;
    return true;
}

bool PlayHelp::solve(const BallSet& position)
{
    std::vector<MoveDirection> moves = shortestMovesFrom(position);
    if (moves.empty())
        return false;
    helped_ = true;
    solution_ = std::move(moves);
    solutionNext_ = 0;
    solving_ = true;
    return true;
}

MoveDirection PlayHelp::nextSolveMove()
{
    if (!solving_)
        return MoveNone;
    // The index passes each move as it is handed out, so with 3 moves the fourth call ends Solve.
    if (solutionNext_ < solution_.size())
        return solution_[solutionNext_++];
    stopSolving();
    return MoveNone;
}

bool PlayHelp::stop()
{
    stopSolving();
    return clearHint();
}

void PlayHelp::stopSolving()
{
    solving_ = false;
    solution_.clear();
    solutionNext_ = 0;
}

// The order matters: at 0 the count is not lowered, and only the step from 1 to 0 takes the hint
// away.
bool PlayHelp::tick() { return hintTicksLeft_ > 0 && --hintTicksLeft_ == 0 && clearHint(); }
