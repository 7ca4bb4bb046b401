#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/app_names.h"

std::string joinGameLineWords(const QStringList& words) { return words.join(u' ').toStdString(); }

StartOptions readCommandLine(int& argc, char** argv)
{
    // A core application of its own, gone before the GUI starts: the parser's help and version
    // texts need one, and a GUI application would already need a display.
    QCoreApplication core(argc, argv);
    nameApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tilt the maze so that every ball rolls into the slot of its own colour."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Paint the first frame into <file> (PNG) and exit, without a window or display."),
        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(
        QStringLiteral("game"),
        QStringLiteral("One game line to play first, e.g. 3001122221100fbe5 Open field."),
        QStringLiteral("[game line...]"));
    // A game's name may hold a word that looks like an option ("Level -3"); after the first word
    // of the game line every word belongs to it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.process(core);

    StartOptions options;
    options.gameLine = joinGameLineWords(parser.positionalArguments());
    options.screenshotFile = parser.value(screenshot);
    return options;
}

bool graphicalSessionAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}
