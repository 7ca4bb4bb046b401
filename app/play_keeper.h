#pragma once
// The record of the play in progress, kept for the next start: the piece that owns it. After
// every change of the play (a move applied, Undo, Redo, Restart, a transform, Pause, a help
// used, a new game, a list read, a turn of the view) it hands the front end a record of the
// whole play (library/kept_play.h), which is written off the window's thread; at the start of
// a run it brings the last run's record back through the chooser and the controller, or starts
// as any start does when there is none, when it is of a won play, or when it cannot be taken.
//
// It reads the chooser, the controller and the display options; it changes them only at the
// start. It never asks them to tell it of a change: each counts its own changes, and the view
// asks the keeper to look (keepIfChanged) after each command and tick, which costs two
// comparisons when nothing changed.

#include <cstdint>
#include <string_view>

#include "library/kept_play.h"

class DisplayOptions;
class GameChooser;
class PlayController;
class PlayFrontEnd;

class PlayKeeper {
public:
    // All four must outlive the keeper.
    PlayKeeper(GameChooser& chooser, PlayController& play, DisplayOptions& options, PlayFrontEnd& frontEnd);
    PlayKeeper(const PlayKeeper&) = delete;
    PlayKeeper& operator=(const PlayKeeper&) = delete;

    // The first play of the run. With `mayResume` (the command line names no game and no file)
    // the last run's record comes back when it holds a play not won; a won one gives the start
    // of its list; a record that cannot be taken gives today's start and one line in the status
    // bar saying why, and is replaced at the next change. Otherwise the chooser's first game of
    // `commandLine`. Nothing is written by the start itself.
    void startFirstPlay(std::string_view commandLine, bool mayResume);

    // The record of the play as it stands now.
    KeptPlay keptPlay() const;
    // Keeps the play when anything it keeps changed since it was last kept.
    void keepIfChanged();
    // The end of the run: the play kept once more with the clock's last second, and every
    // record written before this returns.
    void keepLast();

private:
    // What tells one state of the play from another for the record.
    struct Seen {
        std::uint64_t play = 0;  // the controller's changes
        std::uint64_t list = 0;  // the chooser's changes
        int viewTurns = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const;

    GameChooser& chooser_;
    PlayController& play_;
    DisplayOptions& options_;
    PlayFrontEnd& frontEnd_;
    Seen kept_;  // what the last record kept, or the start
};
