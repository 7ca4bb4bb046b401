#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/scene_context.h"
#include "render/ball_motion.h"
#include "render/board_space.h"
#include "render/camera.h"
#include "render/lights.h"
#include "render/marks.h"
#include "render/palette.h"
#include "render/renderer.h"
#include "render/scene.h"

namespace {

// Needs the ball's own modelview: the origin at its centre, in the board's axes after the
// camera, the view turn and the tilt.
void drawBallMark(int ballColorIndex, const Rgb& surface)
{
    // The modelview is a rotation R and a translation t, so the eye (the origin of eye space)
    // lies at -R^T t in the ball's space.
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    const MarkVector toEye{-(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]),
                           -(m[4] * m[12] + m[5] * m[13] + m[6] * m[14]),
                           -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14])};
    const MarkFrame frame = markFrameFacing(toEye);

    const Rgb ink = markColor(surface);
    const GLfloat inkRgb[3] = {ink.r, ink.g, ink.b};
    glColor3fv(inkRgb);
    // The corners lie on a sphere about the centre, so each one's normal is its own direction,
    // and the mark is lit as the ball under it.
    constexpr double radius = ballRadius + markLiftOnBall;
    glBegin(GL_QUADS);
    for (const MarkQuad& piece : markQuads(ballColorIndex))
        for (const MarkCorner& corner : piece.corners) {
            const MarkVector p = markOnBall(frame, corner);
            glNormal3d(p.x / radius, p.y / radius, p.z / radius);
            glVertex3d(p.x, p.y, p.z);
        }
    glEnd();
}

// One ball at its animated place, in its colour for the scene's mode, with its mark facing the
// viewer while the board has marks.
void drawBall(const SceneBall& ball, const Scene& scene)
{
    const BallCentre centre = ballCentre(ball, scene.board.size, scene.move);
    const Rgb color = ballColor(ball.color, scene.board.blackAndWhite);
    const GLfloat rgb[3] = {color.r, color.g, color.b};
    glColor3fv(rgb);
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    if (ballSphereDrawing == BallSphereDrawing::CompiledList)
        glCallList(ballDisplayList);
    else
        gluSphere(ballQuadric, ballRadius, ballSlices, ballStacks);
    if (scene.board.marks)
        drawBallMark(ball.color, color);
    glPopMatrix();
}

}  // namespace

void drawScene(const Scene& scene)
{
    // Compiled outside any glBegin and before the frame's own state is set: compiling only
    // records, so the frame draws as if the list had been compiled long before.
    updateBoardList(scene.board);

    // Every frame sets all the state it depends on, so nothing left by an earlier frame or by
    // compiling the board list shows.
    const Rgb background = backgroundColor(scene.board.blackAndWhite);
    glClearColor(background.r, background.g, background.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, 1, nearPlane, farPlane);
    // The picture's device pixels: the same view at any screen scale, only finer.
    glViewport(0, 0, scene.devicePixels, scene.devicePixels);

    // The board's plane in front of the eye, seen square-on before the view turn.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, 0, -cameraDistance(scene.board.size));
    glRotatef(scene.viewAngle, 1, 0, 0);
    // Inside the view turn, so the board tilts about its own axes.
    const MoveTilt tilt = moveTiltAt(scene.move.direction, movePhase(scene.move));
    if (tilt.axisX != 0 || tilt.axisY != 0)
        glRotatef(tilt.degrees, tilt.axisX, tilt.axisY, 0);

    glCallList(boardDisplayList);
    // Without a quadric (setupLights not run) there is nothing to draw the balls with.
    if (ballQuadric)
        for (const SceneBall& ball : scene.balls)
            drawBall(ball, scene);
    glFlush();
}

void renderSceneFrame(const Scene& scene)
{
    if (!sceneContextReady())
        return;
    SceneBracket bracket;
    drawScene(scene);
    readScenePixels();
}
