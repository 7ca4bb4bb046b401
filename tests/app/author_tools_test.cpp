// The tools for level authors: run in-process on string streams, what --check prints for good,
// bad and unreadable files and what --solve and --generate write, with their exit codes; then
// the real program, started as a process without any display, for the exit codes end to end
// and the memory of a long check.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>

#include "app/author_tools.h"
#include "core/generator.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"

// Runs the three author tools, mostly in-process, and compares their exit codes and printed text
// with fixed expectations. The in-process helpers turn two string streams and an exit code into a
// ToolRun, and the process helper fills the same struct, so tests read both alike. Generated and
// solved games are confirmed independently: their letters are replayed under the move rule, and a
// breadth-first search in the tests recounts the moves. Both of those go through the global play
// state, so startGame must run before they read the start balls. Files live in a temporary folder
// per test, where reusing a name overwrites the earlier file.
extern char** environ;

namespace {

// The result of one run, in whichever way it was started. The exit code begins at -1, so a run
// that is abandoned before it is filled in cannot pass for success.
struct ToolRun {
    int exitCode = -1;  // the real program: -1 still running at the bound, killed; -2 crashed
    std::string out;
    std::string err;
    // The lines of `out`, without empty ones.
    std::vector<std::string> printed() const
    {
        std::vector<std::string> lines;
        std::istringstream text(out);
        // A last line without a newline counts too. Since blank lines are dropped here, tests that
        // compare printed() do not notice extra ones; those that compare `out` do.
        for (std::string line; std::getline(text, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

// Takes any callable with two output streams, so the three tools share one way of capturing. The
// streams are read only after the tool has returned, when whatever it printed is in them.
template <typename Tool>
ToolRun runInProcess(const Tool& tool)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.exitCode = tool(out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// With one job, as every check ran before it judged games side by side; the table of jobs
// below holds the others to it.
ToolRun check(const std::vector<std::string>& files, unsigned jobs = 1)
{
    // The lambda holds references to the parameters, which is enough because runInProcess calls it
    // before this function returns.
    return runInProcess([&](std::ostream& out, std::ostream& err) { return runCheck(files, jobs, out, err); });
}

ToolRun solve(const std::string& line)
{
    return runInProcess([&](std::ostream& out, std::ostream& err) { return runSolve(line, out, err); });
}

ToolRun generate(const GenerateRequest& request)
{
    return runInProcess([&](std::ostream& out, std::ostream& err) { return runGenerate(request, out, err); });
}

// The real program without a display; a run that is not over within `seconds` is killed.
ToolRun runProgram(const QStringList& arguments, int seconds = 120)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With a display or a chosen platform plugin left in the environment, a tool that needed a
    // graphical session would still start here and the tests would not notice. The rest of the
    // environment is passed on unchanged.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TEVRIN_EXECUTABLE), arguments);
    ToolRun result;
    // The bound is in milliseconds, so the default of 120 seconds becomes 120000. A program that
    // could not be started also ends up here and is reported as -1 with empty output.
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        // The killed child is waited for, so that the QProcess is not destroyed while its process
        // still runs.
        process.waitForFinished();
        return result;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash gets a number of
    // its own that no tool returns.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The goal of a game line is reached by its letters under the move rule of core/moves.h.
bool lettersWin(const std::string& line, const std::string& letters)
{
    // A line that does not parse counts as not won, so a caller sees a failed expectation instead
    // of a null pointer being used.
    const std::unique_ptr<Game> game = parseGameLine(line);
    if (!game)
        return false;
    // startGame puts the game's start position into the global playState. Reading startBalls
    // before this call would give the position of whichever game was started last.
    startGame(*game);
    // The moves work on a copy, so the start position in playState stays as it was.
    BallSet balls = playState.startBalls;
    for (char letter : letters) {
        // The place in "UDLR" plus one is the number of the move: 'D' is at index 1 and gives 2.
        // For an unknown letter find returns npos, the largest value of its type, and adding one
        // wraps it to 0, which the next line takes as the sign of failure.
        const std::size_t move = std::string_view("UDLR").find(letter) + 1;
        if (move == 0)
            return false;
        applyMove(balls, static_cast<MoveDirection>(move));
    }
    // The goal is looked up by each ball's own colour, so the order of the balls in the set does
    // not matter. With no letters at all, the answer is true only if the start is already the
    // goal.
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
    // The line must be a valid game, since the result is used without a test; the caller asserts
    // that the line parses before it comes here.
    const std::unique_ptr<Game> game = parseGameLine(line);
    startGame(*game);
    // Positions are compared by colour, not by their order in the set, so two sets that hold the
    // same balls in another order get one key.
    auto keyOf = [](const BallSet& balls) {
        int key = 0;
        for (int c = 0; c < 3; ++c) {
            const Ball& ball = ballOfColor(balls, c);
            // Each ball adds two base-8 digits, which keeps keys distinct as long as x and y are
            // below 8; the largest board is 7. Balls at 0,0, 1,1 and 2,2 in the order of their
            // colours give 0, then 0 * 64 + 9 = 9, then 9 * 64 + 18 = 594.
            key = key * 64 + ball.x * 8 + ball.y;
        }
        return key;
    };
    BallSet goal{};
    // The goal is built as a set of balls so that the same keyOf can encode it. The third member
    // can stay 0, because the key is made of x and y only.
    for (int c = 0; c < 3; ++c)
        goal[static_cast<std::size_t>(c)] = Ball{game->goalX[c], game->goalY[c], 0, static_cast<std::uint8_t>(c)};
    const int target = keyOf(goal);
    // Holds the positions reached so far. The start is entered before the search begins, or a move
    // that leads back to it would put it into a layer again.
    std::unordered_map<int, int> distance{{keyOf(playState.startBalls), 0}};
    std::vector<BallSet> layer{playState.startBalls};
    // A layer holds the positions first reached in exactly `depth` moves, so the first layer that
    // contains the goal gives the shortest length. There are finitely many positions and none
    // enters twice, so a goal that cannot be reached ends the loop with an empty layer.
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<BallSet> next;
        for (const BallSet& balls : layer) {
            // The goal is tested when a position is taken from its layer, not when it is found, so
            // a game that is solved at the start returns 0.
            if (keyOf(balls) == target)
                return depth;
            for (MoveDirection move = MoveUp; move <= MoveRight; ++move) {
                BallSet moved = balls;
                applyMove(moved, move);
                // emplace inserts only a key it does not hold yet, and `second` tells whether it
                // did. A position that is already known was reached in as few moves or fewer, so
                // it is dropped.
                if (distance.emplace(keyOf(moved), depth + 1).second)
                    next.push_back(moved);
            }
        }
        layer = std::move(next);
    }
    return -1;
}

// Gives each test an empty folder of its own and helpers to put files into it. Tests that need
// several files at once must pass different names to write.
class AuthorToolsTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes, const char* name = "games.tevrin")
    {
        const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete when its path is returned. An existing file of that name is
        // replaced, which lets a loop reuse the default name.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Names a file without creating it, for the missing files and for those a test writes by
    // itself. The name is read as Latin-1, so a byte above 0x7f comes out as two bytes of UTF-8.
    std::string pathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    // Removes the folder with its contents when the fixture is destroyed, which also disposes of
    // the large files below.
    QTemporaryDir folder;
};

// The digit 3 is the size; 00, 11 and 22 are the start cells as row and column, 20, 21 and 22 the
// goal cells, and fbe5 the passage digits. That makes 17 characters, so a name joined on without a
// blank begins at character 18. Other lines in these tests vary this key in one place, for example
// with the goal cells equal to the start cells for a game that is already won.
const std::string field = "3001122202122fbe5";  // 2 moves: Down, Down

// ---- --check

TEST_F(AuthorToolsTest, CheckPrintsOneLinePerPieceAndASummary)
{
    const std::string file = write(field + " Open field\n"
                                   "\n"
                                   "4001122202122fbe5 Four\n" +
                                   "3003122202122fbe5 Row three\n" + field + "Tight\n" + "3000022202122fbe5 Crowded\n" +
                                   "3001122221100fbe5 Hopeless\n" + "3001122001122fbe5 Won\n" + "3001122202122FBE5 Again\n");
    const ToolRun run = check({file});
    EXPECT_EQ(run.exitCode, toolFoundFault) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string f = file + ":";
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
    // The shortest solution of each built-in level, in the order of levelMasks. A changed level or
    // a solver that finds longer solutions shows up as a different number here.
    const int lengths[20] = {14, 11, 13, 11, 11, 12, 19, 19, 15, 12, 21, 19, 19, 18, 12, 21, 15, 11, 14, 22};
    std::string lines;
    for (std::size_t i = 0; i < levelMasks.size(); ++i)
        lines += buildGameKey(*makeLevelGame(levelMasks[i])) + " Level " + std::to_string(i + 1) + "\n";
    const std::string file = write(lines);
    const ToolRun run = check({file});
    EXPECT_EQ(run.exitCode, toolSucceeded) << run.out;
    const std::vector<std::string> printed = run.printed();
    // Twenty levels and the summary. This is an assertion that ends the test, because the lines
    // after it index into the list; it also fails if the number of levels no longer fits the table
    // of lengths.
    ASSERT_EQ(printed.size(), 21u);
    for (int i = 0; i < 20; ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(printed[static_cast<std::size_t>(i)], file + ":" + number + ": ok, shortest solution " +
                                                            std::to_string(lengths[i]) + " moves (Level " + number + ")");
    }
    EXPECT_EQ(printed[20], "20 games, 20 solvable, 0 without solution, 0 not games");
}

// One row of the table of unusual inputs. `what` appears only in failure messages, as the test
// names must consist of letters, digits and underscores and are made from the row's index.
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
    // A file is written even for the rows that name another path. For the folder row this means
    // that the folder exists and is not empty.
    std::string path = write(param.bytes);
    if (param.path)
        path = param.path[0] == '/' ? std::string(param.path) : pathOf(param.path);
    const ToolRun run = check({path});
    EXPECT_EQ(run.exitCode, param.exitCode) << param.what << "\n" << run.out << run.err;
    std::vector<std::string> expected;
    // The path of the temporary folder differs from run to run, so the table cannot contain it.
    // Replacing text, unlike QString::arg, also leaves lines without the placeholder alone.
    for (const std::string& line : param.expected)
        expected.push_back(QString::fromStdString(line).replace(QStringLiteral("%1"), QString::fromStdString(path)).toStdString());
    EXPECT_EQ(run.printed(), expected) << param.what;
}

// Read in pieces of 990 characters, this line gives three: they begin at characters 1, 991 and
// 1981, and the last holds 20. Two such lines therefore make the 6 pieces that are not games in
// the table below.
const std::string junkLine(2000, 'x');

// A file that cannot be read to its end makes the result toolRefused, even when games before that
// point were judged, as in the binary row. That row's string has an explicit length because it
// contains NUL bytes, and its literal is split after "\x7f" because the E that follows would be
// read as another hexadecimal digit. In the row with the long comment, one '#' and 989 letters
// fill the first piece exactly, so the game line begins at character 991.
INSTANTIATE_TEST_SUITE_P(
    Files, AuthorToolsBadInputTest,
    ::testing::Values(
        BadInputCase{"missing", "", "missing.tevrin", toolRefused,
                     {"%1: cannot be read: no such file", "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"a folder", "", ".", toolRefused,
                     {"%1: cannot be read: a folder", "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"an endless device", "", "/dev/zero", toolRefused,
                     {"%1: cannot be read: a device, not a plain file",
                      "0 games, 0 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"binary", field + " A\n" + std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0", 12), nullptr, toolRefused,
                     {"%1:1: ok, shortest solution 2 moves (A)", "%1:2: stops here: binary data: a NUL byte on line 2; the rest is not checked",
                      "1 game, 1 solvable, 0 without solution, 0 not games, 1 file not read"}},
        BadInputCase{"empty", "", nullptr, toolFoundFault,
                     {"%1: no line in it (Load would say \"Bad file!\")",
                      "0 games, 0 solvable, 0 without solution, 0 not games, 1 file without a line"}},
        BadInputCase{"every line longer than 990", junkLine + "\n" + junkLine + "\n", nullptr, toolFoundFault,
                     {"%1:1: not a game: the size digit is 'x', not 3, 5 or 7 (the line is longer than 990 characters: the game reads it in pieces of 990)",
                      "%1:1: not a game: the rest of a line longer than 990 characters, from its character 991: the size digit is 'x', not 3, 5 or 7",
                      "%1:1: not a game: the rest of a line longer than 990 characters, from its character 1981: the size digit is 'x', not 3, 5 or 7",
                      "%1:2: not a game: the size digit is 'x', not 3, 5 or 7 (the line is longer than 990 characters: the game reads it in pieces of 990)",
                      "%1:2: not a game: the rest of a line longer than 990 characters, from its character 991: the size digit is 'x', not 3, 5 or 7",
                      "%1:2: not a game: the rest of a line longer than 990 characters, from its character 1981: the size digit is 'x', not 3, 5 or 7",
                      "%1: no game in it (Load would say \"Bad file!\")",
                      "0 games, 0 solvable, 0 without solution, 6 not games"}},
        // Load takes a line the checker refuses: the file is no bad file.
        BadInputCase{"only lines the game loads anyway", "3000022202122fbe5 Crowded\n", nullptr, toolFoundFault,
                     {"%1:1: not a game: the red and the green ball start on one cell, row 0, column 0 (the game loads "
                      "this line anyway)",
                      "0 games, 0 solvable, 0 without solution, 1 not a game"}},
        // An editor's byte-order mark is no part of the first line, as for Load.
        BadInputCase{"a byte-order mark before the first line", "\xef\xbb\xbf" + field + " A\n", nullptr, toolSucceeded,
                     {"%1:1: ok, shortest solution 2 moves (A)", "1 game, 1 solvable, 0 without solution, 0 not games"}},
        // A level set's title lines and comments are lines that are no game, which Load skips.
        BadInputCase{"title lines and comments", "# Title: Open fields\n# Author: Marloq\n" + field + " A\n#\n# done\n",
                     nullptr, toolSucceeded,
                     {"%1:3: ok, shortest solution 2 moves (A)", "1 game, 1 solvable, 0 without solution, 0 not games"}},
        BadInputCase{"comments alone", "# Title: Nothing yet\n#" + junkLine + "\n", nullptr, toolFoundFault,
                     {"%1: no game in it (Load would say \"Bad file!\")", "0 games, 0 solvable, 0 without solution, 0 not games"}},
        // Load reads on behind the first 990 characters of a comment as behind any line's.
        BadInputCase{"a long comment whose rest is a game line", "#" + std::string(989, 'c') + field + " B\n", nullptr,
                     toolFoundFault,
                     {"%1:1: not a game: the rest of a line longer than 990 characters, from its character 991 (the game "
                      "loads this line anyway)",
                      "0 games, 0 solvable, 0 without solution, 1 not a game"}},
        BadInputCase{"a comment that does not begin its line", " # Title: Late\n" + field + " A\n", nullptr, toolFoundFault,
                     {"%1:1: not a game: the line begins with a blank, not with its size digit 3, 5 or 7",
                      "%1:2: ok, shortest solution 2 moves (A)", "1 game, 1 solvable, 0 without solution, 1 not a game"}},
        BadInputCase{"a byte-order mark on a later line", field + " A\n\xef\xbb\xbf" + field + " B\n", nullptr,
                     toolFoundFault,
                     {"%1:1: ok, shortest solution 2 moves (A)",
                      "%1:2: not a game: the size digit is byte 0xef, not 3, 5 or 7",
                      "1 game, 1 solvable, 0 without solution, 1 not a game"}}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

// Sparse files: their size costs no disk and, refused unread, no time.
TEST_F(AuthorToolsTest, CheckRefusesAFileOverTheLimitWithItsSizeAndReadsOneAtTheLimit)
{
    const std::string over = pathOf("over.tevrin");
    const std::string at = pathOf("at.tevrin");
    std::ofstream(over) << field << " A\n";
    std::ofstream(at) << field << " A\n";
    ASSERT_EQ(::truncate(over.c_str(), static_cast<off_t>(maxGameFileBytes + 1)), 0);
    ASSERT_EQ(::truncate(at.c_str(), static_cast<off_t>(maxGameFileBytes)), 0);
    const ToolRun run = check({over, at});
    EXPECT_EQ(run.exitCode, toolRefused);
    // One byte over the limit is expected to read as 256.1 MB, so the size is rounded up;
    // otherwise the message would say that 256 MB is more than 256 MB. Both files count as not
    // read, though the second one gave a game first.
    EXPECT_EQ(run.printed(),
              (std::vector<std::string>{
                  over + ": cannot be read: too large: 256.1 MB, more than the 256 MB a game file may hold",
                  at + ":1: ok, shortest solution 2 moves (A)",
                  at + ":2: stops here: binary data: a NUL byte on line 2; the rest is not checked",
                  "1 game, 1 solvable, 0 without solution, 0 not games, 2 files not read"}));
}

TEST_F(AuthorToolsTest, CheckGoesOnToTheNextFileAfterOneItCannotRead)
{
    const std::string good = write(field + " A\n");
    const std::string missing = pathOf("missing.tevrin");
    // The missing file comes first, so the test sees both that checking goes on and that the later
    // good file does not take back the exit code.
    const ToolRun run = check({missing, good});
    EXPECT_EQ(run.exitCode, toolRefused);
    EXPECT_EQ(run.printed(), (std::vector<std::string>{missing + ": cannot be read: no such file",
                                                       good + ":1: ok, shortest solution 2 moves (A)",
                                                       "1 game, 1 solvable, 0 without solution, 0 not games, 1 file not read"}));
}

TEST_F(AuthorToolsTest, CheckEscapesTheControlsOfFileNamesAndGameNames)
{
    const std::string titled = write(field + " \x1b]0;owned\x07\n", "title\x1b[2J.tevrin");
    // This name is joined as bytes instead of going through pathOf, which would turn 0x9b into the
    // two bytes 0xc2 0x9b. The newline in it must come out as \x0a, or one report would spread
    // over two lines.
    const std::string missing = folder.path().toStdString() + "/gone\x9b\n.tevrin";
    const std::string f = folder.path().toStdString();
    const ToolRun run = check({titled, missing});
    EXPECT_EQ(run.printed(), (std::vector<std::string>{
                                 f + "/title\\x1b[2J.tevrin:1: ok, shortest solution 2 moves (\\x1b]0;owned\\x07)",
                                 f + "/gone\\x9b\\x0a.tevrin: cannot be read: no such file",
                                 "1 game, 1 solvable, 0 without solution, 0 not games, 1 file not read"}));
}

// ---- --solve

TEST_F(AuthorToolsTest, SolvePrintsAShortestSolutionThatWins)
{
    // The built-in level with the longest solution in the table above, 22 moves.
    const std::string level20 = buildGameKey(*makeLevelGame(levelMasks[19])) + " Level 20";
    const ToolRun run = solve(level20);
    EXPECT_EQ(run.exitCode, toolSucceeded) << run.err;
    const std::vector<std::string> printed = run.printed();
    ASSERT_EQ(printed.size(), 2u) << run.out;
    // One letter per move. The letters are not compared with a fixed text, because a game can have
    // several shortest solutions; the length and the replay in lettersWin together accept any of
    // them.
    EXPECT_EQ(printed[0].size(), 22u);
    EXPECT_TRUE(lettersWin(level20, printed[0])) << printed[0];
    EXPECT_TRUE(printed[1].starts_with("22 moves, ")) << printed[1];
    EXPECT_TRUE(printed[1].ends_with(" positions searched")) << printed[1];
}

TEST_F(AuthorToolsTest, SolveTakesAKeyWithoutName)
{
    // A name of words that look like options, as the command line joins them.
    const ToolRun named = solve(field + " Open -3");
    const ToolRun bare = solve(field);
    EXPECT_EQ(named.exitCode, toolSucceeded) << named.err;
    EXPECT_EQ(bare.exitCode, toolSucceeded) << bare.err;
    EXPECT_EQ(named.printed().at(0), "DD");
    // The name must not influence the answer, down to the count of positions searched.
    EXPECT_EQ(bare.out, named.out);
    EXPECT_EQ(bare.err, "");
}

// One game line with what --solve should give for it. `out` lists the non-empty lines, while `err`
// is compared in full.
struct SolveCase {
    std::string line;
    int exitCode;
    std::vector<std::string> out;
    std::string err;  // without its newline
};

class AuthorToolsSolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(AuthorToolsSolveTest, AnswersWithItsExitCode)
{
    const SolveCase& param = GetParam();
    const ToolRun run = solve(param.line);
    EXPECT_EQ(run.exitCode, param.exitCode);
    EXPECT_EQ(run.printed(), param.out);
    // An empty `err` means that nothing at all may be written there, not even a newline.
    EXPECT_EQ(run.err, param.err.empty() ? "" : param.err + "\n");
}

// The row with two balls on one cell shows where the tools differ: --check reports such a line as
// not a game, while --solve warns and searches it, as the game would load it. In the row that is
// already won, the start itself is the 1 position searched.
INSTANTIATE_TEST_SUITE_P(
    Lines, AuthorToolsSolveTest,
    ::testing::Values(
        SolveCase{"3001122221100fbe5 Hopeless", toolFoundFault, {"no solution", "111 positions searched"}, ""},
        SolveCase{"3001122001122fbe5 Won", toolSucceeded, {"already solved at the start", "0 moves, 1 position searched"}, ""},
        SolveCase{"3003122202122fbe5 Row three", toolRefused, {}, "not a game: the start row of the green ball is 3, the board has rows 0 to 2"},
        SolveCase{"3001122202122fbg5 X", toolRefused, {}, "not a game: passage digit 3 of 4 (character 16) is 'g', not a hexadecimal digit"},
        SolveCase{"3000022202122fbe5 Crowded", toolFoundFault, {"no solution", "124 positions searched"},
                  "warning: the red and the green ball start on one cell, row 0, column 0 (the game loads this line anyway)"},
        SolveCase{"", toolRefused, {}, "tevrin: --solve needs a game line"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(AuthorToolsTest, SolveGivesTheReasonThatCheckGives)
{
    // The three lines are wrong in different places: one is cut off, one has too few passage
    // digits for its size, and one has a letter among its cells.
    for (const std::string line : {"7001122", "5001122334400fffff", "3x01122202122fbe5 Y"}) {
        const ToolRun solved = solve(line);
        const std::string file = write(line + "\n");
        const ToolRun checked = check({file});
        EXPECT_EQ(solved.exitCode, toolRefused);
        ASSERT_FALSE(checked.printed().empty()) << line;
        // --solve writes the reason followed by a newline, and --check puts the file and line
        // number before the same reason. Cutting at the newline and adding that prefix must give
        // the identical text.
        EXPECT_EQ(file + ":1: " + solved.err.substr(0, solved.err.find('\n')), checked.printed()[0]) << line;
    }
}

// ---- --check on many cores

// Generated game lines of one size, each key once, the same for the same seed.
std::vector<std::string> generatedLines(int size, std::size_t count, std::uint64_t seed)
{
    GameGenerator generator(size, seed);
    std::set<std::string> keys;
    std::vector<std::string> lines;
    // tryBoard may come back without a game, and a key may repeat, so the loop runs until enough
    // different keys are found. The limits from 1 to the longest known solution keep nearly
    // nothing out, which is what makes lines come quickly.
    while (lines.size() < count)
        if (const std::optional<GeneratedGame> generated = generator.tryBoard({1, longestShortestSolution(size)}))
            if (const std::string key = buildGameKey(*generated->game); keys.insert(key).second)
                lines.push_back(key + " Made " + std::to_string(lines.size() + 1));
    return lines;
}

class AuthorToolsJobsTest : public AuthorToolsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Files that give every kind of line, in more lines than two or three jobs hold in flight:
    // slow 7 x 7 games before quick ones, so that verdicts come out of their order; keys first
    // seen on a line that is no game; repeats of a key whose game may still be judged; files
    // that cannot be read, a binary one, an empty one, one without a game.
    std::vector<std::string> mixedFiles()
    {
        const std::vector<std::string> slow = generatedLines(7, 2, 11);
        const std::vector<std::string> quick = generatedLines(5, 40, 12);
        std::string lines = field + "Tight\n" + field + " Open field\n" + slow[0] + "\n" + slow[1] + "\n";
        for (std::size_t i = 0; i < quick.size(); ++i) {
            lines += quick[i] + "\n";
            if (i % 8 == 0)
                lines += "3001122221100fbe5 Hopeless\n\n4001122202122fbe5 Four\n3001122001122fbe5 Won\n" +
                         slow[i / 8 % 2].substr(0, 37) + " Again\n" + std::string(1500, 'x') + "\n";
        }
        lines += field + " Once more\n";
        const std::string mixed = write(lines, "mixed.tevrin");
        const std::string copy = write(lines, "copy.tevrin");
        const std::string binary = write(quick[0] + "\n" + quick[1] + "\n" + std::string("\x7f" "ELF\0\0", 6),
                                              "binary.tevrin");
        const std::string empty = write("\n\n", "empty.tevrin");
        const std::string noGame = write("junk\n4001122202122fbe5 Four\n", "junk.tevrin");
        // The order matters for the test: files that cannot be read stand between files with
        // games, so their messages must keep their place among verdicts that may still be pending.
        return {mixed, pathOf("missing.tevrin"), binary, pathOf("."), empty, copy, noGame};
    }
};

TEST_P(AuthorToolsJobsTest, CheckPrintsWhatOneJobPrints)
{
    const std::vector<std::string> files = mixedFiles();
    const ToolRun one = check(files, 1);
    // The files give what they are meant to.
    const std::string mixed = files[0] + ":";
    // Comparing two runs proves little if both miss a kind of line, so the single-job output is
    // first searched for each kind. The 3 files not read are the missing one, the folder and the
    // binary one.
    for (const std::string& part : std::vector<std::string>{
             mixed + "2: same key as line 1: they share best times (Open field)", mixed + "3: ok, shortest solution ",
          ": same key as line 3: they share best times (Again)", ": same key as line 4: they share best times (Again)",
          ": no solution (Hopeless)", ": already solved at the start (Won)", ": not a game: the size digit is '4'",
          ": cannot be read: no such file", ": cannot be read: a folder", ": stops here: binary data",
          ": no line in it", ": no game in it", "3 files not read"})
        EXPECT_TRUE(contains(one.out, part)) << part << "\n" << one.out;
    EXPECT_EQ(one.exitCode, toolRefused);

    // The complete text is compared, so a verdict printed out of order fails the test as well as a
    // wrong one. For the parameter 1 this only shows that a run can be repeated.
    const ToolRun many = check(files, GetParam());
    EXPECT_EQ(many.exitCode, one.exitCode);
    EXPECT_EQ(many.err, one.err);
    EXPECT_EQ(many.out, one.out);
}

TEST_P(AuthorToolsJobsTest, CheckOfGoodFilesEndsAsWithOneJob)
{
    const std::string good = write(field + " A\n" + generatedLines(5, 3, 5)[2] + "\n", "good.tevrin");
    const std::string unsolvable = write("3001122221100fbe5 Hopeless\n", "unsolvable.tevrin");
    // The second list has its fault in the middle, so the exit code must survive a good file that
    // comes after it.
    for (const std::vector<std::string>& files :
         {std::vector<std::string>{good}, std::vector<std::string>{good, unsolvable, good}}) {
        const ToolRun one = check(files, 1);
        const ToolRun many = check(files, GetParam());
        EXPECT_EQ(many.exitCode, one.exitCode);
        EXPECT_EQ(many.out, one.out);
    }
    // The loop above only compares runs with each other. These two lines fix the actual codes, so
    // a mistake shared by both runs is noticed as well.
    EXPECT_EQ(check({good}, GetParam()).exitCode, toolSucceeded);
    EXPECT_EQ(check({good, unsolvable}, GetParam()).exitCode, toolFoundFault);
}

INSTANTIATE_TEST_SUITE_P(Jobs, AuthorToolsJobsTest, ::testing::Values(1u, 2u, 3u, 8u, 64u),
                         [](const auto& row) { return "jobs" + std::to_string(row.param); });

// The CPUs the program may run on bound the default, though the machine has more.
TEST(DefaultJobsTest, AreTheCpusTheProgramMayRunOn)
{
    // The set of CPUs this thread may use now. It is the upper bound for the default and is also
    // kept so that the setting can be put back.
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const unsigned jobs = defaultJobs();
    EXPECT_GE(jobs, 1u);
    EXPECT_LE(jobs, static_cast<unsigned>(CPU_COUNT(&allowed)));
    // With one or two CPUs the restricted set would be the same as the full one, and the test
    // could not tell the two apart.
    if (CPU_COUNT(&allowed) < 3)
        GTEST_SKIP() << "fewer than three CPUs: none to take away";
    cpu_set_t two;
    CPU_ZERO(&two);
    // Takes the first two CPUs from the allowed set, not simply 0 and 1, since those may be closed
    // to this process and setting them would fail.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            CPU_SET(cpu, &two);
    // The affinity of this thread alone, which is what the process asks about.
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const unsigned onTwo = defaultJobs();
    // The full set is restored before the result is judged; otherwise later tests in this process
    // would run on two CPUs only. The last expectation then shows that defaultJobs asks anew at
    // each call and does not keep its first answer.
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(onTwo, 2u);
    EXPECT_EQ(defaultJobs(), jobs);
}

TEST_F(AuthorToolsTest, CheckRefusesToRunOnNoFile)
{
    const ToolRun run = check({});
    // Having no files is a refusal, not a check of nothing with success, and the message goes to
    // the error stream, so a script that reads the output gets no summary.
    EXPECT_EQ(run.exitCode, toolRefused);
    EXPECT_EQ(run.err, "tevrin: --check needs at least one game file\n");
    EXPECT_EQ(run.out, "");
}

// ---- --generate

struct GenerateCase {
    // The board size, the number of lines to ask for and the fewest moves each of them must need.
    int size;
    int count;
    int minimum;
};

class AuthorToolsGenerateTest : public AuthorToolsTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(AuthorToolsGenerateTest, WritesDistinctSolvableLinesOfAtLeastTheMinimum)
{
    const auto [size, count, minimum] = GetParam();
    // The request carries the words of the command line as text, so that the tool itself does the
    // parsing and the refusing. A seed is given here, which is why nothing is expected on the
    // error stream.
    const GenerateRequest request{std::to_string(size), std::to_string(count), std::to_string(minimum), "42"};
    const ToolRun run = generate(request);
    ASSERT_EQ(run.exitCode, toolSucceeded) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = run.printed();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    std::set<std::string> keys;
    for (int i = 0; i < count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const std::unique_ptr<Game> game = parseGameLine(line);
        ASSERT_TRUE(game) << line;
        EXPECT_EQ(game->size, size);
        keys.insert(buildGameKey(*game));
        // "Random 5 × 5 #12 (18 moves)"
        const std::string prefix =
            "Random " + std::to_string(size) + " \u00d7 " + std::to_string(size) + " #" + std::to_string(i + 1) + " (";
        // Checked before the number is cut out, because std::stoi throws when it finds no digits
        // at the start of its text.
        ASSERT_TRUE(game->name.starts_with(prefix) && game->name.ends_with(" moves)")) << line;
        // Reading begins right after the bracket and stops at the blank: "18 moves)" gives 18.
        const int moves = std::stoi(game->name.substr(prefix.size()));
        EXPECT_GE(moves, minimum) << line;

        // The number in the name is held against three other sources: the solver's letters must
        // have that length, they must win when replayed, and the search in this test must find no
        // shorter way.
        const ToolRun solved = solve(line);
        ASSERT_EQ(solved.exitCode, toolSucceeded) << line;
        const std::string letters = solved.printed().at(0);
        EXPECT_EQ(letters.size(), static_cast<std::size_t>(moves)) << line;
        EXPECT_TRUE(lettersWin(line, letters)) << line;
        EXPECT_EQ(shortestByOwnSearch(line), moves) << line;
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(count));

    // What the generator writes must pass --check as it stands. With `count` lines for the games,
    // index `count` is the summary.
    const ToolRun checked = check({write(run.out)});
    EXPECT_EQ(checked.exitCode, toolSucceeded) << checked.out;
    const std::string n = std::to_string(count);
    EXPECT_EQ(checked.printed().at(static_cast<std::size_t>(count)),
              n + " games, " + n + " solvable, 0 without solution, 0 not games");

    EXPECT_EQ(generate(request).out, run.out) << "the same seed, the same lines";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AuthorToolsGenerateTest,
                         ::testing::Values(GenerateCase{3, 6, 20}, GenerateCase{5, 3, 30}, GenerateCase{7, 2, 45}),
                         [](const auto& row) { return "size" + std::to_string(row.param.size); });

TEST_F(AuthorToolsTest, GenerateWithoutMinimumUsesTheSizesDefaultAndWithoutSeedTellsIt)
{
    // Only size and count are given, so the minimum comes from the size's default and the tool has
    // to choose a seed and tell it.
    const ToolRun run = generate({"5", "4"});
    ASSERT_EQ(run.exitCode, toolSucceeded) << run.err;
    const std::vector<std::string> lines = run.printed();
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines)
        EXPECT_GE(std::stoi(line.substr(line.rfind('(') + 1)), defaultMinimumMoves(5)) << line;
    // "tevrin: --seed 123 makes these lines again"
    const std::string told = "tevrin: --seed ";
    ASSERT_TRUE(run.err.starts_with(told) && run.err.ends_with(" makes these lines again\n")) << run.err;
    // The seed is the text between the 15 characters of `told` and the next blank. For "tevrin:
    // --seed 123 makes" that blank is at index 18, so 3 characters are taken.
    const std::string seed = run.err.substr(told.size(), run.err.find(' ', told.size()) - told.size());
    // Feeds the announced seed back and expects the same text, which shows that the number told is
    // the one that was used.
    EXPECT_EQ(generate({"5", "4", std::nullopt, seed}).out, run.out);
}

struct GenerateRefusalCase {
    GenerateRequest request;
    const char* err;  // a part of what it says
};

class AuthorToolsGenerateRefusalTest : public ::testing::TestWithParam<GenerateRefusalCase> {};

TEST_P(AuthorToolsGenerateRefusalTest, RefusesAtOnceWithExitCode2)
{
    const ToolRun run = generate(GetParam().request);
    EXPECT_EQ(run.exitCode, toolRefused) << run.err;
    EXPECT_TRUE(contains(run.err, GetParam().err)) << run.err;
    // A refusal must leave the output empty, as it may be redirected into a level file.
    EXPECT_EQ(run.out, "");
}

// 40 moves is the longest 3 x 3 game known, so 41 is the first minimum to be refused for that
// size. Some literals are split after a byte such as "\x9b" because the 2 that follows would count
// as a further hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Requests, AuthorToolsGenerateRefusalTest,
    ::testing::Values(
        GenerateRefusalCase{{"4", "10"}, "must be 3, 5 or 7, not '4'"},
        GenerateRefusalCase{{"9", "1"}, "must be 3, 5 or 7, not '9'"},
        GenerateRefusalCase{{"", "1"}, "must be 3, 5 or 7, not ''"},
        GenerateRefusalCase{{"5", "0"}, "from 1 to 100000, not '0'"},
        GenerateRefusalCase{{"5", "100001"}, "from 1 to 100000, not '100001'"},
        GenerateRefusalCase{{"5", "ten"}, "from 1 to 100000, not 'ten'"},
        GenerateRefusalCase{{"3", "1", "41"}, "no 3 \u00d7 3 game is known to need more than 40 moves"},
        GenerateRefusalCase{{"3", "1", "0"}, "at least 1, not '0'"},
        GenerateRefusalCase{{"3", "1", std::nullopt, "-1"}, "--seed must be a whole number"},
        // The words are echoed with their controls escaped.
        GenerateRefusalCase{{"\x1b]0;owned\x07", "1"}, "must be 3, 5 or 7, not '\\x1b]0;owned\\x07'"},
        GenerateRefusalCase{{"5", "\x9b" "2J"}, "from 1 to 100000, not '\\x9b2J'"},
        GenerateRefusalCase{{"5", "1", "\x1b[2J"}, "at least 1, not '\\x1b[2J'"},
        GenerateRefusalCase{{"5", "1", std::nullopt, "\xc2\x9b" "2J"}, "not '\\xc2\\x9b2J'"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(AuthorToolsTest, GenerateGivesUpWhenNoNewLineComes)
{
    // The longest 5 x 5 game known needs 141 moves; random boards come nowhere near it.
    GenerateRequest request{"5", "3", "141", "1"};
    // A short limit keeps the test quick, and the message must show this value as 0.2 seconds.
    request.stallTime = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    const ToolRun run = generate(request);
    // The clock was read before the tool began, so the measured time cannot be shorter than the
    // tool's own wait. A steady clock is not affected by changes of the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, request.stallTime) << "it gave up before its time";
    EXPECT_EQ(run.exitCode, toolRefused);
    EXPECT_TRUE(contains(run.err, "tevrin: gave up after 0.2 seconds without a new line, with 0 of 3 written"))
        << run.err;
    EXPECT_EQ(run.out, "");
}

// ---- The real program

TEST_F(AuthorToolsTest, TheProgramEndsWithTheToolsExitCodes)
{
    const std::string good = write(field + " A\n", "good.tevrin");
    const std::string bad = write("3001122221100fbe5 Hopeless\n", "bad.tevrin");
    // Each row is a command line with the beginning of what it prints. "/" fits the reports of
    // --check because they start with the absolute path of the file, and "3" fits a generated line
    // because a key starts with its size.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* out;  // the start of standard output
        const char* err;  // the start of standard error
    } rows[] = {
        {{"--check", QString::fromStdString(good)}, toolSucceeded, "/", ""},
        {{"--check", QString::fromStdString(bad)}, toolFoundFault, "/", ""},
        {{"--check", QString::fromStdString(pathOf("missing.tevrin"))}, toolRefused, "/", ""},
        {{"--solve", QString::fromStdString(field), "Open", "-3"}, toolSucceeded, "DD\n", ""},
        {{"--solve", "3001122221100fbe5"}, toolFoundFault, "no solution\n", ""},
        {{"--solve", "4001122202122fbe5"}, toolRefused, "", "not a game: "},
        {{"--check", "-j", "1", QString::fromStdString(bad)}, toolFoundFault, "/", ""},
        {{"--check", QString::fromStdString(good), QString::fromStdString(bad), "--jobs", "8"}, toolFoundFault, "/", ""},
        {{"--check", QString::fromStdString(pathOf("missing.tevrin")), "-j8"}, toolRefused, "/", ""},
        {{"--generate", "3", "1", "--seed", "42"}, toolSucceeded, "3", ""},
        {{"--generate", "3", "1", "--seed", "42", "-j", "3"}, toolSucceeded, "3", ""},
        {{"--generate", "4", "10"}, toolRefused, "", "tevrin: the size of --generate"},
        // Refused by the command line before any tool runs.
        {{"--check", "--solve", "x"}, toolRefused, "", "tevrin: --check, --solve and --generate go one at a time"},
    };
    for (const auto& row : rows) {
        const ToolRun run = runProgram(row.arguments, 60);
        const std::string what = row.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, row.exitCode) << what << "\n" << run.err;
        // Each string starts with an empty one, so starts_with alone would let unexpected output
        // through when none is expected. The second half demands that the output is empty exactly
        // when the row's text is.
        EXPECT_TRUE(run.out.starts_with(row.out) && run.out.empty() == (*row.out == 0)) << what << "\n" << run.out;
        EXPECT_TRUE(run.err.starts_with(row.err) && run.err.empty() == (*row.err == 0)) << what << "\n" << run.err;
    }
}

// The lines of a seed are one sequence: -j does not change them. --check prints the same at
// any -j as at one, with the default too.
TEST_F(AuthorToolsTest, TheProgramPrintsTheSameForAnyJobs)
{
    const QStringList generate{"--generate", "5", "30", "--seed", "2026"};
    const ToolRun made = runProgram(generate + QStringList{"-j", "1"});
    ASSERT_EQ(made.exitCode, toolSucceeded) << made.err;
    EXPECT_EQ(made.printed().size(), 30u);
    // The last, empty list adds no option, so the program uses its default number of jobs.
    for (const QStringList& jobs : {QStringList{"-j", "8"}, QStringList{"--jobs", "64"}, QStringList{}}) {
        const ToolRun again = runProgram(generate + jobs);
        EXPECT_EQ(again.exitCode, toolSucceeded) << jobs.join(u' ').toStdString();
        EXPECT_EQ(again.out, made.out) << jobs.join(u' ').toStdString();
    }

    // The 30 generated lines, one game without solution and a second copy of the fourth line make
    // 32 lines, so the check has faults and a repeated key to report.
    const std::string lines = write(made.out + "3001122221100fbe5 Hopeless\n" + made.printed()[3] + "\n", "made.tevrin");
    const QStringList checkArguments{"--check", QString::fromStdString(lines),
                                     QString::fromStdString(pathOf("missing.tevrin")), QString::fromStdString(lines)};
    const ToolRun one = runProgram(checkArguments + QStringList{"-j", "1"});
    EXPECT_EQ(one.exitCode, toolRefused) << one.err;
    // The file is named twice with 32 reports each time; the missing file and the summary add one
    // line each, 66 in total.
    EXPECT_EQ(one.printed().size(), 2 * 32u + 2);
    for (const QStringList& jobs : {QStringList{"-j", "8"}, QStringList{}}) {
        const ToolRun many = runProgram(checkArguments + jobs);
        EXPECT_EQ(many.exitCode, one.exitCode) << jobs.join(u' ').toStdString();
        EXPECT_EQ(many.out, one.out) << jobs.join(u' ').toStdString();
        EXPECT_EQ(many.err, one.err) << jobs.join(u' ').toStdString();
    }
}

// A child's own peak memory, in kilobytes, with its exit code: the program run with stdout
// thrown away.
std::pair<int, long> peakMemoryOf(const std::vector<std::string>& arguments)
{
    // posix_spawn takes arrays of pointers that end with a null pointer. They point into the
    // strings here, so those strings must stay alive and unchanged until the child has been
    // started.
    std::vector<char*> argv;
    std::string program = TEVRIN_EXECUTABLE;
    argv.push_back(program.data());
    // The pointers must not be const, so they are taken from copies of the arguments.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // AddressSanitizer keeps freed blocks for a while; that would count as the program's memory.
    std::vector<std::string> environment;
    bool asanSet = false;
    // The child's environment is built from copies, so the variables of the test process itself
    // stay as they are. An existing ASAN_OPTIONS keeps its settings and gets one more behind a
    // colon; without one, a new entry is added after the loop.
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
    // The pointers are collected only once the list of strings is complete. Taken earlier, they
    // could dangle, as a growing vector moves its strings and short ones keep their text inside
    // the object.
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
    // posix_spawn returns an error number and leaves no child to wait for in that case.
    if (spawned != 0)
        return {-1, 0};
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. getrusage for the children would give the largest
    // peak among those waited for so far, so a later small run could not be told from an earlier
    // large one. A child ended by a signal gives -2.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return {-2, 0};
    return {WEXITSTATUS(status), usage.ru_maxrss};
}

TEST_F(AuthorToolsTest, CheckOfA100MegabyteFileNeedsNoMoreMemoryThanOfASmallOne)
{
    // 20 keys, each line 968 characters: the first 20 lines are games, every later one shares
    // the key of one of them.
    std::string lines;
    // A key of 17 characters, a blank and a name of 950 make the 968, which stays below 990, so no
    // line is read in pieces. The names run from 'a' to 't'.
    for (std::size_t i = 0; i < levelMasks.size(); ++i)
        lines += buildGameKey(*makeLevelGame(levelMasks[i])) + " " + std::string(950, static_cast<char>('a' + i)) + "\n";
    const std::string small = write(lines, "small.tevrin");
    const std::string bigPath = pathOf("big.tevrin");
    {
        // The inner block closes the stream, so the file is complete before the program reads it.
        // With their newlines the 20 lines take 19380 bytes, and the loop writes them 5160 times,
        // 100,000,800 bytes in all.
        std::ofstream big(bigPath, std::ios::binary);
        for (std::size_t written = 0; written < 100'000'000; written += lines.size())
            big << lines;
    }
    // Both runs use the same program and the same 20 keys, so what they need in common cancels out
    // in the difference and only the length of the file remains.
    const auto [smallExit, smallMemory] = peakMemoryOf({"--check", small});
    const auto [bigExit, bigMemory] = peakMemoryOf({"--check", bigPath});
    EXPECT_EQ(smallExit, 0);
    EXPECT_EQ(bigExit, 1);  // the keys repeat
    // A program that kept the lines would need 100 MB more.
    EXPECT_LT(bigMemory - smallMemory, 20 * 1024) << smallMemory << " KB, then " << bigMemory << " KB";
}

}  // namespace
