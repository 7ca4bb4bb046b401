#pragma once
// The game list and where the play stands in it: which game the run starts with, New, Load and
// game files from outside the menu, the built-in levels, Next game, New random game, and the
// game lines of Copy and Paste. It alone replaces the list, and every replacement stops the
// scan of games without solution while the records go and starts it on the new ones, so no
// other code keeps the scan in step with the list. It hands the game it chose to the play
// controller, which plays it; the controller never calls back.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/levels.h"
#include "library/level_sets.h"
#include "library/solvability.h"

class PlayController;
class PlayFrontEnd;
struct FileReading;
struct KeptPlay;

class GameChooser {
public:
    // Both must outlive the chooser. The list stays empty until startFirstGame.
    GameChooser(PlayController& play, PlayFrontEnd& frontEnd);
    // Stops the scan and frees the list.
    ~GameChooser();
    GameChooser(const GameChooser&) = delete;
    GameChooser& operator=(const GameChooser&) = delete;

    // The 20 built-in levels become the list, and the game the program starts with is played,
    // its clock not yet started: the command line's game line when it is one (kept here, not
    // added to the list, the best times not read), otherwise the first game of the list
    // without a best time, or the last game when every one has one.
    void startFirstGame(std::string_view commandLine);
    // A start that plays on where the last run left off: the play kept then (taken by
    // readKeptPlay, so it can be played) comes back, paused, on its list; a won one does not,
    // and the list's first game without a best time starts instead, as at any start. A game
    // file's list is read afresh off the window's thread (the front end's work of kind
    // RestoringList, which the play's own commands leave running) while the kept game is
    // played already; when the file cannot be read or no longer holds the game, the built-in
    // levels stay the list and the status bar says why. A command of the list's (New, Load,
    // Next game, ...) made before the file arrived keeps its own list.
    void resumeFirstGame(const KeptPlay& kept);

    // Game > New: the best times brought up to date, Select game, and the chosen game started
    // afresh; a cancelled choice changes nothing.
    void newGame();
    // Game > Load: the file the player picks replaces the list and New runs on its games. A
    // cancelled choice or a file that cannot be read changes nothing and shows nothing; a file
    // over maxGameFileBytes changes nothing and tells "Bad file!"; a file without games brings
    // back the 20 built-in levels and tells "Bad file!". "Bad file!" names the file and why.
    void load();
    // A game file from outside the menu (dropped on the window, named on the command line),
    // read as Load reads it. With `thenChoose` Select game opens on its games, as after Load;
    // without, its first game without a best time that can be won starts at once. A path that
    // cannot be read, a folder, a file too large or a file without games tells "Bad file!", as
    // Load does for a file without games, and the game in play goes on.
    void loadFile(const std::string& path, bool thenChoose);
    // Game > Built-in levels: the 20 built-in levels become the list again and New runs on
    // them; the game in play goes on if the player cancels.
    void builtInLevels();
    // Game > Level sets: the sets the game knows (library/level_sets.h), the player's folder
    // listed off the window's thread (the front end's work, which any other command cancels),
    // the list's own selected; the set chosen becomes the list as a loaded file does, and
    // Select game opens on it. A cancelled choice changes nothing.
    void levelSets();
    // Game > Daily game: today's daily game (library/daily_game.h) by the player's local date,
    // made off the window's thread and started at once; it is not in the list.
    void dailyGame();

    // Game > Next game: the game after the one being played in the list, when Select game
    // would offer it and the play is not paused; nothing otherwise.
    void nextGame();
    bool nextGameEnabled() const;
    // The play was just won: the status bar names the next game when the list offers it now.
    void playWon();

    // Game > New random game: a freshly generated game of the size and difficulty the player
    // picks, started at once. Its best times are kept under its key like any game's; it is not
    // in the list.
    void newRandomGame();

    // Game > Copy game: the board being played, as the player sees it (a built-in level's
    // variant, the mirrors and turns made), from its start position, on the clipboard as one
    // game line: its layout, a blank, its name. Load and the command line take it, and
    // --solve of it wins the board on screen. The key under which the play's best times are
    // stored stays the game's own.
    void copyGame();
    std::string gameLine() const;
    // The layout of that line: the board as played from its start, without the name.
    std::string playedLayout() const;
    // Game > Paste game: the clipboard's first line, read as a game file's first line is read,
    // is played as a game from the command line is (a new start, the clock from 00:00:00) when
    // it is a game line; otherwise the status bar says "The clipboard holds no game line." and
    // nothing changes.
    void pasteGame();

    // Game > Statistics: the game in play's tables and counts, the list's and what the history
    // of wins says, gathered off the window's thread (the front end's work, which any other
    // command cancels), then shown. The list's keys and counts are taken on the window's thread
    // when it is asked: the work reads nothing of the list.
    void showStatistics();

    // Where the list came from: the built-in levels, a shipped set or a game file (its path
    // in the system's bytes).
    const LevelSetEntry& listSet() const { return listSet_; }
    // The list's title: its "# Title:", its file's name, or the built-in levels' own.
    const std::string& listTitle() const { return listTitle_; }
    // The status bar's word on where the play stands: "Seven by Seven · 4 of 30"; empty when
    // the game in play is not in the list.
    std::string placeText() const;
    // The played game's place in the list; -1 when it is not there.
    int listIndex() const { return listIndex_; }
    // Counts every change of the list or of the game taken from it, for the record of the play.
    std::uint64_t changes() const { return changes_; }

private:
    // The one place the list is replaced: by `games`, or by the 20 built-in levels when it is
    // empty, `judged` the verdicts already found for its first games. The game in play is no
    // game of the new list. The old list is freed off the window's thread.
    void replaceList(GameList games, std::span<const Solvability> judged = {}, LevelSetEntry source = {},
                     std::string title = {});
    // Load and loadFile: the file is read off the window's thread, its best times and, unless
    // the player chooses, the first game to play found with it (the front end's work, which
    // Esc or another command cancels, leaving everything as it was); then on the window's
    // thread takeReading makes its games the list, then Select game or the first game to play;
    // "Bad file!" for a file without games or too large, and with tellUnreadable for one not
    // read.
    // A chosen level set is read the same way; only Load and loadFile remember the folder.
    void takeSet(const LevelSetEntry& set, bool thenChoose, bool tellUnreadable, bool fromLoad);
    void takeReading(const LevelSetEntry& set, FileReading& reading, bool thenChoose, bool tellUnreadable,
                     bool fromLoad);
    // Level sets over the sets the folder's listing found, and the choice taken.
    void chooseLevelSetAmong(const std::vector<LevelSetEntry>& sets);
    // A game of the list started afresh, or one of the chooser's own (lineGame_).
    void startListGame(std::size_t index);
    void startOwnGame(std::unique_ptr<Game> game);
    // The kept play comes back on the list as it is now, at its place there when the list
    // holds its key.
    void resumeKeptGame(const KeptPlay& kept);
    // Reads the kept play's game file afresh for resumeFirstGame; takeRestoredList takes it.
    void restoreList(const KeptPlay& kept);
    void takeRestoredList(const KeptPlay& kept, FileReading& reading);
    PlayController& play_;
    PlayFrontEnd& frontEnd_;
    std::unique_ptr<Game> lineGame_;  // a game from a line or the generator; not in the list
    int listIndex_ = -1;              // the played game's place in the list; -1 when not there
    LevelSetEntry listSet_;           // where the list came from
    std::string listTitle_;
    std::uint64_t changes_ = 0;
    std::vector<std::string> wonWhileReading_;  // keys of the games won while a file was read
};
