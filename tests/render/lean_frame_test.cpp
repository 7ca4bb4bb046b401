// The frame made cheap for llvmpipe without a pixel of difference: the renderer's thread count
// that the game sets, and the balls drawn from their compiled, back-culled sphere against the
// sphere tessellated anew with every face, as it was drawn before.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "core/levels.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/lights.h"
#include "render/renderer.h"
#include "tests/render/played_scene.h"
#include "tests/support/boards.h"

namespace {

// ---- the renderer's threads -------------------------------------------------------------

struct ThreadCase {
    // Streamed by operator<<, so a failing case is reported by these words and not by the bytes of
    // the struct.
    const char* what;
    const char* current;  // the variable's value in the environment; null when unset
    // What rendererThreadSetting must return: the value to put into the variable, or nullopt when
    // the variable is to be left alone.
    std::optional<std::string> set;
};
std::ostream& operator<<(std::ostream& out, const ThreadCase& c) { return out << c.what; }

// Only the null row expects a value. The empty string is a set variable and differs from null, and
// "many" and "-1" are left as they stand too: the setting is decided by whether the variable
// exists, not by what it holds.
const ThreadCase threadCases[] = {
    {"unset: the game's choice", nullptr, std::string(rendererThreadChoice)},
    {"the game's own value, set by the player", rendererThreadChoice, std::nullopt},
    {"a number of threads", "4", std::nullopt},
    {"more threads than llvmpipe starts", "64", std::nullopt},
    {"empty: Mesa's default", "", std::nullopt},
    {"not a number", "many", std::nullopt},
    {"negative", "-1", std::nullopt},
};

class RendererThreadTest : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(RendererThreadTest, OnlyAnUnsetVariableGetsTheGamesChoice)
{
    EXPECT_EQ(rendererThreadSetting(GetParam().current), GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Values, RendererThreadTest, ::testing::ValuesIn(threadCases));

TEST(RendererThreads, TheChoiceIsAWholeNumberOfThreads)
{
    const std::string choice = rendererThreadChoice;
    // An empty string has no character outside the digits either, so the search below would pass
    // on it; this check has to come first.
    ASSERT_FALSE(choice.empty());
    EXPECT_EQ(choice.find_first_not_of("0123456789"), std::string::npos) << choice;
}

// ctest runs every test in a process of its own, so this one makes the context itself: the
// environment is the one it found, whether the player set the variable or not.
TEST(RendererThreads, TheEnvironmentIsGivenBackAsItWas)
{
    const char* before = std::getenv(rendererThreadVariable);
    // Copied into a string before the context is made, because a change to the environment may
    // invalidate the pointer that getenv returned.
    const std::optional<std::string> was = before ? std::optional<std::string>(before) : std::nullopt;
    const Outcome made = createSceneContext();
    ASSERT_TRUE(made.ok()) << made.why();
    const char* after = std::getenv(rendererThreadVariable);
    // Comparing optionals keeps an unset variable apart from one set to the empty string; a plain
    // string comparison would take them for the same.
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, was);
}

// ---- the balls' sphere ------------------------------------------------------------------

struct FrameCase {
    const char* what;
    int size;  // 3: Level 1 as stored; 5 or 7: an open board with the balls spread over it
    bool greys;
    bool marks;
    MoveDirection direction;
    // Goes into playState together with the direction; the cases at rest use MoveNone with frame
    // 0.
    int moveFrame;
    float viewAngle;  // degrees
    double scale;
};
std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.what; }

// Tilts and view angles change which faces of the sphere look at the viewer, which is where
// leaving out the back faces could show. Between them the tilted cases use each move frame from 1
// to 7, and the scales include 1.5, which is not a whole number.
const FrameCase frameCases[] = {
    {"Level 1 at rest", 3, false, false, MoveNone, 0, 0, 1},
    {"Level 1 in greys", 3, true, false, MoveNone, 0, 0, 1},
    {"Level 1 with marks", 3, false, true, MoveNone, 0, 0, 1},
    {"tilted right, frame 4", 3, false, false, MoveRight, 4, 0, 1},
    {"tilted up, frame 7", 3, false, true, MoveUp, 7, 0, 1},
    {"tilted left, frame 1", 3, true, false, MoveLeft, 1, 0, 1},
    {"tilted down, frame 6", 3, false, false, MoveDown, 6, 0, 1},
    {"turned 30 degrees", 3, false, false, MoveNone, 0, 30, 1},
    {"turned almost flat", 3, false, false, MoveRight, 3, 80, 1},
    {"turned over", 3, false, true, MoveNone, 0, 200, 1},
    {"at a scale of 2", 3, false, true, MoveDown, 5, 0, 2},
    {"at a scale of 1.5", 3, true, false, MoveLeft, 2, 15, 1.5},
    {"5 x 5", 5, false, false, MoveUp, 3, 0, 1},
    {"7 x 7 tilted", 7, false, true, MoveRight, 6, 0, 1},
    {"7 x 7 at a scale of 2", 7, true, false, MoveNone, 0, 45, 2},
};

// Each case draws one scene twice, once with each way of drawing the sphere, and compares the two
// pictures. The drawing mode, the scene scale and the move are globals, so TearDown puts them back
// for the next case.
class BallSphereTest : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override
    {
        const Outcome made = createSceneContext();
        // A fatal failure in SetUp keeps the test body from running, so nothing is drawn without a
        // context; TearDown still runs.
        ASSERT_TRUE(made.ok()) << made.why();
        // Lives to the end of SetUp, so that setupLights runs inside the bracket.
        SceneBracket bracket;
        setupLights();
    }
    void TearDown() override
    {
        ballSphereDrawing = BallSphereDrawing::CompiledList;
        setSceneScale(1);
        playState.moveDirection = MoveNone;
        playState.moveFrame = 0;
    }

    static Scene play(const FrameCase& c)
    {
        if (c.size == 3) {
            startLevelLayout(levelMasks[0]);
        } else {
            playOpenBoard(c.size);
            // For size 5, last is 4 and middle is 2: the live balls stand at 0,0 4,0 and 2,4 and
            // the goals at 4,4 0,4 and 2,2. For size 7 they are 6 and 3. No goal shares a cell
            // with a live ball.
            const int last = c.size - 1, middle = c.size / 2;
            playState.liveBalls = ballsAt("0,0 " + std::to_string(last) + ",0 " + std::to_string(middle) + "," +
                                          std::to_string(last));
            playState.goalBalls = ballsAt(std::to_string(last) + "," + std::to_string(last) + " 0," +
                                          std::to_string(last) + " " + std::to_string(middle) + "," +
                                          std::to_string(middle));
        }
        setSceneScale(c.scale);
        // The move travels through playState, since the options given to playedScene hold only the
        // greys, the marks and the view angle. It is set before the scene is built.
        playState.moveDirection = c.direction;
        playState.moveFrame = c.moveFrame;
        return playedScene({c.greys, c.marks, c.viewAngle});
    }

    static QImage frameDrawn(const Scene& scene, BallSphereDrawing drawing)
    {
        ballSphereDrawing = drawing;
        renderSceneFrame(scene);
        // A deep copy, so that the picture of the first drawing survives the rendering of the
        // second.
        return sceneDC().copy();
    }
};

TEST_P(BallSphereTest, TheCompiledSphereGivesThePictureOfTheTessellatedOne)
{
    // Built once and used for both frames, so the way the sphere is drawn is the only setting that
    // changes between them.
    const Scene scene = play(GetParam());
    const QImage tessellated = frameDrawn(scene, BallSphereDrawing::Tessellated);
    const QImage compiled = frameDrawn(scene, BallSphereDrawing::CompiledList);
    // Fatal, because the loops take their bounds from one picture and read the same positions in
    // the other.
    ASSERT_EQ(compiled.size(), tessellated.size());
    // The count goes up only where the pixels differ, as && stops before it otherwise. The
    // position is stored while the count is still 0, so it is that of the first difference, row by
    // row from the top; -1,-1 means there was none.
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < compiled.height(); ++y)
        for (int x = 0; x < compiled.width(); ++x)
            if (compiled.pixel(x, y) != tessellated.pixel(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << GetParam().what << ": first at " << firstX << "," << firstY;
}

INSTANTIATE_TEST_SUITE_P(Frames, BallSphereTest, ::testing::ValuesIn(frameCases));

}  // namespace
