#include "library/shipped_level_sets.h"

namespace {

// setBytes0 ... and shippedSets[], in the order of TEVRIN_LEVEL_SETS (CMakeLists.txt), written
// into the build folder from data/levels/ whenever a set's file changes.
#include "library/shipped_level_set_table.inc"

}  // namespace

std::span<const ShippedLevelSet> shippedLevelSets() { return shippedSets; }

const ShippedLevelSet* findShippedLevelSet(std::string_view id)
{
    for (const ShippedLevelSet& set : shippedSets)
        if (set.id == id)
            return &set;
    return nullptr;
}
