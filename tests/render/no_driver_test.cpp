#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#define EGL_NO_X11
#include <EGL/egl.h>

#include "core/levels.h"
#include "platform/scene_context.h"
#include "render/renderer.h"
#include "tests/render/played_scene.h"

namespace {

// Its own program, so that no earlier test has made the context: the vendor list of the EGL
// dispatcher points at nothing, as on a machine without a GL driver.
TEST(NoDriver, NoContextOneLineAndEveryCallHarmless)
{
    ASSERT_EQ(setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/tevrin-no-vendor.json", 1), 0);
    const Outcome made = createSceneContext();
    EXPECT_FALSE(made.ok());
    EXPECT_FALSE(sceneContextReady());
    const std::string& error = made.why();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(createSceneContext().why(), error) << "a second call gives the first result";

    startLevelLayout(levelMasks[0]);
    {
        SceneBracket bracket;
        EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
        readScenePixels();
    }
    renderSceneFrame(playedScene());
    deleteBallQuadric();

    const QImage& picture = sceneDC();
    ASSERT_EQ(picture.size(), QSize(scenePixels, scenePixels));
    for (int y = 0; y < scenePixels; y += 57)
        for (int x = 0; x < scenePixels; x += 57)
            EXPECT_EQ(picture.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

}  // namespace
