/*
 * Tests the checker of game files at three depths. findLineProblem judges the text of a single
 * line, judgeGame tells whether a parsed game can be won and in how many moves, and checkGameFile
 * reads a file in pieces of at most 990 characters and reports them through a callback.
 * CheckFileTest writes a file into its own temporary folder and turns each report into a text, so
 * that expected results read as lists. Characters and lines are counted from 1, rows and columns
 * from 0. The checker is stricter than parseGameLine: a line can be doubtful and still load.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "core/levels.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/level_check.h"

namespace {

// Solvable in 2 moves (Down, Down): the balls on the diagonal, the slots in the bottom row.
const std::string field = "3001122202122fbe5";

struct ProblemCase {
    std::string line;
    std::string reason;
    bool gameLoadsIt;
};

class LineProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(LineProblemTest, NamesWhatIsWrong)
{
    const ProblemCase& param = GetParam();
    const std::optional<LineProblem> problem = findLineProblem(param.line);
    ASSERT_TRUE(problem) << param.line;
    EXPECT_EQ(problem->reason, param.reason);
    EXPECT_EQ(problem->gameLoadsIt, param.gameLoadsIt);
}

// Character numbers follow from the layout: one size digit, six for the balls and six for the
// slots, so passage digits begin at character 14. A 3 x 3 board has 4 and ends at 17, a 5 x 5 has
// 12 and ends at 25, a 7 x 7 has 24 and ends at 37. In fbe5 the second digit b is 1011; making it
// f, 1111, adds the bit that opens row 0, column 2 to the right, off the board. Strings with a NUL
// inside are given their length, or they would end at it.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineProblemTest,
    ::testing::Values(
        ProblemCase{"", "the line is empty", false},
        ProblemCase{"4001122202122fbe5 X", "the size digit is '4', not 3, 5 or 7", false},
        ProblemCase{"x", "the size digit is 'x', not 3, 5 or 7", false},
        ProblemCase{" " + field + " X", "the line begins with a blank, not with its size digit 3, 5 or 7", false},
        ProblemCase{"\xc3\xa9", "the size digit is byte 0xc3, not 3, 5 or 7", false},
        ProblemCase{"3", "the line ends after 1 characters: the start row of the red ball (character 2) is missing", false},
        ProblemCase{"3001", "the line ends after 4 characters: the start column of the green ball (character 5) is missing",
                    false},
        ProblemCase{"3003122202122fbe5 X", "the start row of the green ball is 3, the board has rows 0 to 2", false},
        ProblemCase{"3001123202122fbe5 X", "the start column of the blue ball is 3, the board has columns 0 to 2", false},
        ProblemCase{"3001122202129fbe5 X", "the column of the blue slot is 9, the board has columns 0 to 2", false},
        ProblemCase{"5001122334445" + std::string(12, '0') + " X",
                    "the column of the blue slot is 5, the board has columns 0 to 4", false},
        ProblemCase{"30a1122202122fbe5 X", "the start column of the red ball (character 3) is 'a', not a digit from 0 to 2",
                    false},
        ProblemCase{"300112220212 fbe5 X",
                    "the column of the blue slot (character 13) is a blank, not a digit from 0 to 2", false},
        ProblemCase{"3001122202122fbe X",
                    "passage digit 4 of 4 (character 17) is a blank: a 3 \xc3\x97 3 board needs 4 passage digits",
                    false},
        ProblemCase{"3001122202122fb",
                    "the line ends after 15 characters: passage digit 3 of 4 (character 16) is missing: a 3 \xc3\x97 3 "
                    "board needs 4",
                    false},
        ProblemCase{"3001122202122fbg5 X", "passage digit 3 of 4 (character 16) is 'g', not a hexadecimal digit", false},
        ProblemCase{"7001122334455" + std::string(23, '0') + " X",
                    "passage digit 24 of 24 (character 37) is a blank: a 7 \xc3\x97 7 board needs 24 passage digits",
                    false},
        ProblemCase{std::string("30011\0002202122fbe5 X", 19),
                    "the start row of the blue ball (character 6) is a NUL byte, not a digit from 0 to 2", false},
        // The game loads these; the checker does not let them pass.
        ProblemCase{field + "Tight", "no blank or tab between the passage digits and the name: character 18 is 'T'", true},
        ProblemCase{field + "0 X",
                    "no blank or tab between the passage digits and the name: character 18 is '0' (a 3 \xc3\x97 3 board "
                    "takes 4 passage digits: one too many, or the wrong size digit?)",
                    true},
        ProblemCase{"5001122334400" + std::string(24, '0') + " X",
                    "no blank or tab between the passage digits and the name: character 26 is '0' (a 5 \xc3\x97 5 board "
                    "takes 12 passage digits: one too many, or the wrong size digit?)",
                    true},
        ProblemCase{field, "the name is missing", true},
        ProblemCase{field + " \t ", "the name is missing", true},
        ProblemCase{std::string("3001122202122fbe5 A\0B", 21),
                    "a NUL byte at character 20: the game reads the line only up to it", true},
        ProblemCase{"3000022202122fbe5 X", "the red and the green ball start on one cell, row 0, column 0", true},
        ProblemCase{"3001111202122fbe5 X", "the green and the blue ball start on one cell, row 1, column 1", true},
        ProblemCase{"3222222202122fbe5 X", "all three balls start on one cell, row 2, column 2", true},
        ProblemCase{"3001122202120fbe5 X", "the red and the blue slot are on one cell, row 2, column 0", true},
        ProblemCase{"3001122222222fbe5 X", "all three slots are on one cell, row 2, column 2", true},
        ProblemCase{"3001122202122ffe5 X",
                    "passage digit 2 of 4 (character 15) opens the cell at row 0, column 2 to the right, off the board: "
                    "the game drops that passage, so the line does not begin with its key",
                    true},
        ProblemCase{"3001122202122fbe7 X",
                    "passage digit 4 of 4 (character 17) opens the cell at row 2, column 1 downward, off the board: "
                    "the game drops that passage, so the line does not begin with its key",
                    true}),
    [](const auto& row) { return "line" + std::to_string(row.index); });

TEST(LineProblem, AWellFormedGameHasNone)
{
    for (const std::string& line : {field + " Open field", field + "\tTabbed", std::string("3001122202122FBE5 Upper case"),
                                    "5001122334400" + std::string(12, '0') + " Empty 5"})
        EXPECT_FALSE(findLineProblem(line)) << line;
}

TEST(LineProblem, ABareKeyPassesWhenTheNameIsNotRequired)
{
    EXPECT_FALSE(findLineProblem(field, NameRule::Optional));
    // Dropping the name rule leaves the others in force: red and green both start on row 0, column
    // 0.
    const auto twoBalls = findLineProblem("3000022202122fbe5", NameRule::Optional);
    ASSERT_TRUE(twoBalls);
    EXPECT_TRUE(twoBalls->gameLoadsIt);
}

// Whatever the line, the checker's "the game loads it" is the parser's own answer: lines made by
// changing one to three characters of well-formed lines of every size, with bytes that matter
// to the grammar.
TEST(LineProblem, TheGameLoadsExactlyWhatTheParserAccepts)
{
    const std::string bases[] = {field + " Open field", "5001122334400" + std::string(12, '5') + " Five",
                                 "7001122334455" + std::string(24, 'a') + " Seven"};
    // The length 27 is the count of characters in the literal and has to follow any change to it.
    // In ASCII, / and : stand next to 0 and 9, and g and G next to f and F, where a range test off
    // by one would show.
    const std::string bytes = std::string("0123456789abcdefABCFgG \t/:x", 27) + std::string(1, '\0') + "\xff";
    std::mt19937 random(12345);
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string line = bases[static_cast<std::size_t>(i) % 3];
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int c = 0; c < changes; ++c) {
            // `at` may equal the length: an insert then appends and a cut leaves the line whole,
            // but an overwrite would be out of range, hence the test in case 0.
            const std::size_t at = random() % (line.size() + 1);
            const char byte = bytes[random() % bytes.size()];
            switch (random() % 3) {
            case 0: if (at < line.size()) line[at] = byte; break;
            case 1: line.insert(at, 1, byte); break;
            default: line = line.substr(0, at); break;
            }
        }
        const std::optional<LineProblem> problem = findLineProblem(line);
        const bool loads = parseGameLine(line) != nullptr;
        EXPECT_EQ(!problem || problem->gameLoadsIt, loads) << '"' << line << "\" " << (problem ? problem->reason : "");
        refused += loads ? 0 : 1;
    }
    // Keeps the comparison from going empty: with next to no refused lines it would pass without
    // having tested the refusals.
    EXPECT_GT(refused, 1000);
}

TEST(GameVerdict, TellsSolvableFromHopelessAndFromWonAlready)
{
    int moves = -1;
    EXPECT_EQ(judgeGame(*parseGameLine(field + " X"), &moves), GameVerdict::Solvable);
    EXPECT_EQ(moves, 2);
    // Every inner passage open, balls on one diagonal, slots on the other: the balls move as one
    // and never change their order.
    EXPECT_EQ(judgeGame(*parseGameLine("3001122221100fbe5 X"), &moves), GameVerdict::NoSolution);
    // Balls and slots are both 00 11 22, so each ball starts on its own slot and the answer takes
    // 0 moves.
    EXPECT_EQ(judgeGame(*parseGameLine("3001122001122fbe5 X"), &moves), GameVerdict::SolvedAtStart);
    EXPECT_EQ(moves, 0);
}

class CheckFileTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes, const char* name = "games.tevrin")
    {
        const std::string path = folder_.path().toStdString() + "/" + name;
        // Binary mode keeps line ends and NUL bytes as given. The stream is a temporary, closed at
        // the end of this statement, so the file is complete before check opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string folder() const { return folder_.path().toStdString(); }

    // One text per piece: "LINE kind detail", and the end of the file.
    std::vector<std::string> check(const std::string& path, FileCheckEnd* end = nullptr)
    {
        std::vector<std::string> found;
        const FileCheckEnd result = checkGameFile(path, [&](const PieceCheck& piece) {
            std::string text = std::to_string(piece.line) + " ";
            switch (piece.kind) {
            case PieceCheck::Kind::NotAGame:
                text += std::string(piece.problem.gameLoadsIt ? "doubtful: " : "refused: ") + piece.problem.reason;
                break;
            // A repeated key still carries a verdict, moves and a name, so after naming the
            // earlier line it falls through to the text of a game.
            case PieceCheck::Kind::SameKey: text += "same as " + std::to_string(piece.sameKeyLine) + ": "; [[fallthrough]];
            case PieceCheck::Kind::Game:
                text += piece.verdict == GameVerdict::Solvable     ? std::to_string(piece.moves) + " moves"
                        : piece.verdict == GameVerdict::NoSolution ? std::string("no solution")
                                                                   : std::string("solved");
                text += " " + piece.name;
                break;
            }
            found.push_back(text);
        });
        if (end)
            *end = result;
        return found;
    }

private:
    // GoogleTest makes a new fixture for each test, so the folder starts empty and is removed with
    // its files when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(CheckFileTest, NumbersEachPieceByTheLineItStartsOn)
{
    const std::string file = "\n" + field + " A\r\n\n\n   junk\r\n" + field + "Tight\n\t3001122221100fbe5 C\n";
    EXPECT_EQ(check(write(file)),
              (std::vector<std::string>{"2 2 moves A", "5 refused: the size digit is 'j', not 3, 5 or 7",
                                        "6 doubtful: no blank or tab between the passage digits and the name: "
                                        "character 18 is 'T'",
                                        "7 no solution C"}));
}

TEST_F(CheckFileTest, PassesOverCommentsButNotTheGameBehindALongOne)
{
    FileCheckEnd end;
    const std::string file = "# Title: T\n" + field + " A\n#" + std::string(1500, '#') + "\n#" +
                             std::string(989, '#') + field + " B\n# " + field + " C\n";
    EXPECT_EQ(check(write(file), &end),
              (std::vector<std::string>{"2 2 moves A", "4 doubtful: the rest of a line longer than 990 characters, from its character 991"}));
    EXPECT_EQ(end.pieces, 7u);
}

TEST_F(CheckFileTest, TheFirstLineKeepsItsLeadingBlankAsLoadDoes)
{
    EXPECT_EQ(check(write(" " + field + " A\n " + field + " B\n")),
              (std::vector<std::string>{"1 refused: the line begins with a blank, not with its size digit 3, 5 or 7",
                                        "2 2 moves B"}));
}

TEST_F(CheckFileTest, AKeySeenBeforeIsReportedWithItsFirstLine)
{
    // The key is built from the board as stored: upper-case digits, and a passage off the board
    // that the game drops, give the key of line 1.
    const std::string file = field + " A\n" + "3001122221100fbe5 B\n" + "3001122202122FBE5 C\n" +
                             "3001122202122fbe5 D\n" + "3001122202122ffe5 E\n" + "3001122221100fbe5 F\n";
    EXPECT_EQ(check(write(file)),
              (std::vector<std::string>{
                  "1 2 moves A", "2 no solution B", "3 same as 1: 2 moves C", "4 same as 1: 2 moves D",
                  "5 doubtful: passage digit 2 of 4 (character 15) opens the cell at row 0, column 2 to the right, "
                  "off the board: the game drops that passage, so the line does not begin with its key",
                  "6 same as 2: no solution F"}));
}

TEST_F(CheckFileTest, AKeyFirstSeenOnALineTheCheckerRefusedIsStillShared)
{
    const std::string file = field + "Tight\n" + field + " Spaced\n";
    const std::vector<std::string> found = check(write(file));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1], "2 same as 1: 2 moves Spaced");
}

TEST_F(CheckFileTest, ALongLineIsCheckedInThePiecesTheGameReads)
{
    // 1,200 characters on line 2: a game whose name fills its first 990, then 210 that make a
    // game line of their own, then line 3 of exactly 990 characters.
    const std::string first = field + " " + std::string(990 - 18, 'n');
    const std::string second = "7001122334455" + std::string(24, '0') + " " + std::string(210 - 38, 'm');
    const std::string third = field + " " + std::string(990 - 18, 'o');
    const std::vector<std::string> found = check(write("\n" + first + second + "\n" + third + "\n"));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "2 doubtful: the line is longer than 990 characters: the game reads its first 990 as this game "
                        "and the rest as further lines");
    EXPECT_EQ(found[1], "2 doubtful: the rest of a line longer than 990 characters, from its character 991");
    EXPECT_EQ(found[2], "3 same as 2: 2 moves " + std::string(990 - 18, 'o'));
}

TEST_F(CheckFileTest, JunkLongerThanAPieceGivesOneReasonPerPiece)
{
    FileCheckEnd end;
    // 2500 characters split into 990, 990 and 520, which start at characters 1, 991 and 1981. Junk
    // does not make the reading itself fail.
    const std::vector<std::string> found = check(write(std::string(2500, 'x') + "\n"), &end);
    EXPECT_TRUE(end.reading.ok());
    EXPECT_EQ(end.pieces, 3u);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "1 refused: the size digit is 'x', not 3, 5 or 7 (the line is longer than 990 characters: the "
                         "game reads it in pieces of 990)",
                         "1 refused: the rest of a line longer than 990 characters, from its character 991: the size "
                         "digit is 'x', not 3, 5 or 7",
                         "1 refused: the rest of a line longer than 990 characters, from its character 1981: the size "
                         "digit is 'x', not 3, 5 or 7"}));
}

TEST_F(CheckFileTest, ANulByteEndsTheCheckOfABinaryFile)
{
    FileCheckEnd end;
    const std::vector<std::string> found =
        check(write(field + " A\n" + std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "\n" + field + " B\n"), &end);
    EXPECT_EQ(found, (std::vector<std::string>{"1 2 moves A", "2 refused: the size digit is byte 0x89, not 3, 5 or 7",
                                               "3 refused: the size digit is byte 0x1a, not 3, 5 or 7"}));
    EXPECT_FALSE(end.reading.ok());
    EXPECT_EQ(end.line, 4u);
    EXPECT_EQ(end.reading.why(), "binary data: a NUL byte on line 4; the rest is not checked");
}

struct UnreadableCase {
    const char* what;
    std::string path;  // below the test's folder unless absolute
    const char* whyNot;
};

// CheckFileTest is already a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second such base.
class CheckUnreadableTest : public CheckFileTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(CheckUnreadableTest, SaysWhyTheFileIsNotRead)
{
    const UnreadableCase& param = GetParam();
    const std::string path = param.path.starts_with("/") ? param.path : folder() + "/" + param.path;
    FileCheckEnd end;
    EXPECT_TRUE(check(path, &end).empty());
    EXPECT_FALSE(end.reading.ok()) << param.what;
    EXPECT_EQ(end.reading.why(), param.whyNot) << param.what;
    EXPECT_EQ(end.line, 0u);
}

// /dev/null is no folder, so nothing can lie below it, and /dev/zero never runs out, so it has to
// be turned away by its kind and not by reading it.
INSTANTIATE_TEST_SUITE_P(Paths, CheckUnreadableTest,
                         ::testing::Values(UnreadableCase{"missing", "missing.tevrin", "no such file"},
                                           UnreadableCase{"folder", ".", "a folder"},
                                           UnreadableCase{"below a file", "/dev/null/x", "a part of the path is not a folder"},
                                           UnreadableCase{"endless device", "/dev/zero", "a device, not a plain file"}),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST_F(CheckFileTest, APipeIsNotOpenedSinceItMayNeverEnd)
{
    const std::string path = folder() + "/pipe.tevrin";
    // Opening a pipe for reading normally waits for a writer, and none comes here: a checker that
    // did so would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    FileCheckEnd end;
    EXPECT_TRUE(check(path, &end).empty());
    EXPECT_FALSE(end.reading.ok());
    EXPECT_EQ(end.reading.why(), "a pipe, not a plain file");
}

TEST_F(CheckFileTest, AFileWithoutPermissionIsNotRead)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = write(field + " A\n");
    // The folder can still be removed afterwards, because deleting a file asks for permission on
    // its folder and not on the file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    FileCheckEnd end;
    check(path, &end);
    EXPECT_FALSE(end.reading.ok());
    EXPECT_EQ(end.reading.why(), "permission denied");
}

// The built-in levels written as game lines, their keys with a name: the lengths the levels
// are known for.
TEST_F(CheckFileTest, TheBuiltInLevelsAreSolvableInTheirKnownLengths)
{
    // Indexed by place in gameList, so a level added to that list needs its length here at the
    // same place.
    const int lengths[20] = {14, 11, 13, 11, 11, 12, 19, 19, 15, 12, 21, 19, 19, 18, 12, 21, 15, 11, 14, 22};
    // gameList outlives this test: it is emptied first so that it holds the built-in levels alone,
    // and again once their lines are written, before the check runs.
    freeGameList();
    buildLevelList();
    std::string file;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        // Each level takes one line, so the level at index i is reported on line i + 1. A key that
        // came twice would read "same as" and fail the comparison.
        file += buildGameKey(*gameList[i]) + " " + gameList[i]->name + "\n";
        expected.push_back(std::to_string(i + 1) + " " + std::to_string(lengths[i]) + " moves Level " + std::to_string(i + 1));
    }
    freeGameList();
    EXPECT_EQ(check(write(file)), expected);
}

}  // namespace
