#include "dialogs/load_command.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "dialogs/template_widgets.h"
#include "library/game_file.h"

namespace {

const QString appTitle = QStringLiteral("Tevrin");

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

LoadCommandSteps& steps()
{
    static LoadCommandSteps current = standardLoadCommandSteps();
    return current;
}

}  // namespace

LoadCommandSteps standardLoadCommandSteps() { return {chooseGameFile, showBadFileMessage}; }

void setLoadCommandSteps(LoadCommandSteps replacement)
{
    const LoadCommandSteps standard = standardLoadCommandSteps();
    steps().chooseFile = replacement.chooseFile ? std::move(replacement.chooseFile) : standard.chooseFile;
    steps().showBadFile = replacement.showBadFile ? std::move(replacement.showBadFile) : standard.showBadFile;
}

void runLoadCommand(const std::function<void()>& gameNew)
{
    const std::optional<std::string> path = steps().chooseFile();
    if (!path)
        return;
    switch (loadGameFile(*path)) {
    case GameFileStatus::NotRead:
        break;
    case GameFileStatus::NoGames:
        steps().showBadFile();
        break;
    case GameFileStatus::Loaded:
        if (gameNew)
            gameNew();
        break;
    }
}
