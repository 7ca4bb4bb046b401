#pragma once
// Games for the tests of the game window, written as short strings.

#include <string>
#include <vector>

#include "core/board.h"

// A 3 x 3 board with every inner passage open, cells row by row.
inline const std::vector<int> openField3 = {3, 7, 6, 11, 15, 14, 9, 13, 12};

// A Game of the given cells (row by row, size from the count), with balls and slots written as
// "x,y x,y x,y" for red, green and blue.
Game gameOf(const std::vector<int>& cells, const std::string& start, const std::string& goal,
            const std::string& name = "Test game");
