#include "app/first_game.h"

#include "core/levels.h"
#include "library/best_times.h"
#include "library/game_line.h"

const Game& chooseFirstGame(std::string_view commandLine, std::unique_ptr<Game>& lineGame)
{
    lineGame = parseGameLine(commandLine);
    if (lineGame)
        return *lineGame;
    readBestTimes();
    for (const auto& game : gameList)
        if (game->bestTime == 0)
            return *game;
    return *gameList.back();
}
