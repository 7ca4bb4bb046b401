// Undo, Redo and an undoable Restart as sequences of commands on bare positions: no board, no
// balls, no controller.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/play_history.h"

namespace {

// Positions are letters: 'S' the start, a lowercase letter a move that ended there.
constexpr StateCode start = 'S';

// Joins the codes with single spaces, oldest first: 'S' then 'a' gives "S a", and no positions
// give an empty text. The cast to char is enough because these tests use letters as codes.
std::string text(const History& positions)
{
    std::string out;
    for (StateCode code : positions)
        out += (out.empty() ? "" : " ") + std::string(1, static_cast<char>(code));
    return out;
}

// One row of the table below. The commands are separated by spaces, and the switch looks at the
// first character of each word. The three flags are what the history must answer after the last
// command, not along the way.
struct SequenceCase {
    const char* name;
    const char* commands;  // a b c ...: moves ending on that position; U undo, R redo, X restart
    const char* positions;
    bool undo;
    bool redo;
    bool restart;
};

class HistorySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HistorySequenceTest, FollowsTheCommands)
{
    const SequenceCase& c = GetParam();
    PlayHistory history;
    history.begin(start);
    std::istringstream commands(c.commands);
    for (std::string command; commands >> command;) {
        // Made anew for each command and left empty by a move, a restart, or an undo or redo with
        // nothing to do, so the check after the switch runs just for a step that was taken.
        std::optional<PlayHistory::Step> step;
        switch (command[0]) {
        case 'U': step = history.undo(); break;
        case 'R': step = history.redo(); break;
        case 'X': history.restart(start); break;
        default: history.moveApplied(static_cast<StateCode>(command[0])); break;
        }
        if (step) {
            EXPECT_EQ(step->position, history.positions().back()) << "a step leads to the last position";
        }
    }
    EXPECT_EQ(text(history.positions()), c.positions);
    // The start is a position but not a move: "S a b" has three positions and two moves.
    EXPECT_EQ(history.moveCount(), static_cast<int>(history.positions().size()) - 1);
    EXPECT_EQ(history.canUndo(), c.undo);
    EXPECT_EQ(history.canRedo(), c.redo);
    EXPECT_EQ(history.canRestart(), c.restart);
}

// A restart counts as one undoable step. In "a X b X U U U" the first undo brings back "S b", the
// second takes back 'b' and leaves "S", and the third takes back the first restart and gives "S
// a". In "a b U a" the move ends on the position already last, so the waiting 'b' stays.
INSTANTIATE_TEST_SUITE_P(
    Sequences, HistorySequenceTest,
    ::testing::Values(SequenceCase{"NothingToUndoOrRedoAtTheStart", "", "S", false, false, false},
                      SequenceCase{"UndoGoesBackOneAndKeepsTheStart", "a b U U U", "S", false, true, false},
                      SequenceCase{"RedoAfterUndo", "a U R", "S a", true, false, true},
                      SequenceCase{"RedoReplaysOneByOne", "a b U U R", "S a", true, true, true},
                      SequenceCase{"RedoReplaysAll", "a b U U R R", "S a b", true, false, true},
                      SequenceCase{"RedoWithNothingToRedo", "a R", "S a", true, false, true},
                      SequenceCase{"ANewPositionDropsTheRedo", "a b U c", "S a c", true, false, true},
                      SequenceCase{"AMoveThatChangesNothingKeepsTheRedo", "a b U a", "S a", true, true, true},
                      SequenceCase{"UndoAfterRestartBringsBackTheWholePlay", "a b X U", "S a b", true, true, true},
                      SequenceCase{"RedoAfterThatRestartsAgain", "a b X U R", "S", true, false, false},
                      SequenceCase{"UndoGoesOnBeforeTheRestart", "a b X U U", "S a", true, true, true},
                      SequenceCase{"MovesAfterARestartAreUndoneFirst", "a X b U", "S", true, true, false},
                      SequenceCase{"TwoRestartsComeBackInTurn", "a X b X U U U", "S a", true, true, true},
                      SequenceCase{"ARestartAtTheStartKeepsNothingAndDropsTheRedo", "a U X", "S", false, false,
                                   false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlayHistoryTest, ARedoneRestartLeadsToTheStartsOwnBalls)
{
    PlayHistory history;
    history.begin(start);
    history.moveApplied('a');
    history.restart(start);
    // Moves the restart over to the redo side; without this the redo below would have nothing to
    // bring back.
    ASSERT_TRUE(history.undo());
    const std::optional<PlayHistory::Step> redone = history.redo();
    ASSERT_TRUE(redone);
    EXPECT_TRUE(redone->toStart);
    EXPECT_EQ(redone->position, start);

    history.moveApplied('b');
    // This step also ends on the start position, as the redone restart did, so the position cannot
    // tell the two apart and toStart has to.
    const std::optional<PlayHistory::Step> undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_FALSE(undone->toStart) << "an ordinary step back decodes its position";
}

TEST(PlayHistoryTest, ABeginForgetsEverythingOfThePlayBefore)
{
    PlayHistory history;
    history.begin(start);
    history.moveApplied('a');
    history.restart(start);
    history.moveApplied('b');
    // At this point the restart waits for Undo and 'b' waits for Redo, so the begin below has
    // something to clear on both sides.
    history.undo();
    history.begin('T');
    EXPECT_EQ(text(history.positions()), "T");
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

TEST(PlayHistoryTest, ARewriteReachesEveryPositionUndoAndRedoCanBringBack)
{
    PlayHistory history;
    history.begin(start);
    history.moveApplied('a');
    history.moveApplied('b');
    history.undo();          // 'b' waits for Redo
    history.restart(start);  // the play "S a" waits for Undo; the redo of 'b' is dropped
    history.moveApplied('c');
    history.undo();          // 'c' waits for Redo

    // Upper case stands for the same positions on a mirrored board; the start stays where it is.
    history.rewrite([](StateCode code) { return code == start ? code : code - 'a' + 'A'; });
    EXPECT_EQ(text(history.positions()), "S");
    history.redo();
    EXPECT_EQ(text(history.positions()), "S C");
    // The first of the two undos takes back 'C', the second takes back the restart and shows the
    // rewritten play that waited behind it.
    history.undo();
    history.undo();
    EXPECT_EQ(text(history.positions()), "S A");
}

}  // namespace
