#pragma once
// The game list set up for tests and benchmarks of what reads it (Select game, the best times,
// the scan): the games of a file, read as Load reads them. The game itself replaces its list in
// one place only, GameChooser, which also keeps the scan in step; a caller of this starts and
// stops the scan itself, if it wants one.

#include <string>
#include <utility>

#include "core/levels.h"
#include "library/game_file.h"

// The file's games become the list when it holds any; otherwise the list stays as it was.
inline GameFileStatus useGameFile(const std::string& path)
{
    GameFileResult file = readGameFile(path);
    if (file.status == GameFileStatus::Loaded) {
        freeGameList();
        gameList = std::move(file.games);
    }
    return file.status;
}
