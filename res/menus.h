#pragma once
// The main frame's tables: the command identifiers, the main menu and the keys that send
// commands. The numbers of the identifiers are part of the program's interface (a command can
// be sent by its number), so they never change.

#include <span>

enum CommandId : int {
    ID_HELP_HOMEPAGE = 32771,
    ID_MAKER_SITE = 32772,
    ID_MOVE_UP = 32773,
    ID_MOVE_DOWN = 32774,
    ID_MOVE_LEFT = 32775,
    ID_MOVE_RIGHT = 32776,
    ID_GAME_UNDO = 32777,
    ID_GAME_NEW = 32778,
    ID_GAME_RESTART = 32779,
    ID_VIEW_TURN = 32780,  // no menu item and no key: reached only by its number
    ID_OPTIONS_COLOR = 32781,
    ID_OPTIONS_BW = 32782,
    ID_GAME_LOAD = 32783,
    ID_OPTIONS_XFLIP = 32784,
    ID_OPTIONS_YFLIP = 32785,
    ID_OPTIONS_ROTATE = 32786,
    // Added after the first release; new commands take the next numbers, old ones never move.
    ID_GAME_REDO = 32787,
    ID_GAME_HINT = 32788,
    ID_GAME_SOLVE = 32789,
    ID_GAME_PAUSE = 32790,
    ID_GAME_NEXT = 32791,
    ID_GAME_BUILTIN = 32792,
    ID_HELP_HOW_TO_PLAY = 32793,
    ID_GAME_COPY = 32794,
    ID_GAME_PASTE = 32795,
    ID_OPTIONS_MARKS = 32796,
    ID_GAME_NEW_RANDOM = 32797,
    ID_OPTIONS_FULLSCREEN = 32798,
    ID_OPTIONS_SMOOTH = 32799,
    ID_OPTIONS_SPEED_NORMAL = 32800,
    ID_OPTIONS_SPEED_FAST = 32801,
    ID_OPTIONS_SPEED_INSTANT = 32802,
    ID_GAME_STATISTICS = 32803,
    ID_GAME_LEVEL_SETS = 32804,
    ID_GAME_DAILY = 32805,
    ID_GAME_COPY_RESULT = 32806,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};

enum class MenuEntryKind {
    Popup,       // opens a drop-down on the menu bar; the items up to the next Popup or BarCommand are its own
    Item,        // a command in the drop-down opened last
    Separator,   // a line in the drop-down opened last
    BarCommand,  // a command on the menu bar itself, without a drop-down
};

struct MenuEntry {
    MenuEntryKind kind;
    const char* text;  // "&" marks the mnemonic letter, "&&" shows one "&"; null for a separator
    int command;       // 0 for a Popup or a Separator
};

// The main menu, top to bottom and left to right. The labels carry no key names: the menu shows
// each item's key from the accelerators (shownKey).
std::span<const MenuEntry> mainMenu();

// One accelerator: a key with its modifiers (a combined Qt key value, as QKeySequence takes it)
// and the command it sends. A command with a menu item shows the key marked `shown` beside it.
struct Accelerator {
    int key;
    int command;
    bool shown = false;
};

std::span<const Accelerator> mainAccelerators();

// The key shown beside the command's menu item, 0 for none.
int shownKey(int command);
