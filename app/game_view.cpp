#include "app/game_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include "app/desktop_front_end.h"
#include "app/display_options.h"
#include "app/mouse_rule.h"
#include "app/picture_square.h"
#include "app/play_overlays.h"
#include "app/play_scene.h"
#include "app/scene_texts.h"
#include "app/tick_pace.h"
#include "app/web_links.h"
#include "core/play_state.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/load_command.h"
#include "library/time_text.h"
#include "platform/scene_context.h"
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
    {ID_GAME_REDO, &CGameView::OnGameRedo},
    {ID_GAME_HINT, &CGameView::OnGameHint},
    {ID_GAME_SOLVE, &CGameView::OnGameSolve},
    {ID_GAME_PAUSE, &CGameView::OnGamePause},
    {ID_GAME_NEXT, &CGameView::OnGameNext},
    {ID_GAME_BUILTIN, &CGameView::OnGameBuiltin},
    {ID_GAME_NEW_RANDOM, &CGameView::OnGameNewRandom},
    {ID_GAME_COPY, &CGameView::OnGameCopy},
    {ID_GAME_PASTE, &CGameView::OnGamePaste},
    {ID_GAME_STATISTICS, &CGameView::OnGameStatistics},
    {ID_GAME_LEVEL_SETS, &CGameView::OnGameLevelSets},
    {ID_GAME_DAILY, &CGameView::OnGameDaily},
    {ID_GAME_COPY_RESULT, &CGameView::OnGameCopyResult},
    {ID_OPTIONS_MARKS, &CGameView::OnOptionsMarks},
    {ID_OPTIONS_SMOOTH, &CGameView::OnOptionsSmooth},
    {ID_OPTIONS_SPEED_NORMAL, &CGameView::OnOptionsSpeedNormal},
    {ID_OPTIONS_SPEED_FAST, &CGameView::OnOptionsSpeedFast},
    {ID_OPTIONS_SPEED_INSTANT, &CGameView::OnOptionsSpeedInstant},
};

struct UpdateHandler {
    int id;
    void (CGameView::*handler)(CommandState&);
};

// Every other command of the view is always enabled and unchecked.
constexpr UpdateHandler updateHandlers[] = {
    {ID_GAME_UNDO, &CGameView::OnUpdateGameUndo},
    {ID_GAME_RESTART, &CGameView::OnUpdateGameRestart},
    {ID_GAME_REDO, &CGameView::OnUpdateGameRedo},
    {ID_GAME_HINT, &CGameView::OnUpdateGameHint},
    {ID_GAME_SOLVE, &CGameView::OnUpdateGameSolve},
    {ID_GAME_PAUSE, &CGameView::OnUpdateGamePause},
    {ID_GAME_NEXT, &CGameView::OnUpdateGameNext},
    {ID_GAME_COPY_RESULT, &CGameView::OnUpdateGameCopyResult},
    {ID_OPTIONS_COLOR, &CGameView::OnUpdateOptionsColor},
    {ID_OPTIONS_BW, &CGameView::OnUpdateOptionsBw},
    {ID_OPTIONS_MARKS, &CGameView::OnUpdateOptionsMarks},
    {ID_OPTIONS_SMOOTH, &CGameView::OnUpdateOptionsSmooth},
    {ID_OPTIONS_SPEED_NORMAL, &CGameView::OnUpdateOptionsSpeedNormal},
    {ID_OPTIONS_SPEED_FAST, &CGameView::OnUpdateOptionsSpeedFast},
    {ID_OPTIONS_SPEED_INSTANT, &CGameView::OnUpdateOptionsSpeedInstant},
};

// The view as a screen reader sees it: a canvas named "Board" whose description is read afresh
// at each request, so that the clock in it is the one shown.
class GameViewAccessible : public QAccessibleWidget {
public:
    explicit GameViewAccessible(CGameView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<CGameView*>(widget())->describeBoard();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* gameViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(CGameView::staticMetaObject.className()) && object && object->isWidgetType())
        return new GameViewAccessible(static_cast<CGameView*>(object));
    return nullptr;
}

}  // namespace

CGameView::CGameView(const std::string& commandLine, const FrontEndMaker& makeFrontEnd, bool mayResume)
    : frontEnd_(makeFrontEnd ? makeFrontEnd(screen_, options_)
                             : std::make_unique<DesktopFrontEnd>(screen_, options_)),
      controller_(*frontEnd_),
      chooser_(controller_, *frontEnd_),
      keeper_(chooser_, controller_, options_, *frontEnd_)
{
    // The first size is the smallest: the frame grows from it, never below it.
    setMinimumSize(scenePixels, scenePixels);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(scenePixels, scenePixels);
    // Every paint covers the whole view with the picture, so nothing is ever erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Installed again by a second view, the factory is not added twice.
    QAccessible::installFactory(gameViewAccessible);
    setAccessibleName(boardAccessibleName());

    // The off-screen picture exists before any window: every frame and its texts go into it.
    sceneDC();
    loadBallSprites();
    // The built-in levels draw their variant from rand.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    options_ = DisplayOptions::stored();
    motion_ = MotionOptions::stored();
    controller_.setMoveSpeed(motion_.speed());
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        advanceByClock();
        paceFrames();
    });
    keepTimer_.setSingleShot(true);
    keepTimer_.setInterval(0);
    connect(&keepTimer_, &QTimer::timeout, this, [this] { keeper_.keepIfChanged(); });
    keeper_.startFirstPlay(commandLine, mayResume);
}

// The chooser frees the list after this.
CGameView::~CGameView()
{
    // Whatever a work would leave is about a play that ends here.
    frontEnd_->cancelWork();
    freeBoard();
    if (lightsReady_)
        deleteBallQuadric();
}

bool CGameView::create()
{
    if (!createSceneContext().ok())
        return false;
    {
        SceneBracket bracket;
        setupLights();
    }
    lightsReady_ = true;
    controller_.startClock();
    created_ = true;
    if (!heldStatus_.empty())
        showStatus(std::exchange(heldStatus_, {}));
    announcedFacts_ = boardFacts();
    return true;
}

void CGameView::OnGameNew() { chooser_.newGame(); }

void CGameView::OnGameLoad() { chooser_.load(); }

void CGameView::OnGameUndo() { controller_.undo(); }

void CGameView::OnGameRestart() { controller_.restart(); }

void CGameView::OnUpdateGameUndo(CommandState& state) { state.Enable(controller_.undoEnabled()); }

void CGameView::OnUpdateGameRestart(CommandState& state) { state.Enable(controller_.restartEnabled()); }

void CGameView::OnGameRedo() { controller_.redo(); }

void CGameView::OnUpdateGameRedo(CommandState& state) { state.Enable(controller_.redoEnabled()); }

void CGameView::OnGameHint() { controller_.showHint(); }

void CGameView::OnUpdateGameHint(CommandState& state) { state.Enable(controller_.hintEnabled()); }

void CGameView::OnGameSolve() { controller_.solve(); }

void CGameView::OnUpdateGameSolve(CommandState& state) { state.Enable(controller_.solveEnabled()); }

void CGameView::OnGamePause() { controller_.togglePause(); }

void CGameView::OnUpdateGamePause(CommandState& state)
{
    state.Enable(controller_.pauseEnabled());
    state.SetCheck(controller_.paused());
}

void CGameView::OnGameNext() { chooser_.nextGame(); }

void CGameView::OnUpdateGameNext(CommandState& state) { state.Enable(chooser_.nextGameEnabled()); }

void CGameView::OnGameBuiltin() { chooser_.builtInLevels(); }

void CGameView::OnGameNewRandom() { chooser_.newRandomGame(); }

void CGameView::OnGameCopy() { chooser_.copyGame(); }

void CGameView::OnGamePaste() { chooser_.pasteGame(); }

void CGameView::OnGameStatistics() { chooser_.showStatistics(); }

void CGameView::OnGameLevelSets() { chooser_.levelSets(); }

void CGameView::OnGameDaily() { chooser_.dailyGame(); }

void CGameView::OnGameCopyResult() { controller_.copyResult(); }

void CGameView::OnUpdateGameCopyResult(CommandState& state) { state.Enable(controller_.copyResultEnabled()); }

void CGameView::OnMoveUp() { beginMove(MoveUp); }

void CGameView::OnMoveDown() { beginMove(MoveDown); }

void CGameView::OnMoveLeft() { beginMove(MoveLeft); }

void CGameView::OnMoveRight() { beginMove(MoveRight); }

void CGameView::beginMove(MoveDirection direction)
{
    const bool wasMoving = playState.moveDirection != MoveNone;
    controller_.beginMove(direction);
    // Drawn a picture ahead, the press shows the move under way at once, not a picture later.
    if (motion_.smooth() && !wasMoving && playState.moveDirection != MoveNone && !controller_.paused())
        advancePlay(frameInterval());
}

void CGameView::OnViewTurn()
{
    options_.turnView();
    requestRepaint();
}

void CGameView::OnOptionsColor()
{
    if (options_.choose(DisplayOption::BlackAndWhite, false))
        requestRepaint();
}

void CGameView::OnOptionsBw()
{
    if (options_.choose(DisplayOption::BlackAndWhite, true))
        requestRepaint();
}

void CGameView::OnUpdateOptionsColor(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(!options_.blackAndWhite());
}

void CGameView::OnUpdateOptionsBw(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(options_.blackAndWhite());
}

void CGameView::OnOptionsMarks()
{
    if (options_.choose(DisplayOption::Marks, !options_.marks()))
        requestRepaint();
}

void CGameView::OnUpdateOptionsMarks(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(options_.marks());
}

void CGameView::OnOptionsSmooth()
{
    motion_.chooseSmooth(!motion_.smooth());
    // Frame by frame, the ticks moved the play and this clock was left where the last move
    // began: the play goes on by the time from the switch, never by time the ticks counted.
    sinceAdvance_.start();
    clockAtRest_ = controller_.atRest();
    // A move drawn frame by frame from here shows its next frame at its next tick.
    paceFrames();
}

void CGameView::OnUpdateOptionsSmooth(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(motion_.smooth());
}

namespace {

void chooseSpeed(MotionOptions& motion, PlayController& controller, MoveSpeed speed)
{
    motion.chooseSpeed(speed);
    controller.setMoveSpeed(speed);
}

void updateSpeed(const MotionOptions& motion, MoveSpeed speed, CommandState& state)
{
    state.Enable(true);
    state.SetCheck(motion.speed() == speed);
}

}  // namespace

void CGameView::OnOptionsSpeedNormal() { chooseSpeed(motion_, controller_, MoveSpeed::Normal); }

void CGameView::OnOptionsSpeedFast() { chooseSpeed(motion_, controller_, MoveSpeed::Fast); }

void CGameView::OnOptionsSpeedInstant() { chooseSpeed(motion_, controller_, MoveSpeed::Instant); }

void CGameView::OnUpdateOptionsSpeedNormal(CommandState& state) { updateSpeed(motion_, MoveSpeed::Normal, state); }

void CGameView::OnUpdateOptionsSpeedFast(CommandState& state) { updateSpeed(motion_, MoveSpeed::Fast, state); }

void CGameView::OnUpdateOptionsSpeedInstant(CommandState& state) { updateSpeed(motion_, MoveSpeed::Instant, state); }

void CGameView::OnOptionsXflip() { controller_.transform(PlayTransform::FlipX); }

void CGameView::OnOptionsYflip() { controller_.transform(PlayTransform::FlipY); }

void CGameView::OnOptionsRotate() { controller_.transform(PlayTransform::Rotate); }

void CGameView::OnHelpHomepage() { frontEnd_->openWebAddress(homepageAddress()); }

void CGameView::OnMakerSite() { frontEnd_->openWebAddress(makerSiteAddress()); }

void CGameView::OnAnimationTick()
{
    if (motion_.smooth()) {
        advanceByClock();
        return;
    }
    if (controller_.tick())
        chooser_.playWon();
    // The win stops the clock after the last repaint of its move.
    announceBoardChange();
    // A list read off the window's thread changes the play with no command.
    keeper_.keepIfChanged();
}

QSize CGameView::sizeHint() const { return {scenePixels, scenePixels}; }

void CGameView::advanceByClock()
{
    // A play at rest since it last went on has had nothing to go on with: its time starts
    // with the change that ended the rest (requestRepaint).
    const qint64 passed = sinceAdvance_.isValid() && !clockAtRest_ ? sinceAdvance_.restart() : 0;
    if (!sinceAdvance_.isValid())
        sinceAdvance_.start();
    // A window held still (a dialog's loop, a stalled screen) goes on by a second at most.
    advancePlay(static_cast<int>(std::clamp<qint64>(passed, 0, 1000)));
}

void CGameView::advancePlay(int ms)
{
    const bool won = controller_.advance(ms);
    clockAtRest_ = controller_.atRest();
    if (won)
        chooser_.playWon();
    announceBoardChange();
    keeper_.keepIfChanged();
}

int CGameView::frameInterval() const
{
    const QScreen* shown = screen();
    return frameMilliseconds(shown ? shown->refreshRate() : 0);
}

void CGameView::paceFrames()
{
    const bool wanted = motion_.smooth() && playState.moveDirection != MoveNone && !controller_.paused();
    if (!wanted)
        frameTimer_.stop();
    else if (!frameTimer_.isActive())
        frameTimer_.start(frameInterval());
}

QImage& CGameView::paintPicture() { return paintPicture(devicePixelRatioF()); }

QImage& CGameView::paintPicture(double scale)
{
    // Read at every paint: a window moved to a screen of another scale, or resized, gets its
    // finer or coarser picture with its next paint, never a stale one scaled.
    setSceneDevicePixels(sceneDevicePixelsForSquare(pictureSquare(size()).width(), scale));
    const std::string clock = formatTime(controller_.readClock());
    QImage& picture = sceneDC();
    const bool greys = options_.blackAndWhite();
    if (controller_.boardHidden()) {
        drawPausedPicture(picture, greys);
        drawSceneTexts(picture, std::string(), clock, greys);
        return picture;
    }
    sceneCache_.showScene(sceneOf(playState, options_, sceneDevicePixels()));
    drawSceneTexts(picture, playState.gameName, clock, greys);
    drawHintArrow(picture, controller_.hint(), greys);
    if (controller_.resumePaused())
        drawResumeNote(picture, greys);
    return picture;
}

bool CGameView::onCommand(int id)
{
    for (const CommandHandler& entry : commandHandlers)
        if (entry.id == id) {
            switch (workAnswer(id, frontEnd_->working())) {
            case WorkAnswer::CancelOnly: frontEnd_->cancelWork(); return true;
            case WorkAnswer::CancelThenRun: frontEnd_->cancelWork(); break;
            case WorkAnswer::Run: break;
            }
            (this->*entry.handler)();
            keeper_.keepIfChanged();
            return true;
        }
    return false;
}

bool CGameView::onUpdateCommand(CommandState& state)
{
    for (const UpdateHandler& entry : updateHandlers)
        if (entry.id == state.id()) {
            (this->*entry.handler)(state);
            // Esc reaches the view only through an enabled command: while a work runs, the
            // command that cancels it is there even when it has nothing else to do.
            if (workAnswer(state.id(), frontEnd_->working()) == WorkAnswer::CancelOnly)
                state.Enable();
            return true;
        }
    return false;
}

void CGameView::paintEvent(QPaintEvent*)
{
    const QImage& picture = paintPicture();
    QPainter painter(this);
    const QRect square = pictureSquare(size());
    // Around the square, the scene's background; the square's own pixels are all the picture's.
    // Its corner is always the background (the camera keeps the board off the edges, the paused
    // picture is all background), in the very value the renderer gave it.
    if (square.size() != size()) {
        const QColor background = QColor::fromRgb(picture.pixel(0, 0));
        for (const QRect& part : QRegion(rect()).subtracted(square))
            painter.fillRect(part, background);
    }
    // The picture has the square's device pixels, so it covers the square one to one; only a
    // square beyond sceneDevicePixelsMax shows it scaled up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(square), picture);
}

bool CGameView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        sinceActivation_.start();
    return QWidget::event(event);
}

void CGameView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool active = window()->isActiveWindow();
    if (pressOnlyActivates(active, sinceActivation_.isValid() ? sinceActivation_.elapsed() : -1)) {
        if (!active)
            window()->activateWindow();
        return;
    }
    const QPoint at = layoutPointOfView(event->position().toPoint(), pictureSquare(size()));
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

namespace {

// The local file of a drop, in the bytes the system names it by, or nothing: only files are
// games to load.
std::optional<std::string> droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    return localFilePath(data->urls().front());
}

}  // namespace

void CGameView::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void CGameView::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> file = droppedFile(event->mimeData());
    if (!file)
        return;
    event->acceptProposedAction();
    chooser_.loadFile(*file, true);
}

void CGameView::requestRepaint()
{
    // The change that ends a rest starts the time the play goes on by.
    if (clockAtRest_) {
        sinceAdvance_.start();
        clockAtRest_ = controller_.atRest();
    }
    paceFrames();
    ++repaintRequests_;
    update();
    keepTimer_.start();
    emit playChanged();
    announceBoardChange();
}

void CGameView::requestClockRepaint()
{
    ++clockRepaintRequests_;
    update(viewRectOfLayout(clockStrip(), pictureSquare(size())));
}

void CGameView::showStatus(const std::string& message)
{
    if (!created_) {
        heldStatus_ = message;
        return;
    }
    emit statusMessage(QString::fromStdString(message));
}

BoardFacts CGameView::boardFacts() const
{
    BoardFacts facts = boardFactsOf(playState, controller_.history().moveCount(), controller_.boardHidden(), controller_.hint());
    facts.resumed = controller_.resumePaused();
    return facts;
}

QString CGameView::describeBoard() const
{
    // Read, not taken: a reading here would make the clock's next second look painted already.
    return boardDescription(boardFacts(), QString::fromStdString(formatTime(controller_.clockSeconds())));
}

void CGameView::announceBoardChange()
{
    // Before create() the window is not there to be read. Qt passes the event on only while a
    // screen reader listens.
    if (!created_)
        return;
    BoardFacts facts = boardFacts();
    if (facts == announcedFacts_)
        return;
    announcedFacts_ = std::move(facts);
    ++descriptionAnnouncements_;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
