#include "platform/profile_lock.h"

#include <cassert>
#include <cerrno>
#include <sys/stat.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// An empty or unreadable lock file this old was not left by a lock being taken right now (the
// taker writes its process number in the same breath as it creates the file).
constexpr qint64 abandonedAfterMs = 200;
constexpr unsigned long pollMs = 20;

// The name Qt adds to a lock's for the lock under which it clears one left behind.
const QLatin1StringView clearingSuffix(".rmlock");

// The first line of a lock file is the number of the process that holds it.
bool holdsAProcessNumber(const QByteArray& content)
{
    const qsizetype end = content.indexOf('\n');
    const QByteArray first = content.left(end < 0 ? content.size() : end);
    bool ok = false;
    return first.toLongLong(&ok) > 0 && ok;
}

// A lock file that no lock-taker is writing: it names no process and is older than a moment.
bool leftWithoutHolder(const QString& name)
{
    QFile file(name);
    // A lock file of ours holds a few short lines; reading more would only be slow.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.read(256) : QByteArray();
    if (holdsAProcessNumber(content))
        return false;
    const qint64 age = QFileInfo(name).lastModified().msecsTo(QDateTime::currentDateTime());
    return age < 0 || age >= abandonedAfterMs;
}

}  // namespace

BoundedLock::BoundedLock(const std::string& path) : path_(path), lock_(QString::fromStdString(path))
{
    // Age alone never makes a lock stale: a live holder may take its time. A holder that is
    // gone, the lock file tells itself.
    lock_.setStaleLockTime(0);
}

BoundedLock::~BoundedLock()
{
    if (held_)
        lock_.unlock();
}

Outcome BoundedLock::clearAbandoned(bool& cleared)
{
    cleared = false;
    const QString name = QString::fromStdString(path_);
    const QFileInfo info(name);
    if (!info.exists() && !info.isSymLink()) {
        cleared = true;
        return {};
    }
    if (info.isDir())
        return Outcome::failure("the lock " + path_ + " is a folder, not a file");
    // Qt clears a lock whose holder is gone under a second lock beside it, so that two copies
    // never clear it at once, and that one under a third when it too was left behind. A copy
    // killed in that moment leaves one of them empty, which Qt would honour for half a minute:
    // no save could take the lock meanwhile. It is removed as an empty lock is, and the next
    // try clears the rest.
    for (QString clearing = name + clearingSuffix; QFileInfo(clearing).isFile(); clearing += clearingSuffix)
        if (leftWithoutHolder(clearing) && QFile::remove(clearing)) {
            cleared = true;
            return {};
        }
    if (!leftWithoutHolder(name))
        return {};
    if (!QFile::remove(name))
        return Outcome::failure("the lock " + path_ + " is left over and cannot be removed");
    cleared = true;
    return {};
}

Outcome BoundedLock::take(LockClock::time_point deadline)
{
    assert(!held_);
    for (;;) {
        if (lock_.tryLock(0)) {
            held_ = true;
            return {};
        }
        if (lock_.error() == QLockFile::PermissionError)
            return Outcome::failure("no permission to make the lock " + path_);
        if (lock_.error() != QLockFile::LockFailedError)
            return Outcome::failure("the lock " + path_ + " cannot be made there");
        bool cleared = false;
        if (Outcome clearing = clearAbandoned(cleared); !clearing.ok())
            return clearing;
        if (cleared)
            continue;
        if (LockClock::now() >= deadline)
            return Outcome::failure("another copy of the game held the lock " + path_ + " too long");
        QThread::msleep(pollMs);
    }
}

Outcome waitUntilFree(const std::string& path, LockClock::time_point deadline)
{
    // No file, no holder: taking and giving back a lock costs a synced write and a removal,
    // which would double the cost of a small save.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return {};
    BoundedLock probe(path);
    return probe.take(deadline);
}
