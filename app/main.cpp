// tevrin [game line]: play; tevrin --screenshot FILE [game line]: paint the first frame into a
// PNG without a window; --help, --version.
#include <QByteArray>
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv)
{
    const StartOptions options = readCommandLine(argc, argv);
    const bool screenshot = !options.screenshotFile.isEmpty();
    if (screenshot) {
        // Everything is drawn off-screen anyway; the picture needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!graphicalSessionAvailable()) {
        std::fputs("tevrin: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set"
                   " (tevrin --screenshot FILE works without one)\n",
                   stderr);
        return 1;
    }

    CGameApp app(argc, argv, options.gameLine);
    if (screenshot)
        return app.writeScreenshot(options.screenshotFile);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
