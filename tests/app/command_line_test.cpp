// The program's command line as a table, in-process: what each line starts, or the text, the
// stream and the exit code it ends with. Words are the bytes main() gets.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/app_names.h"
#include "app/command_line.h"
#include "core/generator.h"
#include "tests/app/wrong_uses.h"

using Words = std::vector<std::string>;

// gtest prints a failed row's reading with these.
std::ostream& operator<<(std::ostream& out, const CommandLineExit& exit)
{
    const bool output = exit.stream == CommandLineExit::Stream::Output;
    return out << "exit " << exit.code << (output ? " on stdout: " : " on stderr: ") << exit.text;
}

std::ostream& operator<<(std::ostream& out, const StartOptions& options)
{
    out << "tool " << static_cast<int>(options.tool) << ", jobs " << options.jobs << ", words";
    for (const std::string& word : options.toolWords)
        out << " [" << word << "]";
    return out << ", line [" << options.gameLine << "], file [" << options.gameFile << "], screenshot "
               << options.screenshotRequested << " [" << options.screenshotFile << "] at "
               << options.screenshotScale;
}

namespace {

using Stream = CommandLineExit::Stream;

std::string joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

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

    static CommandLineReading parse(Words words)
    {
        words.insert(words.begin(), "tevrin");
        return parseCommandLine(words);
    }

    static CommandLineExit exitOf(const Words& words)
    {
        const CommandLineReading reading = parse(words);
        if (const auto* options = std::get_if<StartOptions>(&reading)) {
            ADD_FAILURE() << joined(words) << " starts: " << *options;
            return {};
        }
        return std::get<CommandLineExit>(reading);
    }

    static StartOptions optionsOf(const Words& words)
    {
        const CommandLineReading reading = parse(words);
        if (const auto* exit = std::get_if<CommandLineExit>(&reading)) {
            ADD_FAILURE() << joined(words) << " ends: " << *exit;
            return {};
        }
        return std::get<StartOptions>(reading);
    }

private:
    static inline std::unique_ptr<QCoreApplication> application_;
};

// ---- Lines that end the program

struct ExitCase {
    Words words;
    std::string text;  // on standard output; "%v" stands for the program's version
};

class CommandLineExitTest : public CommandLineTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CommandLineExitTest, WritesItsTextAndEndsWith0)
{
    const ExitCase& c = GetParam();
    std::string text = c.text;
    if (const std::size_t version = text.find("%v"); version != std::string::npos)
        text.replace(version, 2, QCoreApplication::applicationVersion().toStdString());
    const CommandLineExit exit = exitOf(c.words);
    EXPECT_EQ(exit.text, text);
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(exit.stream, Stream::Output);
}

const std::string versionText = "Tevrin %v\nCopyright 2026 Marloq\nMIT licence: see /usr/share/doc/tevrin/copyright\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineExitTest,
    ::testing::Values(
        // The version with the licence; with --help too, Qt's own line.
        ExitCase{{"--version"}, versionText},
        ExitCase{{"-v"}, versionText},
        ExitCase{{"--version", "3001122202122fbe5"}, versionText},
        ExitCase{{"--solve", "-v"}, versionText},
        ExitCase{{"--version", "--help"}, "Tevrin %v\n"},
        ExitCase{{"--help", "--version"}, "Tevrin %v\n"}),
    [](const auto& row) { return "line" + std::to_string(row.index); });

class CommandLineWrongUseTest : public CommandLineTest, public ::testing::WithParamInterface<WrongUse> {};

TEST_P(CommandLineWrongUseTest, IsOneLineOnStandardErrorAndExitStatus2)
{
    const WrongUse& c = GetParam();
    const CommandLineExit exit = exitOf(c.words);
    EXPECT_EQ(exit.text, c.line + "\n");
    EXPECT_EQ(exit.code, 2);
    EXPECT_EQ(exit.code, wrongUseExit);
    EXPECT_EQ(exit.stream, Stream::Error);
}

// The rows that a tool refuses are the tools' own table's and the program's.
std::vector<WrongUse> refusedByTheCommandLine()
{
    std::vector<WrongUse> rows;
    for (const WrongUse& row : wrongUses())
        if (!row.toolRefuses)
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineWrongUseTest, ::testing::ValuesIn(refusedByTheCommandLine()),
                         [](const auto& row) { return "line" + std::to_string(row.index); });

TEST_F(CommandLineTest, HelpIsTheSameTextHoweverItIsAskedFor)
{
    const CommandLineExit help = exitOf({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.stream, Stream::Output);
    EXPECT_TRUE(help.text.starts_with("Usage: tevrin [options] [game line... | game file]\n")) << help.text;
    const Words ways[] = {{"-h"}, {"--help", "--check"}, {"--solve", "--help"}, {"--help", "3001122202122fbe5"}};
    for (const Words& words : ways) {
        const CommandLineExit same = exitOf(words);
        EXPECT_EQ(same.text, help.text) << joined(words);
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
          QStringLiteral("it gives up after 30 seconds without a new line"), QStringLiteral("Exit codes:"),
          QStringLiteral("--check FILE... [-j N]"), QStringLiteral("[--seed S] [-j N]"),
          QStringLiteral("-j, --jobs <N>"), QStringLiteral("N from 1 to 1024")})
        EXPECT_TRUE(help.contains(part)) << part.toStdString() << "\n" << help.toStdString();
}

TEST_F(CommandLineTest, HelpListsNoOptionOfQts)
{
    // Qt is given no word of the command line, so neither its options nor --help-all, the help
    // that would list them, belong in the help.
    const std::string help = exitOf({"--help"}).text;
    EXPECT_EQ(help.find("--help-all"), std::string::npos) << help;
    EXPECT_EQ(help.find("qmljsdebugger"), std::string::npos) << help;
    EXPECT_NE(help.find("  -h, --help "), std::string::npos) << help;
    EXPECT_NE(help.find("  -v, --version "), std::string::npos) << help;
}

// The exit status of a wrong use as each text states it: the first number in the sentence or the
// entry that speaks of a wrong use.
int wrongUseStatusIn(const QString& text, const QRegularExpression& pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString sourceFile(const char* path)
{
    std::ifstream file(std::string(TEVRIN_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return QString::fromStdString(text.str());
}

TEST_F(CommandLineTest, TheHelpTheReadmeAndTheManualPageStateTheStatusOfAWrongUse)
{
    const int status = exitOf({"--bogus"}).code;
    const QString help = QString::fromStdString(exitOf({"--help"}).text).simplified();
    EXPECT_EQ(wrongUseStatusIn(help, QRegularExpression(QStringLiteral("wrong use of the options ends with (\\d)"))),
              status)
        << help.toStdString();

    const QString readme = sourceFile("README.md").simplified();
    EXPECT_EQ(wrongUseStatusIn(readme, QRegularExpression(QStringLiteral("wrong use of the options[^.]* exits with (\\d)"))),
              status);

    // EXIT STATUS: entries of ".TP", ".B <status>", then the text of that status.
    const QString manual = sourceFile("data/tevrin.6");
    const qsizetype section = manual.indexOf(QStringLiteral(".SH EXIT STATUS"));
    ASSERT_GE(section, 0);
    const QString exitStatus = manual.mid(section, manual.indexOf(QStringLiteral("\n.SH "), section + 1) - section);
    std::vector<int> statesWrongUse;
    for (const QString& entry : exitStatus.split(QStringLiteral("\n.TP\n")).mid(1)) {
        const QString text = entry.section(u'\n', 1).simplified();
        if (text.contains(QLatin1String("wrong use")) || text.contains(QLatin1String("malformed")))
            statesWrongUse.push_back(entry.section(u'\n', 0, 0).remove(QStringLiteral(".B ")).toInt());
    }
    EXPECT_EQ(statesWrongUse, std::vector<int>{status}) << exitStatus.toStdString();
}

// ---- Lines that start the game or a tool

struct StartCase {
    Words words;
    StartOptions options;  // what parseCommandLine gives for them
};

StartOptions gameLine(std::string line)
{
    StartOptions options;
    options.gameLine = std::move(line);
    return options;
}

StartOptions screenshot(std::string file, double scale = 1, std::string line = {})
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

StartOptions withJobs(StartOptions options, unsigned jobs)
{
    options.jobs = jobs;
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
    EXPECT_EQ(options.jobs, expected.jobs);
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
        StartCase{{"--seed", "7", "--generate", "3", "1"}, tool(AuthorTool::Generate, {"3", "1"}, {}, "7")},
        // -j N, --jobs N: from 1 to 1024, wherever it stands among the tool's words; 0 when not given.
        StartCase{{"--check", "-j", "4", "a.tevrin"}, withJobs(tool(AuthorTool::Check, {"a.tevrin"}), 4)},
        StartCase{{"--check", "a.tevrin", "b.tevrin", "--jobs", "16"},
                  withJobs(tool(AuthorTool::Check, {"a.tevrin", "b.tevrin"}), 16)},
        StartCase{{"-j1", "--check", "a.tevrin"}, withJobs(tool(AuthorTool::Check, {"a.tevrin"}), 1)},
        StartCase{{"--check", "a.tevrin", "--jobs=1024"}, withJobs(tool(AuthorTool::Check, {"a.tevrin"}), 1024)},
        StartCase{{"--check", "a.tevrin", "-j", "007"}, withJobs(tool(AuthorTool::Check, {"a.tevrin"}), 7)},
        StartCase{{"--check", "-j", "2", "-j", "3", "a.tevrin"}, withJobs(tool(AuthorTool::Check, {"a.tevrin"}), 3)},
        StartCase{{"--check", "--", "-j", "2"}, tool(AuthorTool::Check, {"-j", "2"})},
        StartCase{{"--generate", "5", "10", "-j", "8", "--seed", "7"},
                  withJobs(tool(AuthorTool::Generate, {"5", "10"}, {}, "7"), 8)},
        // After the first word of --solve's line, -j is a word of its name.
        StartCase{{"--solve", "3001122202122fbe5", "Open", "-j", "2"},
                  tool(AuthorTool::Solve, {"3001122202122fbe5 Open -j 2"})},
        StartCase{{"3001122202122fbe5", "Level", "-j", "2"}, gameLine("3001122202122fbe5 Level -j 2")}),
    [](const auto& row) { return "line" + std::to_string(row.index); });

TEST_F(CommandLineTest, OneWordNamingSomethingOnDiskIsAGameFile)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString();
    const std::string file = path + "/levels \u00e9.tevrin";
    std::ofstream(file) << "";

    const StartOptions named = optionsOf({file});
    EXPECT_EQ(named.gameFile, file);
    EXPECT_EQ(named.gameLine, "");
    // A folder too: Load then tells it "Bad file!".
    EXPECT_EQ(optionsOf({path}).gameFile, path);
    // With a second word it is a game line.
    const StartOptions twoWords = optionsOf({file, "more"});
    EXPECT_EQ(twoWords.gameFile, "");
    EXPECT_EQ(twoWords.gameLine, file + " more");
    const std::string missing = path + "/missing.tevrin";
    EXPECT_EQ(optionsOf({missing}).gameLine, missing);
}

// Names that are not UTF-8, as a Latin-1 folder holds them: every word is handed on byte for
// byte, so the file it names opens as the system names it.
TEST_F(CommandLineTest, WordsThatAreNotUtf8KeepTheirBytes)
{
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/caf\xe9 \xff\xc3.tevrin";
    std::ofstream(file) << "";
    // The folder's own removal goes by Qt's names, which cannot name this file: it would stay
    // behind in the temporary folder, and the folder with it.
    struct RemovedByItsBytes {
        const std::string& path;
        ~RemovedByItsBytes() { std::remove(path.c_str()); }
    } removed{file};
    // Qt's own decoding of the name loses the byte: the name it gives is another file's.
    ASSERT_FALSE(QFile::exists(QFile::decodeName(file.c_str())));

    EXPECT_EQ(optionsOf({file}).gameFile, file);
    EXPECT_EQ(optionsOf({"--check", file, "b\xe9.tevrin"}).toolWords, (Words{file, "b\xe9.tevrin"}));
    EXPECT_EQ(optionsOf({"--screenshot", "caf\xe9.png"}).screenshotFile, "caf\xe9.png");
    EXPECT_EQ(optionsOf({"--screenshot=caf\xe9.png"}).screenshotFile, "caf\xe9.png");
    EXPECT_EQ(optionsOf({"3001122202122fbe5", "Caf\xe9", "\xed\xb3\xa9"}).gameLine,
              "3001122202122fbe5 Caf\xe9 \xed\xb3\xa9");
    EXPECT_EQ(optionsOf({"--solve", "3001122202122fbe5", "Caf\xe9"}).toolWords, Words{"3001122202122fbe5 Caf\xe9"});
    const StartOptions generate = optionsOf({"--generate", "5\xe9", "1", "--seed", "\x80", "--min-moves", "\xc3"});
    EXPECT_EQ(generate.toolWords, (Words{"5\xe9", "1"}));
    EXPECT_EQ(generate.seed, "\x80");
    EXPECT_EQ(generate.minMoves, "\xc3");
}

}  // namespace
