#pragma once
// The board being played as plain data, before it is compiled into the board's display list
// (boardDisplayList): every face a quadrilateral with its normal and colour, in the order the
// list draws them, in board space (render/board_space.h).

#include <array>
#include <vector>

#include "render/board_space.h"
#include "render/palette.h"
#include "render/scene.h"

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

enum class FaceKind {
    FrameTop,        // the raised ring around the field
    FrameOuterSide,  // outside of the ring, down to the floor plane
    WallTop,
    WallSide,
    FrameInnerSide,  // inside of the ring, facing the field
    FloorStrip,      // the flat floor along the cell boundaries
    PitSlope,
    PitBottom,
    SlotMark,  // the letter of a slot's ball colour, laid on its pit (render/marks.h)
};

struct BoardQuad {
    std::array<Vec3, 4> corners;
    Vec3 normal;
    Rgb color;
    FaceKind kind;
    // Which glBegin(GL_QUADS) ... glEnd() block the face belongs to: 0 frame outside, 1 walls,
    // 2 frame inside and floor, 3 + x + y * N the pit of cell (x, y).
    int group;
};

struct BoardGeometry {
    std::vector<BoardQuad> quads;  // grouped: the faces of one block stand together
    int groupCount = 0;
};

// The faces of the board in its colour mode; makes no GL call. With marks each slot's pit ends
// with its mark, in the pit's group. Only the PassRight bits of the first N - 1 columns and the
// PassDown bits of the first N - 1 rows decide the walls: the frame closes the field whatever the
// outer cells say. No faces when the board has no size or fewer cells than it says.
BoardGeometry buildBoardGeometry(const SceneBoard& board);

// Half the side of the field: 0.375, 0.625, 0.875 for N = 3, 5, 7.
double fieldHalf(int boardSize);
