// The cache of the last frame renders when any part of the scene it is given differs from the
// cached frame's, and only then; what it leaves in the picture is what a fresh render leaves.

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <utility>

#include "core/moves.h"
#include "platform/scene_context.h"
#include "render/renderer.h"
#include "render/scene.h"
#include "render/scene_cache.h"
#include "tests/render/played_scene.h"
#include "tests/support/boards.h"

namespace {

// A row of the table: change edits a scene the cache has already shown, and renders says whether
// the next showScene must draw again. Captureless lambdas convert to the plain function pointer.
struct CacheCase {
    const char* what;
    void (*change)(Scene& scene);
    bool renders;
};
std::ostream& operator<<(std::ostream& out, const CacheCase& c) { return out << c.what; }

// One row per member of the scene, each changed alone.
const CacheCase cacheCases[] = {
    {"nothing", [](Scene&) {}, false},
    {"a passage", [](Scene& s) { s.board.cells[4] &= ~PassRight; }, true},
    {"the size", [](Scene& s) { s.board.size = 0; }, true},
    {"a slot", [](Scene& s) { s.board.goalBalls[1].x = 0; }, true},
    {"the colour mode", [](Scene& s) { s.board.blackAndWhite = true; }, true},
    {"the marks", [](Scene& s) { s.board.marks = true; }, true},
    {"a ball", [](Scene& s) { s.balls[2].y = 1; }, true},
    {"the drawing order", [](Scene& s) { std::swap(s.balls[0], s.balls[1]); }, true},
    {"the move", [](Scene& s) { s.move.direction = MoveUp; }, true},
    {"the frame", [](Scene& s) { s.move.frame = 3; }, true},
    {"a block", [](Scene& s) { s.move.block[0] = 1; }, true},
    {"the turn", [](Scene& s) { s.viewAngle = 15; }, true},
    {"the device pixels", [](Scene& s) {
         // The scale is set on the shared scene context too, so the 800 device pixels read back
         // into the scene match the picture being drawn, instead of only the scene's number
         // changing.
         setSceneScale(2);
         s.devicePixels = sceneDevicePixels();
     }, true},
};

class SceneCacheTest : public ::testing::TestWithParam<CacheCase> {
protected:
    void SetUp() override
    {
        const Outcome made = createSceneContext();
        ASSERT_TRUE(made.ok()) << made.why();
        // GL calls need a current context, and one is current only while a bracket lives.
        SceneBracket bracket;
        setupLights();
    }
    // The scale belongs to the shared context, not to a test, so the device pixels row would
    // otherwise leave later tests at 800 pixels.
    void TearDown() override { setSceneScale(1); }
};

TEST_P(SceneCacheTest, RendersWhenAnyPartOfTheSceneChangedAndShowsTheFreshPicture)
{
    const CacheCase& c = GetParam();
    playOpenBoard(3);
    playState.goalBalls = ballsAt("2,2 1,0 2,0");
    playState.liveBalls = ballsAt("0,0 1,1 0,2");
    // The move and frame differ from what the table's rows set: MoveRight becomes MoveUp, frame 5
    // becomes 3.
    playState.moveDirection = MoveRight;
    playState.moveFrame = 5;
    Scene scene = playedScene();

    SceneFrameCache cache;
    EXPECT_TRUE(cache.showScene(scene)) << "the first frame";
    EXPECT_FALSE(cache.showScene(scene)) << "the same scene again";
    c.change(scene);
    EXPECT_EQ(cache.showScene(scene), c.renders) << c.what;
    // The first frame counts one render and the repeat none, so a changed scene makes two.
    EXPECT_EQ(cache.renders(), c.renders ? 2 : 1) << c.what;
    // A deep copy, taken before the fresh render below draws over the same picture.
    const QImage shown = sceneDC().copy();
    renderSceneFrame(scene);
    EXPECT_TRUE(shown == sceneDC()) << c.what << ": the cached picture is the fresh one";
}

INSTANTIATE_TEST_SUITE_P(Changes, SceneCacheTest, ::testing::ValuesIn(cacheCases));

// TEST_F runs this once, outside the table, so GetParam must not be called here.
TEST_F(SceneCacheTest, AForgottenFrameIsRenderedAgain)
{
    playOpenBoard(3);
    const Scene scene = playedScene();
    SceneFrameCache cache;
    cache.showScene(scene);
    cache.forget();
    // The scene is const and unchanged, so only forget can cause this second render; the count
    // runs on across it.
    EXPECT_TRUE(cache.showScene(scene));
    EXPECT_EQ(cache.renders(), 2);
}

}  // namespace
