// The window tests run inside the game's own application object, off-screen.
#include <gtest/gtest.h>

#include "app/game_app.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    CGameApp app(argv[0]);
    // Exit closes every window; the next test still needs the application.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
