#pragma once
// The Options menu's effects on the display, without any window: the colour mode with its
// profile value "game"/"bw", the marks with "game"/"marks", and the hidden turn of the view.
// (The mirrors and the quarter turn change the play itself and are the play controller's.)

#include <array>
#include <cstddef>

// The two choices of the Options menu that are stored, each on or off.
enum class DisplayOption {
    BlackAndWhite,  // Black && white on, Color off: profile value "game"/"bw"
    Marks,          // Marks: profile value "game"/"marks"
};

// What the profile holds for the option: on when its value is a number other than 0; off when
// nothing, 0 or no number is stored.
bool storedOption(DisplayOption option);

// Degrees added to the view angle by each turn command; no limit and no wrap.
inline constexpr float viewTurnStep = 15.0f;

class DisplayOptions {
public:
    // Colour, no marks, the view unturned.
    DisplayOptions() = default;
    // The options stored in the profile, the view unturned: how a run of the game starts.
    static DisplayOptions stored();

    bool isOn(DisplayOption option) const { return on_[index(option)]; }
    bool blackAndWhite() const { return isOn(DisplayOption::BlackAndWhite); }
    bool marks() const { return isOn(DisplayOption::Marks); }

    // The command that sets the option on or off. When it already is, nothing at all happens
    // and false is returned; otherwise the option changes, the choice is stored under its
    // profile value as 1 or 0, and true is returned.
    bool choose(DisplayOption option, bool on);

    // Turn of the board about the screen's horizontal axis, degrees: 0 at start, viewTurnStep
    // more with each turnView; never stored in the profile, never reset, never wrapped.
    float viewAngle() const { return static_cast<float>(viewTurns_) * viewTurnStep; }
    void turnView() { ++viewTurns_; }
    // The turns made, which the record of a play in progress keeps and brings back.
    int viewTurns() const { return viewTurns_; }
    void setViewTurns(int turns) { viewTurns_ = turns; }

private:
    static std::size_t index(DisplayOption option) { return static_cast<std::size_t>(option); }

    std::array<bool, 2> on_{};  // by DisplayOption
    int viewTurns_ = 0;
};

// True once: the first start of the game for this user, which is then noted in the game's state
// folder ("first-start", platform/state_folder.h), never in the profile, which a start leaves as
// it is. A profile that says "game"/"started" = 1 (as runs before noted it) was started before.
// A note that cannot be made counts as made before, so that the greeting does not come at
// every start.
bool firstStartOfProfile();
