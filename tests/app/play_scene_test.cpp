// The scene the view draws is made from the play and the display options alone: each part from
// its owner, and every change of what is drawn makes another scene, while what is not drawn (the
// history, the clock, the names) leaves it equal, so that the frame cache renders exactly when
// it must.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "app/display_options.h"
#include "app/play_scene.h"
#include "core/play_state.h"
#include "tests/support/boards.h"
#include "tests/support/temp_profile.h"

namespace {

// A 3 x 3 play in the middle of a move to the right, with a cell value, a slot and a ball
// record that each differ from their neighbours.
PlayState movingPlay()
{
    PlayState play;
    play.boardSize = 3;
    // Cells run row by row, and each passage is open from both sides: cell 0 opens right and cell
    // 1 left, cell 1 down and cell 4 up, cell 3 right and cell 4 left, cell 5 down and cell 8 up.
    play.board = {PassRight, PassLeft | PassDown, 0, PassRight, PassLeft | PassUp, PassDown, 0, 0, PassUp};
    play.goalBalls = ballsAt("2,2 1,0 0,1");
    play.liveBalls = ballsAt("0,0 1,1 2,0");
    play.moveDirection = MoveRight;
    play.moveFrame = 5;
    // Three distinct values, so that a scene with two of them swapped fails the comparison.
    play.moveBlock[0] = 0;
    play.moveBlock[1] = 2;
    play.moveBlock[2] = 1;
    play.gameName = "Moving";
    return play;
}

class SceneOfPlayTest : public TempProfileTest {};

// Marks is switched on and the view turned once while black and white is left alone, so the
// expected true, one viewTurnStep and false show that the options do not get mixed up. The 500
// must arrive unchanged in devicePixels.
TEST_F(SceneOfPlayTest, TakesEachPartFromItsOwner)
{
    const PlayState play = movingPlay();
    DisplayOptions options;
    options.choose(DisplayOption::Marks, true);
    options.turnView();
    const Scene scene = sceneOf(play, options, 500);

    EXPECT_EQ(scene.board.size, 3);
    EXPECT_EQ(scene.board.cells, play.board);
    for (std::size_t i = 0; i < 3; ++i) {
        // Position and colour are all that is compared; sortKey is not part of what a SceneBall is
        // built from. The outer parentheses keep the preprocessor from splitting the macro's
        // arguments at the commas inside the braces.
        EXPECT_EQ(scene.board.goalBalls[i], (SceneBall{play.goalBalls[i].x, play.goalBalls[i].y, play.goalBalls[i].color}))
            << "slot " << i;
        EXPECT_EQ(scene.balls[i], (SceneBall{play.liveBalls[i].x, play.liveBalls[i].y, play.liveBalls[i].color}))
            << "ball " << i << ", in the order of liveBalls";
    }
    EXPECT_FALSE(scene.board.blackAndWhite);
    EXPECT_TRUE(scene.board.marks);
    EXPECT_EQ(scene.move.direction, MoveRight);
    EXPECT_EQ(scene.move.frame, 5);
    EXPECT_EQ(scene.move.block, (std::array<std::int8_t, 3>{0, 2, 1}));
    EXPECT_FLOAT_EQ(scene.viewAngle, viewTurnStep);
    EXPECT_EQ(scene.devicePixels, 500);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits. The change is a plain function pointer, so its lambda cannot capture anything.
struct ChangeCase {
    const char* name;
    void (*change)(PlayState& play, DisplayOptions& options);
    bool drawn;  // what changed is drawn, so the scene differs
};
std::ostream& operator<<(std::ostream& out, const ChangeCase& c) { return out << c.name; }

// A row marked as drawn must set something that movingPlay() and the test's options do not already
// hold: the frame goes from 5 to 6, block 0 from 0 to 1, the first slot's x from 2 to 1. Swapping
// balls 0 and 2 counts as drawn although the same cells stay occupied, because the scene keeps the
// order of liveBalls.
const ChangeCase changeCases[] = {
    {"TheStartPosition", [](PlayState& p, DisplayOptions&) { p.startBalls = ballsAt("1,1 2,2 0,0"); }, false},
    {"TheClock", [](PlayState& p, DisplayOptions&) { p.clockTime += 60; }, false},
    {"TheStart", [](PlayState& p, DisplayOptions&) { p.startTime += 60; }, false},
    {"NotPlaying", [](PlayState& p, DisplayOptions&) { p.playing = false; }, false},
    {"TheName", [](PlayState& p, DisplayOptions&) { p.gameName = "Other"; }, false},
    {"TheKey", [](PlayState& p, DisplayOptions&) { p.gameKey = "300"; }, false},
    {"TheBallsSortKeys", [](PlayState& p, DisplayOptions&) { p.liveBalls[0].sortKey = 9; }, false},
    {"TheSlotsSortKeys", [](PlayState& p, DisplayOptions&) { p.goalBalls[2].sortKey = 9; }, false},
    {"TheStartBalls", [](PlayState& p, DisplayOptions&) { p.startBalls = ballsAt("2,2 2,1 2,0"); }, false},
    {"ABallMoved", [](PlayState& p, DisplayOptions&) { p.liveBalls[1].y = 2; }, true},
    {"TheBallsInAnotherDrawingOrder", [](PlayState& p, DisplayOptions&) { std::swap(p.liveBalls[0], p.liveBalls[2]); }, true},
    {"ASlotMoved", [](PlayState& p, DisplayOptions&) { p.goalBalls[0].x = 1; }, true},
    {"APassageClosed", [](PlayState& p, DisplayOptions&) { p.board[0] = 0; }, true},
    {"AnotherSize", [](PlayState& p, DisplayOptions&) { p.boardSize = 5; }, true},
    {"AtRest", [](PlayState& p, DisplayOptions&) { p.moveDirection = MoveNone; }, true},
    {"TheNextFrame", [](PlayState& p, DisplayOptions&) { ++p.moveFrame; }, true},
    {"ABlock", [](PlayState& p, DisplayOptions&) { p.moveBlock[0] = 1; }, true},
    {"InGreys", [](PlayState&, DisplayOptions& o) { o.choose(DisplayOption::BlackAndWhite, true); }, true},
    {"WithoutMarks", [](PlayState&, DisplayOptions& o) { o.choose(DisplayOption::Marks, false); }, true},
    {"TurnedFurther", [](PlayState&, DisplayOptions& o) { o.turnView(); }, true},
};

// The fixture already brings in GoogleTest's Test class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class SceneChangeTest : public TempProfileTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SceneChangeTest, TheSceneDiffersExactlyWhenWhatIsDrawnChanged)
{
    PlayState play = movingPlay();
    DisplayOptions options;
    // Without this the row that switches the marks off could find them off already and change
    // nothing.
    options.choose(DisplayOption::Marks, true);
    const Scene before = sceneOf(play, options, 400);
    GetParam().change(play, options);
    // One comparison checks both directions: a drawn change expects equality to be false, any
    // other expects it to be true.
    EXPECT_EQ(sceneOf(play, options, 400) == before, !GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Changes, SceneChangeTest, ::testing::ValuesIn(changeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SceneOfPlayTest, AnotherScreenScaleIsAnotherScene)
{
    const PlayState play = movingPlay();
    const DisplayOptions options;
    // Two separate calls must give equal scenes, or a cache that compares scenes would never find
    // a match.
    EXPECT_EQ(sceneOf(play, options, 400), sceneOf(play, options, 400));
    EXPECT_FALSE(sceneOf(play, options, 400) == sceneOf(play, options, 800));
}

}  // namespace
