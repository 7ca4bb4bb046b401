#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <ostream>
#include <string>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/ball_motion.h"
#include "render/board_space.h"
#include "render/lights.h"
#include "render/palette.h"
#include "render/render_state.h"
#include "render/renderer.h"
#include "tests/render/scene_math.h"
#include "tests/support/boards.h"

namespace {

Pixel pixelAt(const QImage& picture, PicturePoint at)
{
    const QRgb rgb = picture.pixel(int(at.column), int(at.row));
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

bool near(const Pixel& a, const Pixel& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The colour the picture shows at the middle of a ball: the point of the sphere that faces
// the eye along the line to the ball's centre.
Pixel ballMiddleColor(const Rgb& color, Point eyeCentre)
{
    return litColor(color, {-eyeCentre.x, -eyeCentre.y, -eyeCentre.z});
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSceneContext()) << sceneContextError();
        static bool lit = false;
        if (!lit) {
            SceneBracket bracket;
            setupLights();
            lit = true;
        }
        resetDisplay();
    }
    void TearDown() override { resetDisplay(); }

    static void resetDisplay()
    {
        blackAndWhite = false;
        viewAngle = 0;
        playState.moveDirection = MoveNone;
        playState.moveFrame = 0;
        for (auto& block : playState.moveBlock)
            block = 0;
    }

    // The start of Level 1 as stored, so that no random variant is drawn.
    static void startLevelOne()
    {
        startLevelLayout(levelMasks[0]);
        compileBoard();
    }

    static void compileBoard()
    {
        SceneBracket bracket;
        buildBoardList();
    }

    static QImage frame()
    {
        renderSceneFrame();
        return sceneDC().copy();
    }
};

TEST_F(SceneTest, NoContextIsCurrentAfterCreationAndBetweenBrackets)
{
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    {
        SceneBracket bracket;
        EXPECT_NE(eglGetCurrentContext(), EGL_NO_CONTEXT);
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        EXPECT_NE(framebuffer, 0) << "drawing must go to the framebuffer object";
    }
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    startLevelOne();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    frame();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    EXPECT_TRUE(createSceneContext()) << "a second call gives the first result";
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST_F(SceneTest, GlCallsOutsideABracketDrawNothing)
{
    startLevelOne();
    renderSceneFrame();
    const QImage before = sceneDC().copy();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        SceneBracket bracket;
        readScenePixels();
    }
    EXPECT_TRUE(sceneDC() == before);
}

TEST_F(SceneTest, LightsAndColourMaterialAreSetUp)
{
    SceneBracket bracket;
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint face = 0, parameter = 0;
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &face);
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &parameter);
    EXPECT_EQ(face, GL_FRONT_AND_BACK);
    EXPECT_EQ(parameter, GL_AMBIENT_AND_DIFFUSE);

    struct LightValue {
        GLenum name;
        float expected[4];
    };
    const LightValue values[] = {
        {GL_AMBIENT, {0.2f, 0.2f, 0.2f, 0.2f}},
        {GL_DIFFUSE, {0.8f, 0.8f, 0.8f, 0.8f}},
        {GL_SPECULAR, {0, 0, 0, 0}},
        {GL_POSITION, {0, 0, 1, 0}},  // never set: from the viewer, in eye space
    };
    for (const LightValue& v : values) {
        GLfloat got[4] = {-1, -1, -1, -1};
        glGetLightfv(GL_LIGHT0, v.name, got);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(got[i], v.expected[i]) << "light value " << std::hex << v.name << ", " << i;
    }
    EXPECT_NE(ballQuadric, nullptr);
}

TEST_F(SceneTest, BoardIsDisplayListOne)
{
    EXPECT_EQ(boardDisplayList, 1u);
    startLevelOne();
    SceneBracket bracket;
    EXPECT_TRUE(glIsList(1));
}

struct ModeCase {
    const char* what;
    bool greys;
    Pixel background;
};

const ModeCase modeCases[] = {
    {"colour", false, {0, 0, 76}},
    {"greys", true, {0, 0, 0}},
};

class SceneModeTest : public SceneTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SceneModeTest, BackgroundAroundTheBoard)
{
    blackAndWhite = GetParam().greys;
    startLevelOne();
    const QImage picture = frame();
    for (PicturePoint corner : {PicturePoint{0, 0}, PicturePoint{399, 0}, PicturePoint{0, 399}, PicturePoint{399, 399},
                                PicturePoint{200, 5}})
        EXPECT_TRUE(near(pixelAt(picture, corner), GetParam().background, 1))
            << GetParam().what << " at " << corner.column << "," << corner.row << ": " << pixelAt(picture, corner);
}

TEST_P(SceneModeTest, LevelOneStartShowsTheThreeBallsOnTheirCells)
{
    blackAndWhite = GetParam().greys;
    startLevelOne();
    const QImage picture = frame();
    for (int color = 0; color < 3; ++color) {
        const Ball& ball = ballOfColor(playState.liveBalls, color);
        const Point eye = eyeOf({(ball.x - 1) * 0.25, (1 - ball.y) * 0.25, 0.108});
        const PicturePoint at = pictureOf(eye);
        const Pixel expected = ballMiddleColor(ballColor(color, GetParam().greys), eye);
        EXPECT_TRUE(near(pixelAt(picture, at), expected, 6))
            << GetParam().what << ", ball " << color << " at " << at.column << "," << at.row << ": "
            << pixelAt(picture, at) << ", expected " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneModeTest, ::testing::ValuesIn(modeCases));

TEST_F(SceneTest, WritesTheStartOfLevelOneInBothModes)
{
    const QString folder = QStringLiteral(TEVRIN_RENDER_SHOTS);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (bool greys : {false, true}) {
        blackAndWhite = greys;
        startLevelOne();
        const QString file = folder + (greys ? "/level1-bw.png" : "/level1-color.png");
        EXPECT_TRUE(frame().save(file)) << file.toStdString();
    }
}

TEST_F(SceneTest, BoardListKeepsTheModeItWasCompiledIn)
{
    startLevelOne();
    // The middle of the frame's bottom band, square-on: lit by the full light.
    const PicturePoint band = pictureOf(eyeOf({0, -0.395, 0.15}));
    const Point up{0, 0, 1};
    const Pixel colourFrame = litColor(frameColor(false), up);
    const Pixel greyFrame = litColor(frameColor(true), up);
    ASSERT_FALSE(near(colourFrame, greyFrame, 2));

    EXPECT_TRUE(near(pixelAt(frame(), band), colourFrame, 2)) << pixelAt(frame(), band);
    blackAndWhite = true;
    EXPECT_TRUE(near(pixelAt(frame(), band), colourFrame, 2)) << "not recompiled yet: " << pixelAt(frame(), band);
    compileBoard();
    EXPECT_TRUE(near(pixelAt(frame(), band), greyFrame, 2)) << pixelAt(frame(), band);
}

// The board's outline on the picture: the first and last pixel rows that differ from the
// background, and how wide the board is a little inside each of them.
struct Outline {
    int top = -1, bottom = -1;
    int topWidth = 0, bottomWidth = 0;
};

Outline outlineOf(const QImage& picture, const Pixel& background)
{
    auto isBoard = [&](int x, int y) { return !near(pixelAt(picture, {double(x), double(y)}), background, 2); };
    auto widthAt = [&](int y) {
        int left = -1, right = -1;
        for (int x = 0; x < picture.width(); ++x)
            if (isBoard(x, y)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        return left < 0 ? 0 : right - left + 1;
    };
    Outline outline;
    for (int y = 0; y < picture.height(); ++y)
        if (widthAt(y) > 0) {
            if (outline.top < 0)
                outline.top = y;
            outline.bottom = y;
        }
    if (outline.top < 0)
        return outline;
    // Two rows in, clear of the pixels that only graze an edge.
    outline.topWidth = widthAt(outline.top + 2);
    outline.bottomWidth = widthAt(outline.bottom - 2);
    return outline;
}

struct TurnCase {
    const char* what;
    float viewAngle;  // degrees; the turn command adds 15 each time
    // Pixels by which the top edge is wider than the bottom, at least and at most: a turn the
    // wrong way, none, or one of the wrong size falls outside.
    int widerAtLeast, widerAtMost;
};
std::ostream& operator<<(std::ostream& out, const TurnCase& c) { return out << c.what; }

class SceneTurnTest : public SceneTest, public ::testing::WithParamInterface<TurnCase> {};

// The turn tips the top of the board toward the viewer: in the perspective its top edge is then
// nearer, so wider on the picture, than its bottom edge. Unturned, the two are as wide.
TEST_P(SceneTurnTest, TheTurnBringsTheTopEdgeNearer)
{
    const TurnCase& c = GetParam();
    startLevelOne();
    viewAngle = c.viewAngle;
    const Outline outline = outlineOf(frame(), modeCases[0].background);
    ASSERT_GE(outline.top, 0) << c.what << ": no board on the picture";
    const int wider = outline.topWidth - outline.bottomWidth;
    EXPECT_GE(wider, c.widerAtLeast) << c.what << ": top " << outline.topWidth << ", bottom " << outline.bottomWidth;
    EXPECT_LE(wider, c.widerAtMost) << c.what << ": top " << outline.topWidth << ", bottom " << outline.bottomWidth;
}

INSTANTIATE_TEST_SUITE_P(Turns, SceneTurnTest,
                         ::testing::Values(TurnCase{"unturned", 0, -1, 1}, TurnCase{"one turn", 15, 15, 29},
                                           TurnCase{"two turns", 30, 25, 40}));

// The centre of the pixels of the red ball in colour mode: its pinks are the only pixels of
// the scene with red well above green and green equal to blue.
PicturePoint redBallCentroid(const QImage& picture, int* count)
{
    double sumX = 0, sumY = 0;
    *count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) - qGreen(p) >= 30 && qGreen(p) >= 20 && std::abs(qGreen(p) - qBlue(p)) <= 3) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++*count;
            }
        }
    return *count ? PicturePoint{sumX / *count, sumY / *count} : PicturePoint{};
}

TEST_F(SceneTest, RightMoveAtFrameFourShowsAFreeBallHalfACellAlong)
{
    playOpenBoard(3);
    playState.goalBalls = ballsAt("2,2 1,1 0,0");
    playState.liveBalls = ballsAt("1,1 0,2 2,2");
    compileBoard();
    prepareMove(playState.liveBalls, MoveRight);
    ASSERT_EQ(playState.moveBlock[0], 0) << "red must be free to step right";
    playState.moveDirection = MoveRight;
    playState.moveFrame = 4;

    int count = 0;
    const PicturePoint seen = redBallCentroid(frame(), &count);
    ASSERT_GT(count, 500);
    // Half a cell to the right of the cell centre, on a board turned 10 degrees about y.
    const PicturePoint expected = pictureOf(eyeOf({0.125, 0, 0.108}, 10, 0, 1));
    EXPECT_NEAR(seen.column, expected.column, 1.0);
    EXPECT_NEAR(seen.row, expected.row, 1.0);

    playState.moveDirection = MoveNone;
    playState.moveFrame = 0;
    const PicturePoint rest = redBallCentroid(frame(), &count);
    EXPECT_NEAR(rest.column, 200, 1.0);
    EXPECT_NEAR(rest.row, 200, 1.0);
}

TEST_F(SceneTest, WithoutAMoveNothingIsOffsetWhateverTheFrame)
{
    startLevelOne();
    const QImage rest = frame();
    for (int f = 1; f < 8; ++f) {
        playState.moveFrame = std::int8_t(f);
        for (auto& block : playState.moveBlock)
            block = std::int8_t(f % 4);
        EXPECT_TRUE(frame() == rest) << "frame " << f;
    }
}

TEST_F(SceneTest, DrawingLeavesTheGameAlone)
{
    startLevelOne();
    prepareMove(playState.liveBalls, MoveUp);
    playState.moveDirection = MoveUp;
    playState.moveFrame = 5;
    const PlayState before = playState;
    const bool mode = blackAndWhite;
    const float angle = viewAngle;
    frame();
    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(before.liveBalls));
    EXPECT_EQ(playState.board, before.board);
    EXPECT_EQ(playState.moveDirection, before.moveDirection);
    EXPECT_EQ(playState.moveFrame, before.moveFrame);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(playState.moveBlock[c], before.moveBlock[c]);
    EXPECT_EQ(blackAndWhite, mode);
    EXPECT_EQ(viewAngle, angle);
}

}  // namespace
