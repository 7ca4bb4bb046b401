#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <string_view>
#include <random>
#include <unistd.h>

#include "library/best_times.h"
#include "library/win_record.h"
#include "platform/profile.h"
#include "tests/platform/saver_tables.h"
#include "tests/support/temp_profile.h"

namespace {

const std::string key = "3001122221100f2e0";

class ProfileStoreTest : public TempProfileTest {
protected:
    // Runs the record saver on this test's profile and waits for it.
    int runSaver(const QStringList& arguments)
    {
        QProcess saver;
        saver.start(QStringLiteral(TEVRIN_RECORD_SAVER),
                    QStringList{QString::fromStdString(profileFilePath()), QString::fromStdString(key)} + arguments);
        EXPECT_TRUE(saver.waitForFinished(20'000));
        return saver.exitCode();
    }
    // Waits until the saver prints a line beginning with `word`, ends, or is silent for 10 s.
    static void waitForLine(QProcess& saver, const QByteArray& word)
    {
        for (;;) {
            while (saver.canReadLine())
                if (saver.readLine().startsWith(word))
                    return;
            if (!saver.waitForReadyRead(10'000))
                return;
        }
    }
    // The table as a fresh run of the game reads it.
    BestTable storedTable()
    {
        useProfileFile(profileFilePath());
        return readBestTable(key);
    }
};

// ---- Two copies of the game on one profile.

TEST_F(ProfileStoreTest, AWinOfAnotherCopyMeanwhileIsKeptAndTheWorseTimeGoesBelowIt)
{
    // This copy read the profile at its start; the other copy then wins with 999,990 seconds.
    readBestTable(key);
    ASSERT_EQ(runSaver({"once", "999990", "other"}), 0);

    // The dialog opens on the table as it stands now, with the other copy's time in it.
    const WinReport report = reportWin(key, "Game", 999'995);
    EXPECT_EQ(report.table.times[0], 999'990);
    EXPECT_EQ(report.place, 1);
    // ... and the other copy wins once more, better still, while the dialog is open.
    ASSERT_EQ(runSaver({"once", "999980", "third"}), 0);
    const WinStored stored = storeWin(report, "me");
    EXPECT_TRUE(stored.save.ok()) << stored.save.why();
    EXPECT_EQ(stored.place, 2) << "the row moves down where the fresh table places it";

    const BestTable table = storedTable();
    EXPECT_EQ(table.times, (std::array<int, 3>{999'980, 999'990, 999'995}));
    EXPECT_EQ(table.names, (std::array<std::string, 3>{"third", "other", "me"}));
}

TEST_F(ProfileStoreTest, TwoCopiesWinningAtOnceKeepBothTimesInOrder)
{
    for (int round = 0; round < 5; ++round) {
        QProcess first;
        QProcess second;
        const QStringList common{QString::fromStdString(profileFilePath()), QString::fromStdString(key), "once"};
        first.start(QStringLiteral(TEVRIN_RECORD_SAVER), common + QStringList{QString::number(200 + round), "A"});
        second.start(QStringLiteral(TEVRIN_RECORD_SAVER), common + QStringList{QString::number(100 + round), "B"});
        ASSERT_TRUE(first.waitForFinished(20'000));
        ASSERT_TRUE(second.waitForFinished(20'000));
        EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    }
    // Ten wins, the three best kept: 100, 101 and 102 of B.
    const BestTable table = storedTable();
    EXPECT_EQ(table.times, (std::array<int, 3>{100, 101, 102}));
    EXPECT_EQ(table.names, (std::array<std::string, 3>{"B", "B", "B"}));
}

// ---- A save killed at any moment.

// Four runs of 80 rounds, each with a seed of its own, run side by side by ctest: the same
// 320 kills as one run, in a quarter of the time.
class KilledSaveTest : public ProfileStoreTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(KilledSaveTest, NeverLeavesATornTable)
{
    constexpr int rounds = 80;
    std::mt19937 random(20261218 + GetParam());
    std::uniform_int_distribution<int> waitMs(0, 25);
    int kills = 0;
    int torn = 0;
    int lastGeneration = 0;
    const QStringList arguments{QString::fromStdString(profileFilePath()), QString::fromStdString(key), "loop"};
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(TEVRIN_RECORD_SAVER), arguments);
        ASSERT_TRUE(saver.waitForStarted(10'000));
        // The kill is timed from the saver's own pace, so that a slow machine or a sanitizer's
        // start-up still sees kills at every stage: some rounds while the saver is starting,
        // some in its first save, and the rest after a save it reported, in the middle of later ones.
        const int stage = round % 4;
        if (stage >= 1)
            waitForLine(saver, "ready");
        if (stage >= 2)
            waitForLine(saver, "saved");
        saver.waitForFinished(waitMs(random));
        if (saver.state() == QProcess::Running) {
            saver.kill();
            ++kills;
        }
        saver.waitForFinished(10'000);
        ASSERT_NE(saver.exitCode(), 1) << saver.readAllStandardError().toStdString();

        const int generation = saverGeneration(storedTable());
        if (generation < 0)
            ++torn;
        else
            EXPECT_GE(generation, lastGeneration) << "a stored time was lost";
        lastGeneration = std::max(lastGeneration, generation);
    }
    std::printf("[ kills ] %d kills, %d generations saved, %d torn tables\n", kills, lastGeneration, torn);
    EXPECT_GE(kills, rounds * 15 / 16);
    EXPECT_GT(lastGeneration, 0);
    EXPECT_EQ(torn, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledSaveTest, ::testing::Values(0u, 1u, 2u, 3u));

// ---- Values a hostile file may hold.

// A typed value of Qt that claims a list of 4,294,967,295 values: decoded, it would reserve
// more than a hundred gigabytes.
const QByteArray hugeList = QByteArrayLiteral("@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)");

TEST_F(ProfileStoreTest, ATypedValueIsReadAsItsTextAndNeverDecoded)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(profileFilePath())).absolutePath());
    {
        QFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[score]\n" + QByteArray::fromStdString(key) + "s0=" + hugeList + "\n" +
                   QByteArray::fromStdString(key) + "n0=a, " + hugeList + "\n" +
                   QByteArray::fromStdString(key) + "s1=70\n[game]\nbw=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
    }
    useProfileFile(profileFilePath());

    const BestTable table = readBestTable(key);
    EXPECT_EQ(table.times[0], 70) << "the typed time is no number: an empty place, the 70 moves up";
    EXPECT_EQ(profileReadInt("game", "bw", -5), -5);
    // The file now holds the values as plain text, which any later read takes as text.
    QFile file(QString::fromStdString(profileFilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains("=@Variant(")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("s0=@@Variant(")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("a, @@Variant(")) << bytes.toStdString();
}

struct HandEditedCase {
    const char* name;
    const char* times[3];  // as the file holds them; null: missing
    int seconds;            // the new time
    std::array<int, 3> expected;
};

class HandEditedTableTest : public ProfileStoreTest, public ::testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedTableTest, AStoredWinLeavesTheFileHoldingWhatWasShown)
{
    const HandEditedCase& c = GetParam();
    {
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        for (int r = 0; r < 3; ++r)
            if (c.times[r])
                file.setValue(QString::fromStdString("score/" + key + "s" + std::to_string(r)), c.times[r]);
    }
    useProfileFile(profileFilePath());
    const WinReport report = reportWin(key, "Game", c.seconds);
    ASSERT_TRUE(storeWin(report, "new").save.ok());
    EXPECT_EQ(storedTable().times, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HandEditedTableTest,
    ::testing::Values(HandEditedCase{"OutOfOrder", {"90", "60", "75"}, 70, {60, 70, 75}},
                      HandEditedCase{"NoNumbersBeforeARealTime", {"abc", "-1", "70"}, 30, {30, 70, 0}},
                      HandEditedCase{"ZeroBetween", {"50", "0", "40"}, 45, {40, 45, 50}},
                      HandEditedCase{"OnlyImpossibleTimes", {"-5", "0", "x"}, 30, {30, 0, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ProfileStoreTest, AFailedSaveLeavesNothingOfItInTheRunsCopy)
{
    BestTable table;
    placeNewTime(table, 50);
    ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    // The profile's folder turned into a file: nothing can be saved there any more.
    const QString folder = QFileInfo(QString::fromStdString(profileFilePath())).absolutePath();
    const std::string moved = profileFilePath() + ".moved";
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    placeNewTime(table, 40);
    const Outcome save = writeBestTable(key, table, 0);
    EXPECT_FALSE(save.ok());
    EXPECT_NE(save.why().find("is a file"), std::string::npos) << save.why();
    EXPECT_NE(readBestTable(key).times[0], 40) << "a time that was not saved shows nowhere";
    QFile::remove(folder);
    QDir().rename(folder + ".away", folder);
}


// ---- One pass over a section against a look-up per name.

struct SectionCase {
    const char* name;
    const char* file;  // the profile's bytes
};

class SectionReadingTest : public ProfileStoreTest, public ::testing::WithParamInterface<SectionCase> {
protected:
    void writeFile(const char* text)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(profileFilePath())).absolutePath());
        QFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_P(SectionReadingTest, GivesEveryValueAsALookUpOfItsNameDoes)
{
    writeFile(GetParam().file);
    useProfileFile(profileFilePath());
    std::map<std::string, std::string> pass;
    profileReadSection("score", [&](std::string_view name, std::string_view value) {
        EXPECT_TRUE(pass.emplace(std::string(name), std::string(value)).second) << "given twice: " << name;
    });
    std::map<std::string, std::string> lookUps;
    {
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("score"));
        // A value that reads as none ("@Invalid()") is no value, as a missing one.
        for (const QString& name : file.childKeys())
            if (const std::string value = profileReadString("score", name.toStdString(), "\x01"); value != "\x01")
                lookUps[name.toStdString()] = value;
    }
    EXPECT_EQ(pass, lookUps);
    for (const auto& [name, value] : pass)
        EXPECT_EQ(profileNumberOf(value, -7), profileReadInt("score", name, -7)) << name << "=" << value;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SectionReadingTest,
    ::testing::Values(
        SectionCase{"Plain", "[game]\nmarks=1\n[score]\nas0=75\nan0=abc\nbn0=a b\nbs0=0\n[window]\nx=3\n"},
        SectionCase{"Numbers", "[score]\na=007\nb=-5\nc=+5\nd=99999999999\ne=\nf=12x\ng=2147483647\nh=-2147483648\n"},
        SectionCase{"BlanksAroundNameAndValue", "[score]\nas0 = 42 \nan0=  x\n"},
        SectionCase{"TwoBlanksInside", "[score]\nan0=a  b\n"},
        SectionCase{"QuotedAndLists", "[score]\nan0=\"a, b\"\nbn0=a,b\ncn0=\"60\"\ncs0=\"60\"\nds0=1,2\n"},
        SectionCase{"Escapes", "[score]\nan0=a\\tb\nbn0=\\x40x\ncn0=a\\\nds0=5\n"},
        SectionCase{"TypedValues", "[score]\nas0=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nan0=@@at\nbn0=@Invalid()\n"},
        SectionCase{"Utf8Name", "[score]\nan0=Jos\xc3\xa9\nbn0=\xff\xfe\n"},
        SectionCase{"EqualsAndPercent", "[score]\nan0=a=b\nbn0=100%\nc%41s0=4\n"},
        SectionCase{"SectionTwice", "[score]\nas0=1\n[game]\nx=1\n[score]\nbs0=2\nas0=3\n"},
        SectionCase{"NamesOutOfOrder", "[score]\nbs0=2\nas0=1\n"},
        SectionCase{"NameTwice", "[score]\nas0=1\nas0=2\n"},
        SectionCase{"EscapedSlashElsewhere", "[General]\nscore\\as0=9\nscore%2Fbs0=8\n[score]\nas0=5\n"},
        SectionCase{"QuoteAcrossLines", "[game]\nx=\"a\n[score]\nas0=3\"\n[score]\nbs0=4\n"},
        SectionCase{"Comments", "[score]\n;as0=1\n#bs0=2\ncs0=3\n"},
        SectionCase{"CarriageReturns", "[score]\r\nas0=1\r\nan0=x\r\n"},
        SectionCase{"Subsection", "[score]\nas0=1\n[score\\sub]\nbs0=2\n"},
        SectionCase{"LineWithoutEquals", "[score]\nas0\nbs0=2\n"},
        SectionCase{"NoLineEndAtTheEnd", "[score]\nas0=1\nbs0=2"},
        SectionCase{"NoSection", "[game]\nmarks=1\n"},
        SectionCase{"Empty", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ProfileStoreTest, ASectionReadAfterAnotherCopySavedGivesTheRunsCopyUntilRefreshed)
{
    ASSERT_TRUE(profileWriteInt("score", "as0", 10).ok());
    {
        QSaveFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[score]\nas0=20\n");
        ASSERT_TRUE(file.commit());
    }
    const std::uint64_t reads = profileReadCount();
    const auto valueOfA = [] {
        std::string a;
        profileReadSection("score", [&](std::string_view name, std::string_view value) {
            if (name == "as0")
                a = value;
        });
        return a;
    };
    EXPECT_EQ(valueOfA(), std::to_string(profileReadInt("score", "as0", -1)));
    EXPECT_TRUE(profileRefresh());
    EXPECT_GT(profileReadCount(), reads);
    EXPECT_EQ(valueOfA(), "20");
    ASSERT_TRUE(profileWriteInt("score", "bs0", 30).ok());
    EXPECT_EQ(profileReadCount(), reads + 1) << "the run's own save is no fresh read";
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
