#pragma once
// Whether the X server that the window would open on can be reached, asked before the GUI
// starts: Qt aborts the program when it cannot connect, with a message about reinstalling that
// helps nobody.

#include <optional>
#include <string>

// The display's name when the window would open on X (DISPLAY is set, and neither
// QT_QPA_PLATFORM nor WAYLAND_DISPLAY names another platform) and no X server answers there;
// nothing when it answers or another platform will be used.
std::optional<std::string> unreachableXDisplay();
