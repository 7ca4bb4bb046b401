#include "tests/app/window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "app/desktop_front_end.h"
#include "app/game_app.h"
#include "core/play_state.h"
#include "platform/profile.h"
#include "platform/scene_context.h"
#include "tests/app/window_test_access.h"

namespace {

// The desktop's own front end, with the test's clock, browser and profile in place of the
// system's; the window, its painting and its dialogs are the real ones.
class WindowTestFrontEnd : public DesktopFrontEnd {
public:
    WindowTestFrontEnd(PlayScreen& screen, const DisplayOptions& options, WindowTest& test, std::string profile)
        : DesktopFrontEnd(screen, options), test_(test), profile_(std::move(profile))
    {
    }
    std::int64_t now() override { return test_.now; }
    void openWebAddress(const std::string& address) override
    {
        test_.opened.push_back(QString::fromStdString(address));
    }
    std::string profileFile() override { return profile_; }

private:
    WindowTest& test_;
    std::string profile_;
};

}  // namespace

void WindowTest::SetUp()
{
    TempProfileTest::SetUp();
    // Each tick of these tests is one frame of a move, as the window draws it with Smooth
    // motion off; a test of Smooth motion turns it on before it makes its frame.
    ASSERT_TRUE(profileWriteInt("game", "smooth", 0).ok());
    playState = PlayState{};
    setSceneScale(1);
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
    TempProfileTest::TearDown();
}

CMainFrame& WindowTest::makeFrame(const std::string& commandLine, bool mayResume)
{
    frame = std::make_unique<CMainFrame>(commandLine, static_cast<CGameApp*>(QCoreApplication::instance()),
                                         testFrontEnd(), mayResume);
    EXPECT_TRUE(frame->LoadFrame());
    return *frame;
}

FrontEndMaker WindowTest::testFrontEnd()
{
    const std::string profile = profileFilePath();
    return [this, profile](PlayScreen& screen, const DisplayOptions& options) {
        return std::make_unique<WindowTestFrontEnd>(screen, options, *this, profile);
    };
}

void WindowTest::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        view().OnAnimationTick();
}

void WindowTest::waitForWork()
{
    EXPECT_TRUE(QTest::qWaitFor([this] { return !GameViewTestAccess::working(view()); }, 10'000))
        << "the work did not end";
}

void WindowTest::showActive()
{
    frame->show();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
}
