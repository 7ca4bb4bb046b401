#pragma once
// The Options menu's choices about how a move is drawn, without any window: Smooth motion with
// its profile value "game"/"smooth" (on unless 0 is stored) and Move speed with "game"/"speed"
// (0 Normal, 1 Fast, 2 Instant; any other value is Normal). Neither changes the clock or the
// win: a move only takes a shorter or longer time on the board.

#include <cstdint>

enum class MoveSpeed : std::uint8_t { Normal = 0, Fast = 1, Instant = 2 };

// How long a move takes on the board, milliseconds of play: 800, 400, or 0 for Instant (the
// balls stand at their new cells on the next picture).
int moveMilliseconds(MoveSpeed speed);

// A stored value as a speed: 0, 1 or 2 as they are, anything else Normal.
MoveSpeed moveSpeedOf(int stored);

class MotionOptions {
public:
    // Smooth motion on, Normal speed.
    MotionOptions() = default;
    // As stored in the profile: how a run of the game starts.
    static MotionOptions stored();

    // A move drawn at the screen's pace, every moment of it, rather than at its frames only.
    bool smooth() const { return smooth_; }
    MoveSpeed speed() const { return speed_; }

    // The commands: when the choice already holds nothing at all happens and false is
    // returned; otherwise it changes, is stored (1 or 0; the speed's number) and true is
    // returned. A choice that cannot be stored still holds for the run.
    bool chooseSmooth(bool on);
    bool chooseSpeed(MoveSpeed speed);

private:
    bool smooth_ = true;
    MoveSpeed speed_ = MoveSpeed::Normal;
};
