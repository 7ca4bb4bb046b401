#include <GL/gl.h>

#include <optional>

#include "render/board_geometry.h"
#include "render/board_space.h"
#include "render/renderer.h"
#include "render/scene.h"

namespace {

void sendColor(const Rgb& color)
{
    const GLfloat rgb[3] = {color.r, color.g, color.b};
    glColor3fv(rgb);
}

// The board that display list boardDisplayList was compiled from. The list is one per context
// and the program makes one context, so one record beside it is enough.
std::optional<SceneBoard> compiledBoard;
long compiles = 0;

void compileBoardList(const SceneBoard& board)
{
    const BoardGeometry geometry = buildBoardGeometry(board);
    glNewList(boardDisplayList, GL_COMPILE);
    int group = -1;
    bool colorSent = false;
    Rgb color;
    for (const BoardQuad& quad : geometry.quads) {
        const bool newColor = !colorSent || !(quad.color == color);
        if (quad.group != group) {
            if (group >= 0)
                glEnd();
            // A colour that opens a block is set before it, as each pit's colour is.
            if (newColor)
                sendColor(quad.color);
            glBegin(GL_QUADS);
        } else if (newColor) {
            sendColor(quad.color);
        }
        group = quad.group;
        color = quad.color;
        colorSent = true;

        glNormal3f(quad.normal.x, quad.normal.y, quad.normal.z);
        for (const Vec3& corner : quad.corners)
            glVertex3f(corner.x, corner.y, corner.z);
    }
    if (group >= 0)
        glEnd();
    glEndList();
}

}  // namespace

bool updateBoardList(const SceneBoard& board)
{
    if (compiledBoard && *compiledBoard == board)
        return false;
    compileBoardList(board);
    compiledBoard = board;
    ++compiles;
    return true;
}

long boardListCompiles() { return compiles; }
