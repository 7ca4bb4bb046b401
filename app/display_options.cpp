#include "app/display_options.h"

#include "core/play_state.h"
#include "core/state_code.h"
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
    profileWriteInt("game", "bw", blackAndWhiteWanted ? 1 : 0);
    return true;
}

bool transformPlay(void (*boardTransform)(), void (*ballTransform)(BallSet&))
{
    // The animation reads moveBlock, which was worked out for the untransformed balls.
    if (playState.moveDirection != MoveNone)
        return false;
    boardTransform();
    BallSet scratch{};
    for (StateCode& code : playState.history) {
        decodeState(code, scratch);
        ballTransform(scratch);
        code = encodeState(scratch);
    }
    return true;
}

void turnView() { viewAngle += viewTurnStep; }
