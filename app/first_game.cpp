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
    const int first = firstUnsolvedGame();
    return first >= 0 ? *gameList[static_cast<std::size_t>(first)] : *gameList.back();
}
