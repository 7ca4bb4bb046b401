/*
 * Turns the window placement kept in the profile into one that fits the present screens, and
 * writes it back. Numbers read by readStoredPlacement may be absent or out of date, so
 * placementToUse checks them before use: it falls back to the first size centred on the first
 * screen, or moves and shrinks the stored rectangle into the screen it overlaps most.
 */
#include "app/window_placement.h"

#include <algorithm>
#include <cstdlib>

#include "platform/profile.h"

namespace {

constexpr const char* placementGroup = "game";
constexpr const char* xName = "winx";
constexpr const char* yName = "winy";
constexpr const char* widthName = "winwidth";
constexpr const char* heightName = "winheight";
constexpr const char* maximizedName = "winmax";
constexpr const char* fullScreenName = "winfull";

bool coordinateUsable(int value) { return value != storedNothing && std::abs(value) <= placementPixelsMax; }

QPoint centredOn(const QRect& screen, QSize size)
{
    return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2};
}

long long overlap(const QRect& a, const QRect& b)
{
    // One factor is widened before the multiplication, so a large area cannot overflow int.
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// The start of a span of `length` moved into [low, low + room), its start first when it is longer.
int within(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

}  // namespace

WindowPlacement placementToUse(const StoredPlacement& stored, std::span<const QRect> screens, QSize firstSize)
{
    const QRect fallback(QPoint(0, 0), firstSize);
    // With no screens reported, a single one of the first size at the origin is used, so front()
    // below is valid and the window lands at (0, 0).
    const std::span<const QRect> shown = screens.empty() ? std::span<const QRect>(&fallback, 1) : screens;
    WindowPlacement placement;
    // Set before the early returns, so both flags hold even when the stored rectangle is refused.
    // Any value but 1 counts as off.
    placement.maximized = stored.maximized == 1;
    placement.fullScreen = stored.fullScreen == 1;
    placement.size = firstSize;
    placement.position = centredOn(shown.front(), firstSize);

    const bool sizeUsable = stored.width != storedNothing && stored.height != storedNothing
        && stored.width >= firstSize.width() && stored.height >= firstSize.height()
        && stored.width <= placementPixelsMax && stored.height <= placementPixelsMax;
    if (!sizeUsable || !coordinateUsable(stored.x) || !coordinateUsable(stored.y))
        return placement;
    const QRect wanted(stored.x, stored.y, stored.width, stored.height);
    const QRect* best = nullptr;
    // Starting at 0 with a strict comparison means a screen must really share pixels with the
    // rectangle, and the earlier screen wins a tie.
    long long bestOverlap = 0;
    for (const QRect& screen : shown)
        if (const long long area = overlap(wanted, screen); area > bestOverlap) {
            best = &screen;
            bestOverlap = area;
        }
    if (!best)
        return placement;
    // The first size is a floor even on a smaller screen. With a first size of 500 x 600, a stored
    // 1600 x 900 at (1000, 100) on a 1280 x 800 screen at the origin becomes 1280 x 800 at (0, 0).
    placement.size = QSize(std::max(firstSize.width(), std::min(stored.width, best->width())),
                           std::max(firstSize.height(), std::min(stored.height, best->height())));
    placement.position = QPoint(within(stored.x, placement.size.width(), best->x(), best->width()),
                                within(stored.y, placement.size.height(), best->y(), best->height()));
    return placement;
}

StoredPlacement storedPlacementOf(const WindowPlacement& placement)
{
    return {placement.position.x(), placement.position.y(), placement.size.width(), placement.size.height(),
            placement.maximized ? 1 : 0, placement.fullScreen ? 1 : 0};
}

Qt::WindowStates fullScreenToggled(Qt::WindowStates now)
{
    // The minimized state is cleared so that the window shows after the switch; the maximized
    // state is kept, so leaving full screen returns to it.
    return (now & ~Qt::WindowMinimized) ^ Qt::WindowFullScreen;
}

StoredPlacement readStoredPlacement()
{
    // A missing coordinate or size reads as storedNothing, which placementToUse refuses; a missing
    // flag reads as off.
    return {profileReadInt(placementGroup, xName, storedNothing),
            profileReadInt(placementGroup, yName, storedNothing),
            profileReadInt(placementGroup, widthName, storedNothing),
            profileReadInt(placementGroup, heightName, storedNothing),
            profileReadInt(placementGroup, maximizedName, 0),
            profileReadInt(placementGroup, fullScreenName, 0)};
}

Outcome storePlacement(const StoredPlacement& placement)
{
    return profileWrite([&placement] {
        profileSetInt(placementGroup, xName, placement.x);
        profileSetInt(placementGroup, yName, placement.y);
        profileSetInt(placementGroup, widthName, placement.width);
        profileSetInt(placementGroup, heightName, placement.height);
        profileSetInt(placementGroup, maximizedName, placement.maximized);
        profileSetInt(placementGroup, fullScreenName, placement.fullScreen);
    });
}
