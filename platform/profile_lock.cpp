#include "platform/profile_lock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QSysInfo>
#include <QThread>
#include <cassert>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace {

// The words of the profile and its files for the player, as lupdate finds them.
struct ProfileWords {
    Q_DECLARE_TR_FUNCTIONS(Profile)
};

QString local(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// An empty or unreadable lock file this old was not left by a lock being taken right now (the
// taker writes its process number in the same breath as it creates the file).
constexpr long long abandonedAfterMs = 200;
constexpr unsigned long pollMs = 20;
// A lock file of ours holds a few short lines; reading more would only be slow.
constexpr std::size_t lockReadLimit = 256;
// How many locks of clearing, one beside the other, are cleared before the last is removed
// outright: each one is left only by a copy killed while clearing the one before.
constexpr int clearingDepth = 3;

const std::string clearingSuffix = ".rmlock";

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

QString subjectOf(const std::string& path) { return ProfileWords::tr("the lock %1").arg(local(path)); }

// The name Qt writes for a process: the file name of its program.
QByteArray programName()
{
    char program[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof program)
        return QCoreApplication::applicationName().toUtf8();
    const QByteArray path(program, length);
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray lockContents()
{
    return QByteArray::number(static_cast<qint64>(::getpid())) + '\n' + programName() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

long long millisecondsSince(const struct timespec& then)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<long long>(now.tv_sec) - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1'000'000;
}

// What stands at a lock's path, as far as taking the lock goes.
struct LockLook {
    enum class State { Gone, Held, Stale, Refused } state = State::Gone;
    Outcome refused;      // why the path cannot be a lock
    qint64 process = 0;   // the holder's, as the file names it; 0 when it names none
    QString host;
    dev_t device = 0;     // of the file looked at, to clear only that one
    ino_t inode = 0;
};

bool processIsGone(qint64 process) { return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH; }

LockLook lookAt(const std::string& path)
{
    LockLook look;
    struct stat info {};
    bool missing = false;
    Outcome why;
    const int descriptor = openRegularFile(path, subjectOf(path), info, missing, why);
    if (missing)
        return look;
    if (descriptor < 0) {
        look.state = LockLook::State::Refused;
        look.refused = why;
        return look;
    }
    QByteArray content(static_cast<qsizetype>(lockReadLimit), '\0');
    const ssize_t got = ::read(descriptor, content.data(), lockReadLimit);
    ::close(descriptor);
    content.truncate(got > 0 ? got : 0);
    look.device = info.st_dev;
    look.inode = info.st_ino;

    const QList<QByteArray> lines = content.split('\n');
    bool number = false;
    const qint64 process = lines.value(0).toLongLong(&number);
    look.process = number && process > 0 ? process : 0;
    look.host = QString::fromUtf8(lines.value(2));
    const long long age = millisecondsSince(info.st_mtim);
    bool stale = false;
    if (look.process == 0)
        stale = age < 0 || age >= abandonedAfterMs;
    else if (age >= std::chrono::milliseconds(staleLockAge).count() || -age >= std::chrono::milliseconds(staleLockAge).count())
        stale = true;  // a clock of another host may run ahead
    else
        stale = (look.host.isEmpty() || look.host == QSysInfo::machineHostName()) && processIsGone(look.process);
    look.state = stale ? LockLook::State::Stale : LockLook::State::Held;
    return look;
}

QString leftBy(const LockLook& look)
{
    return look.process > 0 ? ProfileWords::tr("left by host %1, process %2").arg(look.host).arg(look.process) : ProfileWords::tr("left over");
}

Outcome heldTooLong(const std::string& path, const LockLook& look)
{
    const QString reason = look.process > 0 ? ProfileWords::tr("another copy of the game (host %1, process %2) held the lock %3 too long")
                                                  .arg(look.host)
                                                  .arg(look.process)
                                                  .arg(local(path))
                                            : ProfileWords::tr("another copy of the game held the lock %1 too long").arg(local(path));
    return Outcome::failure(reason.toStdString());
}

enum class Making { Made, Exists, Failed };

// Makes the lock file at `path` when nothing stands there. `error` gets errno's number of a
// failure, `why` its reason.
Making makeLock(const std::string& path, dev_t& device, ino_t& inode, int& error, Outcome& why)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = errno;
        if (error == EEXIST)
            return Making::Exists;
        const std::string folder = folderOf(path);
        if ((error == EACCES || error == EPERM) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
            why = Outcome::failure(ProfileWords::tr("the folder %1 is read-only, so the lock %2 cannot be made")
                                       .arg(local(folder), local(path))
                                       .toStdString());
        else
            why = Outcome::failure(ProfileWords::tr("the lock %1 cannot be made: %2").arg(local(path), errnoText(error)).toStdString());
        return Making::Failed;
    }
    const QByteArray contents = lockContents();
    error = writeEveryByte(descriptor, std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    struct stat info {};
    if (error == 0 && ::fstat(descriptor, &info) != 0)
        error = errno;
    const bool written = error == 0;
    ::close(descriptor);
    if (!written) {
        ::unlink(path.c_str());
        why = Outcome::failure(ProfileWords::tr("the lock %1 cannot be made: %2").arg(local(path), errnoText(error)).toStdString());
        return Making::Failed;
    }
    device = info.st_dev;
    inode = info.st_ino;
    return Making::Made;
}

// Whether `path` still leads to the file with these numbers (a link followed, nothing opened).
bool stillThere(const std::string& path, dev_t device, ino_t inode)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode;
}

void removeOwn(const std::string& path, dev_t device, ino_t inode)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode)
        ::unlink(path.c_str());
}

enum class Clearing { Cleared, Busy, Failed };

// Removes the stale lock `look` at `path` under the lock of clearing beside it.
Clearing clearStale(const std::string& path, const LockLook& look, int depth, Outcome& why)
{
    const std::string clearing = path + clearingSuffix;
    for (;;) {
        dev_t device = 0;
        ino_t inode = 0;
        int error = 0;
        Outcome making;
        switch (makeLock(clearing, device, inode, error, making)) {
        case Making::Made: {
            // Only the file judged stale is removed: a copy that cleared it first may have
            // taken the lock afresh meanwhile.
            if (stillThere(path, look.device, look.inode) && ::unlink(path.c_str()) != 0 && errno != ENOENT)
                error = errno;
            removeOwn(clearing, device, inode);
            if (error == 0)
                return Clearing::Cleared;
            why = Outcome::failure(
                ProfileWords::tr("the lock %1, %2, cannot be removed: %3").arg(local(path), leftBy(look), errnoText(error)).toStdString());
            return Clearing::Failed;
        }
        case Making::Failed:
            why = Outcome::failure(
                ProfileWords::tr("the lock %1, %2, cannot be removed: %3").arg(local(path), leftBy(look), errnoText(error)).toStdString());
            return Clearing::Failed;
        case Making::Exists: break;
        }
        const LockLook second = lookAt(clearing);
        switch (second.state) {
        case LockLook::State::Gone: continue;
        case LockLook::State::Refused: why = second.refused; return Clearing::Failed;
        case LockLook::State::Held: return Clearing::Busy;
        case LockLook::State::Stale:
            if (depth < clearingDepth) {
                const Clearing cleared = clearStale(clearing, second, depth + 1, why);
                if (cleared != Clearing::Cleared)
                    return cleared;
            } else if (::unlink(clearing.c_str()) != 0 && errno != ENOENT) {
                why = Outcome::failure(ProfileWords::tr("the lock %1, %2, cannot be removed: %3")
                                           .arg(local(clearing), leftBy(second), errnoText(errno))
                                           .toStdString());
                return Clearing::Failed;
            }
            continue;
        }
    }
}

}  // namespace

BoundedLock::BoundedLock(const std::string& path) : path_(path) {}

BoundedLock::~BoundedLock()
{
    if (held_)
        removeOwn(path_, device_, inode_);
}

Outcome BoundedLock::take(LockClock::time_point deadline)
{
    assert(!held_);
    for (;;) {
        int error = 0;
        Outcome why;
        switch (makeLock(path_, device_, inode_, error, why)) {
        case Making::Made: held_ = true; return {};
        case Making::Failed: return why;
        case Making::Exists: break;
        }
        const LockLook look = lookAt(path_);
        switch (look.state) {
        case LockLook::State::Gone: continue;
        case LockLook::State::Refused: return look.refused;
        case LockLook::State::Stale: {
            Outcome clearing;
            const Clearing cleared = clearStale(path_, look, 0, clearing);
            if (cleared == Clearing::Cleared)
                continue;
            if (cleared == Clearing::Failed)
                return clearing;
            break;  // another copy is clearing it
        }
        case LockLook::State::Held: break;
        }
        if (LockClock::now() >= deadline)
            return heldTooLong(path_, look);
        QThread::msleep(pollMs);
    }
}

Outcome waitUntilFree(const std::string& path, LockClock::time_point deadline)
{
    // No file, no holder: taking and giving back a lock costs a write and a removal, which
    // would add to the cost of every small save.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return {};
    BoundedLock probe(path);
    return probe.take(deadline);
}
