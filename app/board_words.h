#pragma once
// What a screen reader says of the game view: its accessible name and the description of the
// board, made from the play as the picture shows it, without any window. The view reads the
// description afresh whenever it is asked (the clock runs) and announces a change only when
// the facts below change, never for a turn of the clock's second.

#include <QString>
#include <array>
#include <compare>
#include <string>

#include "core/moves.h"

struct PlayState;

// A cell as a player counts it: from 1, rows from the top and columns from the left of the
// board as it is drawn. The mirrors and the quarter turn rewrite the play itself, so the play's
// own cells are the ones seen; the hidden view turn only tilts the picture and renames nothing.
struct BoardCell {
    int row = 0;
    int column = 0;
    auto operator<=>(const BoardCell&) const = default;
};

// What the description tells, as facts rather than words: equal facts read alike whatever
// the clock shows.
struct BoardFacts {
    std::string gameName;  // bytes as the game holds them, decoded for the words
    int boardSize = 0;     // 0: no game yet
    std::array<BoardCell, 3> ballCells{};  // by colour: red, green, blue
    std::array<BoardCell, 3> slotCells{};  // by colour: the slot of that colour's ball
    int moves = 0;
    bool paused = false;  // the picture hides the board, so the words do too
    bool resumed = false; // the play came back from the last run, its clock held
    bool won = false;     // the clock has stopped on the win
    MoveDirection hint = MoveNone;  // the arrow drawn over the board
    bool operator==(const BoardFacts&) const = default;
};

// The facts of the play being played; a win is the play no longer playing.
BoardFacts boardFactsOf(const PlayState& play, int moves, bool paused, MoveDirection hint);

// "Board": the same name for every game, so that a screen reader names the control the same
// way each time it is reached; the game's name leads the description.
QString boardAccessibleName();

// Whole sentences, one after the other: "Level 1, 3 by 3. Red ball row 1, column 1; its slot
// row 3, column 3. Green ball in its slot. Blue ball ... Time 00:00:07. Moves: 2." While
// paused the balls are left out; a hint, a win and a play that came back add a sentence each. `clock` is the text the
// view shows. Empty when there is no game.
QString boardDescription(const BoardFacts& facts, const QString& clock);
