#include "platform/profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/profile_lock.h"
#include "platform/typed_values.h"

namespace {

// What identifies one version of the file: every save renames a new file over the old one, so
// a save by anyone gives a new inode even when size and time happen to match.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modifiedNs = -1;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& info)
{
    return {info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

FileStamp stampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return stampOf(info);
}

struct Profile {
    std::string path;
    std::unique_ptr<QSettings> settings;
    // Set when the file holds typed values that could not be written back as plain text: the
    // run then reads a cleaned copy, and saves are refused.
    std::unique_ptr<QTemporaryFile> cleanedCopy;
    FileStamp stamp;       // of the file as the run's copy last read or wrote it
    bool saving = false;   // a save is under way: a save inside it joins it
    // The values set by the save under way. They reach QSettings only once both locks are known
    // to be free: QSettings saves what it holds when it is destroyed, waiting for its own lock
    // without end, so it must never hold a change that cannot be saved at once.
    std::vector<std::pair<QString, QVariant>> pending;
};

Profile& profile()
{
    static Profile current;
    return current;
}

std::uint64_t readCount = 0;

QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString keyOf(std::string_view section, std::string_view name) { return qtText(section) + u'/' + qtText(name); }

std::string lockPathOf(const std::string& path) { return path + ".tevrin-lock"; }
// The lock that QSettings takes itself while it writes; it waits for it without end.
std::string settingsLockPathOf(const std::string& path) { return path + ".lock"; }

// Opens the run's copy of the file, cleaning typed values first (under the lock when it can be
// had in time; the rename keeps the file whole either way).
void openProfile(Profile& p)
{
    p.settings.reset();
    p.cleanedCopy.reset();
    const QString name = QString::fromStdString(p.path);
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        file.close();
        if (neutralizeTypedValues(bytes)) {
            BoundedLock lock(lockPathOf(p.path));
            std::ignore = lock.take(LockClock::now() + profileLockWait);
            QSaveFile rewrite(name);
            const bool rewritten = rewrite.open(QIODevice::WriteOnly) && rewrite.write(bytes) == bytes.size() &&
                                   rewrite.commit();
            if (!rewritten) {
                p.cleanedCopy = std::make_unique<QTemporaryFile>();
                if (p.cleanedCopy->open()) {
                    p.cleanedCopy->write(bytes);
                    p.cleanedCopy->flush();
                }
            }
        }
    }
    const QString source = p.cleanedCopy ? p.cleanedCopy->fileName() : name;
    p.settings = std::make_unique<QSettings>(source, QSettings::IniFormat);
    p.stamp = stampOf(p.path);
    ++readCount;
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

// Why a save of the file at `path` failed, as far as the file system tells.
std::string explainSaveFailure(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (file.isDir())
        return "the profile " + path + " is a folder, not a file";
    QFileInfo ancestor(file.absolutePath());
    while (!ancestor.exists() && ancestor.absoluteFilePath() != ancestor.absolutePath())
        ancestor = QFileInfo(ancestor.absolutePath());
    if (ancestor.exists() && !ancestor.isDir())
        return ancestor.absoluteFilePath().toStdString() + " is a file, so the profile's folder cannot be made";
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return "the folder " + folder.absoluteFilePath().toStdString() + " cannot be made";
    if (file.exists() && !file.isWritable())
        return path + " is read-only";
    if (!folder.isWritable())
        return "the folder " + folder.absoluteFilePath().toStdString() + " is read-only";
    return "writing " + path + " failed (is the disk full?)";
}

// The text of a value; none when the file has none that reads (missing, or "@Invalid()").
std::optional<std::string> textOf(std::string_view section, std::string_view name)
{
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited file may hold an unquoted list ("a,b"), which QSettings reads as a list.
    if (value.typeId() == QMetaType::QStringList)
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

// The bytes of the run's copy, when the file on disk still is that copy.
bool readRunsCopy(const Profile& p, std::string& bytes)
{
    if (p.cleanedCopy)
        return false;
    const int fd = ::open(p.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && stampOf(info) == p.stamp;
    if (same) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        same = done == bytes.size();
    }
    ::close(fd);
    return same;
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
    // [General] holds the values outside any section, so it never names one.
    QSettings& s = settings();
    std::string bytes;
    std::string_view lines;
    if (isPlainName(section) && section != "General" && readRunsCopy(profile(), bytes) && findPlainSection(bytes, section, lines)) {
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
        return;
    }
    s.beginGroup(qtText(section));
    const QStringList names = s.childKeys();
    s.endGroup();
    for (const QString& name : names) {
        const std::string text = name.toStdString();
        if (const std::optional<std::string> value = textOf(section, text))
            each(text, *value);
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

std::uint64_t profileReadCount() { return readCount; }

int profileReadInt(std::string_view section, std::string_view name, int defaultValue)
{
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
    std::optional<std::string> text = textOf(section, name);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool profileRefresh()
{
    Profile& p = profile();
    settings();
    if (stampOf(p.path) == p.stamp)
        return false;
    openProfile(p);
    return true;
}

Outcome profileWrite(const std::function<void()>& changes)
{
    Profile& p = profile();
    settings();
    if (p.saving) {
        if (changes)
            changes();
        return {};
    }
    const LockClock::time_point deadline = LockClock::now() + profileLockWait;
    // The lock lies beside the file, so the folder comes first; a new profile has none yet.
    if (!QDir().mkpath(QFileInfo(QString::fromStdString(p.path)).absolutePath()))
        return Outcome::failure(explainSaveFailure(p.path));
    BoundedLock lock(lockPathOf(p.path));
    if (Outcome taken = lock.take(deadline); !taken.ok())
        return taken;
    profileRefresh();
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

    if (p.cleanedCopy)
        return Outcome::failure(explainSaveFailure(p.path));
    if (Outcome settingsLockFree = waitUntilFree(settingsLockPathOf(p.path), deadline); !settingsLockFree.ok())
        return settingsLockFree;
    for (const auto& [key, value] : p.pending)
        p.settings->setValue(key, value);
    const FileStamp before = stampOf(p.path);
    p.settings->sync();
    // A file with a line QSettings cannot read (a section without its "]") leaves the status at
    // FormatError however well the save went; a new file in place is what tells.
    const QSettings::Status status = p.settings->status();
    const bool written = status == QSettings::NoError ||
                         (status == QSettings::FormatError && !(stampOf(p.path) == before));
    if (!written) {
        Outcome failed = Outcome::failure(explainSaveFailure(p.path));
        // The unsaved values must not show in later reads: the copy is read from the file again.
        openProfile(p);
        return failed;
    }
    p.stamp = stampOf(p.path);
    return {};
}

void profileSetInt(std::string_view section, std::string_view name, int value)
{
    assert(profile().saving);
    profile().pending.emplace_back(keyOf(section, name), value);
}

void profileSetString(std::string_view section, std::string_view name, std::string_view value)
{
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
    // On Linux the native format of QSettings is this INI file; asking QSettings for its name
    // keeps to the place where the user's records have always been.
    const QSettings standard(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marloq"),
                             QStringLiteral("Tevrin"));
    return standard.fileName().toStdString();
}

bool profileSaveUnderWay() { return profile().saving; }

void useProfileFile(const std::string& path)
{
    Profile& p = profile();
    p.path = path;
    openProfile(p);
}
