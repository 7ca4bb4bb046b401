#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "render/ball_motion.h"
#include "render/board_geometry.h"
#include "render/marks.h"
#include "render/palette.h"
#include "tests/render/played_scene.h"
#include "tests/render/rgb_print.h"
#include "tests/support/boards.h"

namespace {

struct Extent {
    double x0 = 1, y0 = 1, x1 = -1, y1 = -1;
};

Extent extentOf(const std::vector<MarkQuad>& quads)
{
    Extent e;
    for (const MarkQuad& q : quads)
        for (const MarkCorner& c : q.corners) {
            e.x0 = std::min(e.x0, c.x);
            e.y0 = std::min(e.y0, c.y);
            e.x1 = std::max(e.x1, c.x);
            e.y1 = std::max(e.y1, c.y);
        }
    return e;
}

// Inside or on the edge of a convex quadrilateral given counter-clockwise.
bool inside(const MarkQuad& q, double x, double y)
{
    for (int i = 0; i < 4; ++i) {
        const MarkCorner& a = q.corners[static_cast<std::size_t>(i)];
        const MarkCorner& b = q.corners[static_cast<std::size_t>((i + 1) % 4)];
        if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < -1e-12)
            return false;
    }
    return true;
}

bool inked(const std::vector<MarkQuad>& quads, double x, double y)
{
    return std::any_of(quads.begin(), quads.end(), [&](const MarkQuad& q) { return inside(q, x, y); });
}

// The ink on a grid of 0.0025 board units over the square of +-0.07 around the origin.
std::vector<bool> inkGrid(const std::vector<MarkQuad>& quads)
{
    std::vector<bool> grid;
    for (int j = -28; j <= 28; ++j)
        for (int i = -28; i <= 28; ++i)
            grid.push_back(inked(quads, i * 0.0025, j * 0.0025));
    return grid;
}

class MarkShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(MarkShapeTest, ALetterCentredOnTheOriginThatCoversIt)
{
    const std::vector<MarkQuad>& quads = markQuads(GetParam());
    ASSERT_FALSE(quads.empty());
    const Extent e = extentOf(quads);
    // Centred within a few thousandths of a unit: about a pixel of the picture at most.
    EXPECT_NEAR(e.x0 + e.x1, 0, 0.006) << e.x0 << " ... " << e.x1;
    EXPECT_NEAR(e.y0 + e.y1, 0, 0.006) << e.y0 << " ... " << e.y1;
    EXPECT_NEAR(e.y1 - e.y0, markHeight + markStroke, 0.006);
    EXPECT_GT(e.y1 - e.y0, e.x1 - e.x0) << "a letter stands taller than wide";
    EXPECT_TRUE(inked(quads, 0, 0)) << "the ink covers the ball's facing point";
}

TEST_P(MarkShapeTest, FitsTheFaceOfABallAndTheMouthOfAPit)
{
    for (const MarkQuad& q : markQuads(GetParam()))
        for (const MarkCorner& c : q.corners) {
            // Within 0.7 of the radius, where the ball's surface turns less than 45 degrees from
            // the viewer.
            EXPECT_LT(std::hypot(c.x, c.y), ballRadius * 0.7);
            EXPECT_LT(std::max(std::abs(c.x), std::abs(c.y)), 0.115) << "inside the pit's mouth";
        }
}

TEST_P(MarkShapeTest, PiecesShortEnoughToFollowTheBall)
{
    for (const MarkQuad& q : markQuads(GetParam()))
        for (int i = 0; i < 4; ++i) {
            const MarkCorner& a = q.corners[static_cast<std::size_t>(i)];
            const MarkCorner& b = q.corners[static_cast<std::size_t>((i + 1) % 4)];
            const double side = std::hypot(b.x - a.x, b.y - a.y);
            EXPECT_LE(side, std::max(markPiece, markStroke) + 1e-9);
            // The chord of the sphere under a side sinks less than the lift above it.
            EXPECT_LT(side * side / (8 * ballRadius), markLiftOnBall);
        }
}

INSTANTIATE_TEST_SUITE_P(Colours, MarkShapeTest, ::testing::Values(0, 1, 2),
                         [](const auto& testInfo) { return std::string("RGB").substr(std::size_t(testInfo.param), 1); });

// R, G and B differ in at least a fifth of the ink of either: told apart by shape alone.
TEST(MarkShapes, EachColoursLetterIsItsOwn)
{
    const std::vector<bool> grids[3] = {inkGrid(markQuads(0)), inkGrid(markQuads(1)), inkGrid(markQuads(2))};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            int differ = 0, ink = 0;
            for (std::size_t i = 0; i < grids[a].size(); ++i) {
                differ += grids[a][i] != grids[b][i];
                ink += grids[a][i];
            }
            EXPECT_GT(differ, ink / 5) << a << " and " << b;
        }
}

TEST(MarkShapes, AColourOffTheTableIsMarkedAsRed)
{
    EXPECT_EQ(&markQuads(3), &markQuads(0));
    EXPECT_EQ(&markQuads(-1), &markQuads(0));
}

// ---- the ink's colour ---------------------------------------------------------------------

double luminance(const Rgb& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(const Rgb& a, const Rgb& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct InkCase {
    const char* what;
    Rgb surface;
    bool dark;  // near-black ink, else near-white
};
std::ostream& operator<<(std::ostream& out, const InkCase& c) { return out << c.what; }

class MarkInkTest : public ::testing::TestWithParam<InkCase> {};

// Dark on the light balls, light on the dark slots and on the dark grey ball; clear in both
// modes: a contrast ratio of 4 or more (the colour blind see lightness as anyone does).
TEST_P(MarkInkTest, StandsOutFromItsSurface)
{
    const InkCase& c = GetParam();
    const Rgb ink = markColor(c.surface);
    EXPECT_EQ(ink.r < 0.5f, c.dark) << c.what << ": " << ink.r;
    EXPECT_TRUE(ink.r == ink.g && ink.g == ink.b) << "a grey, the same in either mode";
    EXPECT_GE(contrastRatio(ink, c.surface), 4.0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, MarkInkTest,
    ::testing::Values(InkCase{"red ball", ballColor(0, false), true}, InkCase{"green ball", ballColor(1, false), true},
                      InkCase{"blue ball", ballColor(2, false), true},
                      InkCase{"light grey ball", ballColor(0, true), true},
                      InkCase{"mid grey ball", ballColor(1, true), true},
                      InkCase{"dark grey ball", ballColor(2, true), false},
                      InkCase{"red slot", slotColor(0, false), false}, InkCase{"green slot", slotColor(1, false), false},
                      InkCase{"blue slot", slotColor(2, false), false},
                      InkCase{"light grey slot", slotColor(0, true), true},
                      InkCase{"mid grey slot", slotColor(1, true), false},
                      InkCase{"near-black slot", slotColor(2, true), false}));

// ---- the surfaces a mark lies on ----------------------------------------------------------

struct HeightCase {
    double x, y;
    double pit;   // pitSurface
    double ball;  // markHeightOnBall
};

class MarkSurfaceTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(MarkSurfaceTest, PitBottomSlopesAndTheBallsCap)
{
    const HeightCase& c = GetParam();
    EXPECT_NEAR(pitSurface(c.x, c.y), c.pit, 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(markHeightOnBall(c.x, c.y), c.ball, 1e-9) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, MarkSurfaceTest,
    ::testing::Values(
        // The middle: the pit's bottom, the ball's top plus the lift.
        HeightCase{0, 0, -0.025, 0.111},
        // The edge of the bottom, 0.0325 out, on either axis.
        HeightCase{0.0325, 0, -0.025, std::sqrt(0.111 * 0.111 - 0.0325 * 0.0325)},
        HeightCase{0, -0.0325, -0.025, std::sqrt(0.111 * 0.111 - 0.0325 * 0.0325)},
        // Half-way up a slope: the farther of x and y decides.
        HeightCase{0.07375, 0.02, -0.0125, std::sqrt(0.111 * 0.111 - 0.07375 * 0.07375 - 0.0004)},
        HeightCase{-0.03, 0.07375, -0.0125, std::sqrt(0.111 * 0.111 - 0.07375 * 0.07375 - 0.0009)},
        // The mouth, and beyond it the floor; beyond the ball nothing.
        HeightCase{0.115, 0.115, 0, 0}, HeightCase{0.2, 0, 0, 0}));

// ---- the slots' marks in the board's geometry ---------------------------------------------

class SlotMarkGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        playOpenBoard(3);
        // Red's slot at the top right, green's in the middle, blue's at the bottom left.
        playState.goalBalls = ballsAt("2,0 1,1 0,2");
    }
};

TEST_F(SlotMarkGeometryTest, EachSlotsPitEndsWithItsLetterOnTheSurface)
{
    for (const bool greys : {false, true}) {
        const BoardGeometry geometry = buildBoardGeometry(playedScene({greys, true}).board);
        int marks = 0;
        for (const BoardQuad& quad : geometry.quads) {
            if (quad.kind != FaceKind::SlotMark)
                continue;
            ++marks;
            // Group 3 + x + y * 3 is the pit of cell (x, y).
            const int cell = quad.group - 3;
            const int x = cell % 3, y = cell / 3;
            const Ball* slot = nullptr;
            for (const Ball& s : playState.goalBalls)
                if (s.x == x && s.y == y)
                    slot = &s;
            ASSERT_NE(slot, nullptr) << "a mark in the pit of " << x << "," << y << ", which is no slot";
            EXPECT_EQ(quad.color, markColor(slotColor(slot->color, greys)));
            const double cx = (x - 1) * 0.25, cy = (1 - y) * 0.25;
            for (const Vec3& v : quad.corners) {
                EXPECT_LT(std::max(std::abs(v.x - cx), std::abs(v.y - cy)), 0.115) << "inside the mouth";
                EXPECT_NEAR(v.z, pitSurface(v.x - cx, v.y - cy) + markLiftInPit, 1e-6);
            }
        }
        std::size_t letters = 0;
        for (const Ball& slot : playState.goalBalls)
            letters += markQuads(slot.color).size();
        EXPECT_EQ(static_cast<std::size_t>(marks), letters) << "one letter in each of the three slots";
    }
}

TEST_F(SlotMarkGeometryTest, WithoutMarksTheGeometryIsTheOneWithoutTheLetters)
{
    const BoardGeometry plain = buildBoardGeometry(playedScene().board);
    for (const BoardQuad& quad : plain.quads)
        EXPECT_NE(quad.kind, FaceKind::SlotMark);
    const BoardGeometry marked = buildBoardGeometry(playedScene({false, true}).board);
    std::vector<BoardQuad> rest;
    for (const BoardQuad& quad : marked.quads)
        if (quad.kind != FaceKind::SlotMark)
            rest.push_back(quad);
    ASSERT_EQ(rest.size(), plain.quads.size());
    EXPECT_EQ(marked.groupCount, plain.groupCount) << "the letters join their pits' groups";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_EQ(rest[i].group, plain.quads[i].group) << i;
        EXPECT_EQ(rest[i].color, plain.quads[i].color) << i;
        EXPECT_EQ(rest[i].corners[0].x, plain.quads[i].corners[0].x) << i;
    }
}

}  // namespace
