// tevrin [game line | game file]: play; tevrin --screenshot FILE [game line]: paint the first frame into a
// PNG without a window; --help, --version; --check, --solve, --generate: the tools for level
// authors, on the terminal.
#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdio>

#include <iostream>
#include <optional>
#include <variant>

#include "app/author_tools.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/terminal_text.h"
#include "library/game_line.h"
#include "platform/display_check.h"
#include "platform/plain_words.h"
#include "platform/scene_context.h"
#include "platform/translations.h"

int main(int argc, char** argv)
{
    // Qt translates only through an application object, and the window's cannot be made before
    // the command line says whether there will be a window. A plain one, given the program's
    // name alone, speaks for the command line and the tools; the window's takes the same
    // translations after it.
    int wordsArgumentCount = 1;
    char* wordsArguments[] = {argv[0], nullptr};
    std::optional<QCoreApplication> words(std::in_place, wordsArgumentCount, wordsArguments);
    GameTranslators translators;
    for (const std::string& line : translators.load(QLocale::system(), installedTranslationsFolder(),
                                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        std::fprintf(stderr, "%s\n", terminalText(line).c_str());
    translators.install();

    const CommandLineReading reading = readCommandLine(argc, argv);
    if (const auto* end = std::get_if<CommandLineExit>(&reading)) {
        std::fputs(end->text.c_str(), end->stream == CommandLineExit::Stream::Output ? stdout : stderr);
        return end->code;
    }
    const StartOptions& options = std::get<StartOptions>(reading);
    // The tools run before any GUI or GL exists: they need neither a display nor a driver.
    switch (options.tool) {
    case AuthorTool::None: break;
    case AuthorTool::Check:
        return runCheck(options.toolWords, options.jobs ? options.jobs : defaultJobs(), std::cout, std::cerr);
    case AuthorTool::Solve: return runSolve(options.toolWords.at(0), std::cout, std::cerr);
    case AuthorTool::Generate:
        // Its -j changes nothing: the lines of a seed come one after another (command_line.cpp).
        return runGenerate({options.toolWords[0], options.toolWords[1], options.minMoves, options.seed}, std::cout,
                           std::cerr);
    }
    const bool screenshot = options.screenshotRequested;
    if (screenshot) {
        // Everything is drawn off-screen anyway; the picture needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!graphicalSessionAvailable()) {
        std::fprintf(stderr, "tevrin: %s\n",
                     QCoreApplication::translate("CommandLine",
                                                 "needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY "
                                                 "is set (tevrin --screenshot FILE works without one)")
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    // Qt would abort with advice about reinstalling; the player needs to know which display
    // did not answer. The check holds the X connection that answered until Qt has its own.
    DisplayCheck display = screenshot ? DisplayCheck() : checkDisplays(processDisplayEnvironment());
    if (!display.reachable()) {
        std::fprintf(stderr, "%s\n", terminalText(display.line()).c_str());
        return 1;
    }
    // The GL driver loads on a thread of its own while Qt starts and the window is built: the
    // slowest steps of the start-up side by side. The view waits for it when it is created.
    // The display is asked first: the question is short, but loading libraries is one at a time
    // in a process, so asked beside the driver's loading it would wait for all of it.
    // From here on nothing changes the environment.
    startSceneContext();
    if (!options.gameLine.empty() && !parseGameLine(options.gameLine))
        std::fprintf(stderr, "tevrin: %s\n",
                     terminalText(withParts(QCoreApplication::translate(
                                                  "CommandLine", "'%1' is neither a game file nor a game line; starting as usual")
                                                  .toStdString(),
                                              {options.gameLine}))
                         .c_str());

    display.awaitQtConnection();
    words.reset();
    CGameApp app(argv[0], options.gameLine, options.gameFile);
    translators.install();
    display.qtConnected();
    if (screenshot)
        return app.writeScreenshot(options.screenshotFile, options.screenshotScale);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
