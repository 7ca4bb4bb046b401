#pragma once
// A front end for the play's owners without any window: it counts what they ask of it, answers
// the dialogs from its members, and keeps the profile in a folder of its own that is removed
// with it.

#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/play_front_end.h"
#include "core/levels.h"
#include "library/kept_play.h"
#include "library/statistics_view.h"
#include "library/win_history.h"
#include "library/win_record.h"

class FakeFrontEnd : public PlayFrontEnd {
public:
    void repaint() override { ++repaints; }
    void repaintClock() override { ++clockRepaints; }
    std::string askWinnerName(const WinReport& report) override
    {
        reports.push_back(report);
        if (atWin)
            atWin();
        return winnerName;
    }
    std::optional<std::size_t> chooseGame(const GameList& games, const GameVerdicts&) override
    {
        ++gameChoices;
        // The first game without a time, whatever is known of the solutions.
        firstUnsolvedAtChoice =
            firstUnsolvedSolvableGame(games, [](std::size_t) { return Solvability::Unknown; });
        return chosenGame;
    }
    std::optional<std::string> chooseGameFile(const std::string& folder) override
    {
        fileDialogFolders.push_back(folder);
        return chosenFile;
    }
    std::optional<std::size_t> chooseLevelSet(const std::vector<LevelSetEntry>& sets,
                                              std::optional<std::size_t> current) override
    {
        levelSetChoices.push_back({sets, current});
        return chosenLevelSet ? chosenLevelSet(sets) : std::nullopt;
    }
    std::optional<RandomGameRequest> chooseRandomGame() override { return randomGame; }
    void tellBadFile(const std::string& file, const std::string& why) override { badFiles.push_back({file, why}); }
    void showStatistics(const StatisticsView& view) override { statisticsShown.push_back(view); }
    Outcome appendWinToHistory(const WinEntry& win) override
    {
        history.push_back(win);
        return historyFails ? Outcome::failure("the disk is full") : Outcome();
    }
    void tellRecordNotSaved(const std::string& message, bool firstInRun) override
    {
        notSaved.push_back({message, firstInRun});
    }
    void showStatus(const std::string& message) override { statuses.push_back(message); }
    // Every message shown stays in `statuses`; what the bar shows after a clear is the window's
    // to test (frame_test.cpp).
    void clearStatus() override {}
    void openWebAddress(const std::string& address) override { opened.push_back(address); }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::int64_t now() override { return clock; }
    std::string profileFile() override { return profileFolder.path().toStdString() + "/Tevrin.conf"; }
    KeptPlayFile readKeptPlayFile() override { return keptPlayFile; }
    void keepPlay(KeptPlay play, bool last) override { keptPlays.push_back({std::move(play), last}); }
    void finishKeepingPlay() override { ++keepingFinished; }
    // A work runs to its end at once, and what it leaves too, unless the test holds that back:
    // then the play goes on as if the work still ran, until the test cancels it or lets it end.
    void startWork(WorkKind kind, Work work) override
    {
        // A kept play's list is read beside the play's own works, which leave it running.
        if (kind == WorkKind::RestoringList && !holdRestore) {
            works.push_back(kind);
            runWorkHere(work);
            return;
        }
        if (kind == WorkKind::RestoringList) {
            works.push_back(kind);
            WorkProgress progress;
            heldRestore = work(progress);
            return;
        }
        cancelWork();
        works.push_back(kind);
        if (!holdWork) {
            runWorkHere(work);
            return;
        }
        WorkProgress progress;
        heldDone = work(progress);
        held = true;
    }
    void cancelWork() override
    {
        held = false;
        heldDone = nullptr;
    }
    bool working() const override { return held; }
    void discard(GameList games) override { discarded += games.size(); }
    // The held reading of a kept play's list ends now.
    void finishHeldRestore()
    {
        if (WorkDone done = std::exchange(heldRestore, nullptr))
            done();
    }
    // The held work ends now: what it left runs.
    void finishHeldWork()
    {
        held = false;
        if (WorkDone done = std::exchange(heldDone, nullptr))
            done();
    }

    int repaints = 0;
    int clockRepaints = 0;                 // repaints of the clock's strip alone
    std::vector<WinReport> reports;        // one per win, in order
    std::function<void()> atWin;           // called as the win is shown, before its answer
    std::string winnerName = "...";        // what the winner "types"
    int gameChoices = 0;                   // Select game dialogs shown
    int firstUnsolvedAtChoice = -2;        // of the game list as the last dialog saw it
    std::optional<std::size_t> chosenGame;  // the answer of Select game; none: cancelled
    std::optional<std::string> chosenFile;  // the answer of the open-file dialog
    // The answer of Level sets over the sets it shows; none when not set.
    std::function<std::optional<std::size_t>(const std::vector<LevelSetEntry>&)> chosenLevelSet;
    struct LevelSetChoice {
        std::vector<LevelSetEntry> sets;
        std::optional<std::size_t> current;
    };
    std::vector<LevelSetChoice> levelSetChoices;
    std::vector<std::string> fileDialogFolders;  // where each open-file dialog opened
    std::optional<RandomGameRequest> randomGame;  // the answer of New random game
    struct BadFile {
        std::string file;
        std::string why;
        bool operator==(const BadFile&) const = default;
    };
    std::vector<BadFile> badFiles;          // "Bad file!" told, in order
    struct NotSaved {
        std::string message;
        bool firstInRun;
    };
    std::vector<NotSaved> notSaved;
    std::vector<std::string> statuses;      // status-bar messages, in order
    std::vector<std::string> opened;        // web addresses
    std::vector<StatisticsView> statisticsShown;  // each Statistics dialog's view
    std::vector<WinEntry> history;          // the wins appended to the history
    bool historyFails = false;              // every append fails
    std::string clipboard;
    std::int64_t clock = 1'700'000'000;     // UTC seconds
    QTemporaryDir profileFolder;
    std::vector<WorkKind> works;            // works started, in order
    bool holdWork = false;                  // works wait for finishHeldWork or a cancel
    bool held = false;                      // a held work runs
    WorkDone heldDone;                      // what it left
    std::size_t discarded = 0;              // games of the lists handed over to be freed
    KeptPlayFile keptPlayFile;              // the record the last run "kept"
    struct Kept {
        KeptPlay play;
        bool last;
    };
    std::vector<Kept> keptPlays;            // every record handed over, in order
    int keepingFinished = 0;
    bool holdRestore = false;               // a kept play's list waits for finishHeldRestore
    WorkDone heldRestore;
};
