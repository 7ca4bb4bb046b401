#pragma once
// The two dialogs of Game > Load: the open-file dialog and the "Bad file!" message. The command
// itself (the reading of the file into the game list and New on its games) is the play
// controller's; the desktop's front end shows these for it.

#include <optional>
#include <string>

// The open-file dialog: "Tevrin files (*.tevrin)" first, then "All files (*)"; existing files
// only; "tevrin" added to a name typed without an extension; owned by the main window. The path
// the player chose, in the file system's own bytes, or none when the dialog was cancelled.
std::optional<std::string> chooseGameFile();

// The message box "Bad file!" titled "Tevrin" with one OK button, owned by the main window.
void showBadFileMessage();

// A message box titled "Tevrin" with a warning sign, the text and one OK button: a time that
// could not be stored.
void showRecordNotSavedMessage(const std::string& text);
