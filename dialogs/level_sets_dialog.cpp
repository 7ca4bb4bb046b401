// TEMPORARY stub until the dialog is merged.
#include "dialogs/level_sets_dialog.h"
std::optional<std::size_t> chooseLevelSet(QWidget*, const std::vector<LevelSetEntry>&, const LevelSetSummarizer&, std::optional<std::size_t>) { return std::nullopt; }
