/*
 * Turns a file's path into its parent folder, stored as one percent-encoded profile string, and
 * validates that string only when it is read back.
 */
#include "app/load_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <tuple>

#include "platform/profile.h"

namespace {

constexpr const char* section = "game";
constexpr const char* value = "loadfolder";

}  // namespace

void rememberLoadFolder(const std::string& file)
{
    const QString folder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absolutePath();
    const std::string encoded = QFile::encodeName(folder).toPercentEncoding("/").toStdString();
    // Both sides are compared encoded, with slashes kept: "/my games/a.txt" gives "/my%20games".
    if (encoded == profileReadString(section, value, ""))
        return;
    std::ignore = profileWriteString(section, value, encoded);
}

std::string rememberedLoadFolder()
{
    const QByteArray stored = QByteArray::fromStdString(profileReadString(section, value, ""));
    // Decoding must precede the checks below, since "%00" becomes a NUL only here.
    const QByteArray folder = QByteArray::fromPercentEncoding(stored);
    // Only an absolute path without a NUL names a folder.
    if (!folder.startsWith('/') || folder.contains('\0'))
        return {};
    return folder.toStdString();
}
