// The cache of verdicts by game key: what a file gives back, what it never gives, and what a
// write leaves at its name.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "library/verdict_cache.h"
#include "library/verdict_table.h"

namespace {

// Keys as the game builds them: a 3 x 3 game that one tilt solves, the same with a ball walled
// in, a 5 x 5 open field.
const std::string keyA = "3001122021222fbe5";
// Differs from keyA in one digit, '3' for 'f' in the fourth place from the end, so a cache that
// mixed up near keys would give back the wrong verdict here.
const std::string keyB = "30011220212223be5";
const std::string keyC = "5001122041424ffffffffffff";

// The expected lines come from verdictFileLine itself, so the cache tests check which lines the
// file holds and in what order. The shape of a line is checked on its own in the last test.
std::string lineA() { return verdictFileLine(keyA, Solvability::Solvable); }
std::string lineB() { return verdictFileLine(keyB, Solvability::Unsolvable); }
std::string lineC() { return verdictFileLine(keyC, Solvability::Unsolvable); }
std::string header() { return verdictFileHeader; }

// A file that cannot be opened gives an empty string, just as an empty file does. Where the
// absence of a file matters, the tests ask lstat instead.
std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are in the file before the caller goes on.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a temporary folder of its own. The cache's file name and table are reached
// through free functions and so outlive a test, which is why they are set before and cleared after
// each one.
class VerdictCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_EQ(::mkdir(cacheFolder().c_str(), 0700), 0);
        useVerdictCacheFile(cacheFile());
    }
    void TearDown() override
    {
        // Settling comes first, so that a write asked for with saveVerdictCacheSoon is done while
        // the file name still holds and the temporary folder still exists. The folder goes later,
        // with the fixture.
        settleVerdictCache();
        useVerdictCacheFile("");
    }
    std::string root() const { return folder_.path().toStdString(); }
    std::string cacheFolder() const { return root() + "/cache"; }
    std::string cacheFile() const { return cacheFolder() + "/verdicts"; }
    // A new run: the table in memory goes and the file is read again at the next use.
    void restart() const { useVerdictCacheFile(cacheFile()); }

private:
    QTemporaryDir folder_;
};

TEST_F(VerdictCacheTest, VerdictsComeBackFromTheFileInTheOrderTheyWereFound)
{
    rememberVerdict(keyA, Solvability::Solvable);
    rememberVerdict(keyB, Solvability::Unsolvable);
    rememberVerdict(keyC, Solvability::Unsolvable);
    // Unknown is no verdict to keep: the call leaves no line in the file and no entry in the
    // table, so the count below is 3 after four calls.
    rememberVerdict("never", Solvability::Unknown);
    ASSERT_TRUE(saveVerdictCache().ok());
    EXPECT_EQ(contentsOf(cacheFile()), header() + lineA() + lineB() + lineC());

    restart();
    EXPECT_EQ(rememberedVerdict(keyA), Solvability::Solvable);
    EXPECT_EQ(rememberedVerdict(keyB), Solvability::Unsolvable);
    EXPECT_EQ(rememberedVerdict(keyC), Solvability::Unsolvable);
    EXPECT_EQ(rememberedVerdict("never"), std::nullopt);
    EXPECT_EQ(rememberedVerdictCount(), 3u);
}

TEST_F(VerdictCacheTest, AVerdictFoundAgainDifferentlyReplacesTheOldOne)
{
    rememberVerdict(keyA, Solvability::Solvable);
    rememberVerdict(keyA, Solvability::Unsolvable);
    ASSERT_TRUE(saveVerdictCache().ok());
    // Without the restart the answer could come from memory alone. With it, the file must give the
    // later verdict.
    restart();
    EXPECT_EQ(rememberedVerdict(keyA), Solvability::Unsolvable);
}

TEST_F(VerdictCacheTest, WithoutAFileTheVerdictsHoldInMemoryAndNothingIsWritten)
{
    // With no file name a save has nothing to do and reports success. SetUp has already made the
    // folder, so lstat can fail only for want of the file itself.
    useVerdictCacheFile("");
    rememberVerdict(keyA, Solvability::Solvable);
    EXPECT_TRUE(saveVerdictCache().ok());
    EXPECT_EQ(rememberedVerdict(keyA), Solvability::Solvable);
    struct stat info {};
    EXPECT_NE(::lstat(cacheFile().c_str(), &info), 0);
}

TEST_F(VerdictCacheTest, TheFolderIsMadeWhenItIsMissing)
{
    // The folder is still empty, as nothing has been saved, so rmdir succeeds. Two levels are then
    // missing, "cache" and "deeper", and the save has to make both.
    ASSERT_EQ(::rmdir(cacheFolder().c_str()), 0);
    useVerdictCacheFile(cacheFolder() + "/deeper/verdicts");
    rememberVerdict(keyA, Solvability::Solvable);
    ASSERT_TRUE(saveVerdictCache().ok());
    EXPECT_EQ(contentsOf(cacheFolder() + "/deeper/verdicts"), header() + lineA());
}

TEST_F(VerdictCacheTest, TheScanAsksForAWriteThatTheCachesThreadMakes)
{
    rememberVerdict(keyA, Solvability::Solvable);
    saveVerdictCacheSoon();
    // Waits until the write asked for above is done. Reading the file without this would race with
    // the cache's thread.
    settleVerdictCache();
    EXPECT_EQ(contentsOf(cacheFile()), header() + lineA());
}

TEST_F(VerdictCacheTest, TheNewestVerdictsByTheirLastUseAreKept)
{
    // 7 x 7 keys, the number in their last digits.
    const auto key = [](std::size_t i) {
        std::string text(37, '0');
        // Writes i in hexadecimal from the right: 26 ends in "1a", and 0 leaves the text all
        // zeros. The length stays 37 for each i, so the keys differ by their digits alone.
        for (std::size_t at = text.size(); i > 0; i /= 16)
            text[--at] = "0123456789abcdef"[i % 16];
        return text;
    };
    // Even numbers get Unsolvable and odd ones Solvable. The checks after the restart rely on this
    // to tell a verdict of this loop from those of the next, which are all Solvable.
    for (std::size_t i = 0; i < maxKeptVerdicts; ++i)
        rememberVerdict(key(i), i % 2 ? Solvability::Solvable : Solvability::Unsolvable);
    // Used again: newer than every other of the first ones.
    ASSERT_EQ(rememberedVerdict(key(0)), Solvability::Unsolvable);
    // More than the memory holds between writes, too.
    constexpr std::size_t more = maxKeptVerdicts / 4 + 10;
    // With N for maxKeptVerdicts, this adds N / 4 + 10 keys to the N already there, ten over the
    // limit of N + N / 4 checked in the loop. So the table has to drop entries before any save.
    for (std::size_t i = maxKeptVerdicts; i < maxKeptVerdicts + more; ++i) {
        rememberVerdict(key(i), Solvability::Solvable);
        ASSERT_LE(rememberedVerdictCount(), maxKeptVerdicts + maxKeptVerdicts / 4);
    }
    ASSERT_TRUE(saveVerdictCache().ok());

    const std::string text = contentsOf(cacheFile());
    // One newline for the header and one for each verdict kept.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), 1 + maxKeptVerdicts);
    restart();
    EXPECT_EQ(rememberedVerdictCount(), maxKeptVerdicts);
    EXPECT_EQ(rememberedVerdict(key(0)), Solvability::Unsolvable) << "used last, kept";
    // N + more keys were given and N are kept, so `more` of them go. key(0) was used again after
    // the first loop, so the ones that go are 1 to `more` and not 0 to more - 1.
    for (std::size_t i = 1; i <= more; ++i)
        EXPECT_EQ(rememberedVerdict(key(i)), std::nullopt) << "the oldest go: " << key(i);
    // The oldest key that stays by age alone. Its verdict is Solvable only if more + 1 is odd,
    // that is, if maxKeptVerdicts / 4 is even; keep this in mind when changing the limit.
    EXPECT_EQ(rememberedVerdict(key(more + 1)), Solvability::Solvable);
    EXPECT_EQ(rememberedVerdict(key(maxKeptVerdicts + more - 1)), Solvability::Solvable);
}

// --- what stands at the name -----------------------------------------------------------------

enum class Stands { Bytes, Huge, Folder, Fifo, LinkToAGoodFile, FileWhereTheFolderGoes };

// One row of the table: what to put at the cache's name, and which verdicts must still be read
// from it.
struct BadFileCase {
    const char* name;
    Stands stands;
    // A plain function pointer, so the lambdas in the table can capture nothing. It is null in the
    // rows that stand for something other than bytes, and the switch does not call it for them.
    std::string (*bytes)();  // for Bytes and Huge
    std::string kept;        // the keys of the file that count: 'A', 'B'
};

class BadCacheFileTest : public VerdictCacheTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadCacheFileTest, IsNotTrustedAndIsReplacedWhenItIsAFile)
{
    // SetUp has already given the cache this path, before anything stood there. The test works
    // because the file is read at the first use, which is the first rememberedVerdict below.
    const BadFileCase& c = GetParam();
    const std::string goodFile = root() + "/good";
    const std::string goodBytes = header() + lineA() + lineB();
    std::string path = cacheFile();
    switch (c.stands) {
    case Stands::Bytes: writeFile(path, c.bytes()); break;
    case Stands::Huge:
        writeFile(path, c.bytes());
        // Stretches the file to one byte over the limit, filled up with zero bytes. The good
        // header and lines at its start must not count either: the file is refused as a whole.
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(maxVerdictFileBytes) + 1), 0);
        break;
    case Stands::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); break;
    case Stands::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Stands::LinkToAGoodFile:
        writeFile(goodFile, goodBytes);
        ASSERT_EQ(::symlink(goodFile.c_str(), path.c_str()), 0);
        break;
    case Stands::FileWhereTheFolderGoes:
        writeFile(root() + "/plain", goodBytes);
        // "plain" is a regular file, so no folder can be made at that name and no file can lie
        // below it.
        path = root() + "/plain/verdicts";
        useVerdictCacheFile(path);
        break;
    }

    EXPECT_EQ(rememberedVerdict(keyA).has_value(), c.kept.find('A') != std::string::npos);
    EXPECT_EQ(rememberedVerdict(keyB).has_value(), c.kept.find('B') != std::string::npos);
    // However the file tells them, the verdicts it keeps are those it was given.
    EXPECT_NE(rememberedVerdict(keyA), std::optional(Solvability::Unsolvable));
    // Catches a changed line that gets through: in AVerdictChangedUnderItsCheck the file says 's'
    // for keyB, whose true verdict is Unsolvable.
    EXPECT_NE(rememberedVerdict(keyB), std::optional(Solvability::Solvable));

    // Builds the file that the save must leave: the header and just the lines that counted, with
    // the garbage gone. Where no line counted it is the header alone.
    std::string kept = header();
    if (c.kept.find('A') != std::string::npos)
        kept += lineA();
    if (c.kept.find('B') != std::string::npos)
        kept += lineB();
    const bool aFile = c.stands == Stands::Bytes || c.stands == Stands::Huge;
    // A file that was not read whole is replaced at the next save, though nothing new came.
    std::ignore = saveVerdictCache();
    // Only regular files are compared here. contentsOf on the FIFO would wait for a writer.
    if (aFile) {
        EXPECT_EQ(contentsOf(path), kept);
    }

    rememberVerdict(keyC, Solvability::Unsolvable);
    const Outcome saved = saveVerdictCache();
    EXPECT_EQ(rememberedVerdict(keyC), Solvability::Unsolvable) << "the run keeps what it found";
    struct stat info {};
    // lstat looks at the name itself and does not follow a link, so the link can be told from its
    // target below. It fails in just one case, where the parent of the path is a plain file.
    ASSERT_EQ(::lstat(path.c_str(), &info) == 0, c.stands != Stands::FileWhereTheFolderGoes);
    switch (c.stands) {
    case Stands::Bytes:
    case Stands::Huge:
        ASSERT_TRUE(saved.ok()) << saved.why();
        EXPECT_EQ(contentsOf(path), kept + lineC()) << "a whole new file";
        break;
    case Stands::Folder: EXPECT_TRUE(S_ISDIR(info.st_mode)); break;
    case Stands::Fifo: EXPECT_TRUE(S_ISFIFO(info.st_mode)); break;
    case Stands::LinkToAGoodFile:
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        // The link's target must keep its bytes, although the link leads to a cache file that
        // would be good by itself.
        EXPECT_EQ(contentsOf(goodFile), goodBytes) << "written through the link";
        break;
    case Stands::FileWhereTheFolderGoes: EXPECT_EQ(contentsOf(root() + "/plain"), goodBytes); break;
    }
    if (!aFile) {
        EXPECT_FALSE(saved.ok()) << "nothing but a regular file is written over";
    }
}

// A line of B whose character at `at` (from its start; negative from its end, the newline
// not counted) is `replacement`.
std::string lineBWith(int at, char replacement)
{
    // A good line of keyB has 37 characters: 17 of key, a blank, the verdict letter, a blank, 16
    // of check and the newline.
    std::string line = lineB();
    // For -1 the index is 37 - 1 - 1 = 35, the last character of the check. For keyB.size() + 1 it
    // is 18, the verdict letter.
    line[static_cast<std::size_t>(at >= 0 ? at : static_cast<int>(line.size()) - 1 + at)] = replacement;
    return line;
}

// The damaged rows spoil only the line of B, so A must survive in them. Cutting B at 20 leaves its
// key, verdict and blanks but no check; cutting one character off the end leaves all but the
// newline, and that is refused as well. ACheckThatFails picks '1' or '0' by what stands there, so
// the character does change.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCacheFileTest,
    ::testing::Values(
        BadFileCase{"AGoodFile", Stands::Bytes, [] { return header() + lineA() + lineB(); }, "AB"},
        BadFileCase{"Garbage", Stands::Bytes, [] { return std::string("no verdicts here\n\x01\x02\xff"); }, ""},
        BadFileCase{"AnEmptyFile", Stands::Bytes, [] { return std::string(); }, ""},
        BadFileCase{"AnotherVersion", Stands::Bytes,
                    [] { return "Tevrin solvability verdicts 2\n" + lineA() + lineB(); }, ""},
        BadFileCase{"GoodLinesWithoutTheHeader", Stands::Bytes, [] { return lineA() + lineB(); }, ""},
        BadFileCase{"CutInTheMiddleOfALine", Stands::Bytes,
                    [] { return header() + lineA() + lineB().substr(0, 20); }, "A"},
        BadFileCase{"CutBeforeTheLastNewline", Stands::Bytes,
                    [] { return header() + lineA() + lineB().substr(0, lineB().size() - 1); }, "A"},
        BadFileCase{"ACheckThatFails", Stands::Bytes,
                    [] { return header() + lineA() + lineBWith(-1, lineB()[lineB().size() - 2] == '0' ? '1' : '0'); },
                    "A"},
        BadFileCase{"AVerdictChangedUnderItsCheck", Stands::Bytes,
                    [] { return header() + lineA() + lineBWith(static_cast<int>(keyB.size()) + 1, 's'); }, "A"},
        BadFileCase{"AKeyChangedUnderItsCheck", Stands::Bytes,
                    [] { return header() + lineA() + lineBWith(0, '5') + lineBWith(1, '1'); }, "A"},
        BadFileCase{"AGarbageLineBetweenGoodOnes", Stands::Bytes,
                    [] { return header() + lineA() + "zzz\n\n" + lineB(); }, "AB"},
        BadFileCase{"AHugeFile", Stands::Huge, [] { return header() + lineA() + lineB(); }, ""},
        BadFileCase{"AFolder", Stands::Folder, nullptr, ""},
        BadFileCase{"AFifo", Stands::Fifo, nullptr, ""},
        BadFileCase{"ALinkToAGoodFile", Stands::LinkToAGoodFile, nullptr, ""},
        BadFileCase{"AFolderThatCannotBeMade", Stands::FileWhereTheFolderGoes, nullptr, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the table in memory ---------------------------------------------------------------------

TEST(KeyDigitsTest, HoldsEveryGameKeyAndNothingElse)
{
    // The fourth key has 38 digits, the longest that fits; the refused key of 39 digits below
    // marks the other side of that limit.
    for (const std::string& key : {keyA, keyC, std::string("7001122465666ffffffffffffffffffffcffc"),
                                  std::string("0123456789abcdef0123456789abcdef012345"), std::string("7")}) {
        const std::optional<KeyDigits> packed = packKeyDigits(key);
        ASSERT_TRUE(packed) << key;
        EXPECT_EQ(unpackKeyDigits(*packed), key);
    }
    // Keys one digit apart, or one digit longer, are other keys.
    EXPECT_NE(packKeyDigits("3001122021222fbe5"), packKeyDigits("3001122021222fbe6"));
    // The length is part of the packed key. Otherwise a trailing zero would be lost and these two
    // would be equal.
    EXPECT_NE(packKeyDigits("300"), packKeyDigits("3000"));
    for (const char* notAKey : {"", "3001122021222FBE5", "3001122021222fbe5 Tilt", "300112202122g",
                                "0123456789abcdef0123456789abcdef0123456"})
        EXPECT_EQ(packKeyDigits(notAKey), std::nullopt) << notAKey;
}

TEST(VerdictTableTest, FindsWhatItWasGivenAndKeepsTheNewest)
{
    VerdictTable table;
    constexpr std::uint64_t keys = 1000;  // enough to grow the index several times
    // The keys run from "51000000" upwards: decimal digits are hexadecimal digits too, so packing
    // cannot fail and the optional can be read unchecked.
    const auto key = [](std::uint64_t i) { return *packKeyDigits("5" + std::to_string(1000000 + i)); };
    for (std::uint64_t i = 0; i < keys; ++i)
        EXPECT_TRUE(table.put(key(i), i % 3 ? Solvability::Solvable : Solvability::Unsolvable, i));
    // put returns true when the table's verdicts changed, and false for a verdict it already had.
    // The new use number counts even then, which is what keeps key 7 in keepNewest below.
    EXPECT_FALSE(table.put(key(7), Solvability::Solvable, keys)) << "the same verdict again";
    EXPECT_TRUE(table.put(key(8), Solvability::Unsolvable, keys + 1)) << "another verdict";
    ASSERT_EQ(table.size(), keys);
    for (std::uint64_t i = 0; i < keys; ++i) {
        const VerdictTable::Entry* entry = table.find(key(i));
        ASSERT_TRUE(entry) << i;
        // Key 8 began as Solvable, since 8 % 3 is 2, and was changed by the second put. Key 7
        // keeps its first verdict.
        EXPECT_EQ(entry->verdict, i % 3 && i != 8 ? Solvability::Solvable : Solvability::Unsolvable) << i;
    }
    EXPECT_EQ(table.find(key(keys)), nullptr);

    // The uses: 0 to 999 in order, then 7 and 8 again.
    table.keepNewest(100);
    ASSERT_EQ(table.size(), 100u);
    // Keys 7 and 8 hold the newest uses, 1000 and 1001, and take two of the 100 places. The other
    // 98 go to the last keys, 902 to 999.
    for (std::uint64_t i = 0; i < keys; ++i)
        EXPECT_EQ(table.find(key(i)) != nullptr, i >= 902 || i == 7 || i == 8) << i;
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(key(999)), nullptr);
}

TEST(VerdictFileLine, ChecksTheKeyAndTheVerdictTogether)
{
    const std::string solvable = verdictFileLine(keyA, Solvability::Solvable);
    const std::string unsolvable = verdictFileLine(keyA, Solvability::Unsolvable);
    EXPECT_EQ(solvable.substr(0, keyA.size() + 3), keyA + " s ");
    EXPECT_EQ(unsolvable.substr(0, keyA.size() + 3), keyA + " u ");
    // 17 + 3 + 16 + 1 = 37 characters for keyA. The substr calls from keyA.size() + 3 on therefore
    // compare the check and the newline alone.
    EXPECT_EQ(solvable.size(), keyA.size() + 3 + 16 + 1);
    EXPECT_EQ(solvable.back(), '\n');
    // The checks of the two verdicts, and of two keys one digit apart, differ.
    EXPECT_NE(solvable.substr(keyA.size() + 3), unsolvable.substr(keyA.size() + 3));
    std::string nearKey = keyA;
    nearKey.back() = '6';
    const std::string near = verdictFileLine(nearKey, Solvability::Solvable);
    EXPECT_NE(near.substr(keyA.size() + 3), solvable.substr(keyA.size() + 3));
    // Unknown has no line, so appending the result to a file's text adds nothing.
    EXPECT_EQ(verdictFileLine(keyA, Solvability::Unknown), "");
}

}  // namespace
