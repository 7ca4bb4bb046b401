/*
 * Keeps the two motion choices in memory and in the profile: stored() reads both, and each chooser
 * writes its own value only when it changes.
 */
#include "app/motion_options.h"

#include <tuple>

#include "platform/profile.h"

namespace {

constexpr const char* smoothValue = "smooth";
constexpr const char* speedValue = "speed";

}  // namespace

int moveMilliseconds(MoveSpeed speed)
{
    switch (speed) {
    case MoveSpeed::Fast: return 400;
    // PlayController::advance compares elapsed time with this before dividing by it, so 0 ends the
    // move at once and never divides.
    case MoveSpeed::Instant: return 0;
    case MoveSpeed::Normal: break;
    }
    return 800;
}

MoveSpeed moveSpeedOf(int stored)
{
    switch (stored) {
    case 1: return MoveSpeed::Fast;
    case 2: return MoveSpeed::Instant;
    default: return MoveSpeed::Normal;
    }
}

MotionOptions MotionOptions::stored()
{
    MotionOptions options;
    options.smooth_ = profileReadInt("game", smoothValue, 1) != 0;
    options.speed_ = moveSpeedOf(profileReadInt("game", speedValue, 0));
    return options;
}

bool MotionOptions::chooseSmooth(bool on)
{
    if (smooth_ == on)
        return false;
    smooth_ = on;
    std::ignore = profileWriteInt("game", smoothValue, on ? 1 : 0);
    return true;
}

bool MotionOptions::chooseSpeed(MoveSpeed speed)
{
    if (speed_ == speed)
        return false;
    speed_ = speed;
    // The enumerator's number is the stored format, so renumbering MoveSpeed must keep moveSpeedOf
    // in step.
    std::ignore = profileWriteInt("game", speedValue, static_cast<int>(speed));
    return true;
}
