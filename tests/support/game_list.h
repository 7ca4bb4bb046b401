#pragma once
// The game list set up for tests and benchmarks of what reads it (Select game, the best times,
// the scan): the games of a file, read as Load reads them. The game itself replaces its list in
// one place only, GameChooser, which also keeps the scan in step; a caller of this starts and
// stops the scan itself, if it wants one.

#include <string>
#include <utility>

#include "core/levels.h"
#include "library/game_file.h"

// The file's games become the list: all of them when it holds any, the 20 built-in levels when
// it holds none, the list as it was when it cannot be read.
inline GameFileStatus useGameFile(const std::string& path)
{
    GameFileResult file = readGameFile(path);
    if (file.status == GameFileStatus::NotRead)
        return file.status;
    freeGameList();
    if (file.status == GameFileStatus::Loaded)
        gameList = std::move(file.games);
    else
        buildLevelList();
    return file.status;
}
