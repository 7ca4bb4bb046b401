#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "app/app_names.h"
#include "app/author_tools.h"
#include "core/generator.h"
#include "platform/scene_context.h"

namespace {

// The figures that --help states come from the code that applies them.
QString toolsDescription()
{
    auto perSize = [](int (*figure)(int)) {
        return QStringLiteral("%1 (3 x 3), %2 (5 x 5), %3 (7 x 7)").arg(figure(3)).arg(figure(5)).arg(figure(7));
    };
    return QStringLiteral(
               "Tilt the maze so that every ball rolls into the slot of its own colour.\n"
               "\n"
               "Tools for level authors, run without a display:\n"
               "  tevrin --check FILE...    check every line of game files as Load reads them\n"
               "  tevrin --solve LINE       a shortest solution: U D L R, up being row - 1\n"
               "  tevrin --generate SIZE COUNT [--min-moves M] [--seed S]\n"
               "                            COUNT new solvable game lines of size 3, 5 or 7\n"
               "--generate: COUNT from 1 to %1; --min-moves by default\n"
               "%2, at most the longest known:\n"
               "%3; it gives up after %4 seconds\n"
               "without a new line.\n"
               "Exit codes: --check 0 when every line is a solvable game with a key of its own,\n"
               "1 otherwise, 2 when a file cannot be read; --solve 0 solved, 1 no solution,\n"
               "2 not a game; --generate 0 done, 2 refused or given up; 2 for a wrong use.")
        .arg(generateCountLimit)
        .arg(perSize(defaultMinimumMoves), perSize(longestShortestSolution))
        .arg(generateStallTime.count());
}

CommandLineExit errorExit(int code, const QString& text)
{
    return {code, text.toLocal8Bit().toStdString(), CommandLineExit::Stream::Error};
}

CommandLineExit outputExit(const QString& text)
{
    return {0, text.toLocal8Bit().toStdString(), CommandLineExit::Stream::Output};
}

CommandLineExit refuseToolUse(const QString& why) { return errorExit(toolRefused, "tevrin: " + why + u'\n'); }

// The options of the command line, in the order --help lists them.
struct CommandLineOptions {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QStringLiteral("Paint the first frame into <file> (PNG) and exit, without a window or display."),
        QStringLiteral("file")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QStringLiteral("With --screenshot: the picture a screen of scale <F> shows, 400 x F pixels a side; F from 1 to 4."),
        QStringLiteral("F")};
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Check the game files named after it, line by line.")};
    QCommandLineOption solve{QStringLiteral("solve"),
                             QStringLiteral("Print a shortest solution of the game line after it.")};
    QCommandLineOption generate{QStringLiteral("generate"),
                                QStringLiteral("Write COUNT new game lines of size SIZE (3, 5 or 7).")};
    QCommandLineOption minMoves{QStringLiteral("min-moves"),
                                QStringLiteral("With --generate: the least shortest solution, in moves."),
                                QStringLiteral("M")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("With --generate: the seed; the same seed, the same lines."),
                            QStringLiteral("S")};
};

CommandLineOptions describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(toolsDescription());
    // Aggregate initialisation runs in order: help, then version, as --help lists them.
    CommandLineOptions options{parser.addHelpOption(), parser.addVersionOption()};
    parser.addOptions({options.screenshot, options.scale, options.check, options.solve, options.generate,
                       options.minMoves, options.seed});
    parser.addPositionalArgument(
        QStringLiteral("game"),
        QStringLiteral("One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, "
                       "whose games become the list (as Game > Load makes it) and whose first game that "
                       "can be won is played. Anything else is said on standard error and the game "
                       "starts as usual."),
        QStringLiteral("[game line... | game file]"));
    return options;
}

// --help-all: the help with the option that Qt's core application takes as well, listed after
// the program's own. Qt prints this text only from a parser that ends the program itself.
QString helpTextWithQtOptions()
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.addOption(QCommandLineOption(
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("Activates the QML/JS debugger with a specified port. The value must be of format "
                       "port:1234[,block]. \"block\" makes the application wait for a connection."),
        QStringLiteral("value")));
    return parser.helpText();
}

std::vector<std::string> toStdStrings(const QStringList& words)
{
    std::vector<std::string> strings;
    for (const QString& word : words)
        strings.push_back(word.toStdString());
    return strings;
}

}  // namespace

std::optional<double> readScreenshotScale(const QString& text)
{
    bool number = false;
    const double scale = text.toDouble(&number);
    // NaN fails both comparisons.
    if (!number || !(scale >= sceneScaleMin && scale <= sceneScaleMax))
        return std::nullopt;
    return scale;
}

std::string joinGameLineWords(const QStringList& words) { return words.join(u' ').toStdString(); }

CommandLineReading parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const CommandLineOptions option = describeCommandLine(parser);
    // A game's name may hold a word that looks like an option ("Level -3"); after the first word
    // of the game line every word belongs to it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    // A first reading finds out whether a tool is asked for; the game's own rule above applies
    // only when none is, since --generate takes options behind its words.
    const bool parsed = parser.parse(arguments);
    if (!parser.isSet(option.help) && !parser.isSet(option.version)) {
        std::vector<AuthorTool> tools;
        if (parser.isSet(option.check))
            tools.push_back(AuthorTool::Check);
        if (parser.isSet(option.solve))
            tools.push_back(AuthorTool::Solve);
        if (parser.isSet(option.generate))
            tools.push_back(AuthorTool::Generate);
        if (tools.size() > 1)
            return refuseToolUse(QStringLiteral("--check, --solve and --generate go one at a time"));
        if (tools.size() == 1) {
            if (!parsed)
                return refuseToolUse(parser.errorText());
            StartOptions options;
            options.tool = tools.front();
            if (parser.isSet(option.screenshot))
                return refuseToolUse(QStringLiteral("--screenshot does not go with the tools for level authors"));
            // A line's name may look like an option; a file name or a count does not.
            if (options.tool != AuthorTool::Solve) {
                parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
                if (!parser.parse(arguments)) {
                    // "--generate 5 -3" reads the count as short options 3.
                    const QString unknown = parser.unknownOptionNames().join(QString());
                    bool number = false;
                    unknown.toLongLong(&number);
                    if (options.tool == AuthorTool::Generate && number)
                        return refuseToolUse(
                            QStringLiteral("the count of --generate must be a whole number from 1 to %1, not '-%2'")
                                .arg(generateCountLimit)
                                .arg(unknown));
                    return refuseToolUse(parser.errorText());
                }
            }
            const QStringList words = parser.positionalArguments();
            if (parser.isSet(option.scale))
                return refuseToolUse(QStringLiteral("--scale does not go with the tools for level authors"));
            if (options.tool != AuthorTool::Generate && (parser.isSet(option.minMoves) || parser.isSet(option.seed)))
                return refuseToolUse(QStringLiteral("--min-moves and --seed go with --generate only"));
            if (options.tool == AuthorTool::Generate) {
                if (words.size() != 2)
                    return refuseToolUse(QStringLiteral("--generate takes SIZE and COUNT, e.g. --generate 5 10"));
                if (parser.isSet(option.minMoves))
                    options.minMoves = parser.value(option.minMoves).toStdString();
                if (parser.isSet(option.seed))
                    options.seed = parser.value(option.seed).toStdString();
            }
            if (options.tool == AuthorTool::Solve)
                options.toolWords = {joinGameLineWords(words)};
            else
                options.toolWords = toStdStrings(words);
            return options;
        }
    }
    // Qt's version text has no room for the licence.
    if (parsed && parser.isSet(option.version) && !parser.isSet(option.help))
        return outputExit(QStringLiteral("Tevrin %1\nCopyright 2026 Marloq\nMIT licence: see /usr/share/doc/tevrin/copyright\n")
                              .arg(QStringLiteral(TEVRIN_VERSION)));
    // What Qt's own handling of its help and version options does, in its order: a malformed
    // line first, then the version (--version with --help), then the help.
    if (!parsed)
        return errorExit(1, QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText() + u'\n');
    if (parser.isSet(option.version))
        return outputExit(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
    if (parser.isSet(option.help))
        return outputExit(parser.helpText());
    if (parser.isSet(QStringLiteral("help-all")))
        return outputExit(helpTextWithQtOptions());
    if (parser.isSet(option.minMoves) || parser.isSet(option.seed))
        return errorExit(1, QStringLiteral("tevrin: --min-moves and --seed go with --generate only\n"));

    if (parser.isSet(option.scale) && !parser.isSet(option.screenshot))
        return errorExit(2, QStringLiteral("tevrin: --scale goes with --screenshot only\n"));

    StartOptions options;
    if (parser.isSet(option.scale)) {
        const std::optional<double> value = readScreenshotScale(parser.value(option.scale));
        if (!value)
            return errorExit(2, QStringLiteral("tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not '%1'\n")
                                    .arg(parser.value(option.scale)));
        options.screenshotScale = *value;
    }
    const QStringList words = parser.positionalArguments();
    // One word that names something on disk is a game file to load (a folder, or a file that
    // cannot be read, is then told "Bad file!" as Load tells it); anything else is a game line.
    if (words.size() == 1 && QFileInfo::exists(words.front()))
        options.gameFile = QFile::encodeName(words.front()).toStdString();
    else
        options.gameLine = joinGameLineWords(words);
    options.screenshotRequested = parser.isSet(option.screenshot);
    options.screenshotFile = parser.value(option.screenshot);
    return options;
}

CommandLineReading readCommandLine(int& argc, char** argv)
{
    // A core application of its own, gone before the GUI starts: the help's usage line needs
    // one, and a GUI application would already need a display.
    QCoreApplication core(argc, argv);
    nameApplication();
    return parseCommandLine(QCoreApplication::arguments());
}

bool graphicalSessionAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}
