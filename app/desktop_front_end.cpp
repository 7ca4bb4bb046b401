#include "app/desktop_front_end.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cstdio>
#include <random>

#include "dialogs/load_command.h"
#include "dialogs/new_random_game_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/win_dialog.h"
#include "platform/display_text.h"
#include "platform/profile.h"
#include "platform/state_folder.h"
#include "platform/utc_clock.h"

std::string DesktopFrontEnd::askWinnerName(const WinReport& report) { return runWinDialog(report); }

std::optional<std::size_t> DesktopFrontEnd::chooseGame(const GameList& games, const GameVerdicts& verdicts)
{
    const int chosen = chooseNewGame(games, verdicts, options_.blackAndWhite(), options_.marks());
    if (chosen < 0)
        return std::nullopt;
    return static_cast<std::size_t>(chosen);
}

std::optional<std::string> DesktopFrontEnd::chooseGameFile()
{
    // The file dialog remembers the folders it visited: in the game's own folder.
    keepQtsOwnSettingsInStateFolder();
    return ::chooseGameFile();
}

std::optional<RandomGameRequest> DesktopFrontEnd::chooseRandomGame()
{
    static RandomGameChoice last;
    CNewRandomGameDlg dialog(last);
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    last = dialog.choice();
    std::random_device entropy;
    const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    return RandomGameRequest{last.size, last.difficulty, seed};
}

void DesktopFrontEnd::tellBadFile(const std::string& file, const std::string& why) { showBadFileMessage(file, why); }

void DesktopFrontEnd::tellRecordNotSaved(const std::string& message, bool firstInRun)
{
    std::fprintf(stderr, "tevrin: %s\n", message.c_str());
    if (firstInRun)
        showRecordNotSavedMessage(message);
    else
        showStatus(message);
}

void DesktopFrontEnd::openWebAddress(const std::string& address)
{
    // The result is not looked at: without a browser nothing is shown.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::string DesktopFrontEnd::clipboardText()
{
    // Only text counts; an image or nothing gives an empty text. A game line's bytes are taken
    // back as the file they came from would hold them: UTF-8.
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopFrontEnd::setClipboardText(const std::string& text)
{
    // A name from a file of another code page reads as the letters the view shows.
    QGuiApplication::clipboard()->setText(displayText(text));
}

std::int64_t DesktopFrontEnd::now() { return utcSeconds(); }

std::string DesktopFrontEnd::profileFile() { return standardProfileFile(); }
