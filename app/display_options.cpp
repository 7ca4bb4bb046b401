#include "app/display_options.h"

#include <string_view>
#include <tuple>

#include "platform/profile.h"
#include "platform/state_folder.h"

namespace {

// The note in the state folder that the first start was greeted.
constexpr std::string_view firstStartNote = "first-start";

// Values of the profile group "game".
const char* profileValue(DisplayOption option)
{
    return option == DisplayOption::BlackAndWhite ? "bw" : "marks";
}

}  // namespace

bool storedOption(DisplayOption option) { return profileReadInt("game", profileValue(option), 0) != 0; }

DisplayOptions DisplayOptions::stored()
{
    DisplayOptions options;
    for (const DisplayOption option : {DisplayOption::BlackAndWhite, DisplayOption::Marks})
        options.on_[index(option)] = storedOption(option);
    return options;
}

bool DisplayOptions::choose(DisplayOption option, bool on)
{
    if (isOn(option) == on)
        return false;
    on_[index(option)] = on;
    // A choice that cannot be stored still holds for this run.
    std::ignore = profileWriteInt("game", profileValue(option), on ? 1 : 0);
    return true;
}

bool firstStartOfProfile()
{
    // Runs before this one noted the first start in the profile itself.
    if (profileReadInt("game", "started", 0) != 0)
        return false;
    return makeStateNote(firstStartNote).ok();
}
