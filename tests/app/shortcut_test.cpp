// The keys every desktop game answers to, pressed on the real window: each reaches its command.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"

namespace {

struct ShortcutCase {
    const char* name;
    QKeyCombination key;
    // What the key is to do, seen from the play or the dialogs that opened.
    std::function<void(WindowTest& test, CMainFrame& frame)> check;
};

// Level 1's layout as a game line: a game that can be won, so that Hint has a move to show.
constexpr const char* levelOneLine = "3001122221100f2e0 Level one";

// A test of one key: the frame on Level 1's layout with two moves made and one undone, so that
// Undo, Redo and Restart have something to do.
class ShortcutTest : public WindowTest, public ::testing::WithParamInterface<ShortcutCase> {
public:
    CMainFrame& shownFrame() { return *frame; }
    const std::vector<QString>& dialogTitles() const { return dialogs; }
};

TEST_P(ShortcutTest, ReachesItsCommand)
{
    makeFrame(levelOneLine);
    showActive();
    frame->sendCommand(ID_MOVE_DOWN);
    ticks(moveTicks);
    frame->sendCommand(ID_MOVE_UP);
    ticks(moveTicks);
    frame->sendCommand(ID_GAME_UNDO);
    ASSERT_EQ(frame->view().controller().history().positions().size(), 2u);
    QTest::keyClick(frame.get(), GetParam().key.key(), GetParam().key.keyboardModifiers());
    QTest::qWait(30);
    GetParam().check(*this, *frame);
}

// The dialog that opened, by its title; Select game's counts follow it in its caption.
void expectDialog(WindowTest& test, const QString& title)
{
    const auto& titles = static_cast<ShortcutTest&>(test).dialogTitles();
    ASSERT_FALSE(titles.empty());
    EXPECT_TRUE(titles.back() == title || titles.back().startsWith(title + QStringLiteral(" \u2014 ")))
        << titles.back().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"CtrlNIsNew", Qt::CTRL | Qt::Key_N,
                     [](WindowTest& fixture, CMainFrame&) { expectDialog(fixture, QStringLiteral("Select game")); }},
        ShortcutCase{"CtrlOIsLoad", Qt::CTRL | Qt::Key_O,
                     [](WindowTest& fixture, CMainFrame&) {
                         const auto& titles = static_cast<ShortcutTest&>(fixture).dialogTitles();
                         ASSERT_EQ(titles.size(), 1u) << "the open-file dialog";
                     }},
        ShortcutCase{"CtrlZIsUndo", Qt::CTRL | Qt::Key_Z,
                     [](WindowTest&, CMainFrame& f) { EXPECT_EQ(f.view().controller().history().positions().size(), 1u); }},
        ShortcutCase{"EscStaysUndo", QKeyCombination(Qt::Key_Escape),
                     [](WindowTest&, CMainFrame& f) { EXPECT_EQ(f.view().controller().history().positions().size(), 1u); }},
        ShortcutCase{"CtrlShiftZIsRedo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                     [](WindowTest&, CMainFrame& f) { EXPECT_EQ(f.view().controller().history().positions().size(), 3u); }},
        ShortcutCase{"CtrlYIsRedo", Qt::CTRL | Qt::Key_Y,
                     [](WindowTest&, CMainFrame& f) { EXPECT_EQ(f.view().controller().history().positions().size(), 3u); }},
        ShortcutCase{"F5IsRestart", QKeyCombination(Qt::Key_F5),
                     [](WindowTest&, CMainFrame& f) {
                         EXPECT_EQ(f.view().controller().history().positions().size(), 1u);
                         EXPECT_TRUE(f.commandState(ID_GAME_UNDO).enabled()) << "Undo can bring it back";
                     }},
        ShortcutCase{"HIsHint", QKeyCombination(Qt::Key_H),
                     [](WindowTest&, CMainFrame& f) { EXPECT_NE(f.view().controller().hint(), MoveNone); }},
        ShortcutCase{"PIsPause", QKeyCombination(Qt::Key_P),
                     [](WindowTest&, CMainFrame& f) { EXPECT_TRUE(f.view().controller().paused()); }},
        ShortcutCase{"CtrlCIsCopyGame", Qt::CTRL | Qt::Key_C,
                     [](WindowTest&, CMainFrame&) {
                         EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(levelOneLine));
                     }},
        ShortcutCase{"CtrlIIsStatistics", Qt::CTRL | Qt::Key_I,
                     [](WindowTest& fixture, CMainFrame&) {
                         // Gathered off the window's thread first: the dialog follows the work.
                         const auto& titles = static_cast<ShortcutTest&>(fixture).dialogTitles();
                         EXPECT_TRUE(QTest::qWaitFor([&titles] { return !titles.empty(); }, 10'000));
                         expectDialog(fixture, QStringLiteral("Statistics"));
                     }},
        ShortcutCase{"F1IsHowToPlay", QKeyCombination(Qt::Key_F1),
                     [](WindowTest& fixture, CMainFrame&) { expectDialog(fixture, QStringLiteral("How to play")); }},
        ShortcutCase{"CtrlQIsExit", Qt::CTRL | Qt::Key_Q,
                     [](WindowTest&, CMainFrame& f) { EXPECT_FALSE(f.isVisible()); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(WindowTest, CtrlVPlaysTheGameLineOnTheClipboard)
{
    makeFrame(openFieldLine);
    showActive();
    QApplication::clipboard()->setText(QStringLiteral("300112222110037e5 Pasted"));
    QTest::keyClick(frame.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(playState.gameName, "Pasted");
}

TEST_F(WindowTest, NIsTheNextGameOnceItIsOffered)
{
    makeFrame();
    showActive();
    ASSERT_EQ(playState.gameName, "Level 1");
    QTest::keyClick(frame.get(), Qt::Key_N);
    EXPECT_EQ(playState.gameName, "Level 1") << "Level 2 is not offered yet";
}

}  // namespace
