#pragma once
// Select game as a screen reader sees it. The dialog paints its grid itself, so the grid and
// its thumbnails are given to Qt's accessibility as interfaces of their own: the dialog
// (role Dialog) holds the grid (role List, "Games") before its scroll bar, and the grid one
// item (role ListItem) per game shown, named by its thumbnail's texts (dialogs/
// thumbnail_words.h), selected and focused where the dialog's selection stands.

class CSelectGameDlg;

// Makes Qt ask this file for the dialog's interface; the dialog calls it as it is made.
void installSelectGameAccessibility();

// Tells a screen reader where the selection stands (Focus, while the dialog has the focus, and
// Selection on its item) when it moved since the last time this was called for the dialog.
// Returns whether it did; Qt passes the events on only while a screen reader listens.
bool announceSelectedGame(CSelectGameDlg& dialog);
