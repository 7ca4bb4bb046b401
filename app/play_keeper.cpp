#include "app/play_keeper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <sys/stat.h>

#include "app/display_options.h"
#include "app/game_chooser.h"
#include "app/play_controller.h"
#include "app/play_front_end.h"
#include "core/play_state.h"
#include "library/game_line.h"
#include "platform/regular_file.h"

namespace {

// A record whose game file is something that is no file (a folder, a device, a FIFO, which a
// read could wait on for ever) is no record to play on. Nothing there at all is: the play comes
// back and the built-in levels are its list.
Outcome listFileKind(const KeptPlay& kept)
{
    struct stat info {};
    if (kept.list != KeptList::File || ::stat(kept.listFile.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return Outcome::failure(QCoreApplication::translate("StatusBar", "its game file %1 is %2, not a file")
                                .arg(QFile::decodeName(QByteArray::fromStdString(kept.listFile)), kindOfFile(info.st_mode))
                                .toStdString());
}

std::string notRestoredText(const std::string& why)
{
    return QCoreApplication::translate("StatusBar", "The last play could not be restored: %1.")
        .arg(QString::fromStdString(why))
        .toStdString();
}

}  // namespace

PlayKeeper::PlayKeeper(GameChooser& chooser, PlayController& play, DisplayOptions& options, PlayFrontEnd& frontEnd)
    : chooser_(chooser), play_(play), options_(options), frontEnd_(frontEnd)
{
}

void PlayKeeper::startFirstPlay(std::string_view commandLine, bool mayResume)
{
    std::string why;
    KeptPlay kept;
    bool resumed = false;
    // A game line on the command line is played instead, as a file given to the program is.
    if (mayResume && !parseGameLine(commandLine)) {
        const KeptPlayFile file = frontEnd_.readKeptPlayFile();
        if (!file.why.empty())
            why = file.why;
        else if (!file.missing) {
            Outcome read = readKeptPlay(file.bytes, kept);
            if (read.ok())
                read = listFileKind(kept);
            if (read.ok())
                resumed = true;
            else
                why = read.why();
        }
    }
    if (resumed) {
        chooser_.resumeFirstGame(kept);
        if (!kept.won)
            options_.setViewTurns(kept.viewTurns);
    } else {
        chooser_.startFirstGame(commandLine);
    }
    // After the first game, whose start takes the status bar's message away.
    if (!why.empty())
        frontEnd_.showStatus(notRestoredText(why));
    kept_ = seen();
}

PlayKeeper::Seen PlayKeeper::seen() const { return {play_.changes(), chooser_.changes(), options_.viewTurns()}; }

KeptPlay PlayKeeper::keptPlay() const
{
    KeptPlay kept;
    kept.layout = chooser_.playedLayout();
    kept.name = playState.gameName;
    kept.key = playState.gameKey;
    const LevelSetEntry& list = chooser_.listSet();
    kept.list = list.kind == LevelSetKind::Shipped ? KeptList::Shipped
                : list.kind == LevelSetKind::File  ? KeptList::File
                                                   : KeptList::BuiltIn;
    kept.listFile = list.kind == LevelSetKind::BuiltIn ? std::string() : list.id;
    kept.place = chooser_.listIndex();
    kept.history = play_.history().kept();
    kept.seconds = play_.clockSeconds();
    kept.paused = play_.paused();
    kept.helped = play_.helped();
    kept.won = play_.won();
    kept.viewTurns = options_.viewTurns();
    return kept;
}

void PlayKeeper::keepIfChanged()
{
    const Seen now = seen();
    if (now == kept_)
        return;
    kept_ = now;
    frontEnd_.keepPlay(keptPlay(), false);
}

void PlayKeeper::keepLast()
{
    const Seen now = seen();
    const bool changed = now != kept_;
    kept_ = now;
    frontEnd_.keepPlay(keptPlay(), !changed);
    frontEnd_.finishKeepingPlay();
}
