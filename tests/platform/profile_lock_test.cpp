#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utime.h>

#include "platform/profile.h"
#include "platform/profile_lock.h"
#include "tests/platform/bounded_child.h"

namespace {

using std::chrono::milliseconds;

// What may stand at a lock's path when a copy of the game wants to save.
enum class LockState {
    Nothing,
    LeftByADeadProcess,  // a real lock file whose process is gone
    // ... and beside it the empty second lock under which Qt clears such a lock, left by a copy
    // killed while clearing it, or made by one clearing it right now.
    ClearingLeftByADeadProcess,
    ClearingJustBegun,
    // Two copies killed while clearing, one after the other: the first's second lock names a
    // process that is gone, and the third lock under which it was being cleared is empty.
    ClearingOfTheClearingLeft,
    EmptyOld,            // what a crash between creating and writing it leaves
    EmptyJustMade,       // a lock being taken right now: its writer is about to fill it
    Garbage,
    HeldByALiveCopy,
    AFolder,
    // Whoever left a lock, it is stale once it is older than any save: a renamed machine or a
    // shared home leaves locks of another host name, another user's copy one of its own.
    FreshFromAnotherHost,
    OldFromAnotherHost,
    OldOfALiveProcess,
    DeadProcessOfAnotherUser,
};

struct LockCase {
    const char* name;
    LockState state;
    bool taken;
    const char* failure;  // a part of the reason when not taken
    int atLeastMs;        // the wait, bounded below and above
    int atMostMs;
};

class LockFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string path() const { return folder.path().toStdString() + "/Tevrin.conf.tevrin-lock"; }

    static void writeLock(const QString& name, qint64 process, const QByteArray& host)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(process) + "\ntevrin\n" + host + "\n");
    }

    void makeOld(const std::string& file, int seconds = 60)
    {
        utimbuf times{};
        times.actime = times.modtime = ::time(nullptr) - seconds;
        ::utime(file.c_str(), &times);
    }

    // A finished process's number, written as a lock of this machine would be.
    static void writeDeadProcessLock(const QString& name)
    {
        QProcess gone;
        gone.start(QStringLiteral("true"));
        ASSERT_TRUE(gone.waitForStarted());
        // Read while it runs: a finished QProcess gives 0.
        const qint64 number = gone.processId();
        ASSERT_GT(number, 0);
        ASSERT_TRUE(gone.waitForFinished());
        writeLock(name, number, QSysInfo::machineHostName().toUtf8());
    }

    QTemporaryDir folder;
};

class BoundedLockTest : public LockFolderTest, public ::testing::WithParamInterface<LockCase> {
protected:
    void prepare(LockState state)
    {
        const QString name = QString::fromStdString(path());
        switch (state) {
        case LockState::Nothing: break;
        case LockState::LeftByADeadProcess: writeDeadProcessLock(name); break;
        case LockState::ClearingLeftByADeadProcess:
        case LockState::ClearingJustBegun:
        case LockState::ClearingOfTheClearingLeft: {
            writeDeadProcessLock(name);
            QString empty = name + ".rmlock";
            if (state == LockState::ClearingOfTheClearingLeft) {
                writeDeadProcessLock(empty);
                empty += ".rmlock";
            }
            QFile file(empty);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            // Seconds old: past the moment of a live copy's clearing, well short of the half
            // minute after which Qt itself would take it for stale.
            if (state != LockState::ClearingJustBegun)
                makeOld(empty.toStdString(), 2);
            break;
        }
        case LockState::EmptyOld:
        case LockState::EmptyJustMade: {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            if (state == LockState::EmptyOld)
                makeOld(path());
            break;
        }
        case LockState::Garbage: {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("\x7f\x01garbage\n\n");
            file.close();
            makeOld(path());
            break;
        }
        case LockState::HeldByALiveCopy:
            holder = std::make_unique<QLockFile>(name);
            ASSERT_TRUE(holder->tryLock(0));
            break;
        case LockState::AFolder: ASSERT_TRUE(QDir().mkpath(name)); break;
        case LockState::FreshFromAnotherHost: writeLock(name, 4242, "another-host"); break;
        case LockState::OldFromAnotherHost:
            writeLock(name, 4242, "another-host");
            makeOld(path(), 11);
            break;
        case LockState::OldOfALiveProcess:
            // The first process of the machine lives as long as the machine.
            writeLock(name, 1, QSysInfo::machineHostName().toUtf8());
            makeOld(path(), 11);
            break;
        case LockState::DeadProcessOfAnotherUser:
            writeDeadProcessLock(name);
            // Only the superuser can give a file away; as anyone else the row is a dead process.
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(path().c_str(), 65534, 65534), 0);
            }
            break;
        }
    }

    std::unique_ptr<QLockFile> holder;
};

TEST_P(BoundedLockTest, IsTakenOrGivenUpWithinTheWait)
{
    const LockCase& c = GetParam();
    prepare(c.state);
    BoundedLock lock(path());
    const auto start = LockClock::now();
    const Outcome taken = lock.take(start + profileLockWait);
    const auto waited = std::chrono::duration_cast<milliseconds>(LockClock::now() - start).count();

    EXPECT_EQ(taken.ok(), c.taken) << taken.why();
    if (!c.taken) {
        EXPECT_NE(taken.why().find(c.failure), std::string::npos) << taken.why();
    }
    EXPECT_GE(waited, c.atLeastMs);
    EXPECT_LE(waited, c.atMostMs);
    std::printf("[ wait ] %s: %lld ms\n", c.name, static_cast<long long>(waited));
}

INSTANTIATE_TEST_SUITE_P(
    States, BoundedLockTest,
    ::testing::Values(LockCase{"Nothing", LockState::Nothing, true, "", 0, 100},
                      LockCase{"LeftByADeadProcess", LockState::LeftByADeadProcess, true, "", 0, 300},
                      LockCase{"ClearingLeftByADeadProcess", LockState::ClearingLeftByADeadProcess, true, "", 0,
                               300},
                      LockCase{"ClearingJustBegun", LockState::ClearingJustBegun, true, "", 100, 700},
                      LockCase{"ClearingOfTheClearingLeft", LockState::ClearingOfTheClearingLeft, true, "", 0, 300},
                      LockCase{"EmptyOld", LockState::EmptyOld, true, "", 0, 300},
                      LockCase{"EmptyJustMade", LockState::EmptyJustMade, true, "", 0, 700},
                      LockCase{"Garbage", LockState::Garbage, true, "", 0, 300},
                      LockCase{"HeldByALiveCopy", LockState::HeldByALiveCopy, false, "held the lock", 900, 1300},
                      LockCase{"AFolder", LockState::AFolder, false, "is a folder", 0, 100},
                      LockCase{"FreshFromAnotherHost", LockState::FreshFromAnotherHost, false,
                               "(host another-host, process 4242) held the lock", 900, 1300},
                      LockCase{"OldFromAnotherHost", LockState::OldFromAnotherHost, true, "", 0, 300},
                      LockCase{"OldOfALiveProcess", LockState::OldOfALiveProcess, true, "", 0, 300},
                      LockCase{"DeadProcessOfAnotherUser", LockState::DeadProcessOfAnotherUser, true, "", 0, 300}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Locks as another user finds them: it can neither signal the holder's process nor read
// its program, and can remove nothing in a folder that is not its own.

struct OtherUserCase {
    const char* name;
    qint64 process;       // 1: a process of another user's, alive
    bool thisHost;
    int ageSeconds;
    bool folderWritable;  // by the user who wants the lock
    bool taken;
    const char* failure;  // a part of the reason when not taken
    const char* more;     // and another
};

class OtherUserLockTest : public LockFolderTest, public ::testing::WithParamInterface<OtherUserCase> {};

TEST_P(OtherUserLockTest, IsTakenOrToldAsItIs)
{
    const OtherUserCase& c = GetParam();
    // The superuser can do all of it: it looks on as another user, in a child of its own.
    const bool asRoot = ::geteuid() == 0;
    const std::string lockFolder = folder.path().toStdString() + "/locks";
    const std::string lock = lockFolder + "/Tevrin.conf.tevrin-lock";
    ASSERT_EQ(::mkdir(lockFolder.c_str(), 0755), 0);
    const QByteArray host = c.thisHost ? QSysInfo::machineHostName().toUtf8() : QByteArray("another-host");
    writeLock(QString::fromStdString(lock), c.process, host);
    makeOld(lock, c.ageSeconds);
    ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
    // A container's superuser may not hand files to another user.
    if (asRoot && ::chown(lockFolder.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "no other user to hand the folder to: " << std::strerror(errno);
    ASSERT_EQ(::chmod(lockFolder.c_str(), c.folderWritable ? 0755 : 0555), 0);
    const ChildRun run = runBounded(milliseconds(3000), [&] {
        if (asRoot && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("no other user to look on as");
        BoundedLock other(lock);
        const Outcome taken = other.take(LockClock::now() + profileLockWait);
        return taken.ok() ? std::string("taken") : taken.why();
    });
    ::chmod(lockFolder.c_str(), 0755);
    ASSERT_TRUE(run.returned) << run.text;
    if (run.text == "no other user to look on as")
        GTEST_SKIP() << run.text;
    if (c.taken) {
        EXPECT_EQ(run.text, "taken");
    } else {
        EXPECT_NE(run.text.find(c.failure), std::string::npos) << run.text;
        EXPECT_NE(run.text.find(c.more), std::string::npos) << run.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, OtherUserLockTest,
    ::testing::Values(OtherUserCase{"StaleAndNotRemovable", 4242, false, 60, false, false,
                                    "left by host another-host, process 4242", "Permission denied"},
                      OtherUserCase{"OldOfAnotherUsersProcess", 1, true, 11, true, true, "", ""},
                      OtherUserCase{"FreshOfAnotherUsersProcess", 1, true, 0, true, false, ", process 1) held the lock",
                                    "too long"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(BoundedLockTest, AnOlderCopyOfTheGameSeesTheLockHeld)
{
    // Copies of the game built before took this lock with Qt's QLockFile: ours must read as a
    // live lock to it, and its lock to us.
    BoundedLock ours(path());
    ASSERT_TRUE(ours.take(LockClock::now() + profileLockWait).ok());
    QLockFile theirs(QString::fromStdString(path()));
    theirs.setStaleLockTime(0);
    EXPECT_FALSE(theirs.tryLock(100));
    qint64 process = 0;
    QString host;
    QString application;
    ASSERT_TRUE(theirs.getLockInfo(&process, &host, &application));
    EXPECT_EQ(process, QCoreApplication::applicationPid());
    EXPECT_EQ(host, QSysInfo::machineHostName());
}

TEST_F(BoundedLockTest, ALockIsGivenBackWhenItGoes)
{
    {
        BoundedLock first(path());
        ASSERT_TRUE(first.take(LockClock::now() + profileLockWait).ok());
        BoundedLock second(path());
        EXPECT_FALSE(second.take(LockClock::now() + milliseconds(100)).ok());
    }
    BoundedLock third(path());
    EXPECT_TRUE(third.take(LockClock::now() + milliseconds(100)).ok());
}

// ---- Saves of the profile that cannot be made.

struct SaveFailureCase {
    const char* name;
    const char* setUp;   // what stands where: see prepare below
    const char* reason;  // a part of the failure
    const char* more = "";  // and another
};

class ProfileSaveFailureTest : public ::testing::TestWithParam<SaveFailureCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override
    {
        // Give the folder back its rights, or the temporary folder cannot be removed.
        ::chmod((folder.path().toStdString() + "/Marloq").c_str(), 0700);
        useProfileFile(folder.path().toStdString() + "/gone/Tevrin.conf");
    }
    QTemporaryDir folder;
};

TEST_P(ProfileSaveFailureTest, SaysWhyAndTakesNoLongerThanTheWait)
{
    const SaveFailureCase& c = GetParam();
    const std::string marloq = folder.path().toStdString() + "/Marloq";
    const std::string file = marloq + "/Tevrin.conf";
    const std::string setUp = c.setUp;
    if ((setUp == "read-only file" || setUp == "read-only folder") && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files and folders anyway";
    QDir().mkpath(QString::fromStdString(marloq));
    QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly);
    if (setUp == "read-only file")
        ::chmod(file.c_str(), 0400);
    else if (setUp == "read-only folder")
        ::chmod(marloq.c_str(), 0500);
    else if (setUp == "profile is a folder")
        QFile::remove(QString::fromStdString(file)), QDir().mkpath(QString::fromStdString(file));
    else if (setUp == "folder is a file")
        QDir(QString::fromStdString(marloq)).removeRecursively(),
            QFile(QString::fromStdString(marloq)).open(QIODevice::WriteOnly);
    else if (setUp == "settings lock is a folder")
        QDir().mkpath(QString::fromStdString(file + ".lock"));
    else if (setUp == "game lock is a folder")
        QDir().mkpath(QString::fromStdString(file + ".tevrin-lock"));
    else if (setUp == "profile is a dangling link")
        QFile::remove(QString::fromStdString(file)), ::symlink((marloq + "/moved.conf").c_str(), file.c_str());

    useProfileFile(file);
    const auto start = LockClock::now();
    const Outcome save = profileWriteInt("score", "k", 5);
    const auto waited = std::chrono::duration_cast<milliseconds>(LockClock::now() - start).count();
    EXPECT_FALSE(save.ok());
    EXPECT_NE(save.why().find(c.reason), std::string::npos) << save.why();
    EXPECT_NE(save.why().find(c.more), std::string::npos) << save.why();
    EXPECT_LE(waited, 1200);
    EXPECT_EQ(profileReadInt("score", "k", -1), -1) << "nothing of a failed save is read back";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProfileSaveFailureTest,
    ::testing::Values(SaveFailureCase{"ReadOnlyFile", "read-only file", "is read-only"},
                      SaveFailureCase{"ReadOnlyFolder", "read-only folder", "read-only"},
                      SaveFailureCase{"ProfileIsAFolder", "profile is a folder", "is a folder, not a file"},
                      SaveFailureCase{"FolderIsAFile", "folder is a file", "is a file"},
                      SaveFailureCase{"SettingsLockIsAFolder", "settings lock is a folder", "is a folder"},
                      SaveFailureCase{"GameLockIsAFolder", "game lock is a folder", "is a folder"},
                      SaveFailureCase{"ProfileIsADanglingLink", "profile is a dangling link",
                                      "Tevrin.conf is a link to /", "/Marloq/moved.conf, which does not exist"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- A disk without space.

struct NoSpaceCase {
    const char* name;
    bool roomForTheLock;  // one page left: the lock is made, the profile's new file is not
    const char* reason;   // a part of the failure, before errno's words
};

class NoSpaceTest : public ::testing::TestWithParam<NoSpaceCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { useProfileFile(folder.path().toStdString() + "/gone/Tevrin.conf"); }
    QTemporaryDir folder;
};

TEST_P(NoSpaceTest, TheSaveSaysThereIsNoSpace)
{
    const NoSpaceCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser mounts a small file system";
    const std::string marloq = folder.path().toStdString() + "/Marloq";
    ASSERT_EQ(::mkdir(marloq.c_str(), 0755), 0);
    // In a child with a mount table of its own, so that the small file system is nobody else's.
    const ChildRun run = runBounded(milliseconds(5000), [&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tevrin-test", marloq.c_str(), "tmpfs", 0, "size=64k") != 0)
            return std::string("skip: ") + std::strerror(errno);
        const int filler = ::open((marloq + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string page(4096, 'x');
        off_t filled = 0;
        while (::write(filler, page.data(), page.size()) == static_cast<ssize_t>(page.size()))
            filled += static_cast<off_t>(page.size());
        if (c.roomForTheLock)
            std::ignore = ::ftruncate(filler, filled - static_cast<off_t>(page.size()));
        ::close(filler);
        useProfileFile(marloq + "/Tevrin.conf");
        const Outcome save = profileWriteInt("score", "k", 5);
        return save.ok() ? std::string("saved") : save.why();
    });
    ASSERT_TRUE(run.returned) << run.text;
    if (run.text.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << "no file system of its own to fill: " << run.text;
    EXPECT_NE(run.text.find(c.reason), std::string::npos) << run.text;
    EXPECT_NE(run.text.find(std::strerror(ENOSPC)), std::string::npos) << run.text;
}

INSTANTIATE_TEST_SUITE_P(
    Disks, NoSpaceTest,
    ::testing::Values(NoSpaceCase{"NoRoomForTheLock", false, "the lock "},
                      NoSpaceCase{"NoRoomForTheProfile", true, "Tevrin.conf"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
