#pragma once
// The main frame: title "Tevrin", the menu and the accelerators, the game view inside a sunken
// edge, 400 x 400 pixels at first and at the least, resizable, maximisable and full screen
// (Options > Full screen, F11), its placement kept in the profile (app/window_placement.h), and
// the 100 ms animation timer, which runs whenever the frame is not minimised.

#include <QMainWindow>
#include <QTimer>
#include <string>

#include "app/game_view.h"
#include "app/window_placement.h"
#include "platform/command_state.h"

class QMenu;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    // Constructs the game view, which prepares the run and starts the first game (see
    // CGameView), with the front end that makeFrontEnd gives (the desktop's own when empty).
    // application takes the commands that neither the view nor the frame handles; it may be
    // null. With `mayResume` the last run's play may come back (CGameView).
    CMainFrame(const std::string& commandLine, CommandTarget* application,
               const FrontEndMaker& makeFrontEnd = {}, bool mayResume = false);

    // Builds the window from the menu and key tables of res/menus.h, the program icon and the
    // title "Tevrin", and creates the view window. False when the view's scene context could not be made.
    bool LoadFrame();

    CGameView& view() { return view_; }

    // Shows the frame where the profile's placement puts it on today's screens
    // (placementToUse): the first size centred when nothing usable is kept.
    void showPlaced();
    // The placement that closing the frame keeps: the size and place out of the maximised and
    // full screen states, and those states.
    WindowPlacement placement() const;

    // Offers the command to the view, then the frame, then the application, after asking
    // their update handlers: a disabled command is not carried out. This is also how a
    // command with neither menu item nor key (ID_VIEW_TURN) is reached. A command carried out
    // that is not a move drops the move kept for the end of a running one. Returns whether it
    // was carried out.
    bool sendCommand(int id);

    // The state of a command as its menu item would show it.
    CommandState commandState(int id) const;

    bool onCommand(int id) override;
    bool onUpdateCommand(CommandState& state) override;

    // Options > Full screen: the view fills the screen, the menu bar and the status bar stay;
    // again, and the frame is back as it was. Checked while full screen.
    void OnOptionsFullscreen();
    void OnUpdateOptionsFullscreen(CommandState& state);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend struct MainFrameTestAccess;

    void buildMenu();
    void buildAccelerators();
    void updateMenu(QMenu* menu);
    void startAnimationTimer();
    void stopAnimationTimer();

    CGameView view_;
    CommandChain commands_;
    // One tick every 100 ms while anything runs on ticks, once a second at rest
    // (app/tick_pace.h); stopped while minimised.
    QTimer animationTimer_;
    int statusAlerts_ = 0;
};
