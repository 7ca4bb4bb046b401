#include "dialogs/dialog_templates.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr DialogControl aboutControls[] = {
    {IDC_STATIC, ControlKind::Icon, 10, 7, 20, 20, ""},
    {IDC_STATIC, ControlKind::Static, 37, 6, 64, 8, QT_TRANSLATE_NOOP("DialogTemplate", "Tevrin v.1.1")},
    {IDC_STATIC, ControlKind::Static, 38, 28, 91, 19, QT_TRANSLATE_NOOP("DialogTemplate", "Roll the color balls\ninto the corresponding slots!")},
    {IDC_STATIC, ControlKind::Static, 12, 48, 119, 18, QT_TRANSLATE_NOOP("DialogTemplate", "Please visit the program's homepage\nfor the latest updates.")},
    {IDC_STATIC, ControlKind::DefaultButton, 45, 69, 50, 14, QT_TRANSLATE_NOOP("DialogTemplate", "OK")},
};

// Each edit box lies over the name part of its row, so that the row's time stays visible.
// The texts of the replaced statics are never seen: the dialog fills them first, so no
// translator is asked for them.
constexpr DialogControl winControls[] = {
    {IDC_WIN_TIME, ControlKind::Static, 7, 19, 80, 8, "Your score: 0.000000"},
    {IDC_BEST1, ControlKind::Static, 7, 46, 84, 8, "0.000000   ..."},
    {IDC_BEST2, ControlKind::Static, 7, 61, 84, 8, "0.000000   ..."},
    {IDC_BEST3, ControlKind::Static, 7, 75, 84, 8, "0.000000   ..."},
    {IDC_STATIC, ControlKind::Static, 7, 32, 35, 8, QT_TRANSLATE_NOOP("DialogTemplate", "Best times:")},
    {IDC_NAME1, ControlKind::Edit, 41, 44, 50, 12, ""},
    {IDC_NAME2, ControlKind::Edit, 41, 59, 50, 12, ""},
    {IDC_NAME3, ControlKind::Edit, 41, 74, 50, 12, ""},
    {IDC_WIN_GAME, ControlKind::Static, 7, 7, 49, 8, "You have won!"},
    // The fewest moves beside the best times, row for row, and the word on the shortest
    // solution below both; filled by the dialog as the rows of the times are.
    {IDC_WIN_MOVES, ControlKind::Static, 99, 19, 84, 8, "Your moves: 0"},
    {IDC_MOVES1, ControlKind::Static, 99, 46, 84, 8, "0    ..."},
    {IDC_MOVES2, ControlKind::Static, 99, 61, 84, 8, "0    ..."},
    {IDC_MOVES3, ControlKind::Static, 99, 75, 84, 8, "0    ..."},
    {IDC_STATIC, ControlKind::Static, 99, 32, 60, 8, QT_TRANSLATE_NOOP("DialogTemplate", "Fewest moves:")},
    {IDC_MOVES_NAME1, ControlKind::Edit, 133, 44, 50, 12, ""},
    {IDC_MOVES_NAME2, ControlKind::Edit, 133, 59, 50, 12, ""},
    {IDC_MOVES_NAME3, ControlKind::Edit, 133, 74, 50, 12, ""},
    {IDC_WIN_SHORTEST, ControlKind::Static, 7, 91, 176, 8, "Optimal"},
};

const DialogTemplate aboutBox{QT_TRANSLATE_NOOP("DialogTemplate", "About"), 141, 90, aboutControls};
const DialogTemplate win{QT_TRANSLATE_NOOP("DialogTemplate", "Congratulations!"), 190, 106, winControls};
// No controls: the dialog replaces its size at start by the 542 x 407 pixels of its grid.
const DialogTemplate selectGame{QT_TRANSLATE_NOOP("DialogTemplate", "Select game"), 186, 95, {}};

}  // namespace

const DialogTemplate& aboutBoxTemplate() { return aboutBox; }
const DialogTemplate& winTemplate() { return win; }
const DialogTemplate& selectGameTemplate() { return selectGame; }

QString templateText(const char* text) { return QCoreApplication::translate("DialogTemplate", text); }

QFont plainSansFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return font;
}

QFont dialogFont()
{
    QFont font = plainSansFont();
    font.setPointSize(8);
    return font;
}
