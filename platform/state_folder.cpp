/*
 * Settles on one folder for the game's state and creates what belongs there. The path sits in one
 * string shared by the whole process, filled either by useStateFolder or by the first call that
 * asks for it. Both the note and the redirected Qt settings take their path from there and try to
 * make the folder first.
 */
#include "platform/state_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <fcntl.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace {

// The words about the game's files for the player, as lupdate finds them.
struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

std::string& chosenFolder()
{
    static std::string folder;
    return folder;
}

}  // namespace

std::string standardStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string base = state && state[0] == '/' ? std::string(state)
                                                      : QFile::encodeName(QDir::homePath()).toStdString() + "/.local/state";
    return base + "/Marloq/Tevrin";
}

void useStateFolder(const std::string& folder) { chosenFolder() = folder; }

std::string stateFolderPath()
{
    // Empty means not chosen yet. The standard folder is worked out once and kept, so a later
    // change of XDG_STATE_HOME moves nothing.
    if (chosenFolder().empty())
        chosenFolder() = standardStateFolder();
    return chosenFolder();
}

void keepQtsOwnSettingsInStateFolder()
{
    const std::string folder = stateFolderPath();
    // Without the folder Qt's settings are not written at all, which is no loss to the player.
    std::ignore = makeFolders(folder, true);
    const QString path = QFile::decodeName(folder.c_str());
    // Reaches only QSettings objects constructed afterwards, so call this before any dialog opens.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

Outcome makeStateNote(std::string_view name)
{
    const std::string folder = stateFolderPath();
    if (Outcome made = makeFolders(folder, true); !made.ok())
        return made;
    const std::string note = folder + "/" + std::string(name);
    // O_EXCL makes looking and creating one step; even a dangling symbolic link at the name fails
    // with EEXIST.
    const int descriptor = ::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return Outcome::failure(FileWords::tr("the note %1 cannot be made: %2")
                                    .arg(QString::fromLocal8Bit(note.c_str()), QString::fromLocal8Bit(std::strerror(errno)))
                                    .toStdString());
    ::close(descriptor);
    return {};
}
