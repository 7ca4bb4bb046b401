#include "platform/win_history_file.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/regular_file.h"

namespace {

// The words about the game's files for the player, as lupdate finds them.
struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

// The history names the games the player won and when: no one else's to read.
constexpr mode_t privateFileMode = 0600;
// Pieces of a read: large enough that a read call costs nothing beside the parsing.
constexpr std::size_t pieceBytes = 4u << 20;

QString local(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString historySubject(const std::string& path) { return FileWords::tr("the history of wins %1").arg(local(path)); }

Outcome failure(const QString& reason) { return Outcome::failure(reason.toStdString()); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// So that a file made just now survives a crash with its folder's entry.
void syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The file open for appending: the one there, or a new one made exclusively (of two copies
// making it at once, one makes it and the other opens it). -1 with the reason otherwise.
int openForAppend(const std::string& path, Outcome& why)
{
    // Twice at most: nothing there, then another copy's file made between the two looks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat info {};
        bool missing = false;
        why = {};
        const int descriptor = openRegularFileToAppend(path, historySubject(path), info, missing, why);
        if (!missing)
            return descriptor;
        if (Outcome made = makeFolders(folderOf(path), true); !made.ok()) {
            why = failure(FileWords::tr("%1 cannot be made: %2").arg(historySubject(path), QString::fromStdString(made.why())));
            return -1;
        }
        const int made =
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateFileMode);
        if (made >= 0) {
            syncFolder(folderOf(path));
            return made;
        }
        if (errno != EEXIST) {
            why = failure(FileWords::tr("%1 cannot be made: %2").arg(historySubject(path), errnoText(errno)));
            return -1;
        }
    }
    why = failure(FileWords::tr("%1 cannot be opened: %2").arg(historySubject(path), errnoText(EEXIST)));
    return -1;
}

// The file's last byte, or 0 when it is empty or cannot be read (the write then starts as if
// the file ended in a newline).
char lastByteOf(int descriptor, off_t size)
{
    if (size <= 0)
        return 0;
    // Opened for writing only: the last byte is read through a descriptor of its own.
    const int reader = ::open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC);
    if (reader < 0)
        return '\n';
    char last = '\n';
    while (::pread(reader, &last, 1, size - 1) < 0 && errno == EINTR) {
    }
    ::close(reader);
    return last;
}

}  // namespace

Outcome appendHistoryLine(const std::string& path, std::string_view firstLine, std::string_view line)
{
    Outcome why;
    const int descriptor = openForAppend(path, why);
    if (descriptor < 0)
        return why;
    const auto cannot = [&](int error) {
        ::close(descriptor);
        return failure(FileWords::tr("%1 cannot be written: %2").arg(historySubject(path), errnoText(error)));
    };
    while (::flock(descriptor, LOCK_EX) != 0)
        if (errno != EINTR)
            return cannot(errno);
    // Under the lock no other copy writes: the end seen now is where this write lands.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return cannot(errno);
    std::string bytes;
    bytes.reserve(firstLine.size() + line.size() + 1);
    if (info.st_size == 0)
        bytes += firstLine;
    else if (lastByteOf(descriptor, info.st_size) != '\n')
        bytes += '\n';
    bytes += line;
    if (writeEveryByte(descriptor, bytes) != 0)
        return cannot(errno);
    if (::fsync(descriptor) != 0)
        return cannot(errno);
    ::close(descriptor);
    return {};
}

HistoryFileReading readHistoryFile(const std::string& path, std::size_t maxBytes,
                                   const std::function<void(std::string_view piece)>& piece)
{
    HistoryFileReading reading;
    struct stat info {};
    const int descriptor = openRegularFile(path, historySubject(path), info, reading.missing, reading.read);
    if (descriptor < 0)
        return reading;
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    std::uint64_t at = 0;
    // Of a file cut short, the line the cut falls in is dropped: it starts after the newline
    // before the first byte taken, which is read too for that.
    bool dropToNewline = false;
    if (size > maxBytes) {
        at = size - maxBytes - 1;
        reading.cutShort = true;
        dropToNewline = true;
    }
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(pieceBytes, std::max<std::uint64_t>(size - at, 1))));
    while (at < size) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - at));
        const ssize_t got = ::pread(descriptor, buffer.data(), want, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reading.read = failure(FileWords::tr("%1 cannot be read: %2").arg(historySubject(path), errnoText(errno)));
            break;
        }
        if (got == 0)
            break;  // the file was cut shorter meanwhile
        std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
        at += static_cast<std::uint64_t>(got);
        if (dropToNewline) {
            const std::size_t newline = bytes.find('\n');
            if (newline == std::string_view::npos)
                continue;
            bytes.remove_prefix(newline + 1);
            dropToNewline = false;
        }
        if (!bytes.empty())
            piece(bytes);
    }
    ::close(descriptor);
    return reading;
}

Outcome writeHistoryExport(const std::string& path, std::string_view bytes)
{
    FileStamp written;
    return replaceRegularFile(path, bytes, FileWords::tr("the file %1").arg(local(path)), written);
}
