#include "tests/app/window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "app/game_app.h"
#include "app/web_links.h"
#include "core/play_state.h"
#include "platform/utc_clock.h"
#include "render/render_state.h"

void WindowTest::SetUp()
{
    TempProfileTest::SetUp();
    playState = PlayState{};
    blackAndWhite = false;
    viewAngle = 0;
    setUtcClock([this] { return now; });
    setWebOpener([this](const QString& address) { opened.push_back(address); });
    dialogCloser_.setInterval(5);
    QObject::connect(&dialogCloser_, &QTimer::timeout, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogs.push_back(dialog->windowTitle());
            dialog->reject();
        }
    });
    dialogCloser_.start();
}

void WindowTest::TearDown()
{
    frame.reset();
    dialogCloser_.stop();
    setUtcClock({});
    setWebOpener({});
    TempProfileTest::TearDown();
}

CMainFrame& WindowTest::makeFrame(const std::string& commandLine)
{
    frame = std::make_unique<CMainFrame>(commandLine, static_cast<CGameApp*>(QCoreApplication::instance()));
    EXPECT_TRUE(frame->LoadFrame());
    return *frame;
}

void WindowTest::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        view().OnAnimationTick();
}

void WindowTest::showActive()
{
    frame->show();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
}
