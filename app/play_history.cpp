/*
 * Keeps a play as three stacks: its positions, the steps to redo and the plays a Restart ended.
 * Undo moves the newest position, or a Restart, onto the redo stack, and redo takes it back from
 * there. A play must be begun or restored first, since the last position is read without a test in
 * release builds.
 */
#include "app/play_history.h"

#include <cassert>
#include <utility>

void PlayHistory::begin(StateCode start)
{
    kept_.positions.assign(1, start);
    kept_.redo.clear();
    kept_.restartedFrom.clear();
}

void PlayHistory::restore(KeptHistory kept)
{
    assert(!kept.positions.empty());
    kept_ = std::move(kept);
}

bool PlayHistory::moveApplied(StateCode position)
{
    assert(!kept_.positions.empty());
    if (position == kept_.positions.back())
        return false;
    kept_.positions.push_back(position);
    kept_.redo.clear();
    return true;
}

void PlayHistory::restart(StateCode start)
{
    // At the start there is nothing to bring back, so a second Restart in a row adds no entry.
    if (kept_.positions.size() > 1)
        kept_.restartedFrom.push_back(kept_.positions);
    kept_.redo.clear();
    kept_.positions.assign(1, start);
}

std::optional<PlayHistory::Step> PlayHistory::undo()
{
    assert(!kept_.positions.empty());
    if (kept_.positions.size() > 1) {
        // The first entry is the start and is never removed by a step back.
        kept_.redo.push_back({kept_.positions.back(), false});
        kept_.positions.pop_back();
        return Step{kept_.positions.back(), false};
    }
    if (kept_.restartedFrom.empty())
        return std::nullopt;
    kept_.positions = std::move(kept_.restartedFrom.back());
    kept_.restartedFrom.pop_back();
    // The 0 is never read as a position, because redo and rewrite test the flag first.
    kept_.redo.push_back({0, true});
    return Step{kept_.positions.back(), false};
}

std::optional<PlayHistory::Step> PlayHistory::redo()
{
    if (kept_.redo.empty())
        return std::nullopt;
    const KeptHistory::RedoStep step = kept_.redo.back();
    kept_.redo.pop_back();
    if (step.restart) {
        // Every play begins at the same start, so the play Undo brought back begins there too.
        const StateCode start = kept_.positions.front();
        // The later redo steps stay: after A B, Restart, a move to C and two Undos, Redo gives A,
        // then A C.
        kept_.restartedFrom.push_back(kept_.positions);
        kept_.positions.assign(1, start);
        return Step{start, true};
    }
    kept_.positions.push_back(step.position);
    return Step{step.position, false};
}
