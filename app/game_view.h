#pragma once
// The game view: the 400 x 400 client area of the main frame. It owns the play controller,
// takes the commands of the play, the options and the web links, turns left clicks into moves
// and paints the scene with the game's name and clock. The game itself is playState.

#include <QWidget>
#include <memory>
#include <string>

#include "app/play_controller.h"
#include "core/board.h"
#include "platform/command_state.h"

class QImage;

class CGameView : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    // Prepares the run before any window exists: the picture, the random generator, the stored
    // colour mode, the 20 built-in levels, and the first game, which it starts. commandLine is
    // the program's positional words joined by single blanks.
    explicit CGameView(const std::string& commandLine);
    ~CGameView() override;

    // The view window's creation: the scene context, the lights, the first board list, and the
    // first game's clock from now. False when no OpenGL context could be had; then
    // sceneContextError() says why and nothing else was done.
    bool create();

    void playGame(const Game& game);
    // A game chosen with New: started, its board list compiled, its clock from 00:00:00 and
    // armed for the win, even when the previous game was won.
    void startNewGame(const Game& game);

    void OnGameNew();
    void OnGameLoad();
    void OnGameUndo();
    void OnGameRestart();
    void OnUpdateGameUndo(CommandState& state);  // Undo and Restart
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveLeft();
    void OnMoveRight();
    void OnViewTurn();
    void OnOptionsColor();
    void OnOptionsBw();
    void OnUpdateOptionsColor(CommandState& state);
    void OnUpdateOptionsBw(CommandState& state);
    void OnOptionsXflip();
    void OnOptionsYflip();
    void OnOptionsRotate();
    void OnHelpHomepage();
    void OnMakerSite();

    // One tick of the frame's 100 ms animation timer.
    void OnAnimationTick();

    // Renders the scene and writes the texts over it, reading the clock while playing: the
    // picture that a paint copies to the window.
    QImage& paintPicture();

    bool onCommand(int id) override;
    bool onUpdateCommand(CommandState& state) override;

    // Repaints requested since construction; a repaint is an update of the whole view.
    int repaintRequests() const { return repaintRequests_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void requestRepaint();
    void recompile();
    void transform(void (*boardTransform)(), void (*ballTransform)(BallSet&));
    void loadSprites();
    void announceWin();

    PlayController controller_;
    std::unique_ptr<Game> lineGame_;  // the command line's game; not in the game list
    bool lightsReady_ = false;        // set up by create(); the quadric is released with the view
    int repaintRequests_ = 0;
};
