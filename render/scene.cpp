#include <GL/gl.h>
#include <GL/glu.h>

#include "core/play_state.h"
#include "platform/scene_context.h"
#include "render/ball_motion.h"
#include "render/board_space.h"
#include "render/lights.h"
#include "render/palette.h"
#include "render/render_state.h"
#include "render/renderer.h"

void drawBall(const Ball& ball)
{
    const BallCentre centre = ballCentre(ball);
    const Rgb color = ballColor(ball.color, blackAndWhite);
    const GLfloat rgb[3] = {color.r, color.g, color.b};
    glColor3fv(rgb);
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    // 30 slices, 20 stacks.
    gluSphere(ballQuadric, ballRadius, 30, 20);
    glPopMatrix();
}

void drawScene()
{
    // Every frame sets all the state it depends on, so nothing left by an earlier frame or by
    // compiling the board list shows.
    const Rgb background = backgroundColor(blackAndWhite);
    glClearColor(background.r, background.g, background.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Vertical field of view in degrees, aspect, near and far plane in board units.
    gluPerspective(50, 1, 0.1, 10);
    glViewport(0, 0, scenePixels, scenePixels);

    // The board's plane 2 units in front of the eye, seen square-on before the view turn.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, 0, -2);
    glRotatef(viewAngle, 1, 0, 0);
    // Inside the view turn, so the board tilts about its own axes.
    const MoveTilt tilt = moveTilt(playState.moveDirection, playState.moveFrame);
    if (tilt.axisX != 0 || tilt.axisY != 0)
        glRotatef(tilt.degrees, tilt.axisX, tilt.axisY, 0);

    glCallList(boardDisplayList);
    // Without a quadric (setupLights not run) there is nothing to draw the balls with.
    if (ballQuadric)
        for (const Ball& ball : playState.liveBalls)
            drawBall(ball);
    glFlush();
}

void renderSceneFrame()
{
    if (!sceneContextReady())
        return;
    SceneBracket bracket;
    drawScene();
    readScenePixels();
}
