// Select game as a screen reader reads it: the grid a list of the games shown, each named by
// its thumbnail's texts, the selected one selected (and focused with the dialog), and every move
// of the selection told.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "core/levels.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/thumbnail_words.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/solvability.h"
#include "platform/profile.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/support/temp_profile.h"

namespace {

// Each test starts from a temporary profile and a newly built level list. open() puts best times
// into the profile, reads them into the games and shows the dialog without a modal run; the tests
// then query the accessible interfaces and send keys or sizes. The dialog is built on the global
// gameList, which has to outlive it.
class SelectGameAccessibilityTest : public TempProfileTest {
protected:
    void SetUp() override
    {
        TempProfileTest::SetUp();
        // The list is global, so what an earlier test left in it goes before the levels are built.
        freeGameList();
        buildLevelList();
    }
    void TearDown() override
    {
        // The dialog goes before the list it was built on, and the profile last, in the reverse
        // order of SetUp().
        dialog.reset();
        freeGameList();
        TempProfileTest::TearDown();
    }
    // Levels 1 to `count` solved by "p0", "p1", ... in 60, 61, ... seconds; the dialog opened
    // on them with the verdicts given.
    void open(int count, GameVerdicts verdicts = {})
    {
        // Time and name are stored under the game's key with "s0" and "n0" appended. Index 4 is
        // level 5: 64 seconds by "p4", read out as 00:01:04.
        for (int i = 0; i < count; ++i) {
            const std::string key = buildGameKey(*gameList[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(profileWriteInt("score", key + "s0", 60 + i).ok());
            ASSERT_TRUE(profileWriteString("score", key + "n0", "p" + std::to_string(i)).ok());
        }
        // The times reach the games through this read, so it comes before the dialog is built.
        // OnInitDialog() is called by hand because no modal run is started.
        readBestTimes();
        dialog = std::make_unique<CSelectGameDlg>(gameList, std::move(verdicts), false);
        dialog->OnInitDialog();
        dialog->show();
    }
    // The grid is expected as the window's first child, before the scroll bar. Null if the dialog
    // has no accessible interface.
    QAccessibleInterface* grid()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.get());
        return window ? window->child(0) : nullptr;
    }
    int announcements() const { return SelectGameDlgTestAccess::selectionAnnouncements(*dialog); }

    std::unique_ptr<CSelectGameDlg> dialog;
};

TEST_F(SelectGameAccessibilityTest, TheGridIsAListOfTheGamesShown)
{
    open(13);  // level 14 is the first unsolved: rows 1 to 3 shown, levels 5 to 14
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->childCount(), 2) << "the grid and the scroll bar";
    EXPECT_EQ(window->child(1)->role(), QAccessible::ScrollBar);
    QAccessibleInterface* list = grid();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Games");
    EXPECT_EQ(window->indexOfChild(list), 0);
    // Three rows of four have twelve cells, but the games offered end at level 14, leaving the
    // last two empty: levels 5 to 14 are ten items.
    ASSERT_EQ(list->childCount(), 10);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Level 5, best time 00:01:04, p4");
    EXPECT_EQ(list->child(9)->text(QAccessible::Name).toStdString(), "Level 14, no best time");
    for (int index = 0; index < list->childCount(); ++index) {
        QAccessibleInterface* item = list->child(index);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), index);
        // Index 9 is level 14, the first unsolved game, on which the dialog opens.
        EXPECT_EQ(bool(item->state().selected), index == 9) << index;
        EXPECT_TRUE(item->state().selectable);
    }
    EXPECT_EQ(announcements(), 1) << "the selection the dialog opens on";
}

TEST_F(SelectGameAccessibilityTest, EveryMoveOfTheSelectionIsToldAndTheListFollowsTheGrid)
{
    open(13);
    dialog->activateWindow();
    // The focused states below depend on the dialog having the keyboard focus, which needs an
    // active window; activation may take a while to arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_TRUE(dialog->hasFocus());
    QAccessibleInterface* list = grid();
    EXPECT_EQ(list->focusChild(), list->child(9));
    EXPECT_TRUE(list->child(9)->state().focused);

    // Level 14 stands in the second column, so Left goes to level 13 in the same row: the rows
    // shown stay and the index falls from 9 to 8.
    QTest::keyClick(dialog.get(), Qt::Key_Left);
    EXPECT_EQ(announcements(), 2);
    EXPECT_TRUE(list->child(8)->state().selected);
    EXPECT_TRUE(list->child(8)->state().focused);
    EXPECT_FALSE(list->child(9)->state().selected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.get())->focusChild(), list->child(8));

    // Home scrolls to the top, where all twelve cells hold games. The same list interface must now
    // give the new rows, without being queried again.
    QTest::keyClick(dialog.get(), Qt::Key_Home);
    EXPECT_EQ(announcements(), 3);
    ASSERT_EQ(list->childCount(), 12) << "rows 0 to 2";
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Level 1, best time 00:01:00, p0");
    EXPECT_TRUE(list->child(0)->state().selected);

    QTest::keyClick(dialog.get(), Qt::Key_Home);
    EXPECT_EQ(announcements(), 3) << "a key that moves nothing tells nothing";
}

TEST_F(SelectGameAccessibilityTest, TheListFollowsTheGridOfTheResizedDialog)
{
    open(19);  // all 20 levels, level 20 selected
    // The bar's width depends on the style, so it is read from the widget instead of assumed.
    const int bar = dialog->findChild<QScrollBar*>()->width();
    // Beside the bar this leaves 677 x 407 pixels: five by three cells of 135 and two pixels over.
    dialog->resize(5 * 135 + 2 + bar, 3 * 135 + 2);  // 5 x 3: rows 1 to 3 shown, levels 6 to 20
    // A reference, so it also shows the shape after the second resize below.
    const SelectGameNavigation& navigation = SelectGameDlgTestAccess::navigation(*dialog);
    ASSERT_EQ(navigation.shape(), (GridShape{5, 3}));
    QAccessibleInterface* list = grid();
    ASSERT_EQ(list->childCount(), 15);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Level 6, best time 00:01:05, p5");
    EXPECT_EQ(list->rect().size(), dialog->clientSize());
    // Level 20 stands in the fifth column of the third row shown, a cell of 135 pixels.
    QAccessibleInterface* selected = list->child(14);
    EXPECT_TRUE(selected->state().selected);
    const QPoint corner = dialog->mapToGlobal(QPoint(0, 0));
    // Index 14 in five columns is column 4, row 2, so its corner lies at (541, 271) from the
    // dialog's own: the cells before it and one pixel of margin.
    EXPECT_EQ(selected->rect(), QRect(corner + QPoint(4 * 135 + 1, 2 * 135 + 1), QSize(135, 135)));
    EXPECT_EQ(list->child(4)->rect(), QRect(corner + QPoint(4 * 135 + 1, 1), QSize(135, 135)));
    // The point (560, 20) lies inside the cell that begins at (541, 1), the fifth of the top row.
    EXPECT_EQ(list->childAt(corner.x() + 4 * 135 + 20, corner.y() + 20), list->child(4));

    // Back at the designed size: four columns again, rows 2 to 4, levels 9 to 20.
    dialog->resize(1, 1);
    // Level 20 is game 19: 19 / 4 puts it in row 4, column 3. As the bottom one of three rows it
    // makes row 2 the top, whose first game is 2 * 4 = 8, level 9.
    ASSERT_EQ(navigation.shape(), (GridShape{4, 3}));
    EXPECT_EQ(list->childCount(), 12);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "Level 9, best time 00:01:08, p8");
    EXPECT_TRUE(list->child(11)->state().selected);
    EXPECT_EQ(list->child(11)->rect(), QRect(corner + QPoint(3 * 135 + 1, 2 * 135 + 1), QSize(135, 135)));
}

TEST_F(SelectGameAccessibilityTest, AGameWithoutSolutionSaysSoWhateverItsTime)
{
    GameVerdicts verdicts;
    // The verdict is asked for by index from 0, so game 2 is level 3.
    verdicts.of = [](std::size_t game) { return game == 2 ? Solvability::Unsolvable : Solvability::Solvable; };
    open(4, std::move(verdicts));
    QAccessibleInterface* list = grid();
    // Four solved games open the list up to the fifth.
    ASSERT_GE(list->childCount(), 5);
    // open() gave level 3 a time of 62 seconds, yet the verdict takes the place of time and name.
    EXPECT_EQ(list->child(2)->text(QAccessible::Name).toStdString(), "Level 3, no solution");
    EXPECT_EQ(list->child(3)->text(QAccessible::Name).toStdString(), "Level 4, best time 00:01:03, p3");
}

// Sets the fields of a game directly, without profile or dialog, so that the wording alone is
// tested.
TEST(ThumbnailWords, NameTheGameAndWhatItsThumbnailShowsBelowIt)
{
    struct Row {
        const char* name;
        int bestTime;
        const char* bestName;
        bool noSolution;
        const char* words;
        // Rows that leave these out have no move count, and their words then mention neither
        // "solved" nor the fewest moves.
        int bestMoves = 0;
        bool bestOptimal = false;
    };
    // The row with "%2" in its name has two concerns. The name comes in as Latin-1 and the player
    // as UTF-8, and both must come out as UTF-8. Percent signs in either must stay as they are,
    // which replacing the placeholders one after another would not ensure. Its 3725 seconds are 1
    // hour, 2 minutes and 5 seconds.
    const Row rows[] = {
        {"Level 1", 67, "Maximilian", false, "Level 1, best time 00:01:07, Maximilian"},
        {"Level 1", 0, "", false, "Level 1, no best time"},
        {"Level 1", 67, "Maximilian", true, "Level 1, no solution"},
        {"%2 \xe9t\xe9", 3725, "Zo\xc3\xab %1", false, "%2 \xc3\xa9t\xc3\xa9, best time 01:02:05, Zo\xc3\xab %1"},
        // The badge's check and star, in words, with the fewest moves beside the best time.
        {"Level 1", 67, "Maximilian", false, "Level 1, solved, best time 00:01:07, Maximilian, fewest moves 9", 9},
        {"Level 1", 67, "Maximilian", false,
         "Level 1, solved in the fewest moves, best time 00:01:07, Maximilian, fewest moves 6", 6, true},
        {"%4", 67, "%2 %3", false, "%4, solved in the fewest moves, best time 00:01:07, %2 %3, fewest moves 1", 1, true},
        {"Level 1", 67, "Maximilian", true, "Level 1, no solution", 6, true},
    };
    for (const Row& row : rows) {
        Game game(3);
        game.name = row.name;
        game.bestTime = row.bestTime;
        game.bestName = row.bestName;
        game.bestMoves = row.bestMoves;
        game.bestOptimal = row.bestOptimal;
        EXPECT_EQ(thumbnailAccessibleName(game, row.noSolution).toStdString(), row.words) << row.words;
    }
}

}  // namespace
