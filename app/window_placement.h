#pragma once
// Where the main frame stands: its position, its size, maximised and full screen, as kept in
// the profile (group "game", beside the display options) and as it is shown again at the next
// start on the screens there are then. Every stored value is read safely: whatever the profile
// holds gives a placement on a screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>
#include <climits>
#include <span>

#include "platform/outcome.h"

// The numbers as the profile holds them; storedNothing where a value is missing or no number.
inline constexpr int storedNothing = INT_MIN;
struct StoredPlacement {
    int x = storedNothing;  // the top-left of the frame's client area, desktop pixels
    int y = storedNothing;
    int width = storedNothing;  // the frame's client area: menu bar, view and status bar
    int height = storedNothing;
    int maximized = 0;   // 1 on; any other value off
    int fullScreen = 0;  // 1 on; any other value off
    bool operator==(const StoredPlacement&) const = default;
};

struct WindowPlacement {
    QPoint position;  // as StoredPlacement::x, y
    QSize size;       // as StoredPlacement::width, height: the size out of the maximised and full screen states
    bool maximized = false;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// Beyond this many pixels on a side (X's own limit of a coordinate) a stored size or position is
// no screen's: garbage.
inline constexpr int placementPixelsMax = 32767;

// The placement to show, on `screens` (their available rectangles, the primary first; none: a
// screen at the origin as large as the first size), for a frame whose first size, also its
// smallest, is `firstSize`:
// - a size below firstSize, above placementPixelsMax or missing, or a position missing, beyond
//   placementPixelsMax or with the frame on no screen at all, gives the first size centred on
//   the primary screen;
// - else the frame goes to the screen it overlaps most, shrunk to that screen (never below
//   firstSize) and moved so that it lies inside it, its top-left corner first;
// - maximised and full screen are kept as stored (1 on), whatever the geometry was.
WindowPlacement placementToUse(const StoredPlacement& stored, std::span<const QRect> screens, QSize firstSize);

// The placement as it would be stored.
StoredPlacement storedPlacementOf(const WindowPlacement& placement);

// The window's states after Options > Full screen: full screen on or off, maximised kept for
// when full screen ends, minimised dropped (the command shows the window).
Qt::WindowStates fullScreenToggled(Qt::WindowStates now);

// Reads the placement kept in the profile; writes one, all its values in one save.
StoredPlacement readStoredPlacement();
Outcome storePlacement(const StoredPlacement& placement);
