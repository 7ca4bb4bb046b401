#pragma once
// The tables that the record saver writes, one per generation, and how to tell them.

#include <string>

#include "library/best_times.h"

inline int saverTime(int generation) { return 1'000'000 - generation; }
inline std::string saverName(int generation) { return "g" + std::to_string(generation); }

// The generation whose table this is: 0 for an empty table, -1 for no table the saver writes.
inline int saverGeneration(const BestTable& table)
{
    if (table.times[0] == 0)
        return table.times[1] == 0 && table.times[2] == 0 ? 0 : -1;
    const int g = 1'000'000 - table.times[0];
    for (int r = 0; r < 3; ++r) {
        const int older = g - r;
        const bool filled = older >= 1;
        if (filled != (table.times[r] != 0))
            return -1;
        if (filled && (table.times[r] != saverTime(older) || table.names[r] != saverName(older)))
            return -1;
    }
    return g;
}
