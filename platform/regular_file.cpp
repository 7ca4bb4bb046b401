/*
 * Opens, reads and replaces regular files and makes folders, and words failures as sentences for
 * the player. Opening takes two steps: openReference gets a descriptor that can only be looked at
 * and checks its kind, then openRegularFileWith opens that descriptor for reading or appending.
 * Replacing follows links to the real target, writes a randomly named copy beside it and renames
 * the copy over it. A FileStamp, built from device, inode, size and modification time, lets
 * readRegularFile skip a file the caller already knows. Reasons are built from errno, so it has to
 * be used or saved before a further system call changes it.
 */
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The words about the game's files for the player, as lupdate finds them.
struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

QString local(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// "x.conf" gives ".", "/x.conf" gives "/" and "/a/x.conf" gives "/a", so the result can always be
// opened as a folder.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the chain of links that begins at `path` ends: the path its last link names, made
// absolute against that link's folder when the link is relative.
std::string endOfLinks(std::string path)
{
    // The kernel gives up after 40 links; a longer chain never opens anyway.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // lstat looks at the link itself where stat would follow it. Anything that is no link, a
        // missing path included, ends the walk.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        // readlink cuts a long target without saying so, so a result that fills the whole buffer
        // counts as unreadable and the walk stops at the last path known.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target)
            return path;
        std::string next(target, static_cast<std::size_t>(length));
        // A link /a/b/c to "../d" becomes "/a/b/../d"; the dots stay in, since the path is only
        // shown or handed back to the kernel.
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return path;
}

// The reason for a link at `path` whose end is missing (`end` null) or no regular file.
QString linkReason(const QString& subject, const std::string& path, const struct stat* end)
{
    const QString target = local(endOfLinks(path));
    if (!end)
        return FileWords::tr("%1 is a link to %2, which does not exist").arg(subject, target);
    return FileWords::tr("%1 is a link to %2, which is %3, not a file").arg(subject, target, kindOfFile(end->st_mode));
}

bool isLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A reference to the regular file at `path` (O_PATH: nothing is opened for reading yet), or -1
// with the reason (none when nothing is there, and then `missing`).
int openReference(const std::string& path, const QString& subject, struct stat& info, bool& missing, Outcome& why)
{
    missing = false;
    info = {};
    // O_PATH follows links but does not open the file behind them, so a FIFO cannot make this wait
    // and a device is not touched before its kind is known.
    const int reference = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (reference < 0) {
        const int error = errno;
        // ENOENT comes both from an empty place and from a link whose end is gone. Only the first
        // sets `missing`, which replaceRegularFile takes as leave to make a new file.
        if (error == ENOENT && isLink(path))
            why = Outcome::failure(linkReason(subject, path, nullptr).toStdString());
        else if (error == ENOENT)
            missing = true;
        else
            why = Outcome::failure(FileWords::tr("%1 cannot be opened: %2").arg(subject, errnoText(error)).toStdString());
        return -1;
    }
    if (::fstat(reference, &info) != 0) {
        why = Outcome::failure(FileWords::tr("%1 cannot be opened: %2").arg(subject, errnoText(errno)).toStdString());
        ::close(reference);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        const QString reason = isLink(path) ? linkReason(subject, path, &info)
                                            : FileWords::tr("%1 is %2, not a file").arg(subject, kindOfFile(info.st_mode));
        why = Outcome::failure(reason.toStdString());
        ::close(reference);
        return -1;
    }
    return reference;
}

std::string throughDescriptor(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr std::string_view savingInfix = ".saving-";
constexpr std::size_t savingLetters = 6;
// Seconds after which a new file of a save is taken for one a killed save left: a save writes
// its new file within moments, even a profile of a million values within seconds.
constexpr time_t leftoverAfterSeconds = 60;

// For the name "Tevrin.conf" the entry "Tevrin.conf.saving-aB3dE9" matches: 11 + 8 + 6 = 25
// characters. The length is compared first, which keeps the later substr calls within the entry.
bool isSavingCopyOf(std::string_view entry, std::string_view name)
{
    if (entry.size() != name.size() + savingInfix.size() + savingLetters || entry.substr(0, name.size()) != name ||
        entry.substr(name.size(), savingInfix.size()) != savingInfix)
        return false;
    for (const char c : entry.substr(name.size() + savingInfix.size()))
        if (!isLetterOrDigit(c))
            return false;
    return true;
}

// Failures are passed over here: a leftover that cannot be removed does not stop the save.
void removeLeftoverCopies(const std::string& folder, const std::string& name)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isSavingCopyOf(entry->d_name, name))
            continue;
        struct stat info {};
        // Links are not followed and only regular files go. A copy aged exactly 60 seconds stays,
        // one of 61 goes, and one dated in the future stays because its age is negative.
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            now - info.st_mtime > leftoverAfterSeconds)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// AT_EACCESS asks for the effective user, the one that open and rename are judged by. After a
// false result errno holds the cause, which replaceRegularFile reads.
bool writableByUs(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// The new file of a save beside `target`, made exclusively; -1 with the reason otherwise.
int makeSavingCopy(const std::string& target, mode_t mode, std::string& copy, Outcome& why)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string folder = folderOf(target);
    for (int tries = 0; tries < 100; ++tries) {
        copy = target + std::string(savingInfix);
        // The bound is exclusive and leaves out the closing zero of `letters`, so one of 62
        // characters is drawn each time.
        for (std::size_t i = 0; i < savingLetters; ++i)
            copy += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
        const int descriptor = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0)
            return descriptor;
        const int error = errno;
        // Only a name already taken is worth another draw; other errors would come back with the
        // next name too.
        if (error == EEXIST)
            continue;
        if ((error == EACCES || error == EPERM) && !writableByUs(folder))
            why = Outcome::failure(FileWords::tr("the folder %1 is read-only").arg(local(folder)).toStdString());
        else
            why = Outcome::failure(
                FileWords::tr("a new file cannot be made in the folder %1: %2").arg(local(folder), errnoText(error)).toStdString());
        return -1;
    }
    why = Outcome::failure(FileWords::tr("a new file cannot be made in the folder %1: %2").arg(local(folder), errnoText(EEXIST)).toStdString());
    return -1;
}

}  // namespace

// The time becomes one count of nanoseconds, so 5 s and 7 ns give 5000000007, and two saves within
// one second can still differ.
FileStamp stampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

// stat follows links, so the stamp is that of the file at their end, as in readRegularFile. A path
// that cannot be looked at gives a default FileStamp.
FileStamp currentStamp(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return stampOf(info);
}

QString kindOfFile(mode_t mode)
{
    if (S_ISREG(mode))
        return FileWords::tr("a file");
    if (S_ISDIR(mode))
        return FileWords::tr("a folder");
    if (S_ISFIFO(mode))
        return FileWords::tr("a FIFO");
    if (S_ISCHR(mode))
        return FileWords::tr("a character device");
    if (S_ISBLK(mode))
        return FileWords::tr("a block device");
    if (S_ISSOCK(mode))
        return FileWords::tr("a socket");
    return FileWords::tr("a file of no known kind");
}

namespace {

// The regular file `path` names, opened with `access` (O_RDONLY, or O_WRONLY | O_APPEND).
int openRegularFileWith(int access, const std::string& path, const QString& subject, struct stat& info, bool& missing,
                        Outcome& why)
{
    const int reference = openReference(path, subject, info, missing, why);
    if (reference < 0)
        return -1;
    // The reference itself is opened, so that the file read or written is the one looked at.
    int descriptor = ::open(throughDescriptor(reference).c_str(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // O_NONBLOCK matters in this second open: the path may lead to a FIFO by now, and a plain open
    // would wait for its other end.
    if (descriptor < 0 && errno == ENOENT) {
        // Without /proc: the path once more, taken only when it is still the same file.
        descriptor = ::open(path.c_str(), access | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        struct stat again {};
        if (descriptor >= 0 &&
            (::fstat(descriptor, &again) != 0 || again.st_dev != info.st_dev || again.st_ino != info.st_ino)) {
            ::close(descriptor);
            descriptor = -1;
            // The open itself succeeded, so errno is set by hand to give the message below a
            // cause.
            errno = ESTALE;
        }
    }
    // Kept before the close, which may change errno.
    const int error = errno;
    ::close(reference);
    if (descriptor < 0)
        why = Outcome::failure(FileWords::tr("%1 cannot be opened: %2").arg(subject, errnoText(error)).toStdString());
    return descriptor;
}

}  // namespace

// The caller owns the descriptor and closes it. On -1 either `missing` is set and `why` is left
// alone, or `why` holds the reason.
int openRegularFile(const std::string& path, const QString& subject, struct stat& info, bool& missing, Outcome& why)
{
    return openRegularFileWith(O_RDONLY, path, subject, info, missing, why);
}

// Without O_CREAT a missing file is not made but reported through `missing`. O_APPEND puts each
// write at the end the file has at that moment.
int openRegularFileToAppend(const std::string& path, const QString& subject, struct stat& info, bool& missing,
                            Outcome& why)
{
    return openRegularFileWith(O_WRONLY | O_APPEND, path, subject, info, missing, why);
}

FileContent readRegularFile(const std::string& path, const QString& subject, const FileStamp* known)
{
    FileContent content;
    struct stat info {};
    const int descriptor = openRegularFile(path, subject, info, content.missing, content.read);
    // For a folder or a device `info` is filled although the open is refused, so the stamp still
    // tells which file was turned down.
    if (!content.missing)
        content.stamp = stampOf(info);
    if (descriptor < 0)
        return content;
    if (known && *known == content.stamp) {
        content.unchanged = true;
        ::close(descriptor);
        return content;
    }
    content.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    for (;;) {
        // The size was only a first guess, as the file may grow. A 100-byte file fills its buffer,
        // which grows to 4196 so that the next read can return 0 and end the loop. With no room
        // left, read would return 0 and look like the end of the file.
        if (done == content.bytes.size())
            content.bytes.resize(done + 4096);
        const ssize_t got = ::read(descriptor, content.bytes.data() + done, content.bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.read = Outcome::failure(FileWords::tr("%1 cannot be read: %2").arg(subject, errnoText(errno)).toStdString());
            break;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    // After a failed read the bytes are dropped, so part of a file never passes for the whole.
    content.bytes.resize(content.read.ok() ? done : 0);
    ::close(descriptor);
    return content;
}

Outcome replaceRegularFile(const std::string& path, std::string_view bytes, const QString& subject, FileStamp& written,
                           mode_t newFileMode)
{
    struct stat old {};
    bool missing = false;
    Outcome why;
    std::string target = path;
    const int reference = openReference(path, subject, old, missing, why);
    if (reference < 0 && !missing)
        return why;
    if (reference >= 0) {
        // The file the links end at, as the kernel found it.
        char resolved[PATH_MAX];
        // The rename needs the real path: renaming over a link would replace the link and leave
        // the file behind it unchanged.
        const ssize_t length = ::readlink(throughDescriptor(reference).c_str(), resolved, sizeof resolved);
        if (length > 0 && static_cast<std::size_t>(length) < sizeof resolved)
            target.assign(resolved, static_cast<std::size_t>(length));
        else if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        ::close(reference);
        // A rename asks for write permission on the folder, not on the file, so without this check
        // a read-only file would be replaced.
        if (!writableByUs(target) && errno == EACCES)
            return Outcome::failure(FileWords::tr("%1 is read-only").arg(subject).toStdString());
    }

    removeLeftoverCopies(folderOf(target), nameOf(target));
    std::string copy;
    const int descriptor = makeSavingCopy(target, newFileMode, copy, why);
    if (descriptor < 0)
        return why;
    // The argument is built before the body runs, so errno is read before close and unlink can
    // change it.
    const auto fail = [&](const QString& reason) {
        ::close(descriptor);
        ::unlink(copy.c_str());
        return Outcome::failure(reason.toStdString());
    };
    // The rename puts a new inode in place, which would otherwise carry newFileMode cut by the
    // umask instead of the old file's permissions.
    if (!missing)
        // A file system without modes (a memory card's) keeps its own; the content is what counts.
        std::ignore = ::fchmod(descriptor, old.st_mode & 07777);
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // a file without its content.
    if (writeEveryByte(descriptor, bytes) != 0 || ::fsync(descriptor) != 0)
        return fail(FileWords::tr("writing %1 failed: %2").arg(subject, errnoText(errno)));
    // Renaming keeps inode, size and modification time, so the stamp of the copy is the one a
    // later look at the target finds.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return fail(FileWords::tr("writing %1 failed: %2").arg(subject, errnoText(errno)));

    // The last look before the rename: what stands at the target now must still be a regular
    // file or nothing, whatever was put there while the new file was written.
    struct stat now {};
    if (::lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
        return fail(target == path ? FileWords::tr("%1 is %2, not a file").arg(subject, kindOfFile(now.st_mode))
                                   : FileWords::tr("%1 is a link to %2, which is %3, not a file")
                                         .arg(subject, local(target), kindOfFile(now.st_mode)));
    if (::rename(copy.c_str(), target.c_str()) != 0)
        return fail(FileWords::tr("%1 cannot be replaced: %2").arg(subject, errnoText(errno)));
    ::close(descriptor);
    written = stampOf(info);
    return {};
}

Outcome makeFolders(const std::string& path, bool privateFolder)
{
    const mode_t mode = privateFolder ? 0700 : 0777;
    // For "/a/b/c" the prefixes are "/a", "/a/b" and the whole path; starting at 1 skips the
    // root's slash.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (!folder.empty() && ::mkdir(folder.c_str(), mode) != 0) {
            const int error = errno;
            struct stat info {};
            // An existing folder counts as made, also when another process made it just now; its
            // mode is left as it is.
            if (error == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                // there already
            } else if (error == EEXIST && ::stat(folder.c_str(), &info) == 0) {
                const QString what = FileWords::tr("%1 is %2").arg(local(folder), kindOfFile(info.st_mode));
                return Outcome::failure((folder == path ? FileWords::tr("%1, not a folder").arg(what)
                                                        : FileWords::tr("%1, so the folder %2 cannot be made").arg(what, local(path)))
                                            .toStdString());
            } else if (error != EEXIST) {
                return Outcome::failure(FileWords::tr("the folder %1 cannot be made: %2").arg(local(folder), errnoText(error)).toStdString());
            } else {
                // mkdir found the name taken but stat found nothing behind it, which is how a link
                // with a missing end shows.
                return Outcome::failure(FileWords::tr("%1, so the folder %2 cannot be made")
                                            .arg(linkReason(local(folder), folder, nullptr), local(path))
                                            .toStdString());
            }
        }
        // Checked after the whole path was made; going on would wrap npos + 1 to 0.
        if (end == std::string::npos)
            return {};
    }
}

// Returns 0 or errno's number and leaves the same number in errno, since replaceRegularFile reads
// it there.
int writeEveryByte(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        // A write that takes nothing of a file means there is no room left for it.
        if (wrote == 0)
            return errno = ENOSPC;
        // A write may take only part: if 4 of 10 bytes went, the next round offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return 0;
}
