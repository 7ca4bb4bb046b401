#pragma once
// Game > Level sets: every set the game knows (library/level_sets.h), one row each with its
// title, author, board size and the player's progress ("12 of 30 solved, 5 optimal", a bar
// drawn for it). The rows are read on a thread of the dialog's own, one set after the other,
// each row filling in as its figures come, so that no file slows the dialog; a set that cannot
// be chosen says why and cannot be chosen.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/work_progress.h"
#include "library/level_sets.h"

class QWidget;

// How one row's figures are found: summarizeLevelSet in the game, a fake in tests. Runs on the
// dialog's thread; `progress` is cancelled when the dialog closes.
using LevelSetSummarizer = std::function<LevelSetSummary(const LevelSetEntry&, WorkProgress& progress)>;

// Shows the dialog over `entries`, `current` (when it is one) selected: the index of the set
// chosen, or none when the player cancelled.
std::optional<std::size_t> chooseLevelSet(QWidget* parent, const std::vector<LevelSetEntry>& entries,
                                          const LevelSetSummarizer& summarize, std::optional<std::size_t> current);
