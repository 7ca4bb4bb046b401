#include "dialogs/load_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "dialogs/template_widgets.h"

namespace {

const QString appTitle = QStringLiteral("Tevrin");

}  // namespace

std::optional<std::string> chooseGameFile(const std::string& folder)
{
    QFileDialog dialog(mainWindowOwner());
    if (const QString start = QFile::decodeName(QByteArray::fromStdString(folder)); !folder.empty() && QFileInfo(start).isDir())
        dialog.setDirectory(start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Only the names are the player's language: the patterns in brackets are what the dialog
    // matches file names with.
    const QStringList filters = {QCoreApplication::translate("LoadCommand", "Tevrin files") + QStringLiteral(" (*.tevrin)"),
                                 QCoreApplication::translate("LoadCommand", "All files") + QStringLiteral(" (*)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(QStringLiteral("tevrin"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return std::nullopt;
    // The URL, not the file's name as a QString: a desktop's own file chooser (through its
    // portal) hands out URLs, which keep every byte of a name that is not UTF-8.
    return localFilePath(dialog.selectedUrls().front());
}

std::optional<std::string> localFilePath(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    // Fully encoded, the path is plain ASCII with every other byte as %XX.
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    // A file on another host, as QUrl::toLocalFile names it.
    if (!url.host().isEmpty())
        path = "//" + url.host().toStdString() + path;
    return path;
}

void showBadFileMessage(const std::string& file, const std::string& why)
{
    QMessageBox box(QMessageBox::NoIcon, appTitle, QCoreApplication::translate("LoadCommand", "Bad file!"), QMessageBox::Ok,
                    mainWindowOwner());
    // The name shown as well as its bytes allow; a byte that is no letter shows as U+FFFD.
    //: Under "Bad file!": the file's name, then why it holds no game.
    box.setInformativeText(QCoreApplication::translate("LoadCommand", "%1: %2")
                               .arg(QFile::decodeName(QByteArray::fromStdString(file)), QString::fromStdString(why)));
    box.exec();
}

void showRecordNotSavedMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, appTitle, QString::fromStdString(text), QMessageBox::Ok,
                    mainWindowOwner());
    box.exec();
}
