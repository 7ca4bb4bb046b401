#pragma once
// The layouts of the game's dialogs, in dialog units (platform/dialog_units.h): one table per
// dialog, its size, its caption and its controls in template order. The dialogs build their
// widgets from these tables and nothing else places a control.

#include <QFont>
#include <QString>
#include <span>

// The ids by which a dialog finds the controls it fills (controlById in
// dialogs/template_widgets.h).
enum ControlId {
    IDC_STATIC = -1,  // a control that no code looks up
    IDC_WIN_GAME = 1000,
    IDC_WIN_TIME = 1001,
    IDC_BEST1 = 1003,
    IDC_BEST2 = 1004,
    IDC_BEST3 = 1005,
    IDC_NAME1 = 1006,
    IDC_NAME2 = 1007,
    IDC_NAME3 = 1008,
    IDC_WIN_MOVES = 1009,
    IDC_MOVES1 = 1010,
    IDC_MOVES2 = 1011,
    IDC_MOVES3 = 1012,
    IDC_MOVES_NAME1 = 1013,
    IDC_MOVES_NAME2 = 1014,
    IDC_MOVES_NAME3 = 1015,
    IDC_WIN_SHORTEST = 1016,
};

enum class ControlKind {
    Static,         // left-aligned text; "\n" breaks a line
    Edit,           // one line with a border, scrolling sideways as it fills
    Icon,           // the application's icon
    DefaultButton,  // the push button that Enter presses
};

struct DialogControl {
    int id;
    ControlKind kind;
    int x, y, width, height;  // dialog units
    const char* text;         // UTF-8, English; the first text the control shows, translated
};

struct DialogTemplate {
    const char* caption;
    int width, height;  // the client area, dialog units
    std::span<const DialogControl> controls;
};

const DialogTemplate& aboutBoxTemplate();
const DialogTemplate& winTemplate();
const DialogTemplate& selectGameTemplate();

// A caption or control text of a table in the player's language. The tables' texts are marked
// with QT_TRANSLATE_NOOP("DialogTemplate", ...), the one context of every table; an empty text
// stays empty.
QString templateText(const char* text);

// "MS Sans Serif" of normal weight, before its size is set; the system's sans-serif face stands
// in where that face is missing.
QFont plainSansFont();

// The font of every dialog: that face at 8 points.
QFont dialogFont();
