#include "app/main_frame.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <tuple>
#include <vector>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/dialog_focus_return.h"
#include "app/elided_label.h"
#include "app/program_icon.h"
#include "app/status_message.h"
#include "app/tick_pace.h"
#include "res/menus.h"

namespace {

// How long a command's message stays in the status bar.
constexpr int statusMessageMs = 10'000;

// A label of the menu table in the player's language. The maker's name has no translation and
// stays as it is.
QString menuText(const MenuEntry& entry) { return QCoreApplication::translate("Menu", entry.text); }

bool isMoveCommand(int id) { return id == ID_MOVE_UP || id == ID_MOVE_DOWN || id == ID_MOVE_LEFT || id == ID_MOVE_RIGHT; }

}  // namespace

CMainFrame::CMainFrame(const std::string& commandLine, CommandTarget* application,
                       const FrontEndMaker& makeFrontEnd, bool mayResume)
    : view_(commandLine, makeFrontEnd, mayResume), commands_{&view_, this, application}
{
    animationTimer_.setInterval(tickMilliseconds);
    connect(&animationTimer_, &QTimer::timeout, this, [this] {
        view_.OnAnimationTick();
        const int next = nextTickMilliseconds(view_.controller().atRest(), QDateTime::currentMSecsSinceEpoch());
        // At rest it is set anew every time, to meet the next second. While a move runs it is set
        // only when it changes: setting it restarts the timer, which would stretch every tick of
        // the move by the time the tick took.
        if (next != tickMilliseconds || animationTimer_.interval() != tickMilliseconds)
            animationTimer_.setInterval(next);
    });
    // Every change of the play comes with this signal: a move, a hint or Solve begun at rest
    // gets its first tick 100 ms later, not at the next second.
    connect(&view_, &CGameView::playChanged, this, [this] {
        if (animationTimer_.isActive() && animationTimer_.interval() != tickMilliseconds)
            animationTimer_.start(tickMilliseconds);
    });
}

bool CMainFrame::LoadFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tevrin"));
    setWindowIcon(programIcon());

    // The menu bar stays inside the frame, so the frame's size is the view's plus its borders.
    menuBar()->setNativeMenuBar(false);
    buildMenu();
    buildAccelerators();

    // A sunken edge of 2 pixels around the view.
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* edgeLayout = new QVBoxLayout(edge);
    edgeLayout->setContentsMargins(0, 0, 0, 0);
    edgeLayout->setSpacing(0);
    edgeLayout->addWidget(&view_);
    setCentralWidget(edge);
    // The frame's first size is the one around the view's 400 x 400, and its smallest; the
    // view takes whatever the frame grows by.
    setFocusProxy(&view_);
    new DialogFocusReturn(*this, view_);

    // Under the view: where the play stands in its list ("Seven by Seven · 4 of 30"), the moves
    // of the play against a shortest solution, and the commands' messages. The place gives way:
    // it takes only the room left, elided, and a message hides it while it shows. The frame
    // grows by the bar; the view keeps the space between the bars.
    // The place is one of the bar's own widgets, which a message hides while it shows.
    auto* place = new ElidedLabel;
    place->setObjectName(QStringLiteral("place"));
    place->setWholeText(QString::fromStdString(view_.chooser().placeText()));
    statusBar()->addWidget(place, 1);
    auto* progress = new QLabel(QString::fromStdString(view_.controller().progressText()));
    progress->setObjectName(QStringLiteral("progress"));
    statusBar()->addPermanentWidget(progress);
    statusBar()->setSizeGripEnabled(false);
    connect(&view_, &CGameView::playChanged, progress, [this, progress, place] {
        const QString text = QString::fromStdString(view_.controller().progressText());
        if (progress->text() != text)
            progress->setText(text);
        place->setWholeText(QString::fromStdString(view_.chooser().placeText()));
    });
    // A long message is elided short of the label, which keeps its whole text.
    auto* message = new StatusMessage(*statusBar(), *progress);
    connect(&view_, &CGameView::statusMessage, message, [this, message](const QString& text) {
        message->show(text, statusMessageMs);
        // The bar's accessible name is the message it shows, which may be elided: a screen
        // reader gets the whole of it. It may leave a name change unread where the focus is not,
        // so the message also comes as an alert.
        statusBar()->setAccessibleName(text);
        if (text.isEmpty())
            return;
        ++statusAlerts_;
        QAccessibleEvent alert(statusBar(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty())
            statusBar()->setAccessibleName(QString());
    });

    return view_.create();
}

void CMainFrame::buildMenu()
{
    QMenu* dropDown = nullptr;
    for (const MenuEntry& entry : mainMenu()) {
        switch (entry.kind) {
        case MenuEntryKind::Popup:
            dropDown = menuBar()->addMenu(menuText(entry));
            connect(dropDown, &QMenu::aboutToShow, this, [this, dropDown] { updateMenu(dropDown); });
            break;
        case MenuEntryKind::Item: {
            // The key's name after a tab is shown at the right of the item; the key itself is
            // taken by the accelerators, so the item does not take it a second time. Qt's own
            // translation names the keys ("Strg+N").
            QString text = menuText(entry);
            if (const int key = shownKey(entry.command))
                text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
            QAction* action = dropDown->addAction(text);
            action->setData(entry.command);
            const int id = entry.command;
            connect(action, &QAction::triggered, this, [this, id] { sendCommand(id); });
            break;
        }
        case MenuEntryKind::Separator:
            dropDown->addSeparator();
            break;
        case MenuEntryKind::BarCommand: {
            QAction* action = menuBar()->addAction(menuText(entry));
            action->setData(entry.command);
            const int id = entry.command;
            connect(action, &QAction::triggered, this, [this, id] { sendCommand(id); });
            dropDown = nullptr;
            break;
        }
        }
    }
}

void CMainFrame::buildAccelerators()
{
    for (const Accelerator& accelerator : mainAccelerators()) {
        // Not in any menu: an accelerator is checked against its command's state when it is
        // pressed, not when a menu was last shown.
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(accelerator.key));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.command;
        connect(action, &QAction::triggered, this, [this, id] { sendCommand(id); });
        addAction(action);
    }
}

void CMainFrame::updateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const CommandState state = commands_.query(action->data().toInt());
        action->setEnabled(state.enabled());
        // Only a checked item shows a mark; an unchecked one looks like any other item.
        action->setCheckable(state.checked());
        action->setChecked(state.checked());
    }
}

bool CMainFrame::sendCommand(int id)
{
    // A command carried out in place of a move asked for during the running one: that move is
    // not played. Dropped before the command, whose dialog may tick the play on meanwhile.
    if (!isMoveCommand(id) && commands_.query(id).enabled())
        view_.controller().dropKeptMove();
    return commands_.execute(id);
}

CommandState CMainFrame::commandState(int id) const { return commands_.query(id); }

// The frame's own command is its window state; the others it passes on to the application.
bool CMainFrame::onCommand(int id)
{
    if (id != ID_OPTIONS_FULLSCREEN)
        return false;
    OnOptionsFullscreen();
    return true;
}

bool CMainFrame::onUpdateCommand(CommandState& state)
{
    if (state.id() != ID_OPTIONS_FULLSCREEN)
        return false;
    OnUpdateOptionsFullscreen(state);
    return true;
}

void CMainFrame::OnOptionsFullscreen()
{
    setWindowState(fullScreenToggled(windowState()));
    // A window manager may leave a window unactivated after a state change.
    activateWindow();
    view_.setFocus();
}

void CMainFrame::OnUpdateOptionsFullscreen(CommandState& state)
{
    state.Enable(true);
    state.SetCheck(isFullScreen());
}

void CMainFrame::showPlaced()
{
    std::vector<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.push_back(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.push_back(screen->availableGeometry());
    const WindowPlacement placed = placementToUse(readStoredPlacement(), screens, sizeHint());
    setGeometry(QRect(placed.position, placed.size));
    Qt::WindowStates states = Qt::WindowNoState;
    if (placed.maximized)
        states |= Qt::WindowMaximized;
    if (placed.fullScreen)
        states |= Qt::WindowFullScreen;
    setWindowState(states);
    show();
}

WindowPlacement CMainFrame::placement() const
{
    // Out of both states the geometry is the frame's own; in either, Qt keeps the one to go
    // back to.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect shown = normal ? geometry() : normalGeometry();
    return {shown.topLeft(), shown.size(), isMaximized(), isFullScreen()};
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Kept only when it changed: a frame closed as it was kept writes nothing.
    if (isVisible()) {
        const StoredPlacement kept = storedPlacementOf(placement());
        if (kept != readStoredPlacement())
            std::ignore = storePlacement(kept);
    }
    // The clock's last second goes into the record of the play, written before the run ends.
    view_.keeper().keepLast();
    QMainWindow::closeEvent(event);
}

void CMainFrame::startAnimationTimer()
{
    if (!animationTimer_.isActive())
        animationTimer_.start();
}

void CMainFrame::stopAnimationTimer() { animationTimer_.stop(); }

void CMainFrame::changeEvent(QEvent* event)
{
    // Minimised, nothing ticks and the play pauses (the controller decides whether it does): a
    // running move freezes at its frame and goes on after the resume. Any other change of state
    // or activation starts the timer if it is not running; being deactivated does not stop it.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange) {
        if (isMinimized()) {
            stopAnimationTimer();
            view_.controller().windowMinimised();
        } else if (isVisible())
            startAnimationTimer();
    }
    QMainWindow::changeEvent(event);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    // The first showing counts as the first activation, also where no window manager hands
    // out activation.
    if (!isMinimized())
        startAnimationTimer();
    QMainWindow::showEvent(event);
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    view_.setFocus();
    QMainWindow::focusInEvent(event);
}
