#pragma once
// The game view: the client area of the main frame between its menu bar and status bar, 400 x
// 400 at first and never smaller, the picture a square centred in it. It holds the owners of the play
// (the game chooser over the play controller) and their front end, wires the commands of the
// play, the options and the web links to them, turns left clicks into moves and paints the
// scene with the game's name and clock. It is the play's screen: it answers the repaints and the
// status messages itself. The view writes nothing of the play: every
// change of it is the chooser's or the controller's.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/board_words.h"
#include "app/display_options.h"
#include "app/game_chooser.h"
#include "app/motion_options.h"
#include "app/play_controller.h"
#include "app/play_front_end.h"
#include "app/play_keeper.h"
#include "platform/command_state.h"
#include "render/scene_cache.h"

class QImage;

// Makes the front end of a view's owners, showing the play on `screen` in the view's `options`;
// the desktop's own (DesktopFrontEnd) when empty.
using FrontEndMaker =
    std::function<std::unique_ptr<PlayFrontEnd>(PlayScreen& screen, const DisplayOptions& options)>;

class CGameView : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    // Prepares the run before any window exists: the picture, the random generator, the stored
    // display options, the 20 built-in levels, and the first game, which it starts. commandLine
    // is the program's positional words joined by single blanks.
    // With `mayResume` and no game line in commandLine, the play kept by the last run comes
    // back (app/play_keeper.h).
    explicit CGameView(const std::string& commandLine, const FrontEndMaker& makeFrontEnd = {}, bool mayResume = false);
    ~CGameView() override;

    // The view window's creation: the scene context, the lights, and the first game's clock
    // from now. False when no OpenGL context could be had; then
    // createSceneContext() says why and nothing else was done.
    bool create();

    PlayController& controller() { return controller_; }
    GameChooser& chooser() { return chooser_; }
    PlayKeeper& keeper() { return keeper_; }
    // The colour mode, the marks and the view's turn that the view draws in.
    const DisplayOptions& options() const { return options_; }

    void OnGameNew();
    void OnGameLoad();
    void OnGameUndo();
    void OnGameRestart();
    void OnUpdateGameUndo(CommandState& state);
    void OnUpdateGameRestart(CommandState& state);
    void OnGameRedo();
    void OnUpdateGameRedo(CommandState& state);
    void OnGameHint();
    void OnUpdateGameHint(CommandState& state);
    void OnGameSolve();
    void OnUpdateGameSolve(CommandState& state);
    void OnGamePause();
    void OnUpdateGamePause(CommandState& state);  // checked while paused
    void OnGameNext();
    void OnUpdateGameNext(CommandState& state);
    void OnGameBuiltin();
    void OnGameNewRandom();
    void OnGameCopy();
    void OnGamePaste();
    void OnGameStatistics();
    void OnGameLevelSets();
    void OnGameDaily();
    void OnGameCopyResult();
    void OnUpdateGameCopyResult(CommandState& state);
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveLeft();
    void OnMoveRight();
    void OnViewTurn();
    void OnOptionsColor();
    void OnOptionsBw();
    void OnUpdateOptionsColor(CommandState& state);
    void OnUpdateOptionsBw(CommandState& state);
    // Options > Marks: the marks on the balls and in the slots on or off; checked while on.
    void OnOptionsMarks();
    void OnUpdateOptionsMarks(CommandState& state);
    // Options > Smooth motion, checked while on; Options > Move speed, the speed chosen checked.
    void OnOptionsSmooth();
    void OnUpdateOptionsSmooth(CommandState& state);
    void OnOptionsSpeedNormal();
    void OnOptionsSpeedFast();
    void OnOptionsSpeedInstant();
    void OnUpdateOptionsSpeedNormal(CommandState& state);
    void OnUpdateOptionsSpeedFast(CommandState& state);
    void OnUpdateOptionsSpeedInstant(CommandState& state);
    void OnOptionsXflip();
    void OnOptionsYflip();
    void OnOptionsRotate();
    void OnHelpHomepage();
    void OnMakerSite();

    // One tick of the frame's 100 ms animation timer. With Smooth motion the play goes on by
    // the time that passed since it last went on, as at each picture of a running move.
    void OnAnimationTick();
    // Smooth motion and Move speed as chosen.
    const MotionOptions& motion() const { return motion_; }
    // The view's own timer that draws a running move at the screen's pace with Smooth motion;
    // idle otherwise.
    const QTimer& frameTimer() const { return frameTimer_; }

    // Renders the scene and writes the texts over it, reading the clock while playing: the
    // picture that a paint copies to the window's square (app/picture_square.h), at the device
    // pixels of that square on the view's screen.
    QImage& paintPicture();
    // The same for a screen of that scale (device pixels per logical pixel, 1 ... 4): a
    // picture of sceneDevicePixelsForSquare(side of the square, scale) pixels a side
    // (platform/scene_context.h); sceneDevicePixelsFor(scale) at the first size.
    QImage& paintPicture(double scale);

    // The first size of the view, 400 x 400, which is also its smallest.
    QSize sizeHint() const override;

    bool onCommand(int id) override;
    bool onUpdateCommand(CommandState& state) override;

    // An update of the whole view, counted.
    void requestRepaint();
    // An update of the strip of the view where the clock stands, counted apart: the clock's
    // second turned and nothing else changed.
    void requestClockRepaint();
    // A message for the status bar; an empty one takes the last away. The first game is
    // started before the frame is wired to the view: its message waits for create().
    void showStatus(const std::string& message);

    // The words a screen reader reads as the view's description (app/board_words.h), with the
    // clock as a paint would show it now.
    QString describeBoard() const;

signals:
    // The play changed in a way the status bar may show (moves made), or a message came.
    void playChanged();
    void statusMessage(const QString& message);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A game file dropped on the window is loaded as Game > Load loads it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Tells a screen reader that the description changed, once per change of what it tells
    // apart from the clock: a move, Undo, a new game, a transform, a pause, a hint, the win.
    void announceBoardChange();
    BoardFacts boardFacts() const;
    // A move key or a click: the move begun, and with Smooth motion drawn at once a picture
    // ahead, the moment that picture will be on the screen.
    void beginMove(MoveDirection direction);
    // With Smooth motion: the play goes on by the time since it last went on (none when it
    // was at rest since).
    void advanceByClock();
    // The play went on by ms milliseconds; a win it made is shown.
    void advancePlay(int ms);
    // The pace of a running move's pictures on the view's screen.
    int frameInterval() const;
    // The frame timer runs exactly while a move runs with Smooth motion and the play is not
    // paused.
    void paceFrames();

    friend struct GameViewTestAccess;

    // The view as the play's screen; QWidget's own repaint() keeps its meaning.
    class Screen : public PlayScreen {
    public:
        explicit Screen(CGameView& view) : view_(view) {}
        void repaint() override { view_.requestRepaint(); }
        void repaintClock() override { view_.requestClockRepaint(); }
        void showStatus(const std::string& message) override { view_.showStatus(message); }
        void clearStatus() override { view_.showStatus({}); }

    private:
        CGameView& view_;
    };

    DisplayOptions options_;  // read from the profile once the controller has opened it
    Screen screen_{*this};
    std::unique_ptr<PlayFrontEnd> frontEnd_;
    PlayController controller_;  // after its front end, which it uses from its construction on
    GameChooser chooser_;        // after the controller it hands its games to
    PlayKeeper keeper_;          // after all it reads
    QTimer keepTimer_;           // looks for a change to keep once the event that made it ends
    bool lightsReady_ = false;   // set up by create(); the quadric is released with the view
    bool created_ = false;       // create() ran: the frame shows the status messages
    std::string heldStatus_;     // the message asked for before create()
    BoardFacts announcedFacts_;  // what the last announced description told
    QElapsedTimer sinceActivation_;  // since the window last became the active one
    SceneFrameCache sceneCache_;
    MotionOptions motion_;       // read from the profile with the display options
    QTimer frameTimer_;          // a running move's pictures with Smooth motion
    QElapsedTimer sinceAdvance_;  // since the play last went on, with Smooth motion
    bool clockAtRest_ = true;     // the play was at rest when it last went on or changed
    int repaintRequests_ = 0;
    int clockRepaintRequests_ = 0;
    int descriptionAnnouncements_ = 0;
};
