#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/play_record_file.h"
#include "platform/state_folder.h"
#include "tests/platform/bounded_child.h"
#include "tests/platform/play_record_lines.h"
#include "tests/support/temp_profile.h"

namespace {

// The most a record may hold in these tests: a record over it is quickly made.
constexpr std::size_t bound = 1u << 20;

class PlayRecordFileTest : public TempProfileTest {
protected:
    std::string record() const { return playRecordPath(); }
    std::string inFolder(const std::string& name) const { return stateFolderPath() + "/" + name; }

    // The record's bytes put there by hand, as another program would.
    void plantRecord(const std::string& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stateFolderPath())));
        QFile file(QString::fromStdString(record()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    std::set<std::string> namesInFolder() const
    {
        std::set<std::string> names;
        for (const QString& name : QDir(QString::fromStdString(stateFolderPath()))
                                       .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            names.insert(name.toStdString());
        return names;
    }

    // The new files of writes that stand in the folder.
    std::vector<std::string> newFilesInFolder() const
    {
        std::vector<std::string> found;
        for (const std::string& name : namesInFolder())
            if (name.rfind("play.saving-", 0) == 0)
                found.push_back(name);
        return found;
    }

    // The record as a start reads it; "(failed: ...)" or "(missing)" when there is none.
    static std::string recordRead()
    {
        const FileContent content = readPlayRecord(bound);
        if (!content.read.ok())
            return "(failed: " + content.read.why() + ")";
        return content.missing ? "(missing)" : content.bytes;
    }
};

// A maker that holds the writer's thread until the test lets it go, so that the records handed
// over meanwhile wait.
class HeldMaker {
public:
    std::function<std::string()> maker(std::string bytes)
    {
        return [this, bytes] {
            started_.set_value();
            released_.wait();
            return bytes;
        };
    }
    void waitUntilHeld() { startedSeen_.wait(); }
    void release() { release_.set_value(); }

private:
    std::promise<void> started_;
    std::future<void> startedSeen_ = started_.get_future();
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
};

std::function<std::string()> bytesOf(std::string bytes)
{
    return [bytes] { return bytes; };
}

// ---- Writing and reading.

TEST_F(PlayRecordFileTest, ARecordWrittenIsReadBackWholeAndPrivate)
{
    const std::string cases[] = {"kept play\nline two\n", "", std::string("with\0zero\0bytes", 15), std::string(bound, 'x')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const PlayRecordWrite write = writePlayRecord(bytes);
        ASSERT_TRUE(write.outcome.ok()) << write.outcome.why();
        EXPECT_TRUE(write.replaced);
        EXPECT_EQ(write.stamp, currentStamp(record()));

        const FileContent read = readPlayRecord(bound);
        ASSERT_TRUE(read.read.ok()) << read.read.why();
        EXPECT_FALSE(read.missing);
        EXPECT_EQ(read.bytes, bytes);
        EXPECT_EQ(read.stamp, write.stamp);

        EXPECT_EQ(namesInFolder(), (std::set<std::string>{"play", "play.lock"})) << "no new file is left behind";
        struct stat info {};
        ASSERT_EQ(::stat(record().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "the record names the player's files";
    }
}

TEST_F(PlayRecordFileTest, NoRecordIsNoFailureAndItsReadMakesNothing)
{
    const FileContent read = readPlayRecord(bound);
    EXPECT_TRUE(read.read.ok()) << read.read.why();
    EXPECT_TRUE(read.missing);
    EXPECT_EQ(read.stamp, FileStamp{});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(stateFolderPath())));
}

// ---- What killed writers leave.

TEST_F(PlayRecordFileTest, TheReadRemovesTheNewFilesOfDeadWritersAndNothingElse)
{
    ASSERT_TRUE(writePlayRecord("the record").outcome.ok());
    enum class Kind { File, Folder, Link };
    struct Planted {
        const char* name;
        Kind kind;
        bool removed;
    };
    const Planted planted[] = {
        {"play.saving-Ab3dE9", Kind::File, true},   // a writer killed before its rename
        {"play.saving-000000", Kind::File, true},   // no age matters: under the lock no writer lives
        {"play.saving-Ab3dE", Kind::File, false},   // one letter short
        {"play.saving-Ab3dE9x", Kind::File, false}, // one letter more
        {"play.saving-Ab-dE9", Kind::File, false},  // no letter or digit
        {"play.saving-Folder", Kind::Folder, false},
        {"play.saving-Link00", Kind::Link, false},
        {"play.backup", Kind::File, false},  // the player's own copy
        {"play.Ab3dE9", Kind::File, false},
        {"Tevrin.conf.saving-Ab3dE9", Kind::File, false},
    };
    for (const Planted& p : planted) {
        const QString path = QString::fromStdString(inFolder(p.name));
        if (p.kind == Kind::File) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("half a reco");
        } else if (p.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            ASSERT_TRUE(QFile::link(QString::fromStdString(record()), path));
        }
    }

    EXPECT_EQ(recordRead(), "the record");
    for (const Planted& p : planted) {
        struct stat info {};
        EXPECT_EQ(::lstat(inFolder(p.name).c_str(), &info) == 0, !p.removed) << p.name;
    }
}

TEST_F(PlayRecordFileTest, AReadWaitsForAWriteUnderWayAndLeavesItsNewFile)
{
    ASSERT_TRUE(writePlayRecord("old").outcome.ok());
    // Another copy in the middle of a write: it holds the lock and its new file stands.
    const int lock = ::open(inFolder("play.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const std::string newFile = inFolder("play.saving-Live01");
    {
        QFile file(QString::fromStdString(newFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new");
    }

    std::future<std::string> read = std::async(std::launch::async, [] { return recordRead(); });
    const bool readWithoutTheLock = read.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
    const bool newFileStood = QFileInfo::exists(QString::fromStdString(newFile));
    const bool renamed = ::rename(newFile.c_str(), record().c_str()) == 0;
    ::close(lock);

    EXPECT_FALSE(readWithoutTheLock);
    EXPECT_TRUE(newFileStood);
    EXPECT_TRUE(renamed);
    EXPECT_EQ(read.get(), "new");
}

// ---- What stands at the record's name and is none.

enum class Planted { Folder, Fifo, LinkToDevZero, DeviceNode, TooLarge };

struct NoRecordCase {
    const char* name;
    Planted planted;
    const char* reason;  // a part of the read's failure
    bool writtenOver;    // whether a write replaces it
};

class NoRecordTest : public PlayRecordFileTest, public ::testing::WithParamInterface<NoRecordCase> {
protected:
    void plant(Planted planted)
    {
        const std::string path = record();
        switch (planted) {
        case Planted::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); break;
        case Planted::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Planted::LinkToDevZero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
        case Planted::DeviceNode: ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0); break;
        case Planted::TooLarge: plantRecord(std::string(bound + 1, 'x')); break;
        }
    }
    // The kind of file that stands at the record's name.
    mode_t kindAtRecord() const
    {
        struct stat info {};
        return ::lstat(record().c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    }
};

TEST_P(NoRecordTest, IsAFailureWithItsReasonUnreadAndNeverWaitedOn)
{
    const NoRecordCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stateFolderPath())));
    if (c.planted == Planted::DeviceNode) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only the superuser makes device nodes";
        // A container's superuser may lack the right to make nodes at all.
        const std::string probe = inFolder("probe-node");
        if (::mknod(probe.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
        ::unlink(probe.c_str());
    }
    plant(c.planted);
    const mode_t planted = kindAtRecord();

    const ChildRun run = runBounded(std::chrono::milliseconds(2000), [] {
        const FileContent read = readPlayRecord(bound);
        std::string seen = read.read.ok() ? "read " + std::to_string(read.bytes.size()) + " bytes\n" : "failed: " + read.read.why() + "\n";
        seen += "unread: " + std::to_string(read.bytes.size()) + "\n";
        const PlayRecordWrite write = writePlayRecord("new");
        seen += write.outcome.ok() ? std::string("written\n") : "not written: " + write.outcome.why() + "\n";
        return seen;
    });
    ASSERT_TRUE(run.returned) << "no return within 2 s; so far: " << run.text;
    EXPECT_NE(run.text.find("failed: the play record " + record() + " "), std::string::npos) << run.text;
    EXPECT_NE(run.text.find(c.reason), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("unread: 0\n"), std::string::npos) << run.text;
    if (c.writtenOver) {
        EXPECT_NE(run.text.find("written\n"), std::string::npos) << run.text;
        EXPECT_EQ(recordRead(), "new");
    } else {
        EXPECT_NE(run.text.find("not written: the play record " + record() + " "), std::string::npos) << run.text;
        EXPECT_EQ(kindAtRecord(), planted) << "what stands there stays";
    }
    EXPECT_EQ(newFilesInFolder(), std::vector<std::string>{});
    if (c.planted == Planted::DeviceNode)
        ::unlink(record().c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoRecordTest,
    ::testing::Values(NoRecordCase{"Folder", Planted::Folder, "is a folder, not a file", false},
                      NoRecordCase{"Fifo", Planted::Fifo, "is a FIFO, not a file", false},
                      NoRecordCase{"LinkToDevZero", Planted::LinkToDevZero,
                                   "is a link to /dev/zero, which is a character device, not a file", false},
                      NoRecordCase{"DeviceNode", Planted::DeviceNode, "is a character device, not a file", false},
                      NoRecordCase{"TooLarge", Planted::TooLarge, "is larger than 1 MB", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- A folder the game cannot write.

enum class Unwritable { BelowARegularFile, ReadOnlyFolder, LockIsAFolder };

struct UnwritableCase {
    const char* name;
    Unwritable how;
    const char* reason;  // a part of every write's failure
};

class UnwritableTest : public PlayRecordFileTest, public ::testing::WithParamInterface<UnwritableCase> {};

// The superuser writes into any folder: a read-only one is tried by a child that is no one in
// particular, as a player is.
constexpr uid_t nobody = 65534;

TEST_P(UnwritableTest, EveryWriteFailsWithItsReasonAndTheHandlerHearsEach)
{
    const UnwritableCase& c = GetParam();
    switch (c.how) {
    case Unwritable::BelowARegularFile: {
        // The state folder's parent is a file: no one makes a folder in it.
        const std::string parent = stateFolderPath() + "-file";
        QFile file(QString::fromStdString(parent));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        useStateFolder(parent + "/state");
        break;
    }
    case Unwritable::ReadOnlyFolder: {
        plantRecord("the record");
        const std::string folder = stateFolderPath();
        ASSERT_EQ(::chmod(folder.substr(0, folder.rfind('/')).c_str(), 0711), 0);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
        break;
    }
    case Unwritable::LockIsAFolder:
        plantRecord("the record");
        ASSERT_EQ(::mkdir(inFolder("play.lock").c_str(), 0700), 0);
        break;
    }

    // A write, three records kept through a writer and a read; each failure's reason a line.
    const bool asNobody = c.how == Unwritable::ReadOnlyFolder && ::geteuid() == 0;
    const ChildRun run = runBounded(std::chrono::milliseconds(5000), [asNobody] {
        if (asNobody && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            return std::string("no change of user: ") + std::strerror(errno);
        const PlayRecordWrite write = writePlayRecord("new");
        std::string seen = write.outcome.ok() ? std::string("written\n") : "not written: " + write.outcome.why() + "\n";
        std::mutex heard;
        {
            PlayRecordWriter writer([&](const std::string& why) {
                const std::lock_guard hold(heard);
                seen += "heard: " + why + "\n";
            });
            writer.keep(bytesOf("first change"));
            writer.flush();
            writer.keep(bytesOf("second change"));
            writer.flush();
            writer.keepLast(bytesOf("the end"));
        }
        return seen + "read: " + recordRead() + "\n";
    });
    ASSERT_TRUE(run.returned) << run.text;
    const std::string why = "the play record " + record() + " cannot be written: ";
    const std::size_t at = run.text.find("not written: " + why);
    ASSERT_NE(at, std::string::npos) << run.text;
    const std::string reason = run.text.substr(at + 13, run.text.find('\n', at) - at - 13);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    std::size_t heard = 0;
    for (std::size_t line = run.text.find("heard: "); line != std::string::npos; line = run.text.find("heard: ", line + 1)) {
        EXPECT_EQ(run.text.substr(line + 7, reason.size() + 1), reason + "\n");
        ++heard;
    }
    EXPECT_EQ(heard, 3u) << run.text;
    if (c.how != Unwritable::BelowARegularFile) {
        EXPECT_NE(run.text.find("read: the record\n"), std::string::npos) << "a lock that cannot be had does not stop a read\n"
                                                                         << run.text;
    }
    ::chmod(stateFolderPath().c_str(), 0700);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnwritableTest,
    ::testing::Values(UnwritableCase{"BelowARegularFile", Unwritable::BelowARegularFile, "-file is a file, so the folder "},
                      UnwritableCase{"ReadOnlyFolder", Unwritable::ReadOnlyFolder, "is read-only"},
                      UnwritableCase{"LockIsAFolder", Unwritable::LockIsAFolder, "play.lock is a folder, not a file"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Two copies: whose record a last one replaces.

struct KeepLastCase {
    const char* name;
    // One step after the other, each record named by its letter and its step's number:
    //   t: the other copy keeps a change, "t<step>";  k: this copy reads the record at its start
    //   and knows it;  K: this copy keeps a change, "K<step>";  L: this copy keeps its last
    //   record, "L<step>".
    const char* steps;
    const char* record;  // the record at the end
};

class KeepLastTest : public PlayRecordFileTest, public ::testing::WithParamInterface<KeepLastCase> {};

TEST_P(KeepLastTest, ReplacesOnlyTheRecordThisCopyWroteOrKnew)
{
    PlayRecordWriter other({});
    PlayRecordWriter mine({});
    const std::string steps = GetParam().steps;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const std::string bytes = steps[step] + std::to_string(step);
        switch (steps[step]) {
        case 't': other.keep(bytesOf(bytes)); break;
        case 'k': mine.knowRecord(readPlayRecord(bound).stamp); break;
        case 'K': mine.keep(bytesOf(bytes)); break;
        case 'L': mine.keepLast(bytesOf(bytes)); break;
        }
        other.flush();
        mine.flush();
    }
    EXPECT_EQ(recordRead(), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeepLastTest,
    ::testing::Values(KeepLastCase{"NoRecord", "L", "L0"},
                      KeepLastCase{"KnowingThatThereIsNone", "kL", "L1"},
                      KeepLastCase{"ARecordNotReadStays", "tL", "t0"},
                      KeepLastCase{"TheRecordReadIsReplaced", "tkL", "L2"},
                      KeepLastCase{"AnotherCopyWroteSinceTheRead", "tktL", "t2"},
                      KeepLastCase{"ItsOwnChangeIsReplaced", "KL", "L1"},
                      KeepLastCase{"ItsOwnLastIsReplaced", "LL", "L1"},
                      KeepLastCase{"ItsOwnOverTheOneItKnew", "tkKL", "L3"},
                      KeepLastCase{"AnotherCopyWroteAfterItsOwn", "KtL", "t1"},
                      KeepLastCase{"KnowingAfterItsOwnWriteChangesNothing", "KtkL", "t1"},
                      KeepLastCase{"AChangeReplacesWhateverStands", "KtLK", "K3"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- The writer's thread.

TEST_F(PlayRecordFileTest, FlushReturnsOnceTheWriteUnderWayIsOver)
{
    std::promise<void> taken;
    PlayRecordWriter writer({});
    writer.keep([&taken] {
        taken.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return std::string("slowly made");
    });
    // Nothing waits any more; the record is being made.
    taken.get_future().wait();
    writer.flush();
    EXPECT_EQ(recordRead(), "slowly made");
}

TEST_F(PlayRecordFileTest, OnlyTheNewestRecordWaitingIsMadeAndWritten)
{
    HeldMaker held;
    std::atomic<int> made = 0;
    PlayRecordWriter writer({});
    writer.keep(held.maker("first"));
    held.waitUntilHeld();
    for (int change = 1; change <= 100; ++change)
        writer.keep([&made, change] {
            ++made;
            return "change " + std::to_string(change);
        });
    held.release();
    writer.flush();
    EXPECT_EQ(recordRead(), "change 100");
    EXPECT_EQ(made, 1) << "every record replaced while it waited is never made";
}

TEST_F(PlayRecordFileTest, ALastRecordThatReplacedAWaitingChangeReplacesAnotherCopysRecord)
{
    HeldMaker held;
    PlayRecordWriter writer({});
    writer.keep(held.maker("first"));
    held.waitUntilHeld();
    writer.keep(bytesOf("a change"));
    writer.keepLast([] {
        // Another copy keeps a change of its own after this copy's first record.
        std::ignore = writePlayRecord("theirs");
        return std::string("the change and the last second");
    });
    held.release();
    writer.flush();
    EXPECT_EQ(recordRead(), "the change and the last second") << "the change that waited is newer than theirs";
}

TEST_F(PlayRecordFileTest, TheEndOfTheWriterWritesWhatWaits)
{
    HeldMaker held;
    {
        PlayRecordWriter writer({});
        writer.keep(held.maker("first"));
        held.waitUntilHeld();
        writer.keep(bytesOf("at the end"));
        held.release();
    }
    EXPECT_EQ(recordRead(), "at the end");
}

// ---- Writers killed at any moment.

struct ChildLines {
    bool ready = false;
    long lastAsked = 0;  // 0: none
    long lastKept = 0;
};

ChildLines parseChildLines(const QByteArray& output)
{
    ChildLines lines;
    for (const QByteArray& line : output.split('\n')) {
        if (line == "ready")
            lines.ready = true;
        else if (line.startsWith("asked "))
            lines.lastAsked = line.mid(6).toLong();
        else if (line.startsWith("kept "))
            lines.lastKept = line.mid(5).toLong();
    }
    return lines;
}

class KilledWriterTest : public PlayRecordFileTest {
protected:
    // Starts a child writing records from `first` on, and waits until its writer runs.
    void startChild(QProcess& child, long first, QByteArray& output)
    {
        child.start(QStringLiteral(TEVRIN_PLAY_RECORD_CHILD),
                    QStringList{QString::fromStdString(stateFolderPath()), QString::number(first)});
        ASSERT_TRUE(child.waitForStarted(10'000));
        while (!output.contains("ready\n") && child.waitForReadyRead(10'000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains("ready\n")) << child.readAllStandardError().toStdString();
    }
    // Kills it, if it still runs, and returns what it said.
    static ChildLines killChild(QProcess& child, QByteArray& output, int& kills)
    {
        if (child.state() == QProcess::Running) {
            child.kill();
            ++kills;
        }
        child.waitForFinished(10'000);
        output += child.readAllStandardOutput();
        EXPECT_NE(child.exitCode(), 1) << child.readAllStandardError().toStdString();
        return parseChildLines(output);
    }
    // The serial of the record that stands after a kill, as a start reads it: -1 for a torn one,
    // 0 for none.
    long serialAfterKill()
    {
        const FileContent read = readPlayRecord(1u << 20);
        EXPECT_TRUE(read.read.ok()) << read.read.why();
        EXPECT_EQ(newFilesInFolder(), std::vector<std::string>{}) << "the start left a new file standing";
        return read.missing ? 0 : childPlayRecordSerial(read.bytes);
    }
};

// A child's serials in round r begin at this, above every serial of the rounds before.
long firstSerialOfRound(int round) { return 1'000'000L * (round + 1) + 1; }

// Whether `serial` may stand after a child that said `lines` was killed, when `before` stood
// before it started: the child's last record kept or a later one it asked for, or, when it kept
// none, what stood before or a record it asked for.
bool mayStandAfter(long serial, long before, const ChildLines& lines, long first)
{
    if (lines.lastKept > 0)
        return serial >= lines.lastKept && serial <= lines.lastAsked;
    return serial == before || (lines.lastAsked > 0 && serial >= first && serial <= lines.lastAsked);
}

// Four runs of 75 rounds, each with a seed of its own, run side by side by ctest: 300 kills in a
// quarter of the time.
class OneKilledWriterTest : public KilledWriterTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(OneKilledWriterTest, LeavesItsLastRecordOrALaterOneItAskedForAndNoNewFile)
{
    constexpr int rounds = 75;
    const unsigned seed = 20260323 + GetParam();
    std::printf("[ seed ] %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMs(0, 30);
    int kills = 0;
    int keptRounds = 0;
    int torn = 0;
    long before = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        QByteArray output;
        const long first = firstSerialOfRound(round);
        startChild(child, first, output);
        // Every other round lets the child keep a record before the wait: on a loaded machine
        // a write can take longer than any wait here, and the kills must also fall after writes.
        if (round % 2 == 1)
            while (!parseChildLines(output).lastKept && child.waitForReadyRead(10'000))
                output += child.readAllStandardOutput();
        child.waitForFinished(waitMs(random));
        const ChildLines lines = killChild(child, output, kills);

        const long serial = serialAfterKill();
        if (serial < 0)
            ++torn;
        else
            EXPECT_TRUE(mayStandAfter(serial, before, lines, first))
                << "round " << round << ": serial " << serial << ", before " << before << ", last kept "
                << lines.lastKept << ", last asked " << lines.lastAsked;
        keptRounds += lines.lastKept > 0 ? 1 : 0;
        before = std::max(serial, 0L);
    }
    std::printf("[ kills ] %d kills, %d rounds with a record kept, %d torn records\n", kills, keptRounds, torn);
    EXPECT_GE(kills, rounds * 15 / 16);
    EXPECT_GT(keptRounds, rounds / 4) << "too few kills after a write";
    EXPECT_EQ(torn, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, OneKilledWriterTest, ::testing::Values(0u, 1u, 2u, 3u));

TEST_F(KilledWriterTest, TwoWritersAtOnceKilledLeaveAWholeRecordOfOne)
{
    constexpr int rounds = 40;
    const unsigned seed = 20260399;
    std::printf("[ seed ] %u\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMs(0, 30);
    int kills = 0;
    int torn = 0;
    long before = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess children[2];
        QByteArray outputs[2];
        // The second child's serials lie half way between the first's and the next round's.
        const long firsts[2] = {firstSerialOfRound(round), firstSerialOfRound(round) + 500'000};
        for (int c = 0; c < 2; ++c)
            startChild(children[c], firsts[c], outputs[c]);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
        ChildLines lines[2];
        for (int c = 0; c < 2; ++c)
            lines[c] = killChild(children[c], outputs[c], kills);

        const long serial = serialAfterKill();
        if (serial < 0) {
            ++torn;
            continue;
        }
        const int whose = serial >= firsts[1] ? 1 : 0;
        // The last record of either may stand, or what stood before when neither kept one.
        const bool fits = mayStandAfter(serial, before, lines[whose], firsts[whose]) ||
                          (serial == before && lines[0].lastKept == 0 && lines[1].lastKept == 0);
        EXPECT_TRUE(fits) << "round " << round << ": serial " << serial << ", before " << before;
        before = std::max(serial, 0L);
    }
    std::printf("[ kills ] %d kills, %d torn records\n", kills, torn);
    EXPECT_GE(kills, 2 * rounds * 15 / 16);
    EXPECT_EQ(torn, 0);
}

}  // namespace
