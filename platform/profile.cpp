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
#include <memory>
#include <utility>
#include <vector>
#include <sys/stat.h>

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

FileStamp stampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec};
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
            lock.take(LockClock::now() + profileLockWait);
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

}  // namespace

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
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return std::string(defaultValue);
    // A hand-edited file may hold an unquoted list ("a,b"), which QSettings reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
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

ProfileSave profileWrite(const std::function<void()>& changes)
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
        return {false, explainSaveFailure(p.path)};
    BoundedLock lock(lockPathOf(p.path));
    if (!lock.take(deadline))
        return {false, lock.failure()};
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
        return {false, explainSaveFailure(p.path)};
    if (const std::optional<std::string> busy = waitUntilFree(settingsLockPathOf(p.path), deadline))
        return {false, *busy};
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
        const ProfileSave failed{false, explainSaveFailure(p.path)};
        // The unsaved values must not show in later reads: the copy is read from the file again.
        openProfile(p);
        return failed;
    }
    p.stamp = stampOf(p.path);
    return {};
}

void profileSetInt(std::string_view section, std::string_view name, int value)
{
    profile().pending.emplace_back(keyOf(section, name), value);
}

void profileSetString(std::string_view section, std::string_view name, std::string_view value)
{
    profile().pending.emplace_back(keyOf(section, name), qtText(value));
}

ProfileSave profileWriteInt(std::string_view section, std::string_view name, int value)
{
    return profileWrite([&] { profileSetInt(section, name, value); });
}

ProfileSave profileWriteString(std::string_view section, std::string_view name, std::string_view value)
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

const std::string& currentProfileFile()
{
    settings();
    return profile().path;
}
