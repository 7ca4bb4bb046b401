#pragma once
// Everything the play controller asks of the world around it, in one small interface: the
// window that shows the play, the dialogs that ask the player, and the outside effects (the
// clock, the browser, the profile file). The desktop's own front end answers with the real
// window, dialogs and services; a test answers with a fake and so drives a whole play, win
// included, with no window at all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/background_work.h"
#include "core/generator.h"
#include "core/levels.h"
#include "library/level_sets.h"
#include "library/solvability.h"
#include "platform/outcome.h"

struct WinReport;
struct KeptPlay;
struct StatisticsView;
struct WinEntry;

// The record of the play kept by the last run, as a start finds it.
struct KeptPlayFile {
    bool missing = true;  // there is none
    std::string bytes;
    std::string why;      // not empty: something stands there that cannot be read, and why
};

// What New random game asks for: a size, a difficulty, and the seed of the generator.
struct RandomGameRequest {
    int size = 5;
    Difficulty difficulty = Difficulty::Medium;
    std::uint64_t seed = 0;
};

// What shows the play: the game view on the desktop, which answers these itself.
class PlayScreen {
public:
    virtual ~PlayScreen() = default;

    // The picture of the play is out of date: the whole view is to be painted again.
    virtual void repaint() = 0;
    // Only the clock's second turned: its text is out of date, nothing else. A screen that
    // cannot repaint a part repaints the whole.
    virtual void repaintClock() { repaint(); }
    // A short message for the player where it does not stop play (the status bar): a hint
    // that found no way, the next game after a win, what a load did.
    // A message stays until the next one, or until its time is up, or until a new play begins:
    // what it said was about the play before.
    virtual void showStatus(const std::string& message) = 0;
    virtual void clearStatus() = 0;
};

// The screen, the dialogs that ask the player, and the outside effects.
class PlayFrontEnd : public PlayScreen {
public:
    // Shows the win and returns the name given for the row of the new time: what the winner
    // typed, or the report's "..." when the dialog was cancelled. Asked at every win; when the
    // time is not among the best, the answer is not used.
    virtual std::string askWinnerName(const WinReport& report) = 0;
    // Select game over `games`, whose best times have just been read, with what is known of
    // their solutions: the index of the chosen game, or none when the player cancelled.
    virtual std::optional<std::size_t> chooseGame(const GameList& games, const GameVerdicts& verdicts) = 0;
    // The size and difficulty the player picked for New random game, with a fresh seed; none
    // when cancelled.
    virtual std::optional<RandomGameRequest> chooseRandomGame() = 0;
    // The game file the player picked for Load, or none when cancelled. The dialog opens in
    // `folder` when it is one (the folder of the last file read), else where it always does.
    virtual std::optional<std::string> chooseGameFile(const std::string& folder) = 0;
    // Level sets over `sets`, `current` (the list's own set, when it is one) selected: the index
    // of the set chosen, which can be chosen, or none when the player cancelled.
    virtual std::optional<std::size_t> chooseLevelSet(const std::vector<LevelSetEntry>& sets,
                                                      std::optional<std::size_t> current) = 0;
    // Game > Statistics over what was gathered; its export writes the history of wins.
    virtual void showStatistics(const StatisticsView& view) = 0;
    // Tells the player that a game file gave no game ("Bad file!"): `file` is its path, in the
    // bytes the system names it by, `why` the reason in the words that follow a file's name in
    // --check's line for it ("no game in it", "cannot be read: permission denied").
    virtual void tellBadFile(const std::string& file, const std::string& why) = 0;
    // Appends a win to the history of wins (library/win_history.h), or says why it could not.
    virtual Outcome appendWinToHistory(const WinEntry& win) = 0;
    // A time could not be stored; `message` says so and why. The first time in a run the player
    // is told in a message of its own (firstInRun); later ones go where they do not stop play.
    virtual void tellRecordNotSaved(const std::string& message, bool firstInRun) = 0;

    // The text on the clipboard (empty when it holds none, an image say), and a text put there.
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Hands a web address to the player's browser, once, without a prompt.
    virtual void openWebAddress(const std::string& address) = 0;
    // The time in UTC, whole seconds since the epoch: the play's clock.
    virtual std::int64_t now() = 0;
    // The profile file that keeps the best times and the colour mode.
    virtual std::string profileFile() = 0;

    // The record of the play in progress that the last run kept (platform/play_record_file.h).
    virtual KeptPlayFile readKeptPlayFile() = 0;
    // Keeps the play in progress for the next start, off the window's thread: after a change
    // (`last` false), whatever record stands; at the end of the run (`last`), only when the
    // record is still the one this run wrote or found, so that the copy of the game that
    // changed its play last is the one restored. A record that cannot be written never stops
    // the play: the first failure of a run is told as a time not saved is.
    virtual void keepPlay(KeptPlay play, bool last) = 0;
    // Returns once every record handed over is written.
    virtual void finishKeepingPlay() = 0;

    // Runs `work` off the window's thread (background_work.h), cancelling any work that runs;
    // what it leaves is run on the window's thread when it ends. The status bar shows its
    // progress once it ran workShownAfterMilliseconds.
    virtual void startWork(WorkKind kind, Work work) = 0;
    // The work that runs, if any, is cancelled: what it would have left is never run.
    virtual void cancelWork() = 0;
    // A work runs and was not cancelled.
    virtual bool working() const = 0;
    // Frees a list that is no longer wanted where the window does not wait for it: a million
    // games take tens of milliseconds to free.
    virtual void discard(GameList games) = 0;
};
