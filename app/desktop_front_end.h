#pragma once
// The play's front end on the desktop: the game view repaints and compiles the board, the
// game's dialogs ask the player, and the system gives the clock, the browser and the user's own
// profile. Every answer is virtual, so a test of the real window replaces only the outside
// effects it must control (the clock, the browser, the file chooser) and keeps the rest.

#include "app/play_front_end.h"

class CGameView;

class DesktopFrontEnd : public PlayFrontEnd {
public:
    explicit DesktopFrontEnd(CGameView& view) : view_(view) {}

    void repaint() override;
    void repaintClock() override;
    void boardChanged() override;
    // The Congratulations dialog.
    std::string askWinnerName(const WinReport& report) override;
    // The Select game dialog, its thumbnails in the colour mode of the view.
    std::optional<std::size_t> chooseGame() override;
    // The open-file dialog and the "Bad file!" box, owned by the main window.
    std::optional<std::string> chooseGameFile() override;
    // The New random game dialog, opening on the last choice of the run; a seed from the
    // system's source of randomness.
    std::optional<RandomGameRequest> chooseRandomGame() override;
    void tellBadFile() override;
    // Standard error always; a message box the first time, the status bar later.
    void tellRecordNotSaved(const std::string& message, bool firstInRun) override;
    void showStatus(const std::string& message) override;
    void openWebAddress(const std::string& address) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    std::int64_t now() override;
    // ~/.config/Marloq/Tevrin.conf.
    std::string profileFile() override;

protected:
    CGameView& view_;
};
