/*
 * Checks the faces that buildBoardGeometry makes for a board: how many there are, where they lie,
 * which way they face, their order and their colours. A test first lays a board into the shared
 * playState, then calls boardGeometry(), which turns that state and the fixture's look into quads,
 * so the board and the look must be set before the call. Small helpers then reduce the quads to
 * kinds, flat boxes or runs that can be compared with worked numbers. On a 3 x 3 board cells are
 * 0.25 apart, x grows to the right and y up the board, with the origin in the middle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/levels.h"
#include "core/play_state.h"
#include "render/board_geometry.h"
#include "tests/render/played_scene.h"
#include "tests/support/boards.h"

namespace {

// Allowance for float rounding in board units. It is far below the smallest lengths told apart
// here, such as the 0.02 thickness of a wall.
constexpr float eps = 1e-5f;

// Every cell closed on every side.
void playClosedBoard(int n)
{
    // Size and cells must change together, because a board with fewer than n * n cells gives no
    // faces at all. A zero cell has no passage bits, so its walls stand.
    playState.boardSize = n;
    playState.board.assign(static_cast<std::size_t>(n * n), 0);
}

// Returns copies in their original order, so the result may outlive the geometry it came from.
// Callers pass a temporary straight in.
std::vector<BoardQuad> facesOf(const BoardGeometry& geometry, FaceKind kind)
{
    std::vector<BoardQuad> faces;
    for (const BoardQuad& quad : geometry.quads)
        if (quad.kind == kind)
            faces.push_back(quad);
    return faces;
}

// The outline of a face seen from above. Height is dropped, so two faces at different heights can
// have the same box.
struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const BoardQuad& quad)
{
    // Starting from the first corner rather than from zero keeps the origin out of boxes that
    // don't contain it.
    Box box{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
    for (const Vec3& v : quad.corners) {
        box.x0 = std::min(box.x0, v.x);
        box.y0 = std::min(box.y0, v.y);
        box.x1 = std::max(box.x1, v.x);
        box.y1 = std::max(box.y1, v.y);
    }
    return box;
}

bool sameBox(const Box& a, const Box& b)
{
    return std::abs(a.x0 - b.x0) < eps && std::abs(a.y0 - b.y0) < eps && std::abs(a.x1 - b.x1) < eps
        && std::abs(a.y1 - b.y1) < eps;
}

std::string kindName(FaceKind kind)
{
    switch (kind) {
    case FaceKind::FrameTop: return "frame top";
    case FaceKind::FrameOuterSide: return "frame outer side";
    case FaceKind::WallTop: return "wall top";
    case FaceKind::WallSide: return "wall side";
    case FaceKind::FrameInnerSide: return "frame inner side";
    case FaceKind::FloorStrip: return "floor strip";
    case FaceKind::PitSlope: return "pit slope";
    case FaceKind::PitBottom: return "pit bottom";
    case FaceKind::SlotMark: return "slot mark";
    }
    return "?";
}

// The faces as runs "group:kind x count", so one comparison shows the whole order.
std::vector<std::string> runsOf(const BoardGeometry& geometry)
{
    std::vector<std::string> runs;
    int group = -1, count = 0;
    FaceKind kind{};
    // Closes the run gathered so far. While count is 0 there is no run yet, so the starting values
    // of group and kind never reach the list.
    auto flush = [&] {
        if (count)
            runs.push_back(std::to_string(group) + ":" + kindName(kind) + " x" + std::to_string(count));
    };
    for (const BoardQuad& quad : geometry.quads) {
        if (count && quad.group == group && quad.kind == kind) {
            ++count;
            continue;
        }
        flush();
        group = quad.group;
        kind = quad.kind;
        count = 1;
    }
    // The loop flushes only when a new run begins, so the last run needs this call.
    flush();
    return runs;
}

class BoardGeometryTest : public ::testing::Test {
protected:
    // playState outlives a fixture, so the slots are set again before each test. These three lie
    // on the diagonal of a 3 x 3 board, in cells 8, 4 and 0, and so also fit the larger boards.
    void SetUp() override { playState.goalBalls = ballsAt("2,2 1,1 0,0"); }

    // The geometry of the board being played, in the test's look.
    BoardGeometry boardGeometry() const { return buildBoardGeometry(playedScene(look).board); }

    SceneLook look;
};

// ---- walls -------------------------------------------------------------------------------

struct WallCountCase {
    const char* what;
    int n;
    bool open;
    // A closed board has n - 1 inner boundaries in each of n rows and as many in its columns, 2 *
    // n * (n - 1) walls: 12 for 3, 40 for 5 and 84 for 7. The frame's own edges are not counted.
    int walls;
};

const WallCountCase wallCountCases[] = {
    {"closed 3 x 3", 3, false, 12},
    {"open 3 x 3", 3, true, 0},
    {"closed 5 x 5", 5, false, 40},
    {"open 5 x 5", 5, true, 0},
    {"closed 7 x 7", 7, false, 84},
    {"open 7 x 7", 7, true, 0},
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class WallCountTest : public BoardGeometryTest, public ::testing::WithParamInterface<WallCountCase> {};

TEST_P(WallCountTest, OneTopAndFourSidesPerClosedInnerBoundary)
{
    const WallCountCase& c = GetParam();
    if (c.open)
        playOpenBoard(c.n);
    else
        playClosedBoard(c.n);
    const BoardGeometry geometry = boardGeometry();
    EXPECT_EQ(facesOf(geometry, FaceKind::WallTop).size(), static_cast<std::size_t>(c.walls)) << c.what;
    EXPECT_EQ(facesOf(geometry, FaceKind::WallSide).size(), static_cast<std::size_t>(4 * c.walls)) << c.what;
    // An upper bound for the largest board as well: closed 7 x 7 has 84 * 5 = 420 wall faces and
    // 49 * 5 = 245 pit faces, with a few more for the frame and the strips.
    EXPECT_LT(geometry.quads.size(), 1000u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Boards, WallCountTest, ::testing::ValuesIn(wallCountCases));

TEST_F(BoardGeometryTest, OnePassageRightOfCellZeroRemovesExactlyThatWall)
{
    playClosedBoard(3);
    const std::vector<BoardQuad> closed = facesOf(boardGeometry(), FaceKind::WallTop);
    // Only cell 0 gets its bit, and cell 1 has no PassLeft in return. The right bit alone must
    // open the wall.
    playBoard({PassRight, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<BoardQuad> opened = facesOf(boardGeometry(), FaceKind::WallTop);

    // The count alone would not notice a wall that moved, so the loop below also looks up each
    // closed wall by its box among those that remain.
    ASSERT_EQ(opened.size(), closed.size() - 1);
    std::vector<Box> missing;
    for (const BoardQuad& wall : closed) {
        const bool kept = std::any_of(opened.begin(), opened.end(),
                                      [&](const BoardQuad& w) { return sameBox(boxOf(w), boxOf(wall)); });
        if (!kept)
            missing.push_back(boxOf(wall));
    }
    ASSERT_EQ(missing.size(), 1u);
    // The boundary between columns 0 and 1 is at x = -0.125. Along y the wall covers the top row,
    // 0.125 to 0.375, and runs on by half its thickness, 0.01, at both ends.
    EXPECT_NEAR((missing[0].x0 + missing[0].x1) / 2, -0.125f, eps);
    EXPECT_NEAR(missing[0].x1 - missing[0].x0, 0.02f, eps);
    EXPECT_NEAR(missing[0].y0, 0.115f, eps);
    EXPECT_NEAR(missing[0].y1, 0.385f, eps);
}

TEST_F(BoardGeometryTest, PassagesOutOfTheLastColumnAndRowDrawLikeTheFrame)
{
    playClosedBoard(3);
    const BoardGeometry plain = boardGeometry();
    // As a game file may give it: passages off the board on the right and at the bottom.
    playBoard({0, 0, PassRight, 0, 0, PassRight, PassDown, PassDown, PassRight | PassDown});
    const BoardGeometry leaky = boardGeometry();

    // Must stop the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(leaky.quads.size(), plain.quads.size());
    for (std::size_t i = 0; i < plain.quads.size(); ++i) {
        EXPECT_EQ(leaky.quads[i].kind, plain.quads[i].kind) << "face " << i;
        for (int k = 0; k < 4; ++k) {
            // Compared exactly, without eps: bits that lead off the board must not change the
            // result at all.
            EXPECT_EQ(leaky.quads[i].corners[k].x, plain.quads[i].corners[k].x) << "face " << i;
            EXPECT_EQ(leaky.quads[i].corners[k].y, plain.quads[i].corners[k].y) << "face " << i;
            EXPECT_EQ(leaky.quads[i].corners[k].z, plain.quads[i].corners[k].z) << "face " << i;
        }
    }
}

TEST_F(BoardGeometryTest, LeftAndUpBitsDecideNoWall)
{
    playClosedBoard(3);
    const std::size_t closedWalls = facesOf(boardGeometry(), FaceKind::WallTop).size();
    playBoard({PassLeft | PassUp, PassLeft | PassUp, PassLeft | PassUp, PassLeft | PassUp, PassLeft | PassUp,
               PassLeft | PassUp, PassLeft | PassUp, PassLeft | PassUp, PassLeft | PassUp});
    // A wall belongs to the cell on its left or above it, so only the right and down bits count.
    // Even with both other bits set in all nine cells, the 12 walls remain.
    EXPECT_EQ(facesOf(boardGeometry(), FaceKind::WallTop).size(), closedWalls);
}

// ---- frame and pits ----------------------------------------------------------------------

TEST_F(BoardGeometryTest, FrameTopIsARingBetweenInnerAndOuterEdgeAtTopHeight)
{
    playOpenBoard(3);
    const std::vector<BoardQuad> bands = facesOf(boardGeometry(), FaceKind::FrameTop);
    ASSERT_EQ(bands.size(), 4u);
    for (const BoardQuad& band : bands) {
        int onOuter = 0, onInner = 0;
        for (const Vec3& v : band.corners) {
            EXPECT_NEAR(v.z, 0.15f, eps);
            // The larger of |x| and |y| is the same all along a square around the origin, so it
            // tells which edge a corner is on: 0.425 for the outer one, 0.365 for the inner.
            const float ring = std::max(std::abs(v.x), std::abs(v.y));
            onOuter += std::abs(ring - 0.425f) < eps;
            onInner += std::abs(ring - 0.365f) < eps;
            // Every corner sits on a corner of its square.
            EXPECT_NEAR(std::abs(v.x), std::abs(v.y), eps);
        }
        EXPECT_EQ(onOuter, 2);
        EXPECT_EQ(onInner, 2);
    }
    // The four bands lie along the four different edges.
    std::vector<std::pair<int, int>> sides;
    for (const BoardQuad& band : bands) {
        const Box b = boxOf(band);
        // The middle of a band is 0.395 from the origin, halfway between 0.365 and 0.425. Dividing
        // by that gives -1, 0 or 1 on each axis; the bottom band, centred at (0, -0.395), becomes
        // {0, -1}.
        sides.emplace_back(std::lround((b.x0 + b.x1) / 2 / 0.395f), std::lround((b.y0 + b.y1) / 2 / 0.395f));
    }
    const std::vector<std::pair<int, int>> expected = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_EQ(sides, expected) << "bottom, right, top, left";
}

TEST_F(BoardGeometryTest, WallTopsAtTopHeightSidesFromFloorToTop)
{
    playClosedBoard(3);
    const BoardGeometry geometry = boardGeometry();
    for (const BoardQuad& top : facesOf(geometry, FaceKind::WallTop))
        for (const Vec3& v : top.corners)
            EXPECT_NEAR(v.z, 0.15f, eps);
    for (FaceKind kind : {FaceKind::WallSide, FaceKind::FrameOuterSide, FaceKind::FrameInnerSide})
        for (const BoardQuad& side : facesOf(geometry, kind)) {
            // Both start outside the expected 0 to 0.15 on the wrong side, so the first corner
            // replaces them.
            float low = 1, high = -1;
            for (const Vec3& v : side.corners) {
                low = std::min(low, v.z);
                high = std::max(high, v.z);
            }
            EXPECT_NEAR(low, 0.0f, eps) << kindName(kind);
            EXPECT_NEAR(high, 0.15f, eps) << kindName(kind);
        }
}

TEST_F(BoardGeometryTest, PitOfTheTopLeftCellHasItsMouthAndFloor)
{
    playOpenBoard(3);
    const BoardGeometry geometry = boardGeometry();
    std::vector<BoardQuad> pit;
    for (const BoardQuad& quad : geometry.quads)
        if (quad.group == 3)
            pit.push_back(quad);
    // Group 3 belongs to cell 0, at the top left: four slopes and one bottom.
    ASSERT_EQ(pit.size(), 5u);

    // The slopes' corners at the floor plane make the mouth, the sunken ones the pit's floor.
    Box mouth{1, 1, -1, -1}, floor{1, 1, -1, -1};
    // The boxes start inside out, with low edges at 1 and high edges at -1, so the first corner
    // sets all four edges.
    auto extend = [](Box& box, const Vec3& v) {
        box = {std::min(box.x0, v.x), std::min(box.y0, v.y), std::max(box.x1, v.x), std::max(box.y1, v.y)};
    };
    for (const BoardQuad& face : pit) {
        if (face.kind != FaceKind::PitSlope)
            continue;
        for (const Vec3& v : face.corners) {
            if (std::abs(v.z) < eps) {
                extend(mouth, v);
            } else {
                EXPECT_NEAR(v.z, -0.025f, eps);
                extend(floor, v);
            }
        }
    }
    EXPECT_TRUE(sameBox(mouth, {-0.365f, 0.135f, -0.135f, 0.365f}))
        << mouth.x0 << " " << mouth.y0 << " " << mouth.x1 << " " << mouth.y1;
    EXPECT_TRUE(sameBox(floor, {-0.2825f, 0.2175f, -0.2175f, 0.2825f}))
        << floor.x0 << " " << floor.y0 << " " << floor.x1 << " " << floor.y1;

    // The bottom is the last face of its group. It is as wide as the mouth, not as the sunken
    // floor, so it reaches under the slopes.
    const BoardQuad& bottom = pit.back();
    ASSERT_EQ(bottom.kind, FaceKind::PitBottom);
    EXPECT_TRUE(sameBox(boxOf(bottom), mouth));
    for (const Vec3& v : bottom.corners)
        EXPECT_NEAR(v.z, -0.025f, eps);
}

TEST_F(BoardGeometryTest, PitsAndStripsTileTheFieldInsideTheFrame)
{
    // Strips 0.02 wide on the boundaries and mouths 0.23 wide between them leave no gap: the
    // floor-level area adds up to the field inside the frame, once the strips' crossings are
    // counted once.
    for (int n : {3, 5, 7}) {
        playOpenBoard(n);
        const BoardGeometry geometry = boardGeometry();
        double area = 0;
        for (const BoardQuad& quad : geometry.quads)
            if (quad.kind == FaceKind::FloorStrip || quad.kind == FaceKind::PitBottom) {
                // The bottom's box stands for the mouth, since the two have the same outline.
                const Box b = boxOf(quad);
                area += double(b.x1 - b.x0) * double(b.y1 - b.y0);
            }
        const double inner = n * 0.125 - 0.01;
        // The n - 1 strips each way cross in (n - 1) * (n - 1) squares of 0.02 x 0.02, and the sum
        // has each of them twice. For n = 3 that is 4 * 0.0004 = 0.0016 to take off.
        const double crossings = double(n - 1) * (n - 1) * 0.02 * 0.02;
        EXPECT_NEAR(area - crossings, 4 * inner * inner, 1e-4) << "N = " << n;
    }
}

// ---- normals, order, colours -------------------------------------------------------------

Vec3 minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST_F(BoardGeometryTest, NormalsAreUnitAndFaceTheWayTheCornersTurn)
{
    for (int n : {3, 7}) {
        playClosedBoard(n);
        // The loop's range is a member of the returned temporary, which keeps the whole geometry
        // alive until the loop ends.
        for (const BoardQuad& quad : boardGeometry().quads) {
            EXPECT_NEAR(dot(quad.normal, quad.normal), 1.0f, 1e-6f) << kindName(quad.kind);
            // Both triangles of the quad: flat, and counter-clockwise seen from the normal's side.
            for (int k : {1, 2}) {
                // k = 1 takes corners 0, 1, 2 and k = 2 takes 0, 2, 3, the two triangles of the
                // quad.
                Vec3 c = cross(minus(quad.corners[k], quad.corners[0]), minus(quad.corners[k + 1], quad.corners[0]));
                const float length = std::sqrt(dot(c, c));
                // A triangle without area has no direction, and the next line divides by this
                // length.
                ASSERT_GT(length, 0.0f) << kindName(quad.kind);
                // The cosine between the turn of the corners and the normal: 1 when they agree, -1
                // when the corners run clockwise.
                EXPECT_NEAR(dot(c, quad.normal) / length, 1.0f, 1e-5f) << kindName(quad.kind) << ", group " << quad.group;
            }
        }
    }
}

TEST_F(BoardGeometryTest, FacesComeInTheListsOrder)
{
    // Both cells name the same opening, so just one of the 12 walls goes.
    playBoard({PassRight, PassLeft, 0, 0, 0, 0, 0, 0, 0});  // 11 walls
    const BoardGeometry geometry = boardGeometry();
    std::vector<std::string> expected = {
        "0:frame top x4", "0:frame outer side x4",
        "1:wall top x11", "1:wall side x44",
        "2:frame inner side x4", "2:floor strip x4",
    };
    for (int cell = 0; cell < 9; ++cell) {
        expected.push_back(std::to_string(3 + cell) + ":pit slope x4");
        expected.push_back(std::to_string(3 + cell) + ":pit bottom x1");
    }
    EXPECT_EQ(runsOf(geometry), expected);
    // Groups 0 to 2 are shared by the whole board and the nine cells take 3 to 11.
    EXPECT_EQ(geometry.groupCount, 12);
}

TEST_F(BoardGeometryTest, NoBoardNoFaces)
{
    playState.boardSize = 0;
    playState.board.clear();
    EXPECT_TRUE(boardGeometry().quads.empty());
    // Built by hand, without playState, to give a size of 3 with 8 cells instead of 9.
    SceneBoard shortOfCells;
    shortOfCells.size = 3;
    shortOfCells.cells.assign(8, 0);
    EXPECT_TRUE(buildBoardGeometry(shortOfCells).quads.empty()) << "fewer cells than its size says";
}

struct ModeColors {
    const char* what;
    bool greys;
    // The slots are indexed by ball colour, 0 to 2.
    Rgb frame, floor, slots[3];
};

const ModeColors modeColors[] = {
    {"colour", false, {0.45f, 0.45f, 0.40f}, {0.30f, 0.30f, 0.20f},
     {{0.4f, 0.0f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 0.4f}}},
    {"greys", true, {0.45f, 0.45f, 0.45f}, {0.30f, 0.30f, 0.30f},
     {{0.7f, 0.7f, 0.7f}, {0.45f, 0.45f, 0.45f}, {0.1f, 0.1f, 0.1f}}},
};

class BoardColorTest : public BoardGeometryTest, public ::testing::WithParamInterface<ModeColors> {};

bool near(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

TEST_P(BoardColorTest, SlotsInTheirColoursEverythingElseFrameOrFloor)
{
    const ModeColors& c = GetParam();
    look.blackAndWhite = c.greys;
    playOpenBoard(3);
    // Slots off the diagonal, and not in colour order, so that a slot coloured by its place in
    // the set or by the cell's number shows.
    playState.goalBalls = ballsAt("1,0 2,1 0,2");
    // Changes the order in the set but not the places: the slots stay in cells 1, 5 and 6. The
    // expected colour is therefore looked up with ballOfColor, not by index.
    std::swap(playState.goalBalls[0], playState.goalBalls[2]);
    const BoardGeometry geometry = boardGeometry();
    for (const BoardQuad& quad : geometry.quads) {
        // Frame and wall faces keep this colour; floor strips and pits replace it below.
        Rgb expected = c.frame;
        if (quad.kind == FaceKind::FloorStrip)
            expected = c.floor;
        if (quad.kind == FaceKind::PitSlope || quad.kind == FaceKind::PitBottom) {
            const int cell = quad.group - 3;
            expected = c.floor;
            for (int color = 0; color < 3; ++color) {
                const Ball& slot = ballOfColor(playState.goalBalls, color);
                // Cells are numbered row by row from the top left, so the slot at 2,1 is cell 2 +
                // 3 * 1 = 5 and colours the faces of group 8.
                if (slot.x + 3 * slot.y == cell)
                    expected = c.slots[color];
            }
        }
        EXPECT_TRUE(near(quad.color, expected))
            << c.what << ": " << kindName(quad.kind) << " of group " << quad.group << " is " << quad.color.r << ","
            << quad.color.g << "," << quad.color.b;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardColorTest, ::testing::ValuesIn(modeColors));

}  // namespace
