// TEMPORARY stub until the shipped sets are merged.
#include "library/shipped_level_sets.h"
namespace { constexpr ShippedLevelSet sets[] = {{"seven-by-seven", "seven-by-seven.tevrin", "# Title: Seven by Seven\n7001122221100f0e4aaaaaaaaaaaaaaaaaaaaaa Seven 1\n"}}; }
std::span<const ShippedLevelSet> shippedLevelSets() { return sets; }
const ShippedLevelSet* findShippedLevelSet(std::string_view id) { for (auto& s : sets) if (s.id == id) return &s; return nullptr; }
