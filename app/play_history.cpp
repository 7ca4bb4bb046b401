#include "app/play_history.h"

#include <cassert>

void PlayHistory::begin(StateCode start)
{
    positions_.assign(1, start);
    redo_.clear();
    restartedFrom_.clear();
}

bool PlayHistory::moveApplied(StateCode position)
{
    assert(!positions_.empty());
    if (position == positions_.back())
        return false;
    positions_.push_back(position);
    redo_.clear();
    return true;
}

void PlayHistory::restart(StateCode start)
{
    if (positions_.size() > 1)
        restartedFrom_.push_back(positions_);
    redo_.clear();
    positions_.assign(1, start);
}

std::optional<PlayHistory::Step> PlayHistory::undo()
{
    assert(!positions_.empty());
    if (positions_.size() > 1) {
        // The first entry is the start and is never removed by a step back.
        redo_.push_back({positions_.back(), false});
        positions_.pop_back();
        return Step{positions_.back(), false};
    }
    if (restartedFrom_.empty())
        return std::nullopt;
    positions_ = std::move(restartedFrom_.back());
    restartedFrom_.pop_back();
    redo_.push_back({0, true});
    return Step{positions_.back(), false};
}

std::optional<PlayHistory::Step> PlayHistory::redo()
{
    if (redo_.empty())
        return std::nullopt;
    const RedoStep step = redo_.back();
    redo_.pop_back();
    if (step.restart) {
        // Every play begins at the same start, so the play Undo brought back begins there too.
        const StateCode start = positions_.front();
        restartedFrom_.push_back(positions_);
        positions_.assign(1, start);
        return Step{start, true};
    }
    positions_.push_back(step.position);
    return Step{step.position, false};
}
