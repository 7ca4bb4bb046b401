#include "platform/play_record_file.h"

#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/state_folder.h"

namespace {

// The words about the game's files for the player, as lupdate finds them.
struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

constexpr char recordName[] = "play";
constexpr char lockName[] = "play.lock";
// A writer's new file: this, then the six letters or digits mkstemp would put for XXXXXX
// (replaceRegularFile names its new files so).
constexpr std::string_view newFilePrefix = "play.saving-";
constexpr std::size_t newFileLetters = 6;
// The record names the player's files and the lock is the game's own: neither is anyone else's to read.
constexpr mode_t privateFileMode = 0600;

QString local(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Outcome failure(const QString& reason) { return Outcome::failure(reason.toStdString()); }

std::string recordIn(const std::string& folder) { return folder + "/" + recordName; }

QString recordSubject(const std::string& path) { return FileWords::tr("the play record %1").arg(local(path)); }

// The record's lock, held from its making to its end. An flock belongs to the open file, so the
// kernel lets go of it when its holder dies: a killed writer never leaves it held.
class RecordLock {
public:
    explicit RecordLock(const std::string& folder);
    ~RecordLock()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    bool held() const { return descriptor_ >= 0; }
    // Why it is not held.
    const Outcome& why() const { return why_; }

private:
    int descriptor_ = -1;
    Outcome why_;
};

RecordLock::RecordLock(const std::string& folder)
{
    const std::string path = folder + "/" + lockName;
    const QString subject = FileWords::tr("the lock %1").arg(local(path));
    // O_NONBLOCK and O_NOCTTY only keep a FIFO or a terminal planted here from waiting or taking
    // over; what is no regular file is refused below.
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, privateFileMode);
    if (descriptor < 0) {
        const int error = errno;
        struct stat info {};
        if ((error == EACCES || error == EPERM || error == EROFS) &&
            ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
            why_ = failure(FileWords::tr("the folder %1 is read-only").arg(local(folder)));
        else if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
            why_ = failure(FileWords::tr("%1 is %2, not a file").arg(subject, kindOfFile(info.st_mode)));
        else
            why_ = failure(FileWords::tr("%1 cannot be opened: %2").arg(subject, errnoText(error)));
        return;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && !S_ISREG(info.st_mode)) {
        why_ = failure(FileWords::tr("%1 is %2, not a file").arg(subject, kindOfFile(info.st_mode)));
        ::close(descriptor);
        return;
    }
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        why_ = failure(FileWords::tr("%1 cannot be taken: %2").arg(subject, errnoText(errno)));
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

bool isNewFileName(std::string_view entry)
{
    if (entry.size() != newFilePrefix.size() + newFileLetters || entry.substr(0, newFilePrefix.size()) != newFilePrefix)
        return false;
    for (const char c : entry.substr(newFilePrefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Only under the lock: then no writer is between making its new file and renaming it, and every
// new file there is one a killed writer left.
void removeNewFilesOfDeadWriters(const std::string& folder)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isNewFileName(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

QString megabytes(std::size_t bytes) { return QString::number(static_cast<double>(bytes) / (1u << 20), 'g', 3); }

FileContent readPlayRecordIn(const std::string& folder, std::size_t maxBytes)
{
    // Without the lock (no folder yet, or one the game cannot write) the record is read all the
    // same; only the leftovers stay, since nothing then says whose they are.
    const RecordLock lock(folder);
    if (lock.held())
        removeNewFilesOfDeadWriters(folder);

    const std::string path = recordIn(folder);
    FileContent content;
    struct stat info {};
    const int descriptor = openRegularFile(path, recordSubject(path), info, content.missing, content.read);
    if (!content.missing)
        content.stamp = stampOf(info);
    if (descriptor < 0)
        return content;
    const auto tooLarge = [&] {
        return failure(FileWords::tr("the play record %1 is larger than %2 MB").arg(local(path), megabytes(maxBytes)));
    };
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        content.read = tooLarge();
        ::close(descriptor);
        return content;
    }
    // One byte beyond the bound, so that a file that grew since it was looked at is refused too.
    content.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == content.bytes.size()) {
            if (done > maxBytes) {
                content.read = tooLarge();
                break;
            }
            content.bytes.resize(std::min(done + 4096, maxBytes + 1));
        }
        const ssize_t got = ::read(descriptor, content.bytes.data() + done, content.bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.read = failure(FileWords::tr("%1 cannot be read: %2").arg(recordSubject(path), errnoText(errno)));
            break;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    if (content.read.ok() && done > maxBytes)
        content.read = tooLarge();
    content.bytes.resize(content.read.ok() ? done : 0);
    ::close(descriptor);
    return content;
}

PlayRecordWrite writePlayRecordIn(const std::string& folder, std::string_view bytes, const FileStamp* onlyIf)
{
    PlayRecordWrite write;
    const std::string path = recordIn(folder);
    const auto cannot = [&](const Outcome& why) {
        return failure(FileWords::tr("the play record %1 cannot be written: %2").arg(local(path), QString::fromStdString(why.why())));
    };
    if (Outcome made = makeFolders(folder, true); !made.ok()) {
        write.outcome = cannot(made);
        return write;
    }
    // Held until replaceRegularFile has renamed its new file or removed it.
    const RecordLock lock(folder);
    if (!lock.held()) {
        write.outcome = cannot(lock.why());
        return write;
    }
    // No other writer can change the record while the lock is held: what is there now is what
    // the rename replaces.
    if (onlyIf && currentStamp(path) != *onlyIf)
        return write;
    FileStamp written;
    write.outcome = replaceRegularFile(path, bytes, recordSubject(path), written, privateFileMode);
    if (write.outcome.ok()) {
        write.replaced = true;
        write.stamp = written;
    }
    return write;
}

}  // namespace

std::string playRecordPath() { return recordIn(stateFolderPath()); }

FileContent readPlayRecord(std::size_t maxBytes) { return readPlayRecordIn(stateFolderPath(), maxBytes); }

PlayRecordWrite writePlayRecord(std::string_view bytes, const FileStamp* onlyIf)
{
    return writePlayRecordIn(stateFolderPath(), bytes, onlyIf);
}

struct PlayRecordWriter::Shared {
    struct Job {
        std::function<std::string()> make;
        bool onlyOverLast = false;  // a keepLast's
    };

    // Taken when the writer is made, so that its thread never reads the game's choice of folder.
    std::string folder;
    FailureHandler failed;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> waiting;
    bool writing = false;
    bool ending = false;
    bool wroteOwn = false;
    // The record a keepLast may replace: this copy's last one, else the one it found at its
    // start; the empty stamp, which a missing record has, until either is known.
    FileStamp last;

    std::thread thread;

    void run();
    void hand(Job job);
};

void PlayRecordWriter::Shared::run()
{
    std::unique_lock hold(mutex);
    for (;;) {
        changed.wait(hold, [this] { return waiting.has_value() || ending; });
        if (!waiting)
            return;
        Job job = std::move(*waiting);
        waiting.reset();
        writing = true;
        const FileStamp onlyIf = last;
        hold.unlock();

        const std::string bytes = job.make();
        const PlayRecordWrite write = writePlayRecordIn(folder, bytes, job.onlyOverLast ? &onlyIf : nullptr);
        if (!write.outcome.ok() && failed)
            failed(write.outcome.why());
        job = {};

        hold.lock();
        if (write.replaced) {
            last = write.stamp;
            wroteOwn = true;
        }
        writing = false;
        changed.notify_all();
    }
}

void PlayRecordWriter::Shared::hand(Job job)
{
    std::optional<Job> replaced;
    {
        const std::lock_guard hold(mutex);
        // A change that waits is in the newer record too: the newer one must replace whatever
        // stands, as the change would have.
        if (waiting && !waiting->onlyOverLast)
            job.onlyOverLast = false;
        replaced = std::exchange(waiting, std::move(job));
    }
    changed.notify_all();
    // `replaced`, with all its maker holds, is let go of here, off the lock.
}

PlayRecordWriter::PlayRecordWriter(FailureHandler failed) : shared_(std::make_shared<Shared>())
{
    shared_->folder = stateFolderPath();
    shared_->failed = std::move(failed);
    shared_->thread = std::thread([shared = shared_.get()] { shared->run(); });
}

PlayRecordWriter::~PlayRecordWriter()
{
    {
        const std::lock_guard hold(shared_->mutex);
        shared_->ending = true;
    }
    shared_->changed.notify_all();
    shared_->thread.join();
}

void PlayRecordWriter::knowRecord(const FileStamp& stamp)
{
    const std::lock_guard hold(shared_->mutex);
    if (!shared_->wroteOwn)
        shared_->last = stamp;
}

void PlayRecordWriter::keep(std::function<std::string()> make) { shared_->hand({std::move(make), false}); }

void PlayRecordWriter::keepLast(std::function<std::string()> make) { shared_->hand({std::move(make), true}); }

void PlayRecordWriter::flush()
{
    std::unique_lock hold(shared_->mutex);
    shared_->changed.wait(hold, [this] { return !shared_->waiting && !shared_->writing; });
}
