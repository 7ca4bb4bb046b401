#pragma once
// Boards and positions for tests, written as short strings.

#include <string>

#include "core/board.h"

// Makes the board being played from cell values row by row, e.g. {3, 7, 4, 10, 11, 6, 8, 8, 8};
// boardSize follows from the count. The balls are left alone.
void playBoard(std::initializer_list<int> cells);

// A board of size n with every inner passage open (pairs set, nothing off the board).
void playOpenBoard(int n);

// Balls as "x,y x,y x,y" for red, green, blue.
BallSet ballsAt(const std::string& cells);

// The cell of each colour as "x,y x,y x,y", whatever the order of the records.
std::string cellsOf(const BallSet& balls);

// The board being played as its cell values row by row, "3 7 4 10 11 6 8 8 8".
std::string boardCells();
