#pragma once
// Records of kept plays for the tests, the benchmark and the fuzzer's seeds: plays walked on
// real boards, and the record's check made afresh after a text was edited, computed here on
// its own (FNV-1a 64 over every byte before the check line, 16 lower-case hex digits) so that
// an edited record reaches the part it means to test instead of stopping at its check.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/moves.h"
#include "core/state_code.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/kept_play.h"

namespace kept_play_sample {

// The balls of the game at its start, one record per colour, as a play begins there.
inline BallSet startBallsOf(const Game& game)
{
    BallSet balls;
    for (int c = 0; c < 3; ++c) {
        balls[c].x = game.startX[c];
        balls[c].y = game.startY[c];
        balls[c].color = static_cast<std::uint8_t>(c);
    }
    return balls;
}

inline StateCode startOf(std::string_view layout)
{
    const auto game = parseGameLine(layout);
    BallSet balls = startBallsOf(*game);
    return encodeStateOf(game->size, balls);
}

// The positions of a play from the start of `layout`, one per move that changed something; the
// directions are 1 to 4 (Up, Down, Left, Right).
inline std::vector<StateCode> walk(std::string_view layout, std::string_view directions)
{
    const auto game = parseGameLine(layout);
    BallSet balls = startBallsOf(*game);
    std::vector<StateCode> positions{encodeStateOf(game->size, balls)};
    for (const char d : directions) {
        applyMoveOn(game->board, game->size, balls, static_cast<MoveDirection>(d - '0'));
        const StateCode code = encodeStateOf(game->size, balls);
        if (code != positions.back())
            positions.push_back(code);
    }
    return positions;
}

// A 7 x 7 board open everywhere, the balls on the top row, the slots on the bottom one.
inline const std::string openSeven = "7000102666564ffffffffffffffffffffffff";

// A play of `count` positions on the open 7 x 7 board, walked in a fixed pseudo-random order
// of tilts: as long as any history of a 7 x 7 game without a position twice in it
// (49 * 48 * 47 = 110,544 positions) when count is that.
inline KeptPlay longPlay(std::size_t count = 110'544)
{
    const auto game = parseGameLine(openSeven);
    BallSet balls = startBallsOf(*game);
    KeptPlay play;
    play.layout = openSeven;
    play.name = "Open seven";
    play.key = buildGameKey(*game);
    play.list = KeptList::File;
    play.listFile = "/home/player/levels/open.tevrin";
    play.place = 0;
    play.seconds = 3600;
    auto& positions = play.history.positions;
    positions.reserve(count);
    positions.push_back(encodeStateOf(7, balls));
    std::uint32_t state = 12345;
    while (positions.size() < count) {
        state = state * 1103515245u + 12345u;
        applyMoveOn(game->board, 7, balls, static_cast<MoveDirection>(1 + (state >> 16) % 4));
        const StateCode code = encodeStateOf(7, balls);
        if (code != positions.back())
            positions.push_back(code);
    }
    return play;
}

// Everything before the record's check line.
inline std::string bodyOf(const std::string& record)
{
    const std::size_t last = record.rfind('\n', record.size() - 2);
    return record.substr(0, last + 1);
}

// `body` closed with a check that holds.
inline std::string sealed(const std::string& body)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : body) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    std::string check(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        check[static_cast<std::size_t>(i)] = "0123456789abcdef"[hash & 15];
    return body + "check " + check + "\n";
}

}  // namespace kept_play_sample
