#pragma once
// The text form of a game, one game per line:
//   position 0       board size N: 3, 5 or 7
//   positions 1-12   row and column of the red, green and blue start, then of the three slots,
//                    each one digit 0 .. N-1
//   13 .. 12+P       P = N*N/2 hexadecimal passage digits; digit k covers cells 2k and 2k+1,
//                    its upper two bits cell 2k, its lower two bits cell 2k+1, each group
//                    1 = open to the right, 2 = open downward
//   then             blanks and tabs, skipped; the rest of the line is the display name
// Example: "3001122221100fbe5 Open field".

#include <memory>
#include <string_view>

#include "core/board.h"

// The value of a passage digit, "0"-"9", "a"-"f" or "A"-"F"; -1 for any other character.
int hexDigitValue(char c);

// The Game of one line, or none when the line is not a game. A line it accepts is safe to play:
// every coordinate lies on the board and no passage leads off it (a passage digit that opens
// the last column to the right or the last row downward has that bit dropped). It reads no
// further than the end of `line`; a NUL byte ends the line as its terminator would.
std::unique_ptr<Game> parseGameLine(std::string_view line);
