#pragma once
// The play's front end on the desktop: the game view answers what shows the play (it is the
// screen this front end hands those calls to), the game's dialogs ask the player, and the system
// gives the clock, the browser and the user's own profile. Every answer is virtual, so a test of
// the real window replaces only the outside effects it must control (the clock, the browser,
// the file chooser) and keeps the rest.

#include "app/display_options.h"
#include "app/play_front_end.h"
#include "app/work_runner.h"

#include <QObject>
#include <memory>

#include "platform/play_record_file.h"

class DesktopFrontEnd : public PlayFrontEnd {
public:
    // Select game draws its thumbnails in `options`, the view's.
    DesktopFrontEnd(PlayScreen& screen, const DisplayOptions& options) : screen_(screen), options_(options) {}
    // Writes the records still waiting.
    ~DesktopFrontEnd() override;

    void repaint() override { screen_.repaint(); }
    void repaintClock() override { screen_.repaintClock(); }
    void showStatus(const std::string& message) override { screen_.showStatus(message); }
    void clearStatus() override { screen_.clearStatus(); }
    // The Congratulations dialog.
    std::string askWinnerName(const WinReport& report) override;
    // The Select game dialog, its thumbnails in the colour mode of the view.
    std::optional<std::size_t> chooseGame(const GameList& games, const GameVerdicts& verdicts) override;
    // The open-file dialog and the "Bad file!" box, owned by the main window.
    std::optional<std::string> chooseGameFile(const std::string& folder) override;
    std::optional<std::size_t> chooseLevelSet(const std::vector<LevelSetEntry>& sets,
                                              std::optional<std::size_t> current) override;
    // The New random game dialog, opening on the last choice of the run; a seed from the
    // system's source of randomness.
    std::optional<RandomGameRequest> chooseRandomGame() override;
    void tellBadFile(const std::string& file, const std::string& why) override;
    // The Statistics dialog, its chart in the view's colour mode; its export writes the
    // history of wins where the player says.
    void showStatistics(const StatisticsView& view) override;
    // The data folder's wins.csv.
    Outcome appendWinToHistory(const WinEntry& win) override;
    // Standard error always; a message box the first time, the status bar later.
    void tellRecordNotSaved(const std::string& message, bool firstInRun) override;
    void openWebAddress(const std::string& address) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    std::int64_t now() override;
    // ~/.config/Marloq/Tevrin.conf.
    std::string profileFile() override;
    // The state folder's "play", read and written by the play record's writer.
    KeptPlayFile readKeptPlayFile() override;
    void keepPlay(KeptPlay play, bool last) override;
    void finishKeepingPlay() override;
    // On threads of the work runner, the progress in the status bar. A kept play's list is
    // read by a runner of its own, which the play's works and commands leave running.
    void startWork(WorkKind kind, Work work) override
    {
        (kind == WorkKind::RestoringList ? listRunner_ : runner_).start(kind, std::move(work));
    }
    void cancelWork() override { runner_.cancel(); }
    bool working() const override { return runner_.working(); }
    void discard(GameList games) override
    {
        runner_.discard([doomed = std::make_shared<GameList>(std::move(games))] {});
    }

protected:
    PlayScreen& screen_;
    const DisplayOptions& options_;
    WorkRunner runner_{screen_};
    WorkRunner listRunner_{screen_};

private:
    // Made at the first record read or kept: a run that keeps nothing starts no thread.
    PlayRecordWriter& recordWriter();
    void tellPlayNotKept(const std::string& why);

    // The writer's failures arrive on its thread and are told on the window's, once a run.
    QObject failures_;
    bool toldPlayNotKept_ = false;
    std::unique_ptr<PlayRecordWriter> recordWriter_;
};
