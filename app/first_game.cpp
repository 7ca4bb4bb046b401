/*
 * Takes the line's game, else one from the list by its times.
 */
#include "app/first_game.h"

#include "core/levels.h"
#include "library/best_times.h"
#include "library/game_line.h"

int chooseFirstGame(std::string_view commandLine, std::unique_ptr<Game>& lineGame)
{
    lineGame = parseGameLine(commandLine);
    if (lineGame)
        return -1;
    readBestTimes();
    const int first = firstUnsolvedGame();
    // With 5 games all solved this gives 4; an empty list would give -1, the answer for a line.
    return first >= 0 ? first : static_cast<int>(gameList.size()) - 1;
}
