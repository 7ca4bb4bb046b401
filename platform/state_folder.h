#pragma once
// The game's state: what it keeps for itself between runs that is neither a record nor an
// option (the note that the first start was greeted). It lives in $XDG_STATE_HOME/Marloq/Tevrin/,
// or in ~/.local/state/Marloq/Tevrin/ when XDG_STATE_HOME is unset or no absolute path; the
// folders that are missing are made 0700.
//
// A note is an empty file of that folder, whose being there is all it says. It is made
// exclusively: of two copies of the game starting at once only one makes it, and it is never
// made over anything that stands at its name (which then counts as the note).

#include <string>
#include <string_view>

#include "platform/outcome.h"

std::string standardStateFolder();

// The state is kept in `folder` from now on (tests keep theirs in a temporary folder); until
// this is called, in the standard folder.
void useStateFolder(const std::string& folder);

// The folder the state is kept in now: the one given to useStateFolder, else the standard one.
std::string stateFolderPath();

// Makes the note `name` when nothing stands at its name yet. Fails when something does (the
// note, made by an earlier start or by another copy just now), or with the cause.
Outcome makeStateNote(std::string_view name);

// Qt's own dialogs keep what they remember (the file dialog: the folders visited, its view) in
// Qt's settings, ~/.config/QtProject.conf by default, outside the game's folders. From now on
// they keep it in the state folder, as QtProject.conf. The game's profile names its file
// itself and does not move.
void keepQtsOwnSettingsInStateFolder();
