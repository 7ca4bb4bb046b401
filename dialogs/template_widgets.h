#pragma once
// Builds a dialog from its layout table: the caption, the font, the client size and one child
// widget per control, placed by converting its dialog units with the dialog font's base units.

#include <QRect>
#include <vector>

#include "dialogs/dialog_templates.h"

class QDialog;
class QWidget;

struct BuiltControl {
    int id;
    QWidget* widget;  // QLabel for statics and the icon, QLineEdit, QPushButton
    QRect designed{};  // pixels: the table's place, the least the control takes
};

// The controls in template order. Texts are plain text: a player's name such as "<b>" shows as
// typed. The default button accepts the dialog. The dialog is fitted to the texts the table
// gives (fitToTexts).
std::vector<BuiltControl> buildDialog(QDialog& dialog, const DialogTemplate& layout);

// Lays out a dialog of `layout` again around the texts its controls hold now, the table's size
// and places being the least (dialogs/text_fit.h): called again whenever the dialog changes a
// text. `controls` may hold more than the table's, each with its designed place.
void fitToTexts(QDialog& dialog, const DialogTemplate& layout, const std::vector<BuiltControl>& controls);

// The widget of the control with this id, or null.
QWidget* controlById(const std::vector<BuiltControl>& controls, int id);

// The window that owns a dialog opened without a parent: the program's main window when one is
// shown, else the active window, else none.
QWidget* mainWindowOwner();
