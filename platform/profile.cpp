#include "platform/profile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/profile_lock.h"
#include "platform/regular_file.h"
#include "platform/typed_values.h"

namespace {

// The words of the profile and its files for the player, as lupdate finds them.
struct ProfileWords {
    Q_DECLARE_TR_FUNCTIONS(Profile)
};

QString local(const std::string& path) { return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())); }

// ---- The run's copy.
//
// QSettings reads and writes files by name, and would read a FIFO or /dev/zero at that name
// without end. So it never sees the profile itself: the profile is read here, only when it is a
// regular file, and QSettings works on a copy of those bytes in a folder of this process's own.
// A save writes the copy through QSettings and then the copy's bytes over the profile.

// The folder of this process's copies, named "tevrin-profile-<process>-XXXXXX" and made 0700:
// in a memory file system when one is at hand ($XDG_RUNTIME_DIR on a desktop, else /dev/shm),
// since QSettings syncs every file it writes to the disk, which for a copy that lives as long as
// the run is only a cost; else in $XDG_RUNTIME_DIR or the temporary folder.
class WorkingFolder {
public:
    // The folder, made at the first call; empty with the reason when it cannot be made.
    const std::string& path(Outcome& why)
    {
        if (!folder_) {
            const std::string base = baseFolder();
            removeThoseOfGoneProcesses(base);
            folder_ = std::make_unique<QTemporaryDir>(local(base) + QStringLiteral("/") + QString::fromLatin1(prefix) +
                                                      QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
            if (folder_->isValid())
                path_ = QFile::encodeName(folder_->path()).toStdString();
            else
                failure_ = Outcome::failure(ProfileWords::tr("no working copy of the profile can be made in %1: %2")
                                                .arg(local(base), folder_->errorString())
                                                .toStdString());
        }
        why = failure_;
        return path_;
    }

private:
    static constexpr const char* prefix = "tevrin-profile-";

    static bool inMemory(const std::string& folder)
    {
        struct statfs system {};
        return ::statfs(folder.c_str(), &system) == 0 &&
               (system.f_type == TMPFS_MAGIC || system.f_type == static_cast<decltype(system.f_type)>(RAMFS_MAGIC)) &&
               ::access(folder.c_str(), W_OK | X_OK) == 0;
    }

    static std::string baseFolder()
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat info {};
        const bool runtimeUsable = runtime && runtime[0] == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) &&
                                   info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
        if (runtimeUsable && inMemory(runtime))
            return runtime;
        if (inMemory("/dev/shm"))
            return "/dev/shm";
        return runtimeUsable ? std::string(runtime) : QFile::encodeName(QDir::tempPath()).toStdString();
    }

    // A copy killed before it could remove its folder leaves a copy of a profile behind; its
    // process number says that nobody uses it any more.
    static void removeThoseOfGoneProcesses(const std::string& base)
    {
        DIR* entries = ::opendir(base.c_str());
        if (!entries)
            return;
        std::vector<std::string> gone;
        const std::string_view start(prefix);
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name(entry->d_name);
            if (name.substr(0, start.size()) != start)
                continue;
            const long process = std::strtol(entry->d_name + start.size(), nullptr, 10);
            struct stat info {};
            if (process > 0 && ::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && ::kill(static_cast<pid_t>(process), 0) != 0 &&
                errno == ESRCH)
                gone.emplace_back(base + "/" + entry->d_name);
        }
        ::closedir(entries);
        for (const std::string& folder : gone)
            QDir(local(folder)).removeRecursively();
    }

    std::unique_ptr<QTemporaryDir> folder_;
    std::string path_;
    Outcome failure_;
};

struct Profile {
    std::string path;
    std::unique_ptr<QSettings> settings;  // over the run's copy
    std::string copy;                     // the run's copy's file; empty when none could be made
    Outcome copyMade;                     // why there is no copy
    std::uint64_t copies = 0;             // names given to copies: each gets one never used before
    std::string bytes;                    // what the run's copy holds
    FileStamp stamp;                      // of the file as the run's copy last read or wrote it
    bool saving = false;                  // a save is under way: a save inside it joins it
    // The values set by the save under way. They reach QSettings only once the save is sure to
    // be written, so that a failed save leaves nothing of them in the run's copy.
    std::vector<std::pair<QString, QVariant>> pending;
};

Profile& profile()
{
    static Profile current;
    return current;
}

WorkingFolder& workingFolder()
{
    static WorkingFolder folder;
    return folder;
}

std::uint64_t readCount = 0;

// The run reads the profile from the window's thread and from a file's reading off it (the best
// times of a list about to be shown): every entry point holds this lock, which a save's own
// reads and writes take again.
std::recursive_mutex profileMutex;

QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString keyOf(std::string_view section, std::string_view name) { return qtText(section) + u'/' + qtText(name); }

QString subjectOf(const Profile& p) { return ProfileWords::tr("the profile %1").arg(local(p.path)); }

std::string lockPathOf(const std::string& path) { return path + ".tevrin-lock"; }
// The lock that QSettings takes while it writes a file: other programs writing the profile
// through QSettings hold it.
std::string settingsLockPathOf(const std::string& path) { return path + ".lock"; }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Writes a new file of `bytes`: 0, or errno's number (EEXIST when the name is taken); nothing is
// left of a file that could not be written whole.
int writeWhole(const std::string& file, const QByteArray& bytes)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    int error = writeEveryByte(descriptor, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(file.c_str());
    return error;
}

// Makes the run's copy hold `bytes`, what the file with `stamp` holds, typed values made text.
void loadRunsCopy(Profile& p, const std::string& bytes, const FileStamp& stamp)
{
    p.settings.reset();
    if (!p.copy.empty())
        ::unlink(p.copy.c_str());
    p.copy.clear();
    QByteArray cleaned(bytes.data(), static_cast<qsizetype>(bytes.size()));
    neutralizeTypedValues(cleaned);
    const std::string& folder = workingFolder().path(p.copyMade);
    // A name of its own for every copy: QSettings keeps what it read of a file by the file's name.
    // A name taken already is one a forked child of this process used.
    std::string copy;
    int error = EEXIST;
    for (int tries = 0; !folder.empty() && error == EEXIST && tries < 1000; ++tries) {
        copy = folder + "/copy-" + std::to_string(++p.copies) + ".conf";
        error = writeWhole(copy, cleaned);
    }
    if (!folder.empty() && error == 0) {
        p.copy = copy;
        p.bytes.assign(cleaned.constData(), static_cast<std::size_t>(cleaned.size()));
    } else {
        if (!folder.empty()) {
            p.copyMade = Outcome::failure(ProfileWords::tr("no working copy of the profile can be made in %1: %2")
                                              .arg(local(folder), QString::fromLocal8Bit(std::strerror(error)))
                                              .toStdString());
        }
        p.bytes.clear();
    }
    // Without a copy QSettings reads a file that is not there: no values.
    p.settings = std::make_unique<QSettings>(p.copy.empty() ? QStringLiteral("/nonexistent/Tevrin.conf") : local(p.copy),
                                             QSettings::IniFormat);
    p.stamp = stamp;
    ++readCount;
}

// Reads the file into the run's copy; a file that cannot be read (no regular file) gives an
// empty copy, and every save says why.
void openProfile(Profile& p)
{
    FileContent content = readRegularFile(p.path, subjectOf(p));
    loadRunsCopy(p, content.read.ok() ? content.bytes : std::string(), content.stamp);
}

QSettings& settings()
{
    Profile& p = profile();
    if (!p.settings) {
        if (p.path.empty())
            p.path = standardProfileFile();
        openProfile(p);
    }
    return *p.settings;
}

// The text of a value; none when the file has none that reads (missing, or "@Invalid()").
std::optional<std::string> textOf(std::string_view section, std::string_view name)
{
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited file may hold an unquoted list ("a,b"), which QSettings reads as a list; one
    // with an element QSettings wrote as a typed text ("a, @String(@b)") as a list of variants.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

// ---- The plain pass over a section.
//
// QSettings writes a value of letters, digits and single inner blanks, under a name of letters
// and digits, as exactly those bytes: "name=value". Such a line reads back as itself. The pass
// takes a file only when every line is one it can read with certainty; anything else (a quote
// or a backslash anywhere, which can join lines or escape a "/" into a name of another section;
// a "%" in a name; a header other than "[letters and digits]"; a value it does not know to be
// plain; names of the section out of order, which also catches a name given twice) sends the
// whole section to QSettings.

bool isNameByte(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Printable ASCII that QSettings neither quotes nor escapes in a value, and that has no meaning
// of its own at any place of the value ("@" has at the start, "," splits lists, ";" and "#"
// begin comments in some writers).
bool isPlainValueByte(char c)
{
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\' && c != ',' && c != ';' && c != '@' && c != '#' &&
           c != '%' && c != '=';
}

bool isPlainName(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!isNameByte(c))
            return false;
    return true;
}

bool isPlainValue(std::string_view text)
{
    if (text.empty())
        return true;
    if (text.front() == ' ' || text.back() == ' ')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isPlainValueByte(text[i]))
            return false;
        if (text[i] == ' ' && text[i + 1] == ' ')
            return false;
    }
    return true;
}

// The lines of `section` in `bytes`, when the whole file is plain; its values are then exactly
// the "name=value" of those lines. Returns false otherwise.
bool findPlainSection(std::string_view bytes, std::string_view section, std::string_view& lines)
{
    bool inSection = false;
    bool found = false;
    std::size_t sectionBegin = 0;
    std::size_t sectionEnd = 0;
    std::string_view lastName;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        const std::size_t next = std::min(end + 1, bytes.size());
        if (line.find_first_of("\"\\\r") != std::string_view::npos)
            return false;
        if (line.empty()) {
        } else if (line.front() == '[') {
            const std::string_view header = line.substr(1, line.size() - 1);
            if (line.back() != ']' || !isPlainName(header.substr(0, header.size() - 1)))
                return false;
            if (inSection)
                sectionEnd = start;
            inSection = header.substr(0, header.size() - 1) == section;
            if (inSection) {
                if (found)
                    return false;  // a section given twice, which QSettings merges
                found = true;
                sectionBegin = sectionEnd = next;
            }
        } else if (line.front() == ';' || line.front() == '#' || line.front() == ' ' || line.front() == '\t') {
            return false;
        } else {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                return false;
            const std::string_view name = line.substr(0, equals);
            if (name.find('%') != std::string_view::npos)
                return false;
            if (inSection) {
                if (!isPlainName(name) || !isPlainValue(line.substr(equals + 1)))
                    return false;
                if (!lastName.empty() && !(lastName < name))
                    return false;
                lastName = name;
            }
        }
        start = next;
        if (inSection)
            sectionEnd = next;
    }
    lines = bytes.substr(sectionBegin, sectionEnd - sectionBegin);
    return true;
}

}  // namespace

void profileReadSection(std::string_view section,
                        const std::function<void(std::string_view name, std::string_view value)>& each)
{
    // The values are taken under the lock and handed on after it: a long section read for a
    // list off the window's thread keeps the window's own reads waiting only for the copy.
    std::string plainLines;
    std::vector<std::pair<std::string, std::string>> values;
    bool plain = false;
    {
        const std::scoped_lock guard(profileMutex);
        QSettings& s = settings();
        std::string_view lines;
        // [General] holds the values outside any section, so it never names one.
        if (isPlainName(section) && section != "General" && findPlainSection(profile().bytes, section, lines)) {
            plain = true;
            plainLines = lines;
        } else {
            s.beginGroup(qtText(section));
            const QStringList names = s.childKeys();
            s.endGroup();
            for (const QString& name : names) {
                std::string text = name.toStdString();
                if (std::optional<std::string> value = textOf(section, text))
                    values.emplace_back(std::move(text), std::move(*value));
            }
        }
    }
    if (!plain) {
        for (const auto& [name, value] : values)
            each(name, value);
        return;
    }
    const std::string_view lines = plainLines;
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos)
            end = lines.size();
        const std::string_view line = lines.substr(start, end - start);
        if (!line.empty()) {
            const std::size_t equals = line.find('=');
            each(line.substr(0, equals), line.substr(equals + 1));
        }
        start = end + 1;
    }
}

int profileNumberOf(std::string_view text, int defaultValue)
{
    // The times of a profile are short runs of digits: read at once. Anything else goes by
    // Qt's own rule, as profileReadInt reads it.
    if (!text.empty() && text.size() <= 9) {
        int number = 0;
        bool digits = true;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            number = number * 10 + (c - '0');
        }
        if (digits)
            return number;
    }
    bool ok = false;
    const int number = qtText(text).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::uint64_t profileReadCount()
{
    const std::scoped_lock guard(profileMutex);
    return readCount;
}

int profileReadInt(std::string_view section, std::string_view name, int defaultValue)
{
    const std::scoped_lock guard(profileMutex);
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string profileReadString(std::string_view section, std::string_view name,
                              std::string_view defaultValue)
{
    const std::scoped_lock guard(profileMutex);
    std::optional<std::string> text = textOf(section, name);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool profileRefresh()
{
    const std::scoped_lock guard(profileMutex);
    Profile& p = profile();
    settings();
    if (currentStamp(p.path) == p.stamp)
        return false;
    openProfile(p);
    return true;
}

Outcome profileWrite(const std::function<void()>& changes)
{
    const std::scoped_lock guard(profileMutex);
    Profile& p = profile();
    settings();
    if (p.saving) {
        if (changes)
            changes();
        return {};
    }
    const LockClock::time_point deadline = LockClock::now() + profileLockWait;
    // The lock lies beside the file, so the folder comes first; a new profile has none yet.
    if (Outcome folder = makeFolders(folderOf(p.path), false); !folder.ok())
        return folder;
    BoundedLock lock(lockPathOf(p.path));
    if (Outcome taken = lock.take(deadline); !taken.ok())
        return taken;
    // The file as it stands now, under the lock: what another copy saved meanwhile is kept.
    FileContent fresh = readRegularFile(p.path, subjectOf(p), &p.stamp);
    if (!fresh.read.ok())
        return fresh.read;
    if (fresh.missing ? !(p.stamp == FileStamp{}) : !fresh.unchanged)
        loadRunsCopy(p, fresh.bytes, fresh.stamp);
    p.pending.clear();
    p.saving = true;
    struct SavingEnds {
        Profile& p;
        ~SavingEnds()
        {
            p.saving = false;
            p.pending.clear();
        }
    } savingEnds{p};
    if (changes)
        changes();
    if (p.pending.empty())
        return {};

    if (!p.copyMade.ok())
        return p.copyMade;
    if (Outcome settingsLockFree = waitUntilFree(settingsLockPathOf(p.path), deadline); !settingsLockFree.ok())
        return settingsLockFree;
    for (const auto& [key, value] : p.pending)
        p.settings->setValue(key, value);
    const FileStamp before = currentStamp(p.copy);
    p.settings->sync();
    // A copy with a line QSettings cannot read (a section without its "]") leaves the status at
    // FormatError however well the save went; a new file in place is what tells.
    const QSettings::Status status = p.settings->status();
    const bool copied = status == QSettings::NoError || (status == QSettings::FormatError && !(currentStamp(p.copy) == before));
    FileContent copy;
    if (copied)
        copy = readRegularFile(p.copy, ProfileWords::tr("the working copy %1 of the profile").arg(local(p.copy)));
    Outcome saved = copy.read;
    if (!copied)
        saved = Outcome::failure(ProfileWords::tr("the working copy %1 of the profile cannot be written").arg(local(p.copy)).toStdString());
    FileStamp written;
    if (saved.ok())
        saved = replaceRegularFile(p.path, copy.bytes, subjectOf(p), written);
    if (!saved.ok()) {
        // The unsaved values must not show in later reads: the copy is read from the file again.
        openProfile(p);
        return saved;
    }
    p.bytes = std::move(copy.bytes);
    p.stamp = written;
    return {};
}

void profileSetInt(std::string_view section, std::string_view name, int value)
{
    const std::scoped_lock guard(profileMutex);
    assert(profile().saving);
    profile().pending.emplace_back(keyOf(section, name), value);
}

void profileSetString(std::string_view section, std::string_view name, std::string_view value)
{
    const std::scoped_lock guard(profileMutex);
    assert(profile().saving);
    profile().pending.emplace_back(keyOf(section, name), qtText(value));
}

Outcome profileWriteInt(std::string_view section, std::string_view name, int value)
{
    return profileWrite([&] { profileSetInt(section, name, value); });
}

Outcome profileWriteString(std::string_view section, std::string_view name, std::string_view value)
{
    return profileWrite([&] { profileSetString(section, name, value); });
}

std::string standardProfileFile()
{
    // Where QSettings keeps the profile of the organisation and the application, found as it
    // finds it, without a QSettings of the file: that would read the file (and whatever
    // stands at its name) at once.
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Marloq/Tevrin.conf"))
        .toStdString();
}

bool profileSaveUnderWay()
{
    const std::scoped_lock guard(profileMutex);
    return profile().saving;
}

void useProfileFile(const std::string& path)
{
    const std::scoped_lock guard(profileMutex);
    Profile& p = profile();
    p.path = path;
    openProfile(p);
}
