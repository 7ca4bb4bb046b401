/*
 * Holds the menu bar and the keyboard shortcuts as two constant tables and hands them out as
 * spans. Both tables name commands by the same ids, which is the only link between them: shownKey
 * takes a command id, as a menu row carries it, and searches the shortcut table for the key to
 * display with it. The menu table is flat, so grouping rests on row order alone: a Popup row is
 * followed by its own items and separators, up to the next Popup.
 */
#include "res/menus.h"

#include <Qt>
#include <QtGlobal>

namespace {

using enum MenuEntryKind;

// The labels are translated where the menus are built, in the context "Menu"; the maker's name
// is a name, the same in every language.
constexpr MenuEntry menuTable[] = {
    {Popup, QT_TRANSLATE_NOOP("Menu", "&Game"), 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&New"), ID_GAME_NEW},
    {Item, QT_TRANSLATE_NOOP("Menu", "New random &game..."), ID_GAME_NEW_RANDOM},
    {Item, QT_TRANSLATE_NOOP("Menu", "Dail&y game"), ID_GAME_DAILY},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Undo"), ID_GAME_UNDO},
    {Item, QT_TRANSLATE_NOOP("Menu", "Re&do"), ID_GAME_REDO},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Restart"), ID_GAME_RESTART},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Hint"), ID_GAME_HINT},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Solve"), ID_GAME_SOLVE},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Pause"), ID_GAME_PAUSE},
    {Item, QT_TRANSLATE_NOOP("Menu", "N&ext game"), ID_GAME_NEXT},
    {Item, QT_TRANSLATE_NOOP("Menu", "St&atistics..."), ID_GAME_STATISTICS},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Copy game"), ID_GAME_COPY},
    {Item, QT_TRANSLATE_NOOP("Menu", "C&opy result"), ID_GAME_COPY_RESULT},
    {Item, QT_TRANSLATE_NOOP("Menu", "Pas&te game"), ID_GAME_PASTE},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Load"), ID_GAME_LOAD},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Built-in levels"), ID_GAME_BUILTIN},
    {Item, QT_TRANSLATE_NOOP("Menu", "Le&vel sets..."), ID_GAME_LEVEL_SETS},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT},
    {Popup, QT_TRANSLATE_NOOP("Menu", "&Options"), 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&X-flip"), ID_OPTIONS_XFLIP},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Y-flip"), ID_OPTIONS_YFLIP},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Rotate"), ID_OPTIONS_ROTATE},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Color"), ID_OPTIONS_COLOR},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Black && white"), ID_OPTIONS_BW},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Marks"), ID_OPTIONS_MARKS},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Full screen"), ID_OPTIONS_FULLSCREEN},
    {Separator, nullptr, 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Smooth motion"), ID_OPTIONS_SMOOTH},
    {Item, QT_TRANSLATE_NOOP("Menu", "Move speed: &Normal"), ID_OPTIONS_SPEED_NORMAL},
    {Item, QT_TRANSLATE_NOOP("Menu", "Move speed: F&ast"), ID_OPTIONS_SPEED_FAST},
    {Item, QT_TRANSLATE_NOOP("Menu", "Move speed: &Instant"), ID_OPTIONS_SPEED_INSTANT},
    {Popup, QT_TRANSLATE_NOOP("Menu", "&Help"), 0},
    {Item, QT_TRANSLATE_NOOP("Menu", "How to &play"), ID_HELP_HOW_TO_PLAY},
    {Item, QT_TRANSLATE_NOOP("Menu", "&About"), ID_APP_ABOUT},
    {Item, QT_TRANSLATE_NOOP("Menu", "&Homepage"), ID_HELP_HOMEPAGE},
    {BarCommand, "&Marloq", ID_MAKER_SITE},
};

// Packs Ctrl and a key into one int, the modifier in bits above the key code: Key_N is 0x4E and
// Ctrl is 0x04000000, giving 0x0400004E. It is constexpr because the constexpr table below calls
// it. It adds Ctrl alone, so the rows with Shift as well spell out their combination.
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
    {ctrl(Qt::Key_I), ID_GAME_STATISTICS, true},
    {ctrl(Qt::Key_L), ID_GAME_LEVEL_SETS, true},
    {ctrl(Qt::Key_D), ID_GAME_DAILY, true},
    {(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined(), ID_GAME_COPY_RESULT, true},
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
    {Qt::Key_F11, ID_OPTIONS_FULLSCREEN, true},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it and
// free nothing. Separator rows have a null label and, like Popup rows, command 0, so check a row's
// kind before using either.
std::span<const MenuEntry> mainMenu() { return menuTable; }

// A command may own several rows: undo answers to Escape and Ctrl+Z. The move commands appear only
// here, with no row in the menu table.
std::span<const Accelerator> mainAccelerators() { return acceleratorTable; }

// Tells which key to display beside a command, in the same packed form as the table.
int shownKey(int command)
{
    // The first row marked as shown wins, so mark one row per command; a second would never be
    // found. ID_GAME_REDO gives Ctrl+Shift+Z, whose row stands before the one for Ctrl+Y.
    for (const Accelerator& accelerator : acceleratorTable)
        if (accelerator.command == command && accelerator.shown)
            return accelerator.key;
    // No row uses key 0, so it can stand for no key to show, as for ID_OPTIONS_XFLIP.
    return 0;
}
