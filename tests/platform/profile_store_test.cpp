/*
 * Checks the profile store and the win tables on top of it by comparing what the game's functions
 * return with what really lies on disk: bytes, inodes, links and rename events. A typical test
 * prepares the file by hand or through the record saver, a separate process, then calls
 * useProfileFile to begin as a new run would, saves, and reads back. The run keeps a copy of the
 * profile between calls, so a test that wants the state of the disk must start afresh, refresh or
 * read the raw bytes. Cases that could block for good run in a bounded child.
 */
#include <cerrno>
#include <cstring>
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
#include <fcntl.h>
#include <future>
#include <map>
#include <random>
#include <string_view>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "library/best_times.h"
#include "library/win_record.h"
#include "platform/profile.h"
#include "platform/profile_lock.h"
#include "tests/platform/bounded_child.h"
#include "tests/platform/saver_tables.h"
#include "tests/support/temp_profile.h"

namespace {

// The tables tested under this key keep each place in two entries: the key with n and the place
// for the name, with s and the place for the time. Place 0 is the best, so its time stands under
// the key followed by s0.
const std::string key = "3001122221100f2e0";

// Offers two views of one profile: through the game's functions, which answer from the run's copy,
// and as raw bytes, which pass that copy by. A test that another copy's save survived, or that
// nothing was written, needs the raw view, since the run's copy could hide the difference.
class ProfileStoreTest : public TempProfileTest {
protected:
    // Runs the record saver on this test's profile and waits for it.
    int runSaver(const QStringList& arguments)
    {
        QProcess saver;
        saver.start(QStringLiteral(TEVRIN_RECORD_SAVER),
                    QStringList{QString::fromStdString(profileFilePath()), QString::fromStdString(key)} + arguments);
        // An ASSERT would not compile in a function that returns a value, so a time-out is
        // recorded as a failure here and the caller goes on.
        EXPECT_TRUE(saver.waitForFinished(20'000));
        return saver.exitCode();
    }
    // Waits until the saver prints a line beginning with `word`, ends, or is silent for 10 s.
    static void waitForLine(QProcess& saver, const QByteArray& word)
    {
        for (;;) {
            // Lines already buffered are drained before waiting, because waitForReadyRead answers
            // only to new data and would sit out its 10 s beside a line that has arrived. Lines
            // passed over are consumed, so a caller has to ask for the words in the order in which
            // the saver prints them.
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
        // Naming the same path again drops the run's copy, so the table comes from the disk. This
        // also holds for whatever the test reads afterwards: from here on the run works with the
        // newly read file.
        useProfileFile(profileFilePath());
        return readBestTable(key);
    }
    QString folderPath() const { return QFileInfo(QString::fromStdString(profileFilePath())).absolutePath(); }
    // The profile's bytes as written by hand, without any run's copy knowing of them.
    void writeProfileBytes(const QByteArray& bytes)
    {
        QDir().mkpath(folderPath());
        // QSaveFile writes beside the profile and renames on commit, so a reader sees either the
        // old bytes or the new ones. The rename also gives the profile a new inode, which is why a
        // test takes its stat after this call and not before.
        QSaveFile file(QString::fromStdString(profileFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }
    QByteArray profileBytes() const
    {
        // An unreadable file gives a marker instead of nothing, so that it cannot pass for an
        // empty profile in a comparison.
        QFile file(QString::fromStdString(profileFilePath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
};

// The saver's table of `generation` as a profile's lines.
QByteArray saverLines(int generation)
{
    QByteArray lines;
    // The newest generation takes place 0 and older ones follow, down to generation 1. Generation
    // 2 gives two places: r = 0 holds 2, r = 1 holds 1, and r = 2 stops the loop because 2 - 2 is
    // below 1. From generation 3 on, all three places are filled.
    for (int r = 0; r < 3 && generation - r >= 1; ++r)
        lines += QByteArray::fromStdString(key + "n" + std::to_string(r) + "=" + saverName(generation - r) + "\n" +
                                           key + "s" + std::to_string(r) + "=" + std::to_string(saverTime(generation - r)) +
                                           "\n");
    return lines;
}

// A typed value that any cleaning of the file would rewrite as text.
const QByteArray typedLine = QByteArrayLiteral("bw=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");

// ---- Two copies of the game on one profile.

TEST_F(ProfileStoreTest, AWinOfAnotherCopyMeanwhileIsKeptAndTheWorseTimeGoesBelowIt)
{
    // This copy read the profile at its start; the other copy then wins with 999,990 seconds.
    readBestTable(key);
    // The saver is a process of its own, so this run's copy, read just before, knows nothing of
    // the 999,990.
    ASSERT_EQ(runSaver({"once", "999990", "other"}), 0);

    // The dialog opens on the table as it stands now, with the other copy's time in it.
    const WinReport report = reportWin(key, "Game", 999'995);
    // Finding 999,990 at place 0 shows that the report read the file again. Against the copy from
    // the start the table would be empty and 999,995 would come first instead of at place 1.
    EXPECT_EQ(report.table.times[0], 999'990);
    EXPECT_EQ(report.place, 1);
    // ... and the other copy wins once more, better still, while the dialog is open.
    ASSERT_EQ(runSaver({"once", "999980", "third"}), 0);
    // The report is out of date by one save. Going by its place 1 would put 999,995 above 999,990;
    // placed anew among 999,980 and 999,990 it comes to 2, and both other times stay.
    const WinStored stored = storeWin(report, "me");
    EXPECT_TRUE(stored.save.ok()) << stored.save.why();
    EXPECT_EQ(stored.place, 2) << "the row moves down where the fresh table places it";

    const BestTable table = storedTable();
    EXPECT_EQ(table.times, (std::array<int, 3>{999'980, 999'990, 999'995}));
    EXPECT_EQ(table.names, (std::array<std::string, 3>{"third", "other", "me"}));
}

TEST_F(ProfileStoreTest, TwoCopiesWinningAtOnceKeepBothTimesInOrder)
{
    // Both savers are started before either is waited for, so their saves overlap. After round 0
    // the table is 100, 200; after round 1 it is 100, 101, 200, with 201 pushed out; round 2
    // brings 102 and drops 200. A save made from an old reading of the file would lose one of B's
    // times.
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

// ---- A start of the game writes nothing.

TEST_F(ProfileStoreTest, AStartReadsTheFileAndLeavesItByteForByte)
{
    // A comment written by hand, sections in an order of the player's, and a typed value that a
    // cleaning of the file would rewrite as text.
    const QByteArray bytes = "; my records, kept by hand\n[score]\n" + saverLines(2) + "[game]\nmarks=1\n" + typedLine;
    writeProfileBytes(bytes);
    // The inode is taken as well as the bytes, since a save that renames a new file with the same
    // content into place would pass a comparison of bytes alone.
    struct stat before {};
    ASSERT_EQ(::stat(profileFilePath().c_str(), &before), 0);

    useProfileFile(profileFilePath());
    EXPECT_EQ(saverGeneration(readBestTable(key)), 2);
    EXPECT_EQ(profileReadInt("game", "marks", 0), 1);
    // The fallback of -5 comes back because the text is no number. Any other result would mean
    // that the typed value had been decoded.
    EXPECT_EQ(profileReadInt("game", "bw", -5), -5) << "the typed value is read as the text it is";
    // Nobody has saved since the run read the file, so a refresh must report no change.
    EXPECT_FALSE(profileRefresh());

    EXPECT_EQ(profileBytes(), bytes);
    struct stat after {};
    ASSERT_EQ(::stat(profileFilePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "no new file was put in its place";
}

TEST_F(ProfileStoreTest, AStartWhileAnotherCopySavesNeverPutsAnOlderCopyBack)
{
    writeProfileBytes("[game]\n" + typedLine + "[score]\n" + saverLines(1));
    // The saved bytes keep the typed line, which only a rewrite by the game would turn into text.
    // If this copy's start wrote anything, the comparison of bytes below would show it even when
    // the generation is right.
    const QByteArray saved = "[game]\n" + typedLine + "[score]\n" + saverLines(2);
    // Another copy is in the middle of a save: it holds the lock now and writes generation 2 a
    // moment later.
    std::promise<bool> locked;
    std::thread other([&] {
        BoundedLock lock(profileFilePath() + ".tevrin-lock");
        const bool taken = lock.take(LockClock::now() + profileLockWait).ok();
        // The result is handed over only after the lock was tried, so the main thread cannot start
        // its copy before the other one holds the lock. It is handed over on failure too, or the
        // main thread would wait for ever.
        locked.set_value(taken);
        if (!taken)
            return;
        // The lock is held long enough for the main thread's start to fall between the taking of
        // the lock and the save.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The file is written directly and not through the profile functions, because those would
        // use this process's one run's copy, while the thread plays a different process. The lock
        // was declared earlier, so it outlives the file object and is given back after the commit.
        QSaveFile file(QString::fromStdString(profileFilePath()));
        if (file.open(QIODevice::WriteOnly))
            file.write(saved), file.commit();
    });
    const bool otherSaving = locked.get_future().get();

    useProfileFile(profileFilePath());  // this copy starts
    // The join comes before any ASSERT, as an ASSERT returns from the test and destroying a thread
    // that is still joinable ends the whole program. It also makes sure that the lock is free
    // again for the save below.
    other.join();
    ASSERT_TRUE(otherSaving);
    EXPECT_EQ(profileBytes(), saved) << "the other copy's save stands";

    // This copy read generation 1 at its start; its own save reads the file afresh under the
    // lock, keeps generation 2 and writes the typed value back as text.
    ASSERT_TRUE(profileWriteInt("game", "marks", 1).ok());
    EXPECT_EQ(saverGeneration(storedTable()), 2);
    EXPECT_EQ(profileReadInt("game", "marks", 0), 1);
    // In the format of QSettings a text that begins with @ is written with a second @ before it. A
    // single @ right after the equals sign would therefore mean that the value is still a typed
    // one.
    EXPECT_FALSE(profileBytes().contains("=@Variant(")) << profileBytes().toStdString();
    EXPECT_EQ(profileReadString("game", "bw", "").substr(0, 9), "@Variant(") << "the typed value, as text";
}

// ---- What a killed save leaves, the next save removes.

TEST_F(ProfileStoreTest, ASaveRemovesOnlyItsOwnCopiesLeftOverAMinuteAgo)
{
    // This first save makes the folder and the profile, which the planted files and the planted
    // link need.
    ASSERT_TRUE(profileWriteInt("game", "marks", 1).ok());
    enum class Kind { File, Folder, Link };
    struct Planted {
        const char* name;
        Kind kind;
        bool old;  // two minutes old, or just made
        bool removed;
    };
    // A file goes only if its name, its age and its kind all fit: the profile's own name, then
    // .saving- and exactly six letters or digits, over a minute old, and a regular file. Each row
    // after the first breaks one of these. Folder and Link00 are six characters long on purpose,
    // so that nothing but their kind spares them.
    const Planted planted[] = {
        {"Tevrin.conf.saving-Ab3dE9", Kind::File, true, true},    // a save killed before its rename
        {"Tevrin.conf.saving-Zz0000", Kind::File, false, false},  // another copy's save under way
        {"Tevrin.conf.saving-Ab3dE", Kind::File, true, false},    // one letter short
        {"Tevrin.conf.saving-Ab3dE9x", Kind::File, true, false},  // one letter more
        {"Tevrin.conf.saving-Ab-dE9", Kind::File, true, false},   // no letter or digit
        {"Tevrin.conf.backup", Kind::File, true, false},          // the player's own copy
        {"Tevrin.conf.Ab3dE9", Kind::File, true, false},
        {"Other.conf.saving-Ab3dE9", Kind::File, true, false},
        {"Tevrin.conf.saving-Folder", Kind::Folder, true, false},
        {"Tevrin.conf.saving-Link00", Kind::Link, true, false},
    };
    const QDir folder(folderPath());
    for (const Planted& p : planted) {
        const QString path = folder.filePath(QString::fromLatin1(p.name));
        if (p.kind == Kind::File) {
            // The file object ends with this block and is flushed there, before its times are set
            // back. A later flush would make the file look new again.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[game]\nmarks=0\n");
        } else if (p.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            ASSERT_TRUE(QFile::link(QString::fromStdString(profileFilePath()), path));
        }
        if (p.old) {
            // Two minutes lie clearly past the one-minute limit. The times are set without
            // following links; otherwise the planted link would keep its fresh time and the
            // profile behind it would be made old instead.
            const timespec twoMinutesAgo{::time(nullptr) - 120, 0};
            const timespec times[2] = {twoMinutesAgo, twoMinutesAgo};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, AT_SYMLINK_NOFOLLOW), 0);
        }
    }

    ASSERT_TRUE(profileWriteInt("game", "marks", 2).ok());
    for (const Planted& p : planted) {
        struct stat info {};
        // lstat looks at the entry itself, so a link counts as there whatever its target is.
        const bool there = ::lstat(folder.filePath(QString::fromLatin1(p.name)).toLocal8Bit().constData(), &info) == 0;
        EXPECT_EQ(there, !p.removed) << p.name;
    }
    // The planted files hold marks=0, so the 2 also shows that none of them was taken for the
    // profile.
    EXPECT_EQ(profileReadInt("game", "marks", 0), 2);
}

// ---- A profile or a lock that is no regular file.

enum class Place { Profile, GameLock, SettingsLock };
// These are things on which a plain open or read may never come back: /dev/zero and /dev/urandom
// have no end, and opening a FIFO to read waits for a writer. A device node is planted both at the
// place itself and behind a link, so that the check cannot rest on well-known paths.
enum class Planted {
    LinkToDevZero,
    LinkToDevUrandom,
    Fifo,
    DeviceNode,        // a character device with the numbers of /dev/null, made in the test's folder
    LinkToDeviceNode,  // a link to such a node in a folder of its own
};

// The reason is counted in the child's output and must turn up exactly twice, once for each failed
// save. A text that could occur twice in one message would break that count.
struct HostileCase {
    const char* name;
    Place place;
    Planted planted;
    const char* reason;  // a part of the failure of every save
};

class HostileFileTest : public ProfileStoreTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    std::string placePath(Place place) const
    {
        switch (place) {
        case Place::Profile: return profileFilePath();
        case Place::GameLock: return profileFilePath() + ".tevrin-lock";
        case Place::SettingsLock: return profileFilePath() + ".lock";
        }
        // Reached only for a value outside the enumeration; the switch has no default, so a
        // compiler can warn when a new place is not handled.
        return {};
    }
    std::string nodePath(Planted planted) const
    {
        return planted == Planted::LinkToDeviceNode ? folderPath().toStdString() + "/nodes/null" : placePath(GetParam().place);
    }
    // Making a character device takes the superuser's rights, while any user can make a FIFO or a
    // link in a folder of their own.
    static bool needsRoot(Planted planted) { return planted == Planted::DeviceNode || planted == Planted::LinkToDeviceNode; }

    // The path must still be free, since symlink, mkfifo and mknod all fail on an existing entry.
    // An ASSERT in here ends only this function, not the test that called it.
    void plant(const std::string& path, Planted planted)
    {
        switch (planted) {
        case Planted::LinkToDevZero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
        case Planted::LinkToDevUrandom: ASSERT_EQ(::symlink("/dev/urandom", path.c_str()), 0); break;
        case Planted::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Planted::DeviceNode: ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0); break;
        case Planted::LinkToDeviceNode:
            ASSERT_TRUE(QDir().mkpath(folderPath() + "/nodes"));
            ASSERT_EQ(::mknod(nodePath(planted).c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
            ASSERT_EQ(::symlink(nodePath(planted).c_str(), path.c_str()), 0);
            break;
        }
    }

    // Whether what was planted still stands as it was.
    ::testing::AssertionResult standsAsPlanted(const std::string& path, Planted planted) const
    {
        // lstat is needed to see the link itself. stat would follow it to the device and could not
        // tell a kept link from a device put in its place.
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return ::testing::AssertionFailure() << path << " is gone";
        // readlink adds no terminating zero. The buffer starts as zeros and one byte is held back,
        // so the target ends properly even if it fills the rest.
        char target[4096] = {};
        const bool link = S_ISLNK(info.st_mode) && ::readlink(path.c_str(), target, sizeof target - 1) > 0;
        switch (planted) {
        case Planted::LinkToDevZero:
            if (link && std::string(target) == "/dev/zero")
                return ::testing::AssertionSuccess();
            break;
        case Planted::LinkToDevUrandom:
            if (link && std::string(target) == "/dev/urandom")
                return ::testing::AssertionSuccess();
            break;
        case Planted::Fifo:
            if (S_ISFIFO(info.st_mode))
                return ::testing::AssertionSuccess();
            break;
        case Planted::LinkToDeviceNode:
            // Two things are checked here: the link must still name the node, and then info is
            // loaded again from the node itself, so that the device check in the next case looks
            // at the node and not at the link.
            if (!link || std::string(target) != nodePath(planted))
                break;
            if (::lstat(target, &info) != 0)
                break;
            [[fallthrough]];
        case Planted::DeviceNode:
            // st_rdev holds the numbers of the device that a node stands for; st_dev would give
            // the file system on which the node lies.
            if (S_ISCHR(info.st_mode) && info.st_rdev == ::makedev(1, 3))
                return ::testing::AssertionSuccess();
            break;
        }
        return ::testing::AssertionFailure() << path << " was replaced (mode " << std::oct << info.st_mode << ")";
    }
};

TEST_P(HostileFileTest, TheGameStartsAndPlaysAtOnceAndEverySaveSaysWhy)
{
    const HostileCase& c = GetParam();
    if (needsRoot(c.planted) && ::geteuid() != 0)
        GTEST_SKIP() << "only the superuser makes device nodes";
    ASSERT_TRUE(QDir().mkpath(folderPath()));
    // Being the superuser is not enough everywhere, so a node is tried under another name first. A
    // refusal then skips the test instead of failing it, and the place under test stays free.
    if (needsRoot(c.planted)) {
        // A container's superuser may lack the right to make nodes at all.
        const std::string probe = folderPath().toStdString() + "/probe-node";
        if (::mknod(probe.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
        ::unlink(probe.c_str());
    }
    const std::string path = placePath(c.place);
    // For a lock the profile must be a good one, so that reads can work while saves fail. For the
    // profile itself nothing is written, as the planted entry has to take that name.
    if (c.place != Place::Profile)
        writeProfileBytes("[score]\n" + saverLines(1));
    plant(path, c.planted);

    // A start, a read of the records, two saves (a win, an option) and a look for another copy's
    // save, as a short play makes them; each save's reason is returned.
    const ChildRun run = runBounded(std::chrono::milliseconds(2000), [&] {
        // The profile is first touched inside the child, so a call that hangs is ended with the
        // child and the test can report it, along with the output so far.
        useProfileFile(profileFilePath());
        std::string seen = "generation " + std::to_string(saverGeneration(readBestTable(key))) + "\n";
        for (const char* name : {"as0", "marks"}) {
            // The first letter picks the section: as0 belongs to score, marks to game. Two
            // sections are tried so that neither the saving of a win nor that of an option has a
            // way round the check.
            const Outcome save = profileWriteInt(name[0] == 'a' ? "score" : "game", name, 5);
            seen += save.ok() ? std::string("saved\n") : "not saved: " + save.why() + "\n";
        }
        profileRefresh();
        seen += "marks " + std::to_string(profileReadInt("game", "marks", 0)) + "\n";
        return seen;
    });
    ASSERT_TRUE(run.returned) << "no return within 2 s; so far: " << run.text;
    // Behind a planted profile there is no table, which counts as generation 0. Behind a planted
    // lock the profile is sound and its generation 1 must be read, because reading may not depend
    // on a lock.
    const std::string expectedGeneration = c.place == Place::Profile ? "generation 0" : "generation 1";
    EXPECT_NE(run.text.find(expectedGeneration), std::string::npos) << run.text;
    // Only a success puts a line end right after the word saved. A failure writes a colon there,
    // so "not saved: ..." does not match.
    EXPECT_EQ(run.text.find("saved\n"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("marks 0"), std::string::npos) << "a failed save shows nowhere\n" << run.text;
    std::size_t reasons = 0;
    for (std::size_t at = run.text.find(c.reason); at != std::string::npos; at = run.text.find(c.reason, at + 1))
        ++reasons;
    EXPECT_EQ(reasons, 2u) << run.text;
    EXPECT_NE(run.text.find(path), std::string::npos) << "the reason names the place\n" << run.text;

    EXPECT_TRUE(standsAsPlanted(path, c.planted));
    if (c.place != Place::Profile) {
        EXPECT_EQ(profileBytes(), "[score]\n" + saverLines(1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, HostileFileTest,
    ::testing::Values(
        HostileCase{"ProfileLinkedToDevZero", Place::Profile, Planted::LinkToDevZero, "is a link to /dev/zero, which is a character device, not a file"},
        HostileCase{"ProfileLinkedToDevUrandom", Place::Profile, Planted::LinkToDevUrandom, "is a link to /dev/urandom, which is a character device"},
        HostileCase{"ProfileIsAFifo", Place::Profile, Planted::Fifo, "is a FIFO, not a file"},
        HostileCase{"ProfileIsADeviceNode", Place::Profile, Planted::DeviceNode, "is a character device, not a file"},
        HostileCase{"ProfileLinkedToADeviceNode", Place::Profile, Planted::LinkToDeviceNode, "which is a character device, not a file"},
        HostileCase{"GameLockLinkedToDevZero", Place::GameLock, Planted::LinkToDevZero, "is a link to /dev/zero, which is a character device"},
        HostileCase{"GameLockIsAFifo", Place::GameLock, Planted::Fifo, "is a FIFO, not a file"},
        HostileCase{"SettingsLockLinkedToDevZero", Place::SettingsLock, Planted::LinkToDevZero, "is a link to /dev/zero, which is a character device"},
        HostileCase{"SettingsLockIsAFifo", Place::SettingsLock, Planted::Fifo, "is a FIFO, not a file"},
        HostileCase{"SettingsLockIsADeviceNode", Place::SettingsLock, Planted::DeviceNode, "is a character device, not a file"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ProfileStoreTest, TheStandardProfileIsFoundWithoutReadingIt)
{
    // The user's own profile a FIFO: finding its name, as every start does, must not open it.
    const QString config = folderPath() + "/config";
    // Only the folder and the FIFO exist under this configuration path. Opening the FIFO to read
    // would wait for a writer that never comes, and the child would then run past its 2 s.
    ASSERT_TRUE(QDir().mkpath(config + "/Marloq"));
    ASSERT_EQ(::mkfifo((config + "/Marloq/Tevrin.conf").toLocal8Bit().constData(), 0600), 0);
    const ChildRun run = runBounded(std::chrono::milliseconds(2000), [&] {
        ::setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
        // The variable is set inside the child, so the tests that follow in this process keep
        // their own environment. The 7 is the fallback: a profile that is a FIFO gives no value,
        // and the expected text ends in 7.
        const std::string file = standardProfileFile();
        useProfileFile(file);
        return file + " " + std::to_string(profileReadInt("game", "marks", 7));
    });
    ASSERT_TRUE(run.returned) << run.text;
    EXPECT_EQ(run.text, (config + "/Marloq/Tevrin.conf 7").toStdString());
}

TEST(StandardProfileTest, IsTheFileQSettingsNamesForTheGame)
{
    // The tests' environment points XDG_CONFIG_HOME at a folder of the build.
    const QSettings standard(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marloq"),
                             QStringLiteral("Tevrin"));
    // QSettings serves as the measure here. If the two paths differed, the game would look for its
    // records in another file than the one QSettings names.
    EXPECT_EQ(standardProfileFile(), standard.fileName().toStdString());
}

TEST_F(ProfileStoreTest, AProfileLinkedToAFileIsReadAndSavedThroughTheLink)
{
    ASSERT_TRUE(QDir().mkpath(folderPath() + "/kept"));
    const std::string target = folderPath().toStdString() + "/kept/records.conf";
    {
        // The inner block closes the file, and so flushes it, before the profile is read through
        // the link.
        QFile file(QString::fromStdString(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[score]\n" + saverLines(1));
    }
    // The link is relative on purpose: its target counts from the folder of the link, not from the
    // working folder of the process, and the store has to resolve it in the same way.
    ASSERT_EQ(::symlink("kept/records.conf", profileFilePath().c_str()), 0);
    useProfileFile(profileFilePath());
    EXPECT_EQ(saverGeneration(readBestTable(key)), 1);
    ASSERT_TRUE(profileWriteInt("game", "marks", 1).ok());

    struct stat info {};
    // A save that renamed its new file over the profile's own name would put a plain file in place
    // of the link and leave the target old. So the link is checked here, and the target is then
    // read directly by its own path.
    ASSERT_EQ(::lstat(profileFilePath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    QSettings written(QString::fromStdString(target), QSettings::IniFormat);
    EXPECT_EQ(written.value("game/marks").toInt(), 1);
    EXPECT_EQ(saverGeneration(storedTable()), 1);
    EXPECT_EQ(profileReadInt("game", "marks", 0), 1);
}

// ---- A save killed at any moment.

// Four runs of 80 rounds, each with a seed of its own, run side by side by ctest: the same
// 320 kills as one run, in a quarter of the time.
class KilledSaveTest : public ProfileStoreTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(KilledSaveTest, NeverLeavesATornTable)
{
    constexpr int rounds = 80;
    // The parameter shifts the seed, so the four runs draw different waits, while each run draws
    // the same ones every time.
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
        // Round 4 is stage 0 and is killed from the moment of its start, round 5 is stage 1 and
        // waits for ready, rounds 6 and 7 also wait for saved. Half of the rounds are thus aimed
        // at later saves.
        if (stage >= 1)
            waitForLine(saver, "ready");
        if (stage >= 2)
            waitForLine(saver, "saved");
        // This serves as the random pause of 0 to 25 ms and ends early if the saver does.
        saver.waitForFinished(waitMs(random));
        if (saver.state() == QProcess::Running) {
            saver.kill();
            ++kills;
        }
        // The killed process must be gone before the file is read, or it could still be writing
        // now or in the next round.
        saver.waitForFinished(10'000);
        // Exit code 1 is taken as the saver failing by itself, which would make the round
        // worthless; its error output says why.
        ASSERT_NE(saver.exitCode(), 1) << saver.readAllStandardError().toStdString();

        // A negative generation stands for a table that fits no single generation, thus a torn
        // one. Any other must be at least as high as the last, since a kill may cost the save
        // under way but none before it.
        const int generation = saverGeneration(storedTable());
        if (generation < 0)
            ++torn;
        else
            EXPECT_GE(generation, lastGeneration) << "a stored time was lost";
        // The maximum keeps a torn table's negative value from lowering the mark for the rounds
        // that follow.
        lastGeneration = std::max(lastGeneration, generation);
    }
    std::printf("[ kills ] %d kills, %d generations saved, %d torn tables\n", kills, lastGeneration, torn);
    // 80 * 15 / 16 is 75, so at most five savers may end before their kill. With fewer kills the
    // test would prove too little.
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
        // The typed value stands once as a whole value and once as the second item of a list,
        // since QSettings splits an unquoted value at its commas and would decode each item by
        // itself.
        file.write("[score]\n" + QByteArray::fromStdString(key) + "s0=" + hugeList + "\n" +
                   QByteArray::fromStdString(key) + "n0=a, " + hugeList + "\n" +
                   QByteArray::fromStdString(key) + "s1=70\n[game]\nbw=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
    }
    useProfileFile(profileFilePath());

    const BestTable table = readBestTable(key);
    EXPECT_EQ(table.times[0], 70) << "the typed time is no number: an empty place, the 70 moves up";
    EXPECT_EQ(profileReadInt("game", "bw", -5), -5);
    // The blank after the comma is lost when the list is split and joined again, which leaves the
    // eleven characters compared here.
    EXPECT_EQ(profileReadString("score", key + "n0", "").substr(0, 11), "a,@Variant(");
    // A save writes the values back as the text they were read as, which any later read takes
    // as text again.
    ASSERT_TRUE(profileWriteInt("game", "marks", 1).ok());
    const QByteArray bytes = profileBytes();
    // Both places are checked where a typed value could begin: right after the equals sign, and
    // after the comma in a list.
    EXPECT_FALSE(bytes.contains("=@Variant(")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains(", @Variant(")) << bytes.toStdString();
    useProfileFile(profileFilePath());
    EXPECT_EQ(readBestTable(key).times[0], 70);
    EXPECT_EQ(profileReadInt("game", "bw", -5), -5);
    EXPECT_EQ(profileReadString("game", "bw", "").substr(0, 9), "@Variant(");
    EXPECT_EQ(profileReadString("score", key + "n0", "").substr(0, 11), "a,@Variant(") << bytes.toStdString();
}

struct HandEditedCase {
    const char* name;
    // The times are texts and not numbers, so that a row can hold what no save of the game would
    // write.
    const char* times[3];  // as the file holds them; null: missing
    int seconds;            // the new time
    std::array<int, 3> expected;
};

class HandEditedTableTest : public ProfileStoreTest, public ::testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedTableTest, AStoredWinLeavesTheFileHoldingWhatWasShown)
{
    const HandEditedCase& c = GetParam();
    {
        // QSettings writes the file at the latest when it is destroyed, so this block has to end
        // before the run reads the profile.
        QSettings file(QString::fromStdString(profileFilePath()), QSettings::IniFormat);
        for (int r = 0; r < 3; ++r)
            if (c.times[r])
                file.setValue(QString::fromStdString("score/" + key + "s" + std::to_string(r)), c.times[r]);
    }
    useProfileFile(profileFilePath());
    const WinReport report = reportWin(key, "Game", c.seconds);
    ASSERT_TRUE(storeWin(report, "new").save.ok());
    // The table is read from the disk again: the file must hold the cleaned and sorted table, not
    // just the run's copy.
    EXPECT_EQ(storedTable().times, c.expected);
}

// In OutOfOrder the stored 90, 60 and 75 take in 70: sorted they are 60, 70, 75, 90, and the 90
// drops out. In NoNumbersBeforeARealTime abc and -1 count as empty, so 70 moves up, 30 goes before
// it and the last place stays 0.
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
    // The folder is moved aside and a plain file takes its name, so every path below it fails, for
    // the superuser too. Taking away rights would not stop the superuser.
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    placeNewTime(table, 40);
    const Outcome save = writeBestTable(key, table, 0);
    EXPECT_FALSE(save.ok());
    EXPECT_NE(save.why().find("is a file"), std::string::npos) << save.why();
    // The table in this test does hold 40 by now, so the value is read through the store. A store
    // that changed the run's copy before the save succeeded would show the 40 here.
    EXPECT_NE(readBestTable(key).times[0], 40) << "a time that was not saved shows nowhere";
    // The blocking file has to go first, as the folder cannot take its name back while that stands
    // there.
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
    // A name may be handed over only once, even if the file holds it twice or splits the section
    // in two. emplace refuses a second entry, and that fails the test.
    profileReadSection("score", [&](std::string_view name, std::string_view value) {
        EXPECT_TRUE(pass.emplace(std::string(name), std::string(value)).second) << "given twice: " << name;
    });
    // The other side of the comparison takes its list of names from QSettings and each value from
    // a single look-up. The byte 1 serves as the fallback, so an entry with an empty value can
    // still be told from one without any.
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
    // Equal texts are not enough: a number taken from the text of the pass must also agree with
    // the look-up, down to falling back to -7 for the same values.
    for (const auto& [name, value] : pass)
        EXPECT_EQ(profileNumberOf(value, -7), profileReadInt("score", name, -7)) << name << "=" << value;
}

// The rows hold the places where a reader going line by line could part from QSettings. In
// QuoteAcrossLines the quoted value of x runs over the lines [score] and as0=3, so only bs0
// belongs to the section; splitting at line ends would find as0 as well.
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
    // The count is taken after the first save and after the foreign write, so that only what
    // follows is measured.
    const std::uint64_t reads = profileReadCount();
    const auto valueOfA = [] {
        std::string a;
        profileReadSection("score", [&](std::string_view name, std::string_view value) {
            if (name == "as0")
                a = value;
        });
        return a;
    };
    // The pass and the look-up are compared with each other, as both must answer from the same
    // copy, even while the file already holds 20.
    EXPECT_EQ(valueOfA(), std::to_string(profileReadInt("score", "as0", -1)));
    EXPECT_TRUE(profileRefresh());
    EXPECT_GT(profileReadCount(), reads);
    EXPECT_EQ(valueOfA(), "20");
    ASSERT_TRUE(profileWriteInt("score", "bs0", 30).ok());
    // The refresh accounts for the one read. Neither the passes over the section nor the save may
    // add another, or the run would take its own save for somebody else's.
    EXPECT_EQ(profileReadCount(), reads + 1) << "the run's own save is no fresh read";
}

// ---- A win's time and moves.

// Counts the saves of the profile: each one renames its new file over the profile's name. The
// creations of the new files are watched too, so that the kernel never merges two renames in a
// row into one event.
class ProfileSaveCounter {
public:
    explicit ProfileSaveCounter(const std::string& profilePath)
        : name_(QFileInfo(QString::fromStdString(profilePath)).fileName().toStdString()),
          fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The folder must exist before it can be watched. It is the folder and not the profile
        // that is watched, because a watch stays with the inode and would be lost once the first
        // rename put a new file under the name.
        const std::string folder = QFileInfo(QString::fromStdString(profilePath)).absolutePath().toStdString();
        QDir().mkpath(QString::fromStdString(folder));
        watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE) >= 0;
    }
    ~ProfileSaveCounter()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ProfileSaveCounter(const ProfileSaveCounter&) = delete;
    ProfileSaveCounter& operator=(const ProfileSaveCounter&) = delete;

    // To be checked before any count is trusted: without a watch the read brings nothing and
    // saves() gives 0, just as if there had been no save.
    bool watching() const { return watching_; }
    // The saves since the last call.
    int saves()
    {
        int count = 0;
        // The events are read in place through a pointer, so the buffer needs their alignment.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            // The descriptor does not block, so an empty queue ends the loop here with an error
            // result instead of waiting for the next event.
            if (got <= 0)
                return count;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The creations and the renames of other files in the folder are passed over. An
                // event without a name has len 0, and its name must not be read.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name)
                    ++count;
                // Events differ in length: len counts the name with its padding, so the next event
                // begins after the fixed part plus len.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    std::string name_;
    int fd_;
    bool watching_ = false;
};

class WinRecordTest : public ProfileStoreTest {
protected:
    MovesTable storedMoves()
    {
        useProfileFile(profileFilePath());
        return readMovesTable(key);
    }
};

TEST_F(WinRecordTest, AnOptimalWinStoresItsTimeAndMovesInOneSaveUnderTheNameGiven)
{
    // The counter stands before the report, so that a write by the report itself would be counted.
    ProfileSaveCounter counter(profileFilePath());
    ASSERT_TRUE(counter.watching()) << std::strerror(errno);
    const WinReport report = reportWin(key, "Game", 75, 14, 14);
    EXPECT_EQ(report.place, 0);
    EXPECT_EQ(report.movesPlace, 0);
    // The report already shows the 14 in its place although nothing is stored yet; the table on
    // disk gets it with storeWin.
    EXPECT_EQ(report.movesTable.moves, (std::array{14, 0, 0}));
    EXPECT_EQ(counter.saves(), 0) << "a report reads only";

    const WinStored stored = storeWin(report, "Ann");
    ASSERT_TRUE(stored.save.ok()) << stored.save.why();
    EXPECT_EQ(counter.saves(), 1) << "the time and the moves go in one save";
    EXPECT_TRUE(stored.attempted);
    EXPECT_TRUE(stored.movesAttempted);
    EXPECT_EQ(stored.movesPlace, 0);
    EXPECT_EQ(stored.movesTable.moves, (std::array{14, 0, 0}));
    // The best count of 14 equals the shortest solution of 14 given with the win, which makes the
    // table an optimal one.
    EXPECT_TRUE(optimalTable(stored.movesTable));

    EXPECT_EQ(storedTable().times, (std::array{75, 0, 0}));
    EXPECT_EQ(storedTable().names[0], "Ann");
    const MovesTable moves = storedMoves();
    EXPECT_EQ(moves.moves, (std::array{14, 0, 0}));
    EXPECT_EQ(moves.names[0], "Ann");
    EXPECT_EQ(moves.shortest, 14);
    EXPECT_EQ(lastWinnerName(), "Ann");
}

// Wins one after another, each stored under its own name: where each table places them.
struct WinCase {
    int seconds;
    int moves;
    const char* name;
    int place;       // of the time; -1: not among the best
    int movesPlace;  // of the moves
};

// The wins run in order on one profile, so each row's places depend on the wins before it. A null
// name goes with a 0 in the table, a place nobody holds.
struct WinsCase {
    const char* what;
    std::vector<WinCase> wins;
    std::array<int, 3> times;
    std::array<const char*, 3> timeNames;
    std::array<int, 3> moves;
    std::array<const char*, 3> movesNames;
};

class WinsTest : public WinRecordTest, public ::testing::WithParamInterface<WinsCase> {};

TEST_P(WinsTest, EachTablePlacesTheWinAndTheNameGoesWhereItWasPlaced)
{
    const WinsCase& c = GetParam();
    for (const WinCase& win : c.wins) {
        // All wins share a shortest solution of 12 moves, so no row goes below that count.
        const WinReport report = reportWin(key, "Game", win.seconds, win.moves, 12);
        EXPECT_EQ(report.place, win.place) << win.name;
        EXPECT_EQ(report.movesPlace, win.movesPlace) << win.name;
        const WinStored stored = storeWin(report, win.name);
        ASSERT_TRUE(stored.save.ok()) << stored.save.why();
        // No other copy saves between the report and the store, so the places must be the ones
        // reported.
        EXPECT_EQ(stored.place, win.place) << win.name;
        EXPECT_EQ(stored.movesPlace, win.movesPlace) << win.name;
    }
    const BestTable times = storedTable();
    const MovesTable moves = storedMoves();
    EXPECT_EQ(times.times, c.times);
    EXPECT_EQ(moves.moves, c.moves);
    for (std::size_t r = 0; r < 3; ++r) {
        // Names are compared only at filled places: the expected name of an empty one is null, and
        // a string must not be compared with a null pointer.
        if (times.times[r] != 0) {
            EXPECT_EQ(times.names[r], c.timeNames[r]) << "time " << r;
        }
        if (moves.moves[r] != 0) {
            EXPECT_EQ(moves.names[r], c.movesNames[r]) << "moves " << r;
        }
    }
}

// In FewerMovesInASlowerTimeGoToTheMovesOnly Dee's 90 seconds come after 10, 11 and 12 and get -1,
// while her 13 moves go before 20 and 21 and push out the 22. The two tables can therefore name
// different winners.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinsTest,
    ::testing::Values(
        WinsCase{"ALaterWinInMoreMovesKeepsTheFirstAtPlaceZero",
                 {{75, 12, "Ann", 0, 0}, {60, 16, "Bo", 0, 1}},
                 {60, 75, 0}, {"Bo", "Ann", nullptr}, {12, 16, 0}, {"Ann", "Bo", nullptr}},
        WinsCase{"AnEqualCountGoesAfterTheEarlier",
                 {{75, 14, "Ann", 0, 0}, {70, 14, "Bo", 0, 1}},
                 {70, 75, 0}, {"Bo", "Ann", nullptr}, {14, 14, 0}, {"Ann", "Bo", nullptr}},
        WinsCase{"FewerMovesInASlowerTimeGoToTheMovesOnly",
                 {{10, 20, "Ann", 0, 0}, {11, 21, "Bo", 1, 1}, {12, 22, "Cy", 2, 2}, {90, 13, "Dee", -1, 0}},
                 {10, 11, 12}, {"Ann", "Bo", "Cy"}, {13, 20, 21}, {"Dee", "Ann", "Bo"}},
        WinsCase{"AFasterTimeInMoreMovesGoesToTheTimesOnly",
                 {{50, 12, "Ann", 0, 0}, {51, 13, "Bo", 1, 1}, {52, 14, "Cy", 2, 2}, {5, 30, "Dee", 0, -1}},
                 {5, 50, 51}, {"Dee", "Ann", "Bo"}, {12, 13, 14}, {"Ann", "Bo", "Cy"}},
        WinsCase{"NoMovesCountedStoresTheTimeAlone",
                 {{50, 0, "Ann", 0, -1}},
                 {50, 0, 0}, {"Ann", nullptr, nullptr}, {0, 0, 0}, {nullptr, nullptr, nullptr}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(WinRecordTest, AHelpedWinStoresNeither)
{
    ASSERT_TRUE(storeWin(reportWin(key, "Game", 90, 20, 12), "Ann").save.ok());
    // Made after Ann's win is stored, so that her save is not counted.
    ProfileSaveCounter counter(profileFilePath());
    ASSERT_TRUE(counter.watching()) << std::strerror(errno);
    // With 10 seconds and 12 moves this win would lead both tables, against 90 and 20. Only the
    // help keeps it out.
    const WinReport report = reportHelpedWin(key, "Game", 10, 12, 12);
    EXPECT_TRUE(report.helped);
    EXPECT_EQ(report.place, -1);
    EXPECT_EQ(report.movesPlace, -1);
    EXPECT_EQ(report.moves, 12);
    EXPECT_EQ(report.movesTable.moves, (std::array{20, 0, 0})) << "the tables are shown as stored";
    const WinStored stored = storeWin(report, "Bo");
    EXPECT_FALSE(stored.attempted);
    EXPECT_FALSE(stored.movesAttempted);
    EXPECT_EQ(counter.saves(), 0);
    EXPECT_EQ(storedTable().times, (std::array{90, 0, 0}));
    EXPECT_EQ(storedMoves().moves, (std::array{20, 0, 0}));
}

// A profile that today's game wrote holds the best times and no moves at all.
TEST_F(WinRecordTest, AProfileOfTodaysGameReadsTheSameTimesAndEmptyMoveTables)
{
    const QByteArray bytes = "[game]\nlastname=g3\n[score]\n" + saverLines(3);
    writeProfileBytes(bytes);
    useProfileFile(profileFilePath());
    // The table must be recognised as generation 3 before the win, so that the same check after
    // the save shows the times untouched.
    EXPECT_EQ(saverGeneration(readBestTable(key)), 3);
    const MovesTable moves = readMovesTable(key);
    EXPECT_EQ(moves.moves, (std::array{0, 0, 0}));
    EXPECT_EQ(moves.names, (std::array<std::string, 3>{"...", "...", "..."}));
    EXPECT_EQ(moves.shortest, 0);
    EXPECT_EQ(profileBytes(), bytes) << "reading wrote nothing";

    // A win in it adds its moves and leaves the times it did not beat as they were.
    const WinStored stored = storeWin(reportWin(key, "Game", 999'999, 30, 25), "new");
    ASSERT_TRUE(stored.save.ok()) << stored.save.why();
    // 999,999 seconds beat none of the three stored times, yet the save still goes ahead for the
    // sake of the 30 moves.
    EXPECT_EQ(stored.place, -1);
    EXPECT_EQ(saverGeneration(storedTable()), 3);
    EXPECT_EQ(storedMoves().moves, (std::array{30, 0, 0}));
}
}  // namespace

int main(int argc, char** argv)
{
    // The program has a main of its own because Qt expects an application object to exist before
    // processes are run and waited for, and it must outlive all the tests.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
