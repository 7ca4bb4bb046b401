// The tools for level authors through the real program, started as a process without any
// display: what --check prints for good, bad and unreadable files, what --solve and --generate
// write, and the exit codes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unordered_map>

#include "core/generator.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "library/game_key.h"
#include "library/game_line.h"

extern char** environ;

namespace {

struct ToolRun {
    int exitCode = -1;  // -1: still running at the bound, killed; -2: crashed
    QString out;
    QString err;
    QStringList outLines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
    // The same as standard strings, which a failed comparison prints readably.
    std::vector<std::string> printed() const
    {
        std::vector<std::string> lines;
        for (const QString& line : outLines())
            lines.push_back(line.toStdString());
        return lines;
    }
};

// Runs the program without a display; a run that is not over within `seconds` is killed.
ToolRun runTool(const QStringList& arguments, int seconds = 120)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TEVRIN_EXECUTABLE), arguments);
    ToolRun result;
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The goal of a game line is reached by its letters under the move rule of core/moves.h.
bool lettersWin(const std::string& line, const QString& letters)
{
    const std::unique_ptr<Game> game = parseGameLine(line);
    if (!game)
        return false;
    startGame(*game);
    BallSet balls = playState.startBalls;
    for (QChar letter : letters) {
        const int move = QStringLiteral("UDLR").indexOf(letter) + 1;
        if (move == 0)
            return false;
        applyMove(balls, static_cast<MoveDirection>(move));
    }
    for (const Ball& ball : balls)
        if (ball.x != game->goalX[ball.color] || ball.y != game->goalY[ball.color])
            return false;
    return true;
}

// The shortest number of moves from the start to the goal of a game line, or -1: a search of
// the test's own over the move rule, with positions keyed by the three cells, apart from the
// solver's and the generator's state codes.
int shortestByOwnSearch(const std::string& line)
{
    const std::unique_ptr<Game> game = parseGameLine(line);
    startGame(*game);
    auto keyOf = [](const BallSet& balls) {
        int key = 0;
        for (int c = 0; c < 3; ++c) {
            const Ball& ball = ballOfColor(balls, c);
            key = key * 64 + ball.x * 8 + ball.y;
        }
        return key;
    };
    BallSet goal{};
    for (int c = 0; c < 3; ++c)
        goal[static_cast<std::size_t>(c)] = Ball{game->goalX[c], game->goalY[c], 0, static_cast<std::uint8_t>(c)};
    const int target = keyOf(goal);
    std::unordered_map<int, int> distance{{keyOf(playState.startBalls), 0}};
    std::vector<BallSet> layer{playState.startBalls};
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<BallSet> next;
        for (const BallSet& balls : layer) {
            if (keyOf(balls) == target)
                return depth;
            for (MoveDirection move = MoveUp; move <= MoveRight; ++move) {
                BallSet moved = balls;
                applyMove(moved, move);
                if (distance.emplace(keyOf(moved), depth + 1).second)
                    next.push_back(moved);
            }
        }
        layer = std::move(next);
    }
    return -1;
}

class AuthorToolsTest : public ::testing::Test {
protected:
    QString write(const std::string& bytes, const char* name = "games.tevrin")
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir folder;
};

const std::string field = "3001122202122fbe5";  // 2 moves: Down, Down

TEST_F(AuthorToolsTest, CheckPrintsOneLinePerPieceAndASummary)
{
    const QString file = write(field + " Open field\n"
                               "\n"
                               "4001122202122fbe5 Four\n" +
                               "3003122202122fbe5 Row three\n" + field + "Tight\n" + "3000022202122fbe5 Crowded\n" +
                               "3001122221100fbe5 Hopeless\n" + "3001122001122fbe5 Won\n" + "3001122202122FBE5 Again\n");
    const ToolRun run = runTool({"--check", file});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const std::string f = file.toStdString() + ":";
    EXPECT_EQ(run.printed(),
              (std::vector<std::string>{
                  f + "1: ok, shortest solution 2 moves (Open field)",
                  f + "3: not a game: the size digit is '4', not 3, 5 or 7",
                  f + "4: not a game: the start row of the green ball is 3, the board has rows 0 to 2",
                  f + "5: not a game: no blank or tab between the passage digits and the name: character 18 is 'T' "
                      "(the game loads this line anyway)",
                  f + "6: not a game: the red and the green ball start on one cell, row 0, column 0 (the game loads "
                      "this line anyway)",
                  f + "7: no solution (Hopeless)",
                  f + "8: already solved at the start (Won)",
                  f + "9: same key as line 1: they share best times (Again)",
                  "4 games, 2 solvable, 1 without solution, 4 not games, 1 already solved at the start, 1 key of an "
                  "earlier line",
              }));
}

TEST_F(AuthorToolsTest, CheckPassesTheBuiltInLevelsWithTheirLengths)
{
    const int lengths[20] = {14, 11, 13, 11, 11, 12, 19, 19, 15, 12, 21, 19, 19, 18, 12, 21, 15, 11, 14, 22};
    std::string lines;
    for (std::size_t i = 0; i < levelMasks.size(); ++i)
        lines += buildGameKey(*makeLevelGame(levelMasks[i])) + " Level " + std::to_string(i + 1) + "\n";
    const QString file = write(lines);
    const ToolRun run = runTool({"--check", file});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList printed = run.outLines();
    ASSERT_EQ(printed.size(), 21);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(printed[i], QStringLiteral("%1:%2: ok, shortest solution %3 moves (Level %2)").arg(file).arg(i + 1).arg(lengths[i]));
    EXPECT_EQ(printed[20], "20 games, 20 solvable, 0 without solution, 0 not games");
}

struct BadInputCase {
    const char* what;
    std::string bytes;       // written to the file, unless path is given
    const char* path;        // absolute, or below the test's folder; null: the written file
    int exitCode;
    std::vector<std::string> expected;  // "%1" stands for the path as given
};

class AuthorToolsBadInputTest : public AuthorToolsTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(AuthorToolsBadInputTest, GetsAClearLineAndItsExitCode)
{
    const BadInputCase& param = GetParam();
    QString path = write(param.bytes);
    if (param.path)
        path = QString::fromLatin1(param.path).startsWith(u'/') ? QString::fromLatin1(param.path)
                                                                  : folder.filePath(QString::fromLatin1(param.path));
    // A minute bounds every case: none may hang.
    const ToolRun run = runTool({"--check", path}, 60);
    EXPECT_EQ(run.exitCode, param.exitCode) << param.what << "\n" << run.out.toStdString() << run.err.toStdString();
    std::vector<std::string> expected;
    for (const std::string& line : param.expected)
        expected.push_back(QString::fromStdString(line).replace(QStringLiteral("%1"), path).toStdString());
    EXPECT_EQ(run.printed(), expected) << param.what;
}

const std::string junkLine(2000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, AuthorToolsBadInputTest,
    ::testing::Values(
        BadInputCase{"missing", "", "missing.tevrin", 2,
                     {"%1: cannot be read: no such file", "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"a directory", "", ".", 2,
                     {"%1: cannot be read: a directory", "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"an endless device", "", "/dev/zero", 2,
                     {"%1: cannot be read: a device, not a plain file",
                      "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"binary", field + " A\n" + std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0", 12), nullptr, 2,
                     {"%1:1: ok, shortest solution 2 moves (A)", "%1:2: stops here: binary data: a NUL byte on line 2; the rest is not checked",
                      "1 game, 1 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"empty", "", nullptr, 1,
                     {"%1: no line in it (Load would say \"Bad file!\")",
                      "0 games, 0 solvable, 0 without solution, 0 not games, 1 file without a line"}},
        BadInputCase{"every line longer than 990", junkLine + "\n" + junkLine + "\n", nullptr, 1,
                     {"%1:1: not a game: the size digit is 'x', not 3, 5 or 7 (the line is longer than 990 characters: the game reads it in pieces of 990)",
                      "%1:1: not a game: the rest of a line longer than 990 characters, from its character 991: the size digit is 'x', not 3, 5 or 7",
                      "%1:1: not a game: the rest of a line longer than 990 characters, from its character 1981: the size digit is 'x', not 3, 5 or 7",
                      "%1:2: not a game: the size digit is 'x', not 3, 5 or 7 (the line is longer than 990 characters: the game reads it in pieces of 990)",
                      "%1:2: not a game: the rest of a line longer than 990 characters, from its character 991: the size digit is 'x', not 3, 5 or 7",
                      "%1:2: not a game: the rest of a line longer than 990 characters, from its character 1981: the size digit is 'x', not 3, 5 or 7",
                      "0 games, 0 solvable, 0 without solution, 6 not games"}}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(AuthorToolsTest, CheckGoesOnToTheNextFileAfterOneItCannotRead)
{
    const QString good = write(field + " A\n");
    const QString missing = folder.filePath("missing.tevrin");
    const ToolRun run = runTool({"--check", missing, good});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.printed(), (std::vector<std::string>{missing.toStdString() + ": cannot be read: no such file",
                                                       good.toStdString() + ":1: ok, shortest solution 2 moves (A)",
                                                       "1 game, 1 solvable, 0 without solution, 0 not games, 1 file not read"}));
}

// A child's own peak memory, in kilobytes, with its exit code: the program run with stdout
// thrown away.
std::pair<int, long> peakMemoryOf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string program = TEVRIN_EXECUTABLE;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // AddressSanitizer keeps freed blocks for a while; that would count as the program's memory.
    std::vector<std::string> environment;
    bool asanSet = false;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        if (text.starts_with("ASAN_OPTIONS=")) {
            text += ":quarantine_size_mb=1";
            asanSet = true;
        }
        environment.push_back(text);
    }
    if (!asanSet)
        environment.push_back("ASAN_OPTIONS=quarantine_size_mb=1");
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {-1, 0};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return {-2, 0};
    return {WEXITSTATUS(status), usage.ru_maxrss};
}

TEST_F(AuthorToolsTest, CheckOfA100MegabyteFileNeedsNoMoreMemoryThanOfASmallOne)
{
    // 20 keys, each line 968 characters: the first 20 lines are games, every later one shares
    // the key of one of them.
    std::string lines;
    for (std::size_t i = 0; i < levelMasks.size(); ++i)
        lines += buildGameKey(*makeLevelGame(levelMasks[i])) + " " + std::string(950, static_cast<char>('a' + i)) + "\n";
    const QString small = write(lines, "small.tevrin");
    const std::string bigPath = folder.filePath("big.tevrin").toStdString();
    {
        std::ofstream big(bigPath, std::ios::binary);
        for (std::size_t written = 0; written < 100'000'000; written += lines.size())
            big << lines;
    }
    const auto [smallExit, smallMemory] = peakMemoryOf({"--check", small.toStdString()});
    const auto [bigExit, bigMemory] = peakMemoryOf({"--check", bigPath});
    EXPECT_EQ(smallExit, 0);
    EXPECT_EQ(bigExit, 1);  // the keys repeat
    // A program that kept the lines would need 100 MB more.
    EXPECT_LT(bigMemory - smallMemory, 20 * 1024) << smallMemory << " KB, then " << bigMemory << " KB";
}

TEST_F(AuthorToolsTest, SolvePrintsAShortestSolutionThatWins)
{
    const std::string level20 = buildGameKey(*makeLevelGame(levelMasks[19])) + " Level 20";
    const ToolRun run = runTool({"--solve", QString::fromStdString(level20)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList printed = run.outLines();
    ASSERT_EQ(printed.size(), 2) << run.out.toStdString();
    EXPECT_EQ(printed[0].size(), 22);
    EXPECT_TRUE(lettersWin(level20, printed[0])) << printed[0].toStdString();
    EXPECT_TRUE(printed[1].startsWith("22 moves, ")) << printed[1].toStdString();
    EXPECT_TRUE(printed[1].endsWith(" positions searched")) << printed[1].toStdString();
}

TEST_F(AuthorToolsTest, SolveTakesTheLineInWordsAndAKeyWithoutName)
{
    const ToolRun words = runTool({"--solve", QString::fromStdString(field), "Open", "-3"});
    const ToolRun bare = runTool({"--solve", QString::fromStdString(field)});
    EXPECT_EQ(words.exitCode, 0) << words.err.toStdString();
    EXPECT_EQ(bare.exitCode, 0) << bare.err.toStdString();
    EXPECT_EQ(words.outLines().value(0), "DD");
    EXPECT_EQ(bare.out, words.out);
    EXPECT_TRUE(bare.err.isEmpty()) << bare.err.toStdString();
}

struct SolveCase {
    std::string line;
    int exitCode;
    std::vector<std::string> out;
    std::string err;
};

class AuthorToolsSolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(AuthorToolsSolveTest, AnswersWithItsExitCode)
{
    const SolveCase& param = GetParam();
    const ToolRun run = runTool({"--solve", QString::fromStdString(param.line)});
    EXPECT_EQ(run.exitCode, param.exitCode);
    EXPECT_EQ(run.printed(), param.out);
    EXPECT_EQ(run.err.trimmed().toStdString(), param.err);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AuthorToolsSolveTest,
    ::testing::Values(
        SolveCase{"3001122221100fbe5 Hopeless", 1, {"no solution", "111 positions searched"}, ""},
        SolveCase{"3001122001122fbe5 Won", 0, {"already solved at the start", "0 moves, 1 position searched"}, ""},
        SolveCase{"3003122202122fbe5 Row three", 2, {}, "not a game: the start row of the green ball is 3, the board has rows 0 to 2"},
        SolveCase{"3001122202122fbg5 X", 2, {}, "not a game: passage digit 3 of 4 (character 16) is 'g', not a hexadecimal digit"},
        SolveCase{"3000022202122fbe5 Crowded", 1, {"no solution", "124 positions searched"},
                  "warning: the red and the green ball start on one cell, row 0, column 0 (the game loads this line anyway)"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(AuthorToolsTest, SolveGivesTheReasonThatCheckGives)
{
    for (const std::string line : {"7001122", "5001122334400fffff", "3x01122202122fbe5 Y"}) {
        const ToolRun solve = runTool({"--solve", QString::fromStdString(line)});
        const QString file = write(line + "\n");
        const ToolRun check = runTool({"--check", file});
        EXPECT_EQ(solve.exitCode, 2);
        EXPECT_EQ(file + ":1: " + solve.err.trimmed(), check.outLines().value(0)) << line;
    }
}

struct GenerateCase {
    int size;
    int count;
    int minimum;
};

class AuthorToolsGenerateTest : public AuthorToolsTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(AuthorToolsGenerateTest, WritesDistinctSolvableLinesOfAtLeastTheMinimum)
{
    const auto [size, count, minimum] = GetParam();
    const QStringList arguments{"--generate", QString::number(size), QString::number(count), "--min-moves",
                                QString::number(minimum), "--seed", "42"};
    const ToolRun run = runTool(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList lines = run.outLines();
    ASSERT_EQ(lines.size(), count);
    std::set<std::string> keys;
    for (int i = 0; i < count; ++i) {
        const std::string line = lines[i].toStdString();
        const std::unique_ptr<Game> game = parseGameLine(line);
        ASSERT_TRUE(game) << line;
        EXPECT_EQ(game->size, size);
        keys.insert(buildGameKey(*game));
        // "Random 5 × 5 #12 (18 moves)"
        const QString prefix = QStringLiteral("Random %1 \u00d7 %1 #%2 (").arg(size).arg(i + 1);
        const QString name = QString::fromStdString(game->name);
        ASSERT_TRUE(name.startsWith(prefix) && name.endsWith(" moves)")) << line;
        const int moves = name.mid(prefix.size()).section(u' ', 0, 0).toInt();
        EXPECT_GE(moves, minimum) << line;

        const ToolRun solve = runTool({"--solve", lines[i]});
        ASSERT_EQ(solve.exitCode, 0) << line;
        const QString letters = solve.outLines().value(0);
        EXPECT_EQ(letters.size(), moves) << line;
        EXPECT_TRUE(lettersWin(line, letters)) << line;
        EXPECT_EQ(shortestByOwnSearch(line), moves) << line;
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(count));

    const QString file = write(run.out.toStdString());
    const ToolRun check = runTool({"--check", file});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    EXPECT_EQ(check.outLines().value(count), QStringLiteral("%1 games, %1 solvable, 0 without solution, 0 not games").arg(count));

    EXPECT_EQ(runTool(arguments).out, run.out) << "the same seed, the same lines";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AuthorToolsGenerateTest,
                         ::testing::Values(GenerateCase{3, 6, 20}, GenerateCase{5, 3, 30}, GenerateCase{7, 2, 45}),
                         [](const auto& row) { return "size" + std::to_string(row.param.size); });

TEST_F(AuthorToolsTest, GenerateWithoutMinimumUsesTheSizesDefaultAndWithoutSeedTellsIt)
{
    const ToolRun run = runTool({"--generate", "5", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.outLines();
    ASSERT_EQ(lines.size(), 4);
    for (const QString& line : lines) {
        const QString moves = line.section(u'(', -1).section(u' ', 0, 0);
        EXPECT_GE(moves.toInt(), defaultMinimumMoves(5)) << line.toStdString();
    }
    // "tevrin: --seed 123 makes these lines again"
    const QString seed = run.err.section(u' ', 2, 2);
    ASSERT_FALSE(seed.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(runTool({"--generate", "5", "4", "--seed", seed}).out, run.out);
}

struct RefusalCase {
    QStringList arguments;
    QString err;  // a part of what it says
};

class AuthorToolsRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AuthorToolsRefusalTest, RefusesAtOnceWithExitCode2)
{
    const ToolRun run = runTool(GetParam().arguments, 30);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().err)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Uses, AuthorToolsRefusalTest,
    ::testing::Values(
        RefusalCase{{"--generate", "4", "10"}, "must be 3, 5 or 7, not '4'"},
        RefusalCase{{"--generate", "9", "1"}, "must be 3, 5 or 7, not '9'"},
        RefusalCase{{"--generate", "5", "0"}, "from 1 to 100000, not '0'"},
        RefusalCase{{"--generate", "5", "-3"}, "from 1 to 100000, not '-3'"},
        RefusalCase{{"--generate", "5", "--bogus"}, "Unknown option 'bogus'"},
        RefusalCase{{"--generate", "5", "100001"}, "from 1 to 100000, not '100001'"},
        RefusalCase{{"--generate", "5", "ten"}, "from 1 to 100000, not 'ten'"},
        RefusalCase{{"--generate", "3", "1", "--min-moves", "41"},
                    "no 3 \u00d7 3 game is known to need more than 40 moves"},
        RefusalCase{{"--generate", "3", "1", "--min-moves", "0"}, "at least 1, not '0'"},
        RefusalCase{{"--generate", "3", "1", "--seed", "-1"}, "--seed must be a whole number"},
        RefusalCase{{"--generate", "5"}, "--generate takes SIZE and COUNT"},
        RefusalCase{{"--check", "--solve", "x"}, "one at a time"},
        RefusalCase{{"--check"}, "--check needs at least one game file"},
        RefusalCase{{"--solve"}, "--solve needs a game line"},
        RefusalCase{{"--check", "--seed", "3", "a.tevrin"}, "go with --generate only"},
        RefusalCase{{"--check", "--no-such-option", "a.tevrin"}, "no-such-option"},
        RefusalCase{{"--screenshot", "x.png", "--check", "a.tevrin"}, "--screenshot does not go with"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(AuthorToolsTest, TheGenerateOptionsOutsideGenerateAreAMalformedCommandLine)
{
    const ToolRun run = runTool({"--seed", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("go with --generate only")) << run.err.toStdString();
}

TEST_F(AuthorToolsTest, GenerateGivesUpWhenNoNewLineComes)
{
    // The longest 5 x 5 game known needs 141 moves; random boards come nowhere near it.
    const ToolRun run = runTool({"--generate", "5", "3", "--min-moves", "141", "--seed", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("gave up after 30 seconds without a new line, with 0 of 3 written"))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

TEST_F(AuthorToolsTest, HelpStatesTheToolsFiguresAndExitCodes)
{
    const ToolRun run = runTool({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    const QString help = run.out.simplified();
    for (const QString& part :
         {QStringLiteral("--check FILE..."), QStringLiteral("--solve LINE"),
          QStringLiteral("--generate SIZE COUNT [--min-moves M] [--seed S]"),
          QStringLiteral("by default %1 (3 x 3), %2 (5 x 5), %3 (7 x 7)")
              .arg(defaultMinimumMoves(3)).arg(defaultMinimumMoves(5)).arg(defaultMinimumMoves(7)),
          QStringLiteral("longest known: %1 (3 x 3), %2 (5 x 5), %3 (7 x 7)")
              .arg(longestShortestSolution(3)).arg(longestShortestSolution(5)).arg(longestShortestSolution(7)),
          QStringLiteral("Exit codes:")})
        EXPECT_TRUE(help.contains(part)) << part.toStdString() << "\n" << help.toStdString();
}

}  // namespace
