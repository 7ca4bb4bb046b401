#pragma once
// Game > Load on the window side: the open-file dialog, the reading of the file into the game
// list (library/game_file.h), then "Bad file!" when nothing in it was a game, or New on the
// games read. The two dialogs are steps that a test can replace.

#include <functional>
#include <optional>
#include <string>

struct LoadCommandSteps {
    // The path the player chose, or none when the dialog was cancelled.
    std::function<std::optional<std::string>()> chooseFile;
    // Tells the player that the file held no game.
    std::function<void()> showBadFile;
};

// The open-file dialog ("Tevrin files (*.tevrin)" first, then "All files (*)"; existing files
// only; "tevrin" added to a name typed without an extension) and the message box "Bad file!"
// titled "Tevrin" with one OK button, each owned by the main window.
LoadCommandSteps standardLoadCommandSteps();

// Replaces the steps for the rest of the run; steps left empty keep the standard ones.
void setLoadCommandSteps(LoadCommandSteps steps);

// The whole command. A cancelled dialog or a path that cannot be read changes nothing and shows
// nothing. A file without games brings back the 20 built-in levels and shows "Bad file!".
// Otherwise the list holds the file's games and gameNew (the New command) runs on them.
void runLoadCommand(const std::function<void()>& gameNew);
