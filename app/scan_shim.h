/*
 * Adapts three calls to the solvability library: the span argument is ignored, and the change
 * notice does nothing.
 */
#pragma once
// TEMPORARY until the scan branch lands.
#include <span>
#include "library/solvability.h"
inline void startSolvabilityScan(unsigned workers, std::span<const Solvability>) { startSolvabilityScan(workers); }
inline void solvabilityTimesChanged() {}
inline Solvability judgeSolvabilityRemembered(const Game& game) { return judgeSolvability(game); }
