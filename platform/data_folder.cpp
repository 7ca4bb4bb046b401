/*
 * Keeps one folder path for the whole process behind a mutex: useDataFolder replaces it, and
 * dataFolderPath fills in the standard folder while it is empty.
 */
#include "platform/data_folder.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <mutex>

namespace {

// The statistics read the history on a worker thread while the window's thread may append.
std::mutex chosenMutex;

// Call it with chosenMutex held, since the reference leads to the shared string itself.
std::string& chosenFolder()
{
    static std::string folder;
    return folder;
}

}  // namespace

std::string standardDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string base = data && data[0] == '/' ? std::string(data)
                                                    : QFile::encodeName(QDir::homePath()).toStdString() + "/.local/share";
    return base + "/Marloq/Tevrin";
}

void useDataFolder(const std::string& folder)
{
    const std::lock_guard hold(chosenMutex);
    chosenFolder() = folder;
}

std::string dataFolderPath()
{
    const std::lock_guard hold(chosenMutex);
    // Stored once worked out, so a later change of XDG_DATA_HOME has no effect.
    if (chosenFolder().empty())
        chosenFolder() = standardDataFolder();
    return chosenFolder();
}
