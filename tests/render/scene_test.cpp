#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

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
#include "render/camera.h"
#include "render/lights.h"
#include "render/marks.h"
#include "render/palette.h"
#include "render/renderer.h"
#include "render/scene.h"
#include "tests/render/played_scene.h"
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
        const Outcome made = createSceneContext();
        ASSERT_TRUE(made.ok()) << made.why();
        static bool lit = false;
        if (!lit) {
            SceneBracket bracket;
            setupLights();
            lit = true;
        }
        resetDisplay();
    }
    void TearDown() override { resetDisplay(); }

    void resetDisplay()
    {
        look = {};
        setSceneScale(1);
        playState.moveDirection = MoveNone;
        playState.moveFrame = 0;
        for (auto& block : playState.moveBlock)
            block = 0;
    }

    // The start of Level 1 as stored, so that no random variant is drawn.
    static void startLevelOne() { startLevelLayout(levelMasks[0]); }

    // The play drawn in the test's look.
    QImage frame() const
    {
        renderSceneFrame(playedScene(look));
        return sceneDC().copy();
    }

    QImage frameAt(double scale) const
    {
        setSceneScale(scale);
        return frame();
    }

    SceneLook look;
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
    EXPECT_TRUE(createSceneContext().ok()) << "a second call gives the first result";
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST_F(SceneTest, GlCallsOutsideABracketDrawNothing)
{
    startLevelOne();
    const QImage before = frame();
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
    frame();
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
    look.blackAndWhite = GetParam().greys;
    startLevelOne();
    const QImage picture = frame();
    for (PicturePoint corner : {PicturePoint{0, 0}, PicturePoint{399, 0}, PicturePoint{0, 399}, PicturePoint{399, 399},
                                PicturePoint{200, 5}})
        EXPECT_TRUE(near(pixelAt(picture, corner), GetParam().background, 1))
            << GetParam().what << " at " << corner.column << "," << corner.row << ": " << pixelAt(picture, corner);
}

TEST_P(SceneModeTest, LevelOneStartShowsTheThreeBallsOnTheirCells)
{
    look.blackAndWhite = GetParam().greys;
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
        look.blackAndWhite = greys;
        startLevelOne();
        const QString file = folder + (greys ? "/level1-bw.png" : "/level1-color.png");
        EXPECT_TRUE(frame().save(file)) << file.toStdString();
    }
}

TEST_F(SceneTest, TheBoardListFollowsTheModeOfTheSceneItDraws)
{
    startLevelOne();
    // The middle of the frame's bottom band, square-on: lit by the full light.
    const PicturePoint band = pictureOf(eyeOf({0, -0.395, 0.15}));
    const Point up{0, 0, 1};
    const Pixel colourFrame = litColor(frameColor(false), up);
    const Pixel greyFrame = litColor(frameColor(true), up);
    ASSERT_FALSE(near(colourFrame, greyFrame, 2));

    EXPECT_TRUE(near(pixelAt(frame(), band), colourFrame, 2)) << pixelAt(frame(), band);
    look.blackAndWhite = true;
    EXPECT_TRUE(near(pixelAt(frame(), band), greyFrame, 2)) << "the first frame in greys: " << pixelAt(frame(), band);
    look.blackAndWhite = false;
    EXPECT_TRUE(near(pixelAt(frame(), band), colourFrame, 2)) << "back in colour: " << pixelAt(frame(), band);
}

// What the board list is compiled from is the board, its slots, the colour mode and the marks;
// the balls, the move, the turn and the picture's size are drawn over the list as it is.
struct CompileCase {
    const char* what;
    void (*change)(Scene& scene);
    bool compiles;
};
std::ostream& operator<<(std::ostream& out, const CompileCase& c) { return out << c.what; }

const CompileCase compileCases[] = {
    {"the same scene", [](Scene&) {}, false},
    {"a ball moved", [](Scene& s) { s.balls[0].x = 1; }, false},
    {"a move at its frame", [](Scene& s) { s.move = {MoveRight, 4, {0, 1, 0}}; }, false},
    {"the view turned", [](Scene& s) { s.viewAngle += 15; }, false},
    {"in greys", [](Scene& s) { s.board.blackAndWhite = true; }, true},
    {"with marks", [](Scene& s) { s.board.marks = true; }, true},
    {"a passage closed", [](Scene& s) { s.board.cells[0] &= ~PassRight; }, true},
    {"a slot moved", [](Scene& s) { s.board.goalBalls[0].y = 1; }, true},
    {"two slots' colours swapped", [](Scene& s) { std::swap(s.board.goalBalls[0].color, s.board.goalBalls[1].color); }, true},
    {"no board", [](Scene& s) { s.board.size = 0; }, true},
};

class BoardListCompileTest : public SceneTest, public ::testing::WithParamInterface<CompileCase> {};

TEST_P(BoardListCompileTest, CompiledOnlyWhenTheBoardPartOfTheSceneChanged)
{
    const CompileCase& c = GetParam();
    playOpenBoard(3);
    playState.liveBalls = ballsAt("0,0 1,1 0,2");
    playState.goalBalls = ballsAt("2,2 1,0 2,0");
    Scene scene = playedScene(look);
    renderSceneFrame(scene);
    const QImage before = sceneDC().copy();
    const long compiles = boardListCompiles();
    c.change(scene);
    const bool changed = !(scene == playedScene(look));
    renderSceneFrame(scene);
    EXPECT_EQ(boardListCompiles() - compiles, c.compiles ? 1 : 0) << c.what;
    renderSceneFrame(scene);
    EXPECT_EQ(boardListCompiles() - compiles, c.compiles ? 1 : 0) << c.what << ": drawn again";
    EXPECT_EQ(sceneDC() == before, !changed) << c.what << ": every change shows";
}

INSTANTIATE_TEST_SUITE_P(Changes, BoardListCompileTest, ::testing::ValuesIn(compileCases));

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
    look.viewAngle = c.viewAngle;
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
    frame();
    EXPECT_EQ(cellsOf(playState.liveBalls), cellsOf(before.liveBalls));
    EXPECT_EQ(playState.board, before.board);
    EXPECT_EQ(playState.moveDirection, before.moveDirection);
    EXPECT_EQ(playState.moveFrame, before.moveFrame);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(playState.moveBlock[c], before.moveBlock[c]);
}

}  // namespace

namespace {

const Pixel colourBackground = modeCases[0].background;

// The smallest rectangle that holds every pixel of the picture that is not the background.
QRect boundsOf(const QImage& picture, const Pixel& background)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!near(pixelAt(picture, {double(x), double(y)}), background, 2))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// ---- the picture at the scale of the screen -------------------------------------------------

struct PixelsCase {
    double scale;
    int pixels;
};
std::ostream& operator<<(std::ostream& out, const PixelsCase& c) { return out << c.scale; }

class ScenePixelsTest : public ::testing::TestWithParam<PixelsCase> {};

TEST_P(ScenePixelsTest, FourHundredTimesTheScaleInWholePixels)
{
    EXPECT_EQ(sceneDevicePixelsFor(GetParam().scale), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScenePixelsTest,
    ::testing::Values(PixelsCase{1, 400}, PixelsCase{1.25, 500}, PixelsCase{1.5, 600}, PixelsCase{1.75, 700},
                      PixelsCase{2, 800}, PixelsCase{3, 1200}, PixelsCase{4, 1600},
                      // Rounded to the nearest pixel.
                      PixelsCase{1.1, 440}, PixelsCase{4.0 / 3, 533}, PixelsCase{1.2501, 500},
                      // Outside 1 ... 4: the nearest end.
                      PixelsCase{0.5, 400}, PixelsCase{0, 400}, PixelsCase{-2, 400}, PixelsCase{4.5, 1600},
                      PixelsCase{std::numeric_limits<double>::infinity(), 1600},
                      PixelsCase{std::numeric_limits<double>::quiet_NaN(), 400}));

// ---- the picture at the size of the view's square -------------------------------------------

struct SquareCase {
    int side;  // logical pixels of the square
    double scale;
    int pixels;
};
std::ostream& operator<<(std::ostream& out, const SquareCase& c) { return out << c.side << " at " << c.scale; }

class SquarePixelsTest : public ::testing::TestWithParam<SquareCase> {};

TEST_P(SquarePixelsTest, TheSquaresOwnDevicePixelsWithinTheirBounds)
{
    EXPECT_EQ(sceneDevicePixelsForSquare(GetParam().side, GetParam().scale), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, SquarePixelsTest,
    ::testing::Values(SquareCase{400, 1, 400}, SquareCase{400, 2, 800}, SquareCase{900, 1, 900},
                      SquareCase{800, 2, 1600}, SquareCase{853, 1.25, 1066},
                      // The first size is the least, a 4096 colour buffer the most.
                      SquareCase{399, 1, 400}, SquareCase{1, 1, 400}, SquareCase{0, 1, 400}, SquareCase{-7, 1, 400},
                      SquareCase{10000, 1, 4096}, SquareCase{2160, 2, 4096},
                      SquareCase{std::numeric_limits<int>::max(), 4, 4096},
                      // The scale as sceneDevicePixelsFor takes it.
                      SquareCase{900, std::numeric_limits<double>::quiet_NaN(), 900}, SquareCase{900, 9, 3600}));

// A larger picture is the same view in more pixels: the camera, the board's margin and the light
// follow the square, so the board covers the same share of it and each pixel of the first size
// is the colour of the pixels over it in the larger one.
TEST_F(SceneTest, ALargerSquareShowsTheSameViewInItsOwnPixels)
{
    startLevelOne();
    const QImage small = frame();
    setSceneDevicePixels(900);
    const QImage large = frame();
    ASSERT_EQ(large.size(), QSize(900, 900));
    EXPECT_DOUBLE_EQ(large.devicePixelRatio(), 900.0 / 400);
    const QImage down = large.scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (!near(pixelAt(down, {double(x), double(y)}), pixelAt(small, {double(x), double(y)}), 40))
                ++far;
    // Only edges differ, where a pixel of the small picture falls on one side of a line.
    EXPECT_LT(far, 400 * 400 / 50);
    const Pixel background = pixelAt(small, {0, 0});
    const QRect smallBounds = boundsOf(small, background), largeBounds = boundsOf(large, background);
    EXPECT_NEAR(largeBounds.left(), smallBounds.left() * 2.25, 3);
    EXPECT_NEAR(largeBounds.right(), smallBounds.right() * 2.25, 3);
    EXPECT_NEAR(largeBounds.top(), smallBounds.top() * 2.25, 3);
    EXPECT_NEAR(largeBounds.bottom(), smallBounds.bottom() * 2.25, 3);
}

// Any size asked for gives a picture within the bounds, never a cut or stale one: the frame's
// read-back follows each size at once.
TEST_F(SceneTest, EverySizeAskedForGivesAWholeFreshPicture)
{
    startLevelOne();
    const QImage first = frame();
    for (const int asked : {1, 10000, 400, 1600, 401, 4096, 399}) {
        setSceneDevicePixels(asked);
        const QImage picture = frame();
        const int side = std::clamp(asked, scenePixels, sceneDevicePixelsMax);
        ASSERT_EQ(picture.size(), QSize(side, side)) << asked;
        EXPECT_EQ(sceneDevicePixels(), side);
        if (side == scenePixels)
            EXPECT_TRUE(picture == first) << asked;
        else
            EXPECT_TRUE(near(pixelAt(picture, {side * 0.3, side * 0.3}), pixelAt(first, {120, 120}), 30)) << asked;
    }
}

struct ScaleCase {
    double scale;
    int pixels;
};
std::ostream& operator<<(std::ostream& out, const ScaleCase& c) { return out << c.scale; }

class SceneScaleTest : public SceneTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SceneScaleTest, TheSameBoardCentredInMorePixels)
{
    const ScaleCase& c = GetParam();
    startLevelOne();
    const QRect one = boundsOf(frameAt(1), colourBackground);
    const QImage picture = frameAt(c.scale);
    ASSERT_EQ(picture.size(), QSize(c.pixels, c.pixels));
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), c.pixels / 400.0) << "covers 400 x 400 logical pixels";
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(400, 400));

    const QRect bounds = boundsOf(picture, colourBackground);
    EXPECT_NEAR(bounds.left(), c.pixels - 1 - bounds.right(), 2) << "centred across";
    EXPECT_NEAR(bounds.top(), c.pixels - 1 - bounds.bottom(), 2) << "centred up and down";
    EXPECT_NEAR(bounds.width(), one.width() * c.scale, c.scale + 1);
    EXPECT_NEAR(bounds.height(), one.height() * c.scale, c.scale + 1);

    // The balls at their places, scaled.
    for (int color = 0; color < 3; ++color) {
        const Ball& ball = ballOfColor(playState.liveBalls, color);
        const Point eye = eyeOf({(ball.x - 1) * 0.25, (1 - ball.y) * 0.25, 0.108});
        const PicturePoint at = pictureOf(eye, c.pixels);
        const Pixel expected = ballMiddleColor(ballColor(color, false), eye);
        EXPECT_TRUE(near(pixelAt(picture, at), expected, 6))
            << "ball " << color << " at " << at.column << "," << at.row << ": " << pixelAt(picture, at);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneScaleTest,
                         ::testing::Values(ScaleCase{1.25, 500}, ScaleCase{1.5, 600}, ScaleCase{2, 800},
                                           ScaleCase{3, 1200}));

// A picture drawn at 400 x 400 and blown up to 800 x 800 repeats every pixel in a block of 2 x 2;
// one drawn at 800 x 800 has edges that run through the blocks. Averaged block by block it is
// the 400 x 400 picture again, but for the pixels along the edges.
TEST_F(SceneTest, AtScaleTwoTheEdgesAreFinerThanAPixelDoubling)
{
    startLevelOne();
    const QImage one = frameAt(1);
    const QImage two = frameAt(2);
    ASSERT_EQ(two.size(), QSize(800, 800));
    int splitBlocks = 0, matching = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb corner = two.pixel(2 * x, 2 * y);
            const bool split = two.pixel(2 * x + 1, 2 * y) != corner || two.pixel(2 * x, 2 * y + 1) != corner
                || two.pixel(2 * x + 1, 2 * y + 1) != corner;
            splitBlocks += split;
            int sum[3] = {};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = two.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
                }
            const Pixel average{sum[0] / 4, sum[1] / 4, sum[2] / 4};
            matching += near(average, pixelAt(one, {double(x), double(y)}), 12);
        }
    EXPECT_GT(splitBlocks, 2000) << "edges that a pixel doubling cannot have";
    EXPECT_GT(matching, 400 * 400 * 97 / 100) << "the same scene, only finer";
}

TEST_F(SceneTest, BackAtScaleOneThePictureIsTheOneItWas)
{
    startLevelOne();
    const QImage before = frameAt(1);
    frameAt(2);
    frameAt(1.5);
    const QImage again = frameAt(1);
    EXPECT_TRUE(again == before);
    EXPECT_EQ(again.devicePixelRatio(), 1.0);
}

TEST_F(SceneTest, AScaleSetInsideABracketResizesTheFramebufferAtOnce)
{
    startLevelOne();
    const QImage two = frameAt(2);
    setSceneScale(1);
    {
        SceneBracket bracket;
        setSceneScale(2);
        drawScene(playedScene(look));
        readScenePixels();
    }
    EXPECT_TRUE(sceneDC() == two);
}

// ---- every board in view ----------------------------------------------------------------------

struct EdgeCase {
    const char* what;
    MoveDirection direction;  // moved at frame 4, the deepest tilt; MoveNone: at rest
};
std::ostream& operator<<(std::ostream& out, const EdgeCase& c) { return out << c.what; }

class SevenBoardTest : public SceneTest, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // An open 7 x 7 field with balls in three corners, each rolling or pressed against the frame.
    QImage sevenFrame(MoveDirection direction) const
    {
        playOpenBoard(7);
        playState.goalBalls = ballsAt("3,3 3,2 3,4");
        playState.liveBalls = ballsAt("0,0 6,0 6,6");
        if (direction != MoveNone) {
            prepareMove(playState.liveBalls, direction);
            playState.moveDirection = direction;
            playState.moveFrame = 4;
        }
        return frame();
    }
};

TEST_P(SevenBoardTest, BackgroundAllRoundTheBoard)
{
    const QImage picture = sevenFrame(GetParam().direction);
    for (int depth = 0; depth < 3; ++depth)
        for (int k = 0; k < 400; ++k)
            for (const PicturePoint at : {PicturePoint{double(k), double(depth)}, PicturePoint{double(k), 399.0 - depth},
                                          PicturePoint{double(depth), double(k)}, PicturePoint{399.0 - depth, double(k)}}) {
                ASSERT_TRUE(near(pixelAt(picture, at), colourBackground, 2))
                    << GetParam().what << ": board at " << at.column << "," << at.row;
            }
    const QRect bounds = boundsOf(picture, colourBackground);
    EXPECT_GE(std::min({bounds.left(), bounds.top(), 399 - bounds.right(), 399 - bounds.bottom()}), 3) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Moves, SevenBoardTest,
                         ::testing::Values(EdgeCase{"at rest", MoveNone}, EdgeCase{"up", MoveUp},
                                           EdgeCase{"down", MoveDown}, EdgeCase{"left", MoveLeft},
                                           EdgeCase{"right", MoveRight}));

// The camera stands back just enough: at the deepest tilt the frame comes within a few pixels of
// an edge of the picture.
TEST_F(SevenBoardTest, NoFartherThanTheDeepestTiltNeeds)
{
    int least = 400;
    for (const MoveDirection direction : {MoveUp, MoveDown, MoveLeft, MoveRight}) {
        const QRect bounds = boundsOf(sevenFrame(direction), colourBackground);
        least = std::min({least, bounds.left(), bounds.top(), 399 - bounds.right(), 399 - bounds.bottom()});
    }
    EXPECT_LE(least, 6);
}

// ---- marks --------------------------------------------------------------------------------

struct MarkCase {
    const char* what;
    int n;
    const char* balls;  // "x,y x,y x,y" for red, green, blue
    const char* slotCells;  // the slots, on cells that no ball covers in the frame drawn
    bool greys;
    MoveDirection direction;
    int moveFrame;
    double scale;
};
std::ostream& operator<<(std::ostream& out, const MarkCase& c) { return out << c.what; }

class SceneMarkTest : public SceneTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    void play(const MarkCase& c, const std::string& slotCells)
    {
        playOpenBoard(c.n);
        playState.goalBalls = ballsAt(slotCells);
        playState.liveBalls = ballsAt(c.balls);
        look.blackAndWhite = c.greys;
        look.marks = true;
        if (c.direction != MoveNone) {
            prepareMove(playState.liveBalls, c.direction);
            playState.moveDirection = c.direction;
            playState.moveFrame = std::int8_t(c.moveFrame);
        }
        setSceneScale(c.scale);
    }

    // Where a point of board space lands on the picture, as the scene draws this case.
    static PicturePoint placeOf(const MarkCase& c, Point board)
    {
        const MoveTilt tilt = moveTilt(c.direction, c.moveFrame);
        return pictureOf(eyeOf(board, tilt.degrees, tilt.axisX, tilt.axisY, cameraDistance(c.n)),
                         sceneDevicePixelsFor(c.scale));
    }
};

// The ink of each ball's letter covers the ball's projected centre and is centred on it, wherever
// the move and the tilt take the ball: the letter faces the viewer.
TEST_P(SceneMarkTest, EachBallCarriesItsLetterOnItsProjectedCentre)
{
    const MarkCase& c = GetParam();
    play(c, c.slotCells);
    const QImage picture = frame();
    const MoveTilt tilt = moveTilt(c.direction, c.moveFrame);
    const double pixels = sceneDevicePixelsFor(c.scale);
    const Scene scene = playedScene(look);
    for (int color = 0; color < 3; ++color) {
        const Ball& record = ballOfColor(playState.liveBalls, color);
        const BallCentre centre = ballCentre(SceneBall{record.x, record.y, record.color}, scene.board.size, scene.move);
        const Point eye = eyeOf({centre.x, centre.y, centre.z}, tilt.degrees, tilt.axisX, tilt.axisY,
                                cameraDistance(c.n));
        const PicturePoint middle = pictureOf(eye, pixels);
        const Rgb ball = ballColor(color, c.greys);
        const Pixel ink = ballMiddleColor(markColor(ball), eye);
        ASSERT_FALSE(near(ink, ballMiddleColor(ball, eye), 60));
        EXPECT_TRUE(near(pixelAt(picture, middle), ink, 6))
            << c.what << ", ball " << color << " at " << middle.column << "," << middle.row << ": "
            << pixelAt(picture, middle) << ", ink " << ink;

        // The ink on the ball's disc: nothing there but the ball and its letter, which is lit
        // less toward its edge. Pixels per board unit where the ball faces the eye, ballRadius
        // nearer than its centre.
        const double distance = std::sqrt(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
        const double front = -eye.z * (1 - ballRadius / distance);
        const double perUnit = pixels / 2 / std::tan(25 * std::numbers::pi / 180) / front;
        const double disc = ballRadius * 0.9 * perUnit;
        const int tolerance = ink.r < 128 ? 30 : 45;
        QRect inked;
        for (int y = int(middle.row - disc); y <= int(middle.row + disc); ++y)
            for (int x = int(middle.column - disc); x <= int(middle.column + disc); ++x)
                if (std::hypot(x + 0.5 - middle.column, y + 0.5 - middle.row) <= disc
                    && near(pixelAt(picture, {double(x), double(y)}), ink, tolerance))
                    inked |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_NEAR((inked.left() + inked.right() + 1) / 2.0, middle.column, 1.5 * c.scale) << c.what << ", ball " << color;
        EXPECT_NEAR((inked.top() + inked.bottom() + 1) / 2.0, middle.row, 1.5 * c.scale) << c.what << ", ball " << color;
        EXPECT_NEAR(inked.height(), (markHeight + markStroke) * perUnit, 2 * c.scale) << c.what << ", ball " << color;
    }
}

// Each slot without a ball on it shows its letter in the middle of its pit.
TEST_P(SceneMarkTest, EachFreeSlotCarriesItsLetter)
{
    const MarkCase& c = GetParam();
    play(c, c.slotCells);
    const QImage picture = frame();
    const MoveTilt tilt = moveTilt(c.direction, c.moveFrame);
    const Point up = rotated({0, 0, 1}, tilt.degrees, tilt.axisX, tilt.axisY, 0);
    const int half = c.n / 2;
    for (int color = 0; color < 3; ++color) {
        const Ball& slot = ballOfColor(playState.goalBalls, color);
        const PicturePoint middle =
            placeOf(c, {(slot.x - half) * 0.25, (half - slot.y) * 0.25, -pitDepth + markLiftInPit});
        const Pixel ink = litColor(markColor(slotColor(color, c.greys)), up);
        EXPECT_TRUE(near(pixelAt(picture, middle), ink, 6))
            << c.what << ", slot " << color << " at " << middle.column << "," << middle.row << ": "
            << pixelAt(picture, middle) << ", ink " << ink;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneMarkTest,
    ::testing::Values(MarkCase{"colour at rest", 3, "0,0 1,1 2,2", "0,2 2,0 1,0", false, MoveNone, 0, 1},
                      MarkCase{"greys at rest", 3, "0,0 1,1 2,2", "0,2 2,0 1,0", true, MoveNone, 0, 1},
                      MarkCase{"rolling right, tilted 10 degrees", 3, "0,0 1,1 1,2", "0,2 2,0 0,1", false, MoveRight, 4, 1},
                      MarkCase{"rolling up in greys, tilted 5 degrees", 3, "0,2 1,1 2,2", "2,0 0,0 1,2", true, MoveUp, 2, 1},
                      MarkCase{"7 x 7 rolling down", 7, "0,0 3,3 6,0", "0,6 4,0 6,4", false, MoveDown, 4, 1},
                      MarkCase{"7 x 7 rolling left in greys", 7, "6,6 3,3 1,1", "0,6 4,0 6,4", true, MoveLeft, 5, 1},
                      MarkCase{"scale 2", 3, "0,0 1,1 2,2", "0,2 2,0 1,0", false, MoveNone, 0, 2},
                      MarkCase{"scale 1.5 rolling down", 3, "0,0 1,0 2,1", "0,2 2,0 1,2", true, MoveDown, 4, 1.5}));

TEST_F(SceneTest, MarksOffThePictureIsTheOneWithout)
{
    playOpenBoard(3);
    playState.liveBalls = ballsAt("0,0 1,1 2,2");
    playState.goalBalls = ballsAt("0,2 2,0 1,0");
    const QImage plain = frame();
    look.marks = true;
    EXPECT_FALSE(frame() == plain);
    look.marks = false;
    EXPECT_TRUE(frame() == plain) << "the slots' letters go with the first frame without marks";
}

TEST_F(SceneTest, WritesTheMarksAtScaleTwo)
{
    const QString folder = QStringLiteral(TEVRIN_RENDER_SHOTS);
    ASSERT_TRUE(QDir().mkpath(folder));
    look.marks = true;
    for (bool greys : {false, true}) {
        look.blackAndWhite = greys;
        startLevelOne();
        const QString file = folder + (greys ? "/level1-marks-bw-2x.png" : "/level1-marks-color-2x.png");
        EXPECT_TRUE(frameAt(2).save(file)) << file.toStdString();
    }
}

}  // namespace
