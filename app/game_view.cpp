#include "app/game_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>
#include <ctime>

#include "app/clock_text.h"
#include "app/display_options.h"
#include "app/first_game.h"
#include "app/mouse_rule.h"
#include "app/scene_texts.h"
#include "app/web_links.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/transforms.h"
#include "platform/scene_context.h"
#include "platform/utc_clock.h"
#include "render/render_state.h"
#include "render/renderer.h"
#include "res/menus.h"

namespace {

struct CommandHandler {
    int id;
    void (CGameView::*handler)();
};

constexpr CommandHandler commandHandlers[] = {
    {ID_HELP_HOMEPAGE, &CGameView::OnHelpHomepage},
    {ID_MAKER_SITE, &CGameView::OnMakerSite},
    {ID_MOVE_UP, &CGameView::OnMoveUp},
    {ID_MOVE_DOWN, &CGameView::OnMoveDown},
    {ID_MOVE_LEFT, &CGameView::OnMoveLeft},
    {ID_MOVE_RIGHT, &CGameView::OnMoveRight},
    {ID_GAME_UNDO, &CGameView::OnGameUndo},
    {ID_GAME_NEW, &CGameView::OnGameNew},
    {ID_GAME_RESTART, &CGameView::OnGameRestart},
    {ID_VIEW_TURN, &CGameView::OnViewTurn},
    {ID_OPTIONS_COLOR, &CGameView::OnOptionsColor},
    {ID_OPTIONS_BW, &CGameView::OnOptionsBw},
    {ID_GAME_LOAD, &CGameView::OnGameLoad},
    {ID_OPTIONS_XFLIP, &CGameView::OnOptionsXflip},
    {ID_OPTIONS_YFLIP, &CGameView::OnOptionsYflip},
    {ID_OPTIONS_ROTATE, &CGameView::OnOptionsRotate},
};

struct UpdateHandler {
    int id;
    void (CGameView::*handler)(CommandState&);
};

// Every other command of the view is always enabled and unchecked.
constexpr UpdateHandler updateHandlers[] = {
    {ID_GAME_UNDO, &CGameView::OnUpdateGameUndo},
    {ID_GAME_RESTART, &CGameView::OnUpdateGameUndo},
    {ID_OPTIONS_COLOR, &CGameView::OnUpdateOptionsColor},
    {ID_OPTIONS_BW, &CGameView::OnUpdateOptionsBw},
};

}  // namespace

CGameView::CGameView(const std::string& commandLine)
{
    setFixedSize(scenePixels, scenePixels);
    // Every paint covers the whole view with the picture, so nothing is ever erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);

    controller_.repaint = [this] { requestRepaint(); };
    controller_.win = [this] { announceWin(); };

    // The off-screen picture exists before any window: every frame and its texts go into it.
    sceneDC();
    loadSprites();
    // The built-in levels draw their variant from rand.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    blackAndWhite = storedBlackAndWhite();
    buildLevelList();
    playGame(chooseFirstGame(commandLine, lineGame_));
}

CGameView::~CGameView()
{
    freeBoard();
    freeGameList();
    if (lightsReady_)
        deleteBallQuadric();
}

bool CGameView::create()
{
    if (!createSceneContext())
        return false;
    {
        SceneBracket bracket;
        setupLights();
        buildBoardList();
    }
    lightsReady_ = true;
    playState.startTime = utcSeconds();
    return true;
}

void CGameView::playGame(const Game& game) { controller_.playGame(game); }

void CGameView::startNewGame(const Game& game)
{
    playGame(game);
    recompile();
    playState.startTime = utcSeconds();
    playState.playing = true;
    requestRepaint();
}

void CGameView::OnGameUndo() { controller_.undo(); }

void CGameView::OnGameRestart() { controller_.restart(); }

void CGameView::OnUpdateGameUndo(CommandState& state) { state.Enable(controller_.undoEnabled()); }

void CGameView::OnMoveUp() { controller_.beginMove(MoveUp); }

void CGameView::OnMoveDown() { controller_.beginMove(MoveDown); }

void CGameView::OnMoveLeft() { controller_.beginMove(MoveLeft); }

void CGameView::OnMoveRight() { controller_.beginMove(MoveRight); }

void CGameView::OnViewTurn()
{
    turnView();
    requestRepaint();
}

void CGameView::OnOptionsColor()
{
    if (chooseColorMode(false, [this] { recompile(); }))
        requestRepaint();
}

void CGameView::OnOptionsBw()
{
    if (chooseColorMode(true, [this] { recompile(); }))
        requestRepaint();
}

void CGameView::OnUpdateOptionsColor(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(!blackAndWhite);
}

void CGameView::OnUpdateOptionsBw(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(blackAndWhite);
}

void CGameView::OnOptionsXflip() { transform(flipX, flipBallsX); }

void CGameView::OnOptionsYflip() { transform(flipY, flipBallsY); }

void CGameView::OnOptionsRotate() { transform(rotate, rotateBalls); }

void CGameView::OnHelpHomepage() { openWebAddress(homepageAddress()); }

void CGameView::OnMakerSite() { openWebAddress(makerSiteAddress()); }

void CGameView::OnAnimationTick() { controller_.tick(); }

QImage& CGameView::paintPicture()
{
    renderSceneFrame();
    if (playState.playing)
        playState.clockTime = utcSeconds();
    QImage& picture = sceneDC();
    drawSceneTexts(picture, playState.gameName, clockText(playState.startTime, playState.clockTime),
                   blackAndWhite);
    return picture;
}

bool CGameView::onCommand(int id)
{
    for (const CommandHandler& entry : commandHandlers)
        if (entry.id == id) {
            (this->*entry.handler)();
            return true;
        }
    return false;
}

bool CGameView::onUpdateCommand(CommandState& state)
{
    for (const UpdateHandler& entry : updateHandlers)
        if (entry.id == state.id()) {
            (this->*entry.handler)(state);
            return true;
        }
    return false;
}

void CGameView::paintEvent(QPaintEvent*)
{
    const QImage& picture = paintPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void CGameView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    switch (moveForClick(at.x(), at.y())) {
    case MoveUp: OnMoveUp(); break;
    case MoveDown: OnMoveDown(); break;
    case MoveLeft: OnMoveLeft(); break;
    case MoveRight: OnMoveRight(); break;
    default: break;
    }
}

// The second press of a double click arrives as this event instead of a press; taking it
// without a move keeps a double click to one move. (QWidget's own handler would treat it as
// another press.)
void CGameView::mouseDoubleClickEvent(QMouseEvent*) {}

void CGameView::requestRepaint()
{
    ++repaintRequests_;
    update();
}

void CGameView::recompile()
{
    SceneBracket bracket;
    buildBoardList();
}

void CGameView::transform(void (*boardTransform)(), void (*ballTransform)(BallSet&))
{
    if (!transformPlay(boardTransform, ballTransform))
        return;
    recompile();
    requestRepaint();
}
