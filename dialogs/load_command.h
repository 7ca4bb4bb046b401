#pragma once
// The two dialogs of Game > Load: the open-file dialog and the "Bad file!" message. The command
// itself (the reading of the file into the game list and New on its games) is the play
// controller's; the desktop's front end shows these for it.

#include <optional>
#include <string>

class QUrl;

// The open-file dialog: "Tevrin files (*.tevrin)" first, then "All files (*)"; existing files
// only; "tevrin" added to a name typed without an extension; owned by the main window. The path
// the player chose, in the file system's own bytes, or none when the dialog was cancelled. It
// opens in `folder` (the system's bytes) when that is a folder, else where Qt's dialog would.
std::optional<std::string> chooseGameFile(const std::string& folder = {});

// The path of a local file's URL (a drop, the file dialog's choice) as the bytes the system
// names it by: the path percent-decoded byte for byte. A name that is not UTF-8 comes as
// "%E9", which QUrl::toLocalFile would turn into U+FFFD and so into another name. None for a
// URL of anything but a local file.
std::optional<std::string> localFilePath(const QUrl& url);

// The message box "Bad file!" titled "Tevrin" with one OK button, owned by the main window,
// saying under it which file it was and why: "FILE: no game in it".
void showBadFileMessage(const std::string& file, const std::string& why);

// A message box titled "Tevrin" with a warning sign, the text and one OK button: a time that
// could not be stored.
void showRecordNotSavedMessage(const std::string& text);
