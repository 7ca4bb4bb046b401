#include "library/shipped_level_sets.h"

// TEMPORARY: no set ships yet; the real table of the three files replaces this one.
std::span<const ShippedLevelSet> shippedLevelSets() { return {}; }

const ShippedLevelSet* findShippedLevelSet(std::string_view id)
{
    for (const ShippedLevelSet& set : shippedLevelSets())
        if (set.id == id)
            return &set;
    return nullptr;
}
