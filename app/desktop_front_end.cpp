#include "app/desktop_front_end.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cstdio>
#include <random>
#include <utility>

#include "dialogs/level_sets_dialog.h"
#include "dialogs/load_command.h"
#include "dialogs/new_random_game_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/template_widgets.h"
#include "dialogs/win_dialog.h"
#include "platform/display_text.h"
#include "library/kept_play.h"
#include "library/win_history.h"
#include "platform/play_record_file.h"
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

std::optional<std::string> DesktopFrontEnd::chooseGameFile(const std::string& folder)
{
    // The file dialog remembers the folders it visited: in the game's own folder.
    keepQtsOwnSettingsInStateFolder();
    return ::chooseGameFile(folder);
}

std::optional<std::size_t> DesktopFrontEnd::chooseLevelSet(const std::vector<LevelSetEntry>& sets,
                                                            std::optional<std::size_t> current)
{
    return ::chooseLevelSet(mainWindowOwner(), sets,
                            [](const LevelSetEntry& set, WorkProgress& progress) { return summarizeLevelSet(set, &progress); },
                            current);
}

KeptPlayFile DesktopFrontEnd::readKeptPlayFile()
{
    const FileContent content = readPlayRecord(maxKeptPlayBytes);
    KeptPlayFile file;
    file.missing = content.missing;
    file.why = content.read.why();
    file.bytes = content.bytes;
    if (!file.missing && content.read.ok()) {
        // A last record of this run may replace the one it found and played on.
        recordWriter().knowRecord(content.stamp);
    }
    return file;
}

PlayRecordWriter& DesktopFrontEnd::recordWriter()
{
    if (!recordWriter_)
        recordWriter_ = std::make_unique<PlayRecordWriter>([this](const std::string& why) {
            QMetaObject::invokeMethod(&failures_, [this, why] { tellPlayNotKept(why); }, Qt::QueuedConnection);
        });
    return *recordWriter_;
}

void DesktopFrontEnd::tellPlayNotKept(const std::string& why)
{
    if (std::exchange(toldPlayNotKept_, true))
        return;
    tellRecordNotSaved(QCoreApplication::translate("StatusBar", "Your play could not be kept for the next start: %1.")
                           .arg(QString::fromStdString(why))
                           .toStdString(),
                       true);
}

void DesktopFrontEnd::keepPlay(KeptPlay play, bool last)
{
    // The text is made on the writer's thread: the window's only hands the play over.
    auto make = [play = std::move(play)] { return writeKeptPlay(play); };
    if (last)
        recordWriter().keepLast(std::move(make));
    else
        recordWriter().keep(std::move(make));
}

void DesktopFrontEnd::finishKeepingPlay()
{
    if (recordWriter_)
        recordWriter_->flush();
}

DesktopFrontEnd::~DesktopFrontEnd() = default;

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

void DesktopFrontEnd::showStatistics(const StatisticsView& view)
{
    StatisticsView shown = view;
    shown.blackAndWhite = options_.blackAndWhite();
    ::showStatistics(shown, [](const std::string& path) { return exportWinHistory(path); });
}

Outcome DesktopFrontEnd::appendWinToHistory(const WinEntry& win) { return appendWin(win); }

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
