#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/app_names.h"
#include "app/argument_bytes.h"
#include "app/author_tools.h"
#include "app/terminal_text.h"
#include "core/generator.h"
#include "platform/scene_context.h"

namespace {

// The words of the help and of the wrong uses.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The figures that --help states come from the code that applies them.
QString toolsDescription()
{
    auto perSize = [](int (*figure)(int)) {
        return QStringLiteral("%1 (3 x 3), %2 (5 x 5), %3 (7 x 7)").arg(figure(3)).arg(figure(5)).arg(figure(7));
    };
    return CommandLine::tr("Tilt the maze so that every ball rolls into the slot of its own colour.\n"
               "\n"
               "Tools for level authors, run without a display:\n"
               "  tevrin --check FILE... [-j N]\n"
               "                            check every line of game files as Load reads them\n"
               "  tevrin --solve LINE       a shortest solution: U D L R, up being row - 1\n"
               "  tevrin --generate SIZE COUNT [--min-moves M] [--seed S] [-j N]\n"
               "                            COUNT new solvable game lines of size 3, 5 or 7\n"
               "--generate: COUNT from 1 to %1; --min-moves by default\n"
               "%2, at most the longest known:\n"
               "%3; it gives up after %4 seconds\n"
               "without a new line.\n"
               "-j N: the games --check judges side by side, N from 1 to %6; by default one\n"
               "per CPU the program may run on. --generate takes it but makes its lines one\n"
               "after another: each board drawn follows from the searches of those before it.\n"
               "Exit codes: --check 0 when every line is a solvable game with a key of its own,\n"
               "1 otherwise, 2 when a file cannot be read; --solve 0 solved, 1 no solution,\n"
               "2 not a game; --generate 0 done, 2 refused or given up.\n"
               "Any wrong use of the options ends with %5, the tools or not.")
        .arg(generateCountLimit)
        .arg(perSize(defaultMinimumMoves), perSize(longestShortestSolution))
        .arg(generateStallTime.count())
        .arg(wrongUseExit)
        .arg(jobsLimit);
}

CommandLineExit outputExit(const QString& text)
{
    return {0, text.toLocal8Bit().toStdString(), CommandLineExit::Stream::Output};
}

// One line on standard error; `why` may echo the words given, in the bytes they came as.
CommandLineExit wrongUse(const QString& why)
{
    return {wrongUseExit, terminalText(argumentBytes(QStringLiteral("tevrin: ") + why)) + '\n',
            CommandLineExit::Stream::Error};
}

// The options of the command line, in the order --help lists them. Help and version are
// options of the program's own, worded as Qt's: Qt's help adds --help-all, the help with Qt's
// options, and Qt is given none.
struct CommandLineOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            CommandLine::tr("Displays help on commandline options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               CommandLine::tr("Displays version information.")};
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        CommandLine::tr("Paint the first frame into <file> (PNG) and exit, without a window or display."),
        CommandLine::tr("file")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        CommandLine::tr("With --screenshot: the picture a screen of scale <F> shows, 400 x F pixels a side; F from 1 to 4."),
        QStringLiteral("F")};
    QCommandLineOption check{QStringLiteral("check"),
                             CommandLine::tr("Check the game files named after it, line by line.")};
    QCommandLineOption solve{QStringLiteral("solve"),
                             CommandLine::tr("Print a shortest solution of the game line after it.")};
    QCommandLineOption generate{QStringLiteral("generate"),
                                CommandLine::tr("Write COUNT new game lines of size SIZE (3, 5 or 7).")};
    QCommandLineOption minMoves{QStringLiteral("min-moves"),
                                CommandLine::tr("With --generate: the least shortest solution, in moves."),
                                QStringLiteral("M")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            CommandLine::tr("With --generate: the seed; the same seed, the same lines."),
                            QStringLiteral("S")};
    QCommandLineOption jobs{{QStringLiteral("j"), QStringLiteral("jobs")},
                            CommandLine::tr("With --check or --generate: the threads at work, 1 to %1.").arg(jobsLimit),
                            QStringLiteral("N")};
};

CommandLineOptions describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(toolsDescription());
    CommandLineOptions options;
    parser.addOptions({options.help, options.version, options.screenshot, options.scale, options.check, options.solve, options.generate,
                       options.minMoves, options.seed, options.jobs});
    parser.addPositionalArgument(
        CommandLine::tr("game"),
        //: The example game line is read by a script that checks it can be won: keep it as it is.
        CommandLine::tr("One game line to play first, e.g. 3001122202122fbe5 Open field; or one game file, "
              "whose games become the list (as Game > Load makes it) and whose first game that "
              "can be won is played. Anything else is said on standard error and the game "
              "starts as usual."),
        CommandLine::tr("[game line... | game file]"));
    return options;
}

std::vector<std::string> bytesOfWords(const QStringList& words)
{
    std::vector<std::string> bytes;
    for (const QString& word : words)
        bytes.push_back(argumentBytes(word));
    return bytes;
}

// The positional words as one text, each pair of words joined by one blank.
std::string joinWords(const QStringList& words) { return argumentBytes(words.join(u' ')); }

// Whether a path names anything on disk, a link to nothing not counted.
bool existsOnDisk(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path), error);
}

// The N of -j N: a whole number from 1 to jobsLimit, digits only.
std::optional<unsigned> readJobs(const std::string& text)
{
    unsigned jobs = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, jobs);
    if (text.empty() || error != std::errc() || stop != end || jobs < 1 || jobs > jobsLimit)
        return std::nullopt;
    return jobs;
}

QString jobsNotHere() { return CommandLine::tr("-j (--jobs) goes with --check and --generate only"); }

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

CommandLineReading parseCommandLine(const std::vector<std::string>& argumentWords)
{
    QStringList arguments;
    for (const std::string& word : argumentWords)
        arguments.push_back(argumentText(word));
    // The parser takes the first word for the program's name.
    if (arguments.isEmpty())
        arguments.push_back(QStringLiteral("tevrin"));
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
            return wrongUse(CommandLine::tr("--check, --solve and --generate go one at a time"));
        if (tools.size() == 1) {
            if (!parsed)
                return wrongUse(parser.errorText());
            StartOptions options;
            options.tool = tools.front();
            if (parser.isSet(option.screenshot))
                return wrongUse(CommandLine::tr("--screenshot does not go with the tools for level authors"));
            // A line's name may look like an option; a file name or a count does not.
            if (options.tool != AuthorTool::Solve) {
                parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
                if (!parser.parse(arguments)) {
                    // "--generate 5 -3" reads the count as short options 3.
                    const QString unknown = parser.unknownOptionNames().join(QString());
                    bool number = false;
                    unknown.toLongLong(&number);
                    if (options.tool == AuthorTool::Generate && number)
                        return wrongUse(
                            CommandLine::tr("the count of --generate must be a whole number from 1 to %1, not '-%2'")
                                .arg(generateCountLimit)
                                .arg(unknown));
                    return wrongUse(parser.errorText());
                }
            }
            const QStringList words = parser.positionalArguments();
            if (parser.isSet(option.scale))
                return wrongUse(CommandLine::tr("--scale does not go with the tools for level authors"));
            if (options.tool != AuthorTool::Generate && (parser.isSet(option.minMoves) || parser.isSet(option.seed)))
                return wrongUse(CommandLine::tr("--min-moves and --seed go with --generate only"));
            if (parser.isSet(option.jobs)) {
                if (options.tool == AuthorTool::Solve)
                    return wrongUse(jobsNotHere());
                const std::optional<unsigned> jobs = readJobs(argumentBytes(parser.value(option.jobs)));
                if (!jobs)
                    return wrongUse(CommandLine::tr("-j (--jobs) takes a whole number from 1 to %1, not '%2'")
                                        .arg(jobsLimit)
                                        .arg(parser.value(option.jobs)));
                options.jobs = *jobs;
            }
            if (options.tool == AuthorTool::Generate) {
                if (words.size() != 2)
                    return wrongUse(CommandLine::tr("--generate takes SIZE and COUNT, e.g. --generate 5 10"));
                if (parser.isSet(option.minMoves))
                    options.minMoves = argumentBytes(parser.value(option.minMoves));
                if (parser.isSet(option.seed))
                    options.seed = argumentBytes(parser.value(option.seed));
            }
            if (options.tool == AuthorTool::Solve)
                options.toolWords = {joinWords(words)};
            else
                options.toolWords = bytesOfWords(words);
            return options;
        }
    }
    // Qt's version text has no room for the licence.
    if (parsed && parser.isSet(option.version) && !parser.isSet(option.help))
        return outputExit(CommandLine::tr("Tevrin %1\nCopyright 2026 Marloq\nMIT licence: see /usr/share/doc/tevrin/copyright\n")
                              .arg(QStringLiteral(TEVRIN_VERSION)));
    // What Qt's own handling of its help and version options does, in its order: a malformed
    // line first, then the version (--version with --help), then the help.
    if (!parsed)
        return wrongUse(parser.errorText());
    if (parser.isSet(option.version))
        return outputExit(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
    if (parser.isSet(option.help))
        return outputExit(parser.helpText());
    if (parser.isSet(option.minMoves) || parser.isSet(option.seed))
        return wrongUse(CommandLine::tr("--min-moves and --seed go with --generate only"));
    if (parser.isSet(option.jobs))
        return wrongUse(jobsNotHere());

    if (parser.isSet(option.scale) && !parser.isSet(option.screenshot))
        return wrongUse(CommandLine::tr("--scale goes with --screenshot only"));
    if (parser.isSet(option.screenshot) && parser.value(option.screenshot).isEmpty())
        return wrongUse(CommandLine::tr("--screenshot needs the name of the PNG file to write"));

    StartOptions options;
    if (parser.isSet(option.scale)) {
        const std::optional<double> value = readScreenshotScale(parser.value(option.scale));
        if (!value)
            return wrongUse(CommandLine::tr("--scale takes a number from 1 to 4, such as 2 or 1.5, not '%1'")
                                .arg(parser.value(option.scale)));
        options.screenshotScale = *value;
    }
    const QStringList words = parser.positionalArguments();
    // One word that names something on disk is a game file to load (a folder, or a file that
    // cannot be read, is then told "Bad file!" as Load tells it); anything else is a game line.
    if (words.size() == 1 && existsOnDisk(argumentBytes(words.front())))
        options.gameFile = argumentBytes(words.front());
    else
        options.gameLine = joinWords(words);
    options.screenshotRequested = parser.isSet(option.screenshot);
    options.screenshotFile = argumentBytes(parser.value(option.screenshot));
    return options;
}

CommandLineReading readCommandLine(int argc, char** argv)
{
    const std::vector<std::string> words(argv, argv + argc);
    // A core application, gone before the GUI starts: the help's usage line needs one, and a GUI
    // application would already need a display. Given argv whole, it would take
    // -qmljsdebugger and its value out of the words.
    // main() makes one first, with the translators on it: the help speaks the player's language.
    int programNameOnly = argc > 0 ? 1 : 0;
    std::optional<QCoreApplication> core;
    if (!QCoreApplication::instance())
        core.emplace(programNameOnly, argv);
    nameApplication();
    return parseCommandLine(words);
}

bool graphicalSessionAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}
