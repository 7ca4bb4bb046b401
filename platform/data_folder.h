#pragma once
// The game's data: what it gathers for the player over time and that is worth keeping but is no
// option (the history of wins). It lives in $XDG_DATA_HOME/Marloq/Tevrin/, or in
// ~/.local/share/Marloq/Tevrin/ when XDG_DATA_HOME is unset or no absolute path; the folders that
// are missing are made 0700 by whoever writes there first.

#include <string>

std::string standardDataFolder();

// The data is kept in `folder` from now on (tests keep theirs in a temporary folder); until
// this is called, in the standard folder.
void useDataFolder(const std::string& folder);

// The folder the data is kept in now: the one given to useDataFolder, else the standard one.
std::string dataFolderPath();
