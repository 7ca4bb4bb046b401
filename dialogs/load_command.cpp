#include "dialogs/load_command.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "dialogs/template_widgets.h"

namespace {

const QString appTitle = QStringLiteral("Tevrin");

}  // namespace

std::optional<std::string> chooseGameFile()
{
    QFileDialog dialog(mainWindowOwner());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = {QStringLiteral("Tevrin files (*.tevrin)"), QStringLiteral("All files (*)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(QStringLiteral("tevrin"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The file system's own bytes for the name, whatever its letters.
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

void showBadFileMessage()
{
    QMessageBox box(QMessageBox::NoIcon, appTitle, QStringLiteral("Bad file!"), QMessageBox::Ok, mainWindowOwner());
    box.exec();
}

void showRecordNotSavedMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, appTitle, QString::fromStdString(text), QMessageBox::Ok,
                    mainWindowOwner());
    box.exec();
}
