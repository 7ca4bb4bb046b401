#include "res/menus.h"

#include <Qt>

namespace {

using enum MenuEntryKind;

constexpr MenuEntry menuTable[] = {
    {Popup, "&Game", 0},
    {Item, "&New", ID_GAME_NEW},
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
    {Popup, "&Help", 0},
    {Item, "&About", ID_APP_ABOUT},
    {Item, "&Homepage", ID_HELP_HOMEPAGE},
    {BarCommand, "&Marloq", ID_MAKER_SITE},
};

// No key appears twice, so the order decides nothing.
constexpr Accelerator acceleratorTable[] = {
    {Qt::Key_Down, ID_MOVE_DOWN},
    {Qt::Key_Escape, ID_GAME_UNDO},
    {Qt::Key_Left, ID_MOVE_LEFT},
    {Qt::Key_Right, ID_MOVE_RIGHT},
    {Qt::Key_Up, ID_MOVE_UP},
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined(), ID_GAME_REDO},
    {(Qt::CTRL | Qt::Key_Y).toCombined(), ID_GAME_REDO},
    {Qt::Key_H, ID_GAME_HINT},
    {Qt::Key_P, ID_GAME_PAUSE},
    {Qt::Key_N, ID_GAME_NEXT},
};

}  // namespace

std::span<const MenuEntry> mainMenu() { return menuTable; }

std::span<const Accelerator> mainAccelerators() { return acceleratorTable; }
