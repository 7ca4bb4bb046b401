#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <chrono>
#include <sys/stat.h>
#include <utime.h>

#include "platform/profile.h"
#include "platform/profile_lock.h"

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
};

struct LockCase {
    const char* name;
    LockState state;
    bool taken;
    const char* failure;  // a part of the reason when not taken
    int atLeastMs;        // the wait, bounded below and above
    int atMostMs;
};

class BoundedLockTest : public ::testing::TestWithParam<LockCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string path() const { return folder.path().toStdString() + "/Tevrin.conf.tevrin-lock"; }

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
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(number) + "\ntevrin_platform_tests\n" + QSysInfo::machineHostName().toUtf8() +
                   "\n");
    }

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
        }
    }

    QTemporaryDir folder;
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
                      LockCase{"AFolder", LockState::AFolder, false, "is a folder", 0, 100}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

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

    useProfileFile(file);
    const auto start = LockClock::now();
    const Outcome save = profileWriteInt("score", "k", 5);
    const auto waited = std::chrono::duration_cast<milliseconds>(LockClock::now() - start).count();
    EXPECT_FALSE(save.ok());
    EXPECT_NE(save.why().find(c.reason), std::string::npos) << save.why();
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
                      SaveFailureCase{"GameLockIsAFolder", "game lock is a folder", "is a folder"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
