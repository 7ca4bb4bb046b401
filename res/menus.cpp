#include "res/menus.h"

#include <Qt>

namespace {

using enum MenuEntryKind;

constexpr MenuEntry menuTable[] = {
    {Popup, "&Game", 0},
    {Item, "&New", ID_GAME_NEW},
    {Item, "New random &game...", ID_GAME_NEW_RANDOM},
    {Separator, nullptr, 0},
    {Item, "&Undo", ID_GAME_UNDO},
    {Item, "Re&do", ID_GAME_REDO},
    {Item, "&Restart", ID_GAME_RESTART},
    {Separator, nullptr, 0},
    {Item, "&Hint", ID_GAME_HINT},
    {Item, "&Solve", ID_GAME_SOLVE},
    {Item, "&Pause", ID_GAME_PAUSE},
    {Item, "N&ext game", ID_GAME_NEXT},
    {Separator, nullptr, 0},
    {Item, "&Copy game", ID_GAME_COPY},
    {Item, "Pas&te game", ID_GAME_PASTE},
    {Separator, nullptr, 0},
    {Item, "&Load", ID_GAME_LOAD},
    {Item, "&Built-in levels", ID_GAME_BUILTIN},
    {Separator, nullptr, 0},
    {Item, "E&xit", ID_APP_EXIT},
    {Popup, "&Options", 0},
    {Item, "&X-flip", ID_OPTIONS_XFLIP},
    {Item, "&Y-flip", ID_OPTIONS_YFLIP},
    {Item, "&Rotate", ID_OPTIONS_ROTATE},
    {Separator, nullptr, 0},
    {Item, "&Color", ID_OPTIONS_COLOR},
    {Item, "&Black && white", ID_OPTIONS_BW},
    {Separator, nullptr, 0},
    {Item, "&Marks", ID_OPTIONS_MARKS},
    {Popup, "&Help", 0},
    {Item, "How to &play", ID_HELP_HOW_TO_PLAY},
    {Item, "&About", ID_APP_ABOUT},
    {Item, "&Homepage", ID_HELP_HOMEPAGE},
    {BarCommand, "&Marloq", ID_MAKER_SITE},
};

constexpr int ctrl(Qt::Key key) { return (Qt::CTRL | key).toCombined(); }

// No key appears twice, so the order decides nothing. The first five are the game's own from
// its first release; the rest are the keys every desktop game answers to, and those of the
// later commands.
constexpr Accelerator acceleratorTable[] = {
    {Qt::Key_Down, ID_MOVE_DOWN},
    {Qt::Key_Escape, ID_GAME_UNDO},
    {Qt::Key_Left, ID_MOVE_LEFT},
    {Qt::Key_Right, ID_MOVE_RIGHT},
    {Qt::Key_Up, ID_MOVE_UP},
    {ctrl(Qt::Key_N), ID_GAME_NEW, true},
    {ctrl(Qt::Key_O), ID_GAME_LOAD, true},
    {ctrl(Qt::Key_Z), ID_GAME_UNDO, true},
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined(), ID_GAME_REDO, true},
    {ctrl(Qt::Key_Y), ID_GAME_REDO},
    {Qt::Key_F5, ID_GAME_RESTART, true},
    {Qt::Key_H, ID_GAME_HINT, true},
    {Qt::Key_P, ID_GAME_PAUSE, true},
    {Qt::Key_N, ID_GAME_NEXT, true},
    {ctrl(Qt::Key_C), ID_GAME_COPY, true},
    {ctrl(Qt::Key_V), ID_GAME_PASTE, true},
    {ctrl(Qt::Key_Q), ID_APP_EXIT, true},
    {Qt::Key_F1, ID_HELP_HOW_TO_PLAY, true},
    {Qt::Key_M, ID_OPTIONS_MARKS, true},
};

}  // namespace

std::span<const MenuEntry> mainMenu() { return menuTable; }

std::span<const Accelerator> mainAccelerators() { return acceleratorTable; }

int shownKey(int command)
{
    for (const Accelerator& accelerator : acceleratorTable)
        if (accelerator.command == command && accelerator.shown)
            return accelerator.key;
    return 0;
}
