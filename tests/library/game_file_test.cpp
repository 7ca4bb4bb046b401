#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <unistd.h>

#include "core/levels.h"
#include "library/game_file.h"
#include "library/game_key.h"

namespace {

class GameFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        freeGameList();
        buildLevelList();
    }
    void TearDown() override { freeGameList(); }

    std::string write(const std::string& bytes)
    {
        const std::string path = folder_.path().toStdString() + "/games.tevrin";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The names of the games the file gives, or "not read".
    std::string namesOf(const std::string& bytes)
    {
        const GameFileResult result = readGameFile(write(bytes));
        if (result.status == GameFileStatus::NotRead)
            return "not read";
        std::string names;
        for (const auto& game : result.games)
            names += (names.empty() ? "" : "|") + game->name;
        return names;
    }
    std::string folder() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
};

const std::string a = "3001122221100fbe5 A";
const std::string b = "5001122334400" + std::string(12, '0') + " B";

struct FileCase {
    const char* what;
    std::string bytes;
    std::string names;  // '|' between games
};

class GameFileLinesTest : public GameFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(GameFileLinesTest, GivesTheGamesOfItsGoodLines)
{
    EXPECT_EQ(namesOf(GetParam().bytes), GetParam().names) << GetParam().what;
}

// The same reader on bytes in memory, as a set built into the program is read. Its one
// difference: white space before the first line is skipped, where a file's first line keeps it.
TEST_P(GameFileLinesTest, ATextInMemoryGivesWhatAFileOfItsBytesGives)
{
    const std::string& bytes = GetParam().bytes;
    const std::size_t start = bytes.find_first_not_of(" \t\r\n\v\f");
    const GameFileResult file = readGameFile(write(start == std::string::npos ? std::string() : bytes.substr(start)));
    const GameFileResult text = readGameText(bytes);
    EXPECT_EQ(text.status, file.status) << GetParam().what;
    EXPECT_EQ(text.why, file.why) << GetParam().what;
    ASSERT_EQ(text.games.size(), file.games.size()) << GetParam().what;
    for (std::size_t i = 0; i < text.games.size(); ++i) {
        EXPECT_EQ(text.games[i]->name, file.games[i]->name) << GetParam().what;
        EXPECT_EQ(buildGameKey(*text.games[i]), buildGameKey(*file.games[i])) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameFileLinesTest,
    ::testing::Values(
        FileCase{"two lines", a + "\n" + b + "\n", "A|B"},
        FileCase{"no line end at the end", a + "\n" + b, "A|B"},
        FileCase{"blank lines between games", "\n" + a + "\n\n\n" + b + "\n\n", "A|B"},
        FileCase{"a blank before the first line", " " + a + "\n", ""},
        FileCase{"a blank before a later line", a + "\n  \t" + b + "\n", "A|B"},
        FileCase{"CRLF line ends", a + "\r\n" + b + "\r\n", "A|B"},
        FileCase{"a lone CR stays in the name", "3001122221100fbe5 A\rB\n", "A\rB"},
        FileCase{"bad lines skipped", "junk\n" + a + "\n4001122221100fbe5 X\n", "A"},
        FileCase{"identical lines give separate games", a + "\n" + a + "\n", "A|A"},
        FileCase{"NUL ends the line for the parser", a + '\0' + "hidden\n" + b + "\n", "A|B"},
        FileCase{"NUL inside the digits spoils the line", "30011222211" + std::string(1, '\0') + "00fbe5 X\n" + b, "B"},
        FileCase{"empty file", "", ""},
        FileCase{"a byte-order mark before the first line", "\xef\xbb\xbf" + a + "\n" + b + "\n", "A|B"},
        FileCase{"a byte-order mark alone", "\xef\xbb\xbf", ""},
        FileCase{"a byte-order mark on a later line is a bad line", a + "\n\xef\xbb\xbf" + b + "\n", "A"},
        FileCase{"half a byte-order mark spoils the line", "\xef\xbb" + a + "\n" + b + "\n", "B"},
        FileCase{"binary bytes", std::string("\xff\xfe\x01\x02\x80\n\x00\x00\x00", 9), ""}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// Why a file gives no game, in the words "Bad file!" and --check show after its name.
struct NoGameCase {
    const char* name;
    std::string bytes;        // written to the file, unless path says otherwise
    const char* path;         // below the test's folder; null: the written file
    GameFileStatus status;
    std::string why;
};

class GameFileNoGameTest : public GameFileTest, public ::testing::WithParamInterface<NoGameCase> {};

TEST_P(GameFileNoGameTest, SaysWhy)
{
    const NoGameCase& c = GetParam();
    std::string path = write(c.bytes);
    if (c.path)
        path = folder() + "/" + c.path;
    const GameFileResult result = readGameFile(path);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.why, c.why);
    EXPECT_TRUE(result.games.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameFileNoGameTest,
    ::testing::Values(NoGameCase{"Missing", "", "missing.tevrin", GameFileStatus::NotRead, "cannot be read: no such file"},
                      NoGameCase{"AFolder", "", ".", GameFileStatus::NotRead, "cannot be read: a folder"},
                      NoGameCase{"BelowAFile", "", "games.tevrin/x", GameFileStatus::NotRead,
                                 "cannot be read: a part of the path is not a folder"},
                      NoGameCase{"Empty", "", nullptr, GameFileStatus::NoGames, "no line in it"},
                      NoGameCase{"BlankLinesOnly", "\n\n \t\r\n", nullptr, GameFileStatus::NoGames, "no line in it"},
                      NoGameCase{"ByteOrderMarkOnly", "\xef\xbb\xbf", nullptr, GameFileStatus::NoGames, "no line in it"},
                      // The first line's blanks are a line, as Load reads it.
                      NoGameCase{"ABlankFirstLine", " \n", nullptr, GameFileStatus::NoGames, "no game in it"},
                      NoGameCase{"NoLineAGame", "junk\n4001122221100fbe5 X\n", nullptr, GameFileStatus::NoGames,
                                 "no game in it"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameFileTest, AFileWithGamesHasNoReason)
{
    const GameFileResult result = readGameFile(write(a + "\n"));
    EXPECT_EQ(result.status, GameFileStatus::Loaded);
    EXPECT_EQ(result.why, "");
}

// A sparse file: its size costs neither disk nor time, and it is refused unread.
TEST_F(GameFileTest, AFileOverTheLimitIsRefusedWithItsSize)
{
    const struct {
        std::uint64_t bytes;
        const char* why;
    } rows[] = {
        {maxGameFileBytes + 1, "cannot be read: too large: 256.1 MB, more than the 256 MB a game file may hold"},
        {std::uint64_t{2} << 30, "cannot be read: too large: 2048.0 MB, more than the 256 MB a game file may hold"},
    };
    for (const auto& row : rows) {
        const std::string path = write(a + "\n");
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(row.bytes)), 0);
        const GameFileResult result = readGameFile(path);
        EXPECT_EQ(result.status, GameFileStatus::TooLarge) << row.bytes;
        EXPECT_EQ(result.why, row.why);
        EXPECT_TRUE(result.games.empty());
        GameFileReader reader(path);
        EXPECT_TRUE(reader.tooLarge());
        GameFilePiece piece;
        EXPECT_FALSE(reader.next(piece)) << "not one byte is read";
    }
}

TEST_F(GameFileTest, TrailingBlanksOfANameAreKept)
{
    // The blanks at the end of a line belong to its name; the skip eats only what follows the
    // line end.
    const GameFileResult result = readGameFile(write(a + "  \n" + b));
    ASSERT_EQ(result.games.size(), 2u);
    EXPECT_EQ(result.games[0]->name, "A  ");
}

TEST_F(GameFileTest, ALongLineIsReadInPiecesOf990)
{
    // 1,200 characters: a valid game of 990 characters (its name fills the piece), then 210
    // that begin a new game line of their own.
    const std::string first = "3001122221100fbe5 " + std::string(990 - 18, 'n');
    const std::string second = "7001122221100" + std::string(24, '0') + " " + std::string(210 - 38, 'm');
    ASSERT_EQ(first.size() + second.size(), 1200u);
    const GameFileResult result = readGameFile(write(first + second + "\n"));
    ASSERT_EQ(result.games.size(), 2u);
    EXPECT_EQ(result.games[0]->name.size(), 990u - 18);
    EXPECT_EQ(result.games[1]->size, 7);
    EXPECT_EQ(result.games[1]->name, std::string(210 - 38, 'm'));
}

TEST_F(GameFileTest, AVeryLongLineOfJunkLoadsNothingAndEndsWell)
{
    EXPECT_EQ(namesOf(std::string(100000, 'x')), "");
}

// The clipboard's first line, cut as the lines of a file after its first are.
struct FirstPieceCase {
    const char* name;
    std::string text;
    std::string piece;
};

class FirstPieceTest : public ::testing::TestWithParam<FirstPieceCase> {};

TEST_P(FirstPieceTest, IsCutAsAFilesLaterLine)
{
    EXPECT_EQ(firstGameFilePiece(GetParam().text), GetParam().piece);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FirstPieceTest,
    ::testing::Values(FirstPieceCase{"Empty", "", ""}, FirstPieceCase{"WhiteSpaceOnly", " \t\r\n \n", ""},
                      FirstPieceCase{"OneLine", "3001 x", "3001 x"},
                      FirstPieceCase{"WhiteSpaceBeforeIsSkipped", "\n \t 3001 x\nnext", "3001 x"},
                      FirstPieceCase{"ACarriageReturnBeforeTheLineFeedIsDropped", "3001 x\r\nnext", "3001 x"},
                      FirstPieceCase{"ALongLineIsCutAt990", std::string(2000, 'a'), std::string(990, 'a')},
                      FirstPieceCase{"ANulByteIsKept", std::string("30\0" "01\n", 6), std::string("30\0" "01", 5)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

namespace {

// A file that changes while it is read is read as it was or not at all: written to in place it
// could give half old and half new lines; replaced under its name (as editors save) the reader
// goes on with the file it opened.
enum class Change { None, Appended, CutShort, RewrittenSameSize, ReplacedUnderItsName };

struct ChangeCase {
    const char* name;
    Change change;
    bool changed;
};

class FileChangeTest : public GameFileTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FileChangeTest, TheReaderSeesAChangeOfTheFileItOpened)
{
    const std::string line = "300112222110037e5 One\n";
    const std::string path = write(line + line);
    GameFileReader reader(path);
    ASSERT_TRUE(reader.opening().ok());
    GameFilePiece piece;
    ASSERT_TRUE(reader.next(piece));
    // Far enough in the past that a rewrite's own time differs from the first one's.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    GameFileReader opened(path);
    switch (GetParam().change) {
    case Change::None: break;
    case Change::Appended: std::ofstream(path, std::ios::binary | std::ios::app) << line; break;
    case Change::CutShort: std::filesystem::resize_file(path, line.size()); break;
    case Change::RewrittenSameSize: std::ofstream(path, std::ios::binary | std::ios::in) << "5"; break;
    case Change::ReplacedUnderItsName: {
        const std::string other = path + ".new";
        std::ofstream(other, std::ios::binary) << line << line << line;
        std::filesystem::rename(other, path);
        break;
    }
    }
    EXPECT_EQ(opened.changedSinceOpened(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Changes, FileChangeTest,
                         ::testing::Values(ChangeCase{"None", Change::None, false},
                                           ChangeCase{"Appended", Change::Appended, true},
                                           ChangeCase{"CutShort", Change::CutShort, true},
                                           ChangeCase{"RewrittenSameSize", Change::RewrittenSameSize, true},
                                           ChangeCase{"ReplacedUnderItsName", Change::ReplacedUnderItsName, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameFileTest, AReadingReportsItsProgressAndStopsWhenCancelled)
{
    std::string bytes;
    for (int i = 0; i < 20'000; ++i)
        bytes += "300112222110037e5 Game " + std::to_string(i) + "\n";
    const std::string path = write(bytes);

    WorkProgress progress;
    const GameFileResult whole = readGameFile(path, &progress);
    EXPECT_EQ(whole.games.size(), 20'000u);
    EXPECT_GE(progress.percent(), 90) << "the reading reported too little of the file";

    WorkProgress cancelled;
    cancelled.cancel();
    const GameFileResult stopped = readGameFile(path, &cancelled);
    EXPECT_EQ(stopped.status, GameFileStatus::NotRead);
    EXPECT_TRUE(stopped.games.empty());
}

}  // namespace
