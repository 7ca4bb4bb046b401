// The program's command line as a table, in-process: what each line starts, or the text, the
// stream and the exit code it ends with.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "app/app_names.h"
#include "app/command_line.h"
#include "core/generator.h"

// gtest prints a failed row's reading with these.
std::ostream& operator<<(std::ostream& out, const CommandLineExit& exit)
{
    const bool output = exit.stream == CommandLineExit::Stream::Output;
    return out << "exit " << exit.code << (output ? " on stdout: " : " on stderr: ") << exit.text;
}

std::ostream& operator<<(std::ostream& out, const StartOptions& options)
{
    out << "tool " << static_cast<int>(options.tool) << ", words";
    for (const std::string& word : options.toolWords)
        out << " [" << word << "]";
    return out << ", line [" << options.gameLine << "], file [" << options.gameFile << "], screenshot "
               << options.screenshotRequested << " [" << options.screenshotFile.toStdString() << "] at "
               << options.screenshotScale;
}

namespace {

using Stream = CommandLineExit::Stream;

// The parser reads the running program's name from its core application: here "tevrin".
class CommandLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "tevrin";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        nameApplication();
    }
    static void TearDownTestSuite() { application_.reset(); }

    static CommandLineReading parse(QStringList words)
    {
        words.prepend(QStringLiteral("tevrin"));
        return parseCommandLine(words);
    }

    static CommandLineExit exitOf(const QStringList& words)
    {
        const CommandLineReading reading = parse(words);
        if (const auto* options = std::get_if<StartOptions>(&reading)) {
            ADD_FAILURE() << words.join(u' ').toStdString() << " starts: " << *options;
            return {};
        }
        return std::get<CommandLineExit>(reading);
    }

    static StartOptions optionsOf(const QStringList& words)
    {
        const CommandLineReading reading = parse(words);
        if (const auto* exit = std::get_if<CommandLineExit>(&reading)) {
            ADD_FAILURE() << words.join(u' ').toStdString() << " ends: " << *exit;
            return {};
        }
        return std::get<StartOptions>(reading);
    }

private:
    static inline std::unique_ptr<QCoreApplication> application_;
};

// ---- Lines that end the program

struct ExitCase {
    QStringList words;
    int code;
    Stream stream;
    std::string text;  // "%v" stands for the program's version
};

class CommandLineExitTest : public CommandLineTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CommandLineExitTest, EndsWithItsTextOnItsStreamAndItsCode)
{
    const ExitCase& c = GetParam();
    std::string text = c.text;
    if (const std::size_t version = text.find("%v"); version != std::string::npos)
        text.replace(version, 2, QCoreApplication::applicationVersion().toStdString());
    const CommandLineExit exit = exitOf(c.words);
    EXPECT_EQ(exit.text, text);
    EXPECT_EQ(exit.code, c.code);
    EXPECT_EQ(exit.stream, c.stream);
}

const std::string versionText = "Tevrin %v\nCopyright 2026 Marloq\nMIT licence: see /usr/share/doc/tevrin/copyright\n";
const std::string notWithGenerate = "tevrin: --min-moves and --seed go with --generate only\n";
const std::string oneTool = "tevrin: --check, --solve and --generate go one at a time\n";
const std::string sizeAndCount = "tevrin: --generate takes SIZE and COUNT, e.g. --generate 5 10\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineExitTest,
    ::testing::Values(
        // The version with the licence; with --help too, Qt's own line.
        ExitCase{{"--version"}, 0, Stream::Output, versionText},
        ExitCase{{"-v"}, 0, Stream::Output, versionText},
        ExitCase{{"--version", "3001122202122fbe5"}, 0, Stream::Output, versionText},
        ExitCase{{"--solve", "-v"}, 0, Stream::Output, versionText},
        ExitCase{{"--version", "--help"}, 0, Stream::Output, "Tevrin %v\n"},
        ExitCase{{"--help", "--version"}, 0, Stream::Output, "Tevrin %v\n"},
        // Malformed for Qt's parser: said in Qt's words under the application's name, ended with 1.
        ExitCase{{"--bogus"}, 1, Stream::Error, "Tevrin: Unknown option 'bogus'.\n"},
        ExitCase{{"-?"}, 1, Stream::Error, "Tevrin: Unknown option '?'.\n"},
        ExitCase{{"--bogus", "3001122202122fbe5"}, 1, Stream::Error, "Tevrin: Unknown option 'bogus'.\n"},
        ExitCase{{"--version", "--bogus"}, 1, Stream::Error, "Tevrin: Unknown option 'bogus'.\n"},
        ExitCase{{"--help", "--bogus"}, 1, Stream::Error, "Tevrin: Unknown option 'bogus'.\n"},
        ExitCase{{"--scale"}, 1, Stream::Error, "Tevrin: Missing value after '--scale'.\n"},
        ExitCase{{"--screenshot"}, 1, Stream::Error, "Tevrin: Missing value after '--screenshot'.\n"},
        ExitCase{{"--seed", "3"}, 1, Stream::Error, notWithGenerate},
        ExitCase{{"--min-moves", "3", "3001122202122fbe5"}, 1, Stream::Error, notWithGenerate},
        // The screenshot's scale.
        ExitCase{{"--scale", "2"}, 2, Stream::Error, "tevrin: --scale goes with --screenshot only\n"},
        ExitCase{{"--screenshot", "x.png", "--scale", "0.5"}, 2, Stream::Error,
                 "tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not '0.5'\n"},
        ExitCase{{"--screenshot", "x.png", "--scale", "4.01"}, 2, Stream::Error,
                 "tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not '4.01'\n"},
        ExitCase{{"--scale", "nan", "--screenshot", "x.png"}, 2, Stream::Error,
                 "tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not 'nan'\n"},
        ExitCase{{"--scale", "abc", "--screenshot", "x.png"}, 2, Stream::Error,
                 "tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not 'abc'\n"},
        // The tools for level authors: every wrong use ends with 2.
        ExitCase{{"--check", "--solve", "x"}, 2, Stream::Error, oneTool},
        ExitCase{{"--solve", "--generate", "5", "1"}, 2, Stream::Error, oneTool},
        ExitCase{{"--check", "--solve", "--generate"}, 2, Stream::Error, oneTool},
        ExitCase{{"--generate"}, 2, Stream::Error, sizeAndCount},
        ExitCase{{"--generate", "5"}, 2, Stream::Error, sizeAndCount},
        ExitCase{{"--generate", "5", "-3"}, 2, Stream::Error,
                 "tevrin: the count of --generate must be a whole number from 1 to 100000, not '-3'\n"},
        ExitCase{{"--generate", "5", "--bogus"}, 2, Stream::Error, "tevrin: Unknown option 'bogus'.\n"},
        ExitCase{{"--generate", "5", "2", "--seed"}, 2, Stream::Error, "tevrin: Missing value after '--seed'.\n"},
        ExitCase{{"--check", "--no-such-option", "a.tevrin"}, 2, Stream::Error,
                 "tevrin: Unknown option 'no-such-option'.\n"},
        ExitCase{{"--check", "--seed", "3", "a.tevrin"}, 2, Stream::Error, notWithGenerate},
        ExitCase{{"--screenshot", "x.png", "--check", "a.tevrin"}, 2, Stream::Error,
                 "tevrin: --screenshot does not go with the tools for level authors\n"},
        ExitCase{{"--check", "a.tevrin", "--scale", "2"}, 2, Stream::Error,
                 "tevrin: --scale does not go with the tools for level authors\n"}),
    [](const auto& row) { return "line" + std::to_string(row.index); });

TEST_F(CommandLineTest, HelpIsTheSameTextHoweverItIsAskedFor)
{
    const CommandLineExit help = exitOf({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.stream, Stream::Output);
    EXPECT_TRUE(help.text.starts_with("Usage: tevrin [options] [game line... | game file]\n")) << help.text;
    const QStringList ways[] = {{"-h"}, {"--help", "--check"}, {"--solve", "--help"}, {"--help-all", "--help"},
                                {"--help", "3001122202122fbe5"}};
    for (const QStringList& words : ways) {
        const CommandLineExit same = exitOf(words);
        EXPECT_EQ(same.text, help.text) << words.join(u' ').toStdString();
        EXPECT_EQ(same.code, 0);
        EXPECT_EQ(same.stream, Stream::Output);
    }
}

TEST_F(CommandLineTest, HelpStatesTheToolsFiguresAndExitCodes)
{
    const QString help = QString::fromStdString(exitOf({"--help"}).text).simplified();
    for (const QString& part :
         {QStringLiteral("--check FILE..."), QStringLiteral("--solve LINE"),
          QStringLiteral("--generate SIZE COUNT [--min-moves M] [--seed S]"), QStringLiteral("--screenshot <file>"),
          QStringLiteral("--scale <F>"), QStringLiteral("[game line... | game file]"),
          QStringLiteral("COUNT from 1 to 100000"),
          QStringLiteral("by default %1 (3 x 3), %2 (5 x 5), %3 (7 x 7)")
              .arg(defaultMinimumMoves(3)).arg(defaultMinimumMoves(5)).arg(defaultMinimumMoves(7)),
          QStringLiteral("longest known: %1 (3 x 3), %2 (5 x 5), %3 (7 x 7)")
              .arg(longestShortestSolution(3)).arg(longestShortestSolution(5)).arg(longestShortestSolution(7)),
          QStringLiteral("it gives up after 30 seconds without a new line"), QStringLiteral("Exit codes:")})
        EXPECT_TRUE(help.contains(part)) << part.toStdString() << "\n" << help.toStdString();
}

TEST_F(CommandLineTest, HelpAllAddsTheOptionOfQtsCoreApplication)
{
    const std::string help = exitOf({"--help"}).text;
    const CommandLineExit all = exitOf({"--help-all"});
    EXPECT_EQ(all.code, 0);
    EXPECT_EQ(all.stream, Stream::Output);
    EXPECT_EQ(help.find("--qmljsdebugger"), std::string::npos);
    const std::size_t qt = all.text.find("  --qmljsdebugger <value>  Activates the QML/JS debugger");
    ASSERT_NE(qt, std::string::npos) << all.text;
    EXPECT_LT(all.text.find("  --seed <S>"), qt) << "Qt's option comes after the program's own";
    EXPECT_LT(qt, all.text.find("Arguments:"));
}

// ---- Lines that start the game or a tool

struct StartCase {
    QStringList words;
    StartOptions options;  // what parseCommandLine gives for them
};

StartOptions gameLine(std::string line)
{
    StartOptions options;
    options.gameLine = std::move(line);
    return options;
}

StartOptions screenshot(QString file, double scale = 1, std::string line = {})
{
    StartOptions options = gameLine(std::move(line));
    options.screenshotRequested = true;
    options.screenshotFile = std::move(file);
    options.screenshotScale = scale;
    return options;
}

StartOptions tool(AuthorTool which, std::vector<std::string> words, std::optional<std::string> minMoves = {},
                  std::optional<std::string> seed = {})
{
    StartOptions options;
    options.tool = which;
    options.toolWords = std::move(words);
    options.minMoves = std::move(minMoves);
    options.seed = std::move(seed);
    return options;
}

class CommandLineStartTest : public CommandLineTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CommandLineStartTest, GivesItsOptions)
{
    const StartOptions& expected = GetParam().options;
    const StartOptions options = optionsOf(GetParam().words);
    EXPECT_EQ(options.tool, expected.tool);
    EXPECT_EQ(options.toolWords, expected.toolWords);
    EXPECT_EQ(options.minMoves, expected.minMoves);
    EXPECT_EQ(options.seed, expected.seed);
    EXPECT_EQ(options.gameLine, expected.gameLine);
    EXPECT_EQ(options.gameFile, expected.gameFile);
    EXPECT_EQ(options.screenshotRequested, expected.screenshotRequested);
    EXPECT_EQ(options.screenshotFile, expected.screenshotFile);
    EXPECT_EQ(options.screenshotScale, expected.screenshotScale);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineStartTest,
    ::testing::Values(
        StartCase{{}, gameLine("")},
        StartCase{{"3001122202122fbe5"}, gameLine("3001122202122fbe5")},
        StartCase{{"3001122202122fbe5 Open field"}, gameLine("3001122202122fbe5 Open field")},
        StartCase{{"3001122202122fbe5", "Open", "field"}, gameLine("3001122202122fbe5 Open field")},
        // After the first word of a game line, every word belongs to it.
        StartCase{{"3001122202122fbe5", "Level", "-3"}, gameLine("3001122202122fbe5 Level -3")},
        StartCase{{"3001122202122fbe5", "--bogus"}, gameLine("3001122202122fbe5 --bogus")},
        StartCase{{"--", "--help"}, gameLine("--help")},
        // Not a game line: the game says so as it starts.
        StartCase{{"no", "game"}, gameLine("no game")},
        StartCase{{"--screenshot", "x.png"}, screenshot("x.png")},
        StartCase{{"--screenshot", "x.png", "--scale", "2"}, screenshot("x.png", 2)},
        StartCase{{"--scale", "1.25", "--screenshot", "x.png", "3001122202122fbe5"},
                  screenshot("x.png", 1.25, "3001122202122fbe5")},
        StartCase{{"--screenshot", "x.png", "--scale", "1"}, screenshot("x.png", 1)},
        StartCase{{"--screenshot", "x.png", "--scale", "4"}, screenshot("x.png", 4)},
        StartCase{{"--screenshot", "--scale", "2"}, screenshot("--scale", 1, "2")},
        StartCase{{"--check", "a.tevrin", "b.tevrin"}, tool(AuthorTool::Check, {"a.tevrin", "b.tevrin"})},
        StartCase{{"--check", "--", "-a.tevrin"}, tool(AuthorTool::Check, {"-a.tevrin"})},
        // Its files are read after the options, which may follow them.
        StartCase{{"--check", "x", "y", "--generate", "5"}, tool(AuthorTool::Check, {"x", "y", "5"})},
        StartCase{{"--check"}, tool(AuthorTool::Check, {})},
        StartCase{{"--solve", "3001122202122fbe5", "Open", "-3"},
                  tool(AuthorTool::Solve, {"3001122202122fbe5 Open -3"})},
        StartCase{{"--solve", "3001122202122fbe5", "--min-moves", "3"},
                  tool(AuthorTool::Solve, {"3001122202122fbe5 --min-moves 3"})},
        StartCase{{"--solve"}, tool(AuthorTool::Solve, {""})},
        StartCase{{"--generate", "5", "10"}, tool(AuthorTool::Generate, {"5", "10"})},
        StartCase{{"--generate", "5", "ten"}, tool(AuthorTool::Generate, {"5", "ten"})},
        StartCase{{"--generate", "5", "10", "--min-moves", "30", "--seed", "7"},
                  tool(AuthorTool::Generate, {"5", "10"}, "30", "7")},
        StartCase{{"--seed", "7", "--generate", "3", "1"}, tool(AuthorTool::Generate, {"3", "1"}, {}, "7")}),
    [](const auto& row) { return "line" + std::to_string(row.index); });

TEST_F(CommandLineTest, OneWordNamingSomethingOnDiskIsAGameFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("levels \u00e9.tevrin"));
    QFile(file).open(QIODevice::WriteOnly);

    const StartOptions named = optionsOf({file});
    EXPECT_EQ(named.gameFile, QFile::encodeName(file).toStdString());
    EXPECT_EQ(named.gameLine, "");
    // A folder too: Load then tells it "Bad file!".
    EXPECT_EQ(optionsOf({folder.path()}).gameFile, QFile::encodeName(folder.path()).toStdString());
    // With a second word it is a game line.
    const StartOptions twoWords = optionsOf({file, QStringLiteral("more")});
    EXPECT_EQ(twoWords.gameFile, "");
    EXPECT_EQ(twoWords.gameLine, (file + QStringLiteral(" more")).toStdString());
    const QString missing = folder.filePath(QStringLiteral("missing.tevrin"));
    EXPECT_EQ(optionsOf({missing}).gameLine, missing.toStdString());
}

}  // namespace
