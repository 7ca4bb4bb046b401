#pragma once
// The application object: it names the program and its profile, creates the one main frame
// with its game view, sizes it around the 400 x 400 view and shows it. It takes the commands
// that neither the view nor the frame handles: About and Exit.

#include <QApplication>
#include <QString>
#include <future>
#include <string>

#include "app/game_view.h"
#include "platform/command_state.h"

class CMainFrame;

class CGameApp : public QApplication, public CommandTarget {
    Q_OBJECT

public:
    // programName: argv[0], the only word Qt is given, so that no word of the command line is
    // taken as an option of Qt's. commandLine: the positional words of the command line joined
    // by single blanks. gameFile: a game file named on the command line, loaded once the window
    // shows.
    explicit CGameApp(char* programName, std::string commandLine = {}, std::string gameFile = {});

    // Start-up: the frame is created, sized and shown. False when it could not be made; the
    // reason has then been printed on stderr and, where a screen is at hand, shown in a box.
    bool InitInstance();

    // Builds the view as the start-up does, paints one frame with its texts into a PNG file
    // and returns the program's exit code (1, with the reason on standard error, when the file
    // cannot be written); no window is shown. The clock of the picture stands at 00:00:00.
    // scale: the picture a screen of that scale shows, 400 x scale pixels a side
    // (platform/scene_context.h).
    // file: the bytes by which the system names it.
    int writeScreenshot(const std::string& file, double scale = 1);

    void OnAppAbout();
    // Help > How to play: the page on the game, modally.
    void OnHelpHowToPlay();
    // Game > Exit: closes the main window, which ends the program.
    void OnAppExit();

    bool onCommand(int id) override;

private:
    // The frame with its view and scene context, or null after reporting why not.
    CMainFrame* createMainFrame(bool messageBox, const FrontEndMaker& makeFrontEnd, bool mayResume);

    std::string commandLine_;
    std::string gameFile_;
    // The font list being made as the program starts; it ends before the application does.
    std::future<void> fontList_;
};
