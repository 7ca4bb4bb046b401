#pragma once
// The records the play record child writes, one per serial, and how to tell a whole one. Each
// is the record of a play as the game keeps it (library/kept_play.h): a 7 x 7 game a walk of
// moves into its play, longer or shorter with the serial so that the records differ in size and
// a torn one shows anywhere, its clock showing the serial.

#include <memory>
#include <string>
#include <string_view>

#include "core/moves.h"
#include "core/state_code.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/kept_play.h"

inline KeptPlay childPlay(long serial)
{
    // Every inner passage open, the balls in three corners, each slot in another; as its key
    // writes it, without the passages off the board.
    const std::unique_ptr<Game> game = parseGameLine("7000666666000ffffffffffffffffffffffff");
    const std::string layout = buildGameKey(*game);
    KeptPlay play;
    play.layout = layout;
    play.name = "Kill test " + std::to_string(serial);
    play.key = layout;
    play.seconds = serial;
    BallSet balls{};
    for (int color = 0; color < 3; ++color)
        balls[static_cast<std::size_t>(color)] = {game->startX[color], game->startY[color], 0, static_cast<std::uint8_t>(color)};
    play.history.positions.push_back(encodeStateOf(7, balls));
    const MoveDirection ways[4] = {MoveRight, MoveDown, MoveLeft, MoveUp};
    const long moves = 40 + serial % 400;
    for (long step = 0; static_cast<long>(play.history.positions.size()) <= moves; ++step) {
        applyMoveOn(game->board, 7, balls, ways[(step * 3 + step / 5) % 4]);
        const StateCode code = encodeStateOf(7, balls);
        if (code != play.history.positions.back())
            play.history.positions.push_back(code);
    }
    return play;
}

inline std::string childPlayRecord(long serial) { return writeKeptPlay(childPlay(serial)); }

// The serial of a whole record the child wrote, as a start of the game reads it; -1 for
// anything else.
inline long childPlayRecordSerial(std::string_view bytes)
{
    KeptPlay play;
    if (!readKeptPlay(bytes, play).ok() || play.seconds <= 0)
        return -1;
    return play == childPlay(static_cast<long>(play.seconds)) ? static_cast<long>(play.seconds) : -1;
}
