#pragma once
// What the dialog tests read of a dialog that the program never asks for: the state of the
// Select game grid. The dialogs name these structs as friends; nothing outside tests/ uses them.

#include "dialogs/select_game_dialog.h"

struct SelectGameDlgTestAccess {
    // The offered games, the selection and the top row as the dialog holds them.
    static const SelectGameNavigation& navigation(const CSelectGameDlg& dialog) { return dialog.m_navigation; }
};
