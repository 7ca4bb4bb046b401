#include "render/lights.h"

#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/ball_motion.h"
#include "render/board_space.h"
#include "render/renderer.h"

GLUquadric* ballQuadric = nullptr;

BallSphereDrawing ballSphereDrawing = BallSphereDrawing::CompiledList;

PitSlopeNormal computePitSlopeNormal()
{
    const double run = pitSlopeRun;
    const double drop = pitDepth;
    const double length = std::sqrt(run * run + drop * drop);
    return {static_cast<float>(drop / length), static_cast<float>(run / length)};
}

PitSlopeNormal pitSlopeNormal = computePitSlopeNormal();

void setupLights()
{
    pitSlopeNormal = computePitSlopeNormal();

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);

    // The position stays at OpenGL's default (0, 0, 1, 0) in eye space: a directional light
    // from the viewer, so turning or tilting the board never moves the light.
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 0.2f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 0.8f};
    const GLfloat specular[] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glEnable(GL_LIGHT0);

    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    // setupLights runs once per program; a second call must not leak the first tessellator.
    if (!ballQuadric)
        ballQuadric = gluNewQuadric();

    // The sphere is the same for every ball and every frame: compiled once, llvmpipe keeps its
    // vertices in a buffer instead of taking them one call at a time from the tessellator.
    glNewList(ballDisplayList, GL_COMPILE);
    gluSphere(ballQuadric, ballRadius, ballSlices, ballStacks);
    glEndList();
}

void deleteBallQuadric()
{
    if (ballQuadric)
        gluDeleteQuadric(ballQuadric);
    ballQuadric = nullptr;
}
