#include "app/display_options.h"

#include <tuple>

#include "platform/profile.h"
#include "render/render_state.h"

bool storedBlackAndWhite() { return profileReadInt("game", "bw", 0) != 0; }

bool chooseColorMode(bool blackAndWhiteWanted, const std::function<void()>& recompile)
{
    if (blackAndWhite == blackAndWhiteWanted)
        return false;
    blackAndWhite = blackAndWhiteWanted;
    if (recompile)
        recompile();
    // A choice that cannot be stored still holds for this run.
    std::ignore = profileWriteInt("game", "bw", blackAndWhiteWanted ? 1 : 0);
    return true;
}

bool storedMarks() { return profileReadInt("game", "marks", 0) != 0; }

bool chooseMarks(bool marksWanted, const std::function<void()>& recompile)
{
    if (showMarks == marksWanted)
        return false;
    showMarks = marksWanted;
    if (recompile)
        recompile();
    std::ignore = profileWriteInt("game", "marks", marksWanted ? 1 : 0);
    return true;
}

bool firstStartOfProfile()
{
    if (profileReadInt("game", "started", 0) != 0)
        return false;
    return profileWriteInt("game", "started", 1).ok();
}

void turnView() { viewAngle += viewTurnStep; }
