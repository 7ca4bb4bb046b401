#include "render/board_geometry.h"

#include <cstddef>

#include "render/lights.h"
#include "render/marks.h"

namespace {

constexpr double pitZ = -pitDepth;    // the z of every pit bottom
constexpr double halfStrip = 0.01;    // floor strips are 0.02 wide

constexpr Vec3 up{0, 0, 1};

Vec3 at(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

class GeometryWriter {
public:
    explicit GeometryWriter(BoardGeometry& geometry) : geometry_(geometry) {}

    void beginGroup() { group_ = geometry_.groupCount++; }
    void setColor(Rgb color) { color_ = color; }

    void quad(FaceKind kind, Vec3 normal, Vec3 a, Vec3 b, Vec3 c, Vec3 d)
    {
        geometry_.quads.push_back(BoardQuad{{a, b, c, d}, normal, color_, kind, group_});
    }

    // Counter-clockwise seen from above.
    void flat(FaceKind kind, double x0, double y0, double x1, double y1, double z)
    {
        quad(kind, up, at(x0, y0, z), at(x1, y0, z), at(x1, y1, z), at(x0, y1, z));
    }

    // A face standing from the floor to the wall tops on the floor line from (x0, y0) to (x1, y1),
    // given so that its outside lies to the right of that line: counter-clockwise seen from
    // outside, like the flat faces seen from above.
    void upright(FaceKind kind, Vec3 normal, double x0, double y0, double x1, double y1)
    {
        quad(kind, normal, at(x0, y0, 0), at(x1, y1, 0), at(x1, y1, wallTop), at(x0, y0, wallTop));
    }

private:
    BoardGeometry& geometry_;
    Rgb color_;
    int group_ = 0;
};

// A wall box between floor corners (x0, y0) and (x1, y1).
struct WallBox {
    double x0, y0, x1, y1;
};

std::vector<WallBox> wallBoxes(const Board& board, int n, double h)
{
    auto column = [h](int k) { return cellWidth * k - h; };
    auto row = [h](int k) { return h - cellWidth * k; };
    std::vector<WallBox> walls;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n - 1; ++x)
            if (!(board[static_cast<std::size_t>(x + y * n)] & PassRight))
                walls.push_back({column(x + 1) - halfWall, row(y + 1) - halfWall,
                                 column(x + 1) + halfWall, row(y) + halfWall});
    for (int y = 0; y < n - 1; ++y)
        for (int x = 0; x < n; ++x)
            if (!(board[static_cast<std::size_t>(x + y * n)] & PassDown))
                walls.push_back({column(x) - halfWall, row(y + 1) - halfWall,
                                 column(x + 1) + halfWall, row(y + 1) + halfWall});
    return walls;
}

void frameOutside(GeometryWriter& out, double inner, double outer)
{
    out.beginGroup();
    const double i = inner, o = outer;
    // Bottom, right, top and left band of the ring, each outer edge first.
    out.quad(FaceKind::FrameTop, up, at(-o, -o, wallTop), at(o, -o, wallTop), at(i, -i, wallTop), at(-i, -i, wallTop));
    out.quad(FaceKind::FrameTop, up, at(o, -o, wallTop), at(o, o, wallTop), at(i, i, wallTop), at(i, -i, wallTop));
    out.quad(FaceKind::FrameTop, up, at(o, o, wallTop), at(-o, o, wallTop), at(-i, i, wallTop), at(i, i, wallTop));
    out.quad(FaceKind::FrameTop, up, at(-o, o, wallTop), at(-o, -o, wallTop), at(-i, -i, wallTop), at(-i, i, wallTop));
    out.upright(FaceKind::FrameOuterSide, {0, -1, 0}, -o, -o, o, -o);
    out.upright(FaceKind::FrameOuterSide, {1, 0, 0}, o, -o, o, o);
    out.upright(FaceKind::FrameOuterSide, {0, 1, 0}, o, o, -o, o);
    out.upright(FaceKind::FrameOuterSide, {-1, 0, 0}, -o, o, -o, -o);
}

void interiorWalls(GeometryWriter& out, const std::vector<WallBox>& walls)
{
    out.beginGroup();
    for (const WallBox& w : walls)
        out.flat(FaceKind::WallTop, w.x0, w.y0, w.x1, w.y1, wallTop);
    for (const WallBox& w : walls) {
        out.upright(FaceKind::WallSide, {-1, 0, 0}, w.x0, w.y1, w.x0, w.y0);
        out.upright(FaceKind::WallSide, {0, -1, 0}, w.x0, w.y0, w.x1, w.y0);
        out.upright(FaceKind::WallSide, {1, 0, 0}, w.x1, w.y0, w.x1, w.y1);
        out.upright(FaceKind::WallSide, {0, 1, 0}, w.x1, w.y1, w.x0, w.y1);
    }
}

void frameInsideAndFloor(GeometryWriter& out, int n, double h, double inner, bool greys)
{
    out.beginGroup();
    const double i = inner;
    // Seen from the field, so the outside of each face is toward the middle.
    out.upright(FaceKind::FrameInnerSide, {-1, 0, 0}, i, i, i, -i);
    out.upright(FaceKind::FrameInnerSide, {1, 0, 0}, -i, -i, -i, i);
    out.upright(FaceKind::FrameInnerSide, {0, 1, 0}, i, -i, -i, -i);
    out.upright(FaceKind::FrameInnerSide, {0, -1, 0}, -i, i, i, i);

    out.setColor(floorColor(greys));
    for (int k = 1; k < n; ++k) {
        const double line = h - cellWidth * k;
        out.flat(FaceKind::FloorStrip, line - halfStrip, -i, line + halfStrip, i, 0);
        out.flat(FaceKind::FloorStrip, -i, line - halfStrip, i, line + halfStrip, 0);
    }
}

void pit(GeometryWriter& out, const SceneBoard& board, int x, int y, double h)
{
    out.beginGroup();
    const bool greys = board.blackAndWhite;
    Rgb color = floorColor(greys);
    int slotOfColor = -1;
    for (const SceneBall& slot : board.goalBalls)
        if (slot.x == x && slot.y == y) {
            color = slotColor(slot.color, greys);
            slotOfColor = slot.color;
        }
    out.setColor(color);

    const double a = cellWidth * x - h + halfWall;
    const double b = cellWidth * (x + 1) - h - halfWall;
    const double t = h - cellWidth * y - halfWall;
    const double u = h - cellWidth * (y + 1) + halfWall;
    const double r = pitSlopeRun;
    const float p = pitSlopeNormal.horizontal;
    const float q = pitSlopeNormal.vertical;
    out.quad(FaceKind::PitSlope, {p, 0, q}, at(a, t, 0), at(a, u, 0), at(a + r, u + r, pitZ), at(a + r, t - r, pitZ));
    out.quad(FaceKind::PitSlope, {0, p, q}, at(a, u, 0), at(b, u, 0), at(b - r, u + r, pitZ), at(a + r, u + r, pitZ));
    out.quad(FaceKind::PitSlope, {-p, 0, q}, at(b - r, u + r, pitZ), at(b, u, 0), at(b, t, 0), at(b - r, t - r, pitZ));
    out.quad(FaceKind::PitSlope, {0, -p, q}, at(b, t, 0), at(a, t, 0), at(a + r, t - r, pitZ), at(b - r, t - r, pitZ));
    // The whole mouth at the bottom's depth; only its middle shows through the slopes.
    out.flat(FaceKind::PitBottom, a, u, b, t, pitZ);

    if (slotOfColor < 0 || !board.marks)
        return;
    // Laid on the bottom and the slopes a little above them; the pit's surface bends only
    // upward, so a piece whose corners clear it clears it everywhere between.
    const double cx = (a + b) / 2, cy = (u + t) / 2;
    out.setColor(markColor(color));
    for (const MarkQuad& piece : markQuads(slotOfColor)) {
        std::array<Vec3, 4> v;
        for (std::size_t i = 0; i < 4; ++i) {
            const MarkCorner& c = piece.corners[i];
            v[i] = at(cx + c.x, cy + c.y, pitSurface(c.x, c.y) + markLiftInPit);
        }
        out.quad(FaceKind::SlotMark, up, v[0], v[1], v[2], v[3]);
    }
}

}  // namespace

double fieldHalf(int boardSize) { return boardSize * cellWidth * 0.5; }

BoardGeometry buildBoardGeometry(const SceneBoard& board)
{
    BoardGeometry geometry;
    const int n = board.size;
    // No board yet (or one that does not match its size): nothing to draw, nothing to read.
    if (n <= 0 || board.cells.size() < static_cast<std::size_t>(n) * static_cast<std::size_t>(n))
        return geometry;
    const bool greys = board.blackAndWhite;
    const double h = fieldHalf(n);
    const double inner = h - halfWall;
    const double outer = h + frameWidth;

    GeometryWriter out(geometry);
    out.setColor(frameColor(greys));
    frameOutside(out, inner, outer);
    interiorWalls(out, wallBoxes(board.cells, n, h));
    frameInsideAndFloor(out, n, h, inner, greys);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            pit(out, board, x, y, h);
    return geometry;
}
