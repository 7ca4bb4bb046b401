#pragma once
// What the dialog tests read of a dialog that the program never asks for: the state of the
// Select game grid, the texts and edit boxes of the win dialog. The dialogs name these structs
// as friends; nothing outside tests/ uses them.

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QString>
#include <array>

#include "dialogs/level_sets_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/win_dialog.h"

struct SelectGameDlgTestAccess {
    // The offered games, the selection and the top row as the dialog holds them.
    static const SelectGameNavigation& navigation(const CSelectGameDlg& dialog) { return dialog.m_navigation; }
    // Moves of the selection sent to a screen reader (Qt hands them on only while one listens).
    static int selectionAnnouncements(const CSelectGameDlg& dialog) { return dialog.m_selectionAnnouncements; }
};

struct WinDlgTestAccess {
    // The text that the control with this id shows; empty for an unknown id.
    static QString controlText(const CWinDlg& dialog, int id)
    {
        QWidget* control = controlById(dialog.m_controls, id);
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        return QString();
    }
    // The control with this id; null for an unknown id.
    static QWidget* control(const CWinDlg& dialog, int id) { return controlById(dialog.m_controls, id); }
    // The edit boxes of the three places, best first.
    static const std::array<QLineEdit*, 3>& nameEdits(const CWinDlg& dialog) { return dialog.m_editNames; }
    // The edit boxes of the three places of the fewest moves, fewest first.
    static const std::array<QLineEdit*, 3>& movesNameEdits(const CWinDlg& dialog) { return dialog.m_editMovesNames; }
};

struct LevelSetsDlgTestAccess {
    // What each row shows, by index, and the list that shows them.
    static const std::vector<LevelSetRowTexts>& rows(const CLevelSetsDlg& dialog) { return dialog.m_rows; }
    static QListWidget* list(const CLevelSetsDlg& dialog) { return dialog.m_list; }
};
