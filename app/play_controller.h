#pragma once
// The one owner of a play. It alone writes the play's part of playState: the history, the move
// being animated, the clock (playing, startTime, clockTime) and the game's name and key. It
// starts games (the first one, New, Load), restarts and undoes, animates every move over
// moveTicks ticks, transforms the play with its history, and runs the win from the report to the
// stored time. The puzzle itself is core/: pure operations on the board and the ball sets. The
// window and the dialogs are reached only through the front end (app/play_front_end.h), so a
// test drives whole plays without any window.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/play_front_end.h"
#include "core/board.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/game_file.h"

// The three ways the Options menu mirrors or turns the play.
enum class PlayTransform {
    FlipX,   // top and bottom exchanged
    FlipY,   // left and right exchanged
    Rotate,  // a quarter turn clockwise
};

class PlayController {
public:
    // Opens the profile at the front end's file; the front end must outlive the controller.
    explicit PlayController(PlayFrontEnd& frontEnd);
    ~PlayController();
    PlayController(const PlayController&) = delete;
    PlayController& operator=(const PlayController&) = delete;

    // The game the program starts with, played but its clock not yet started (startClock):
    // the command line's game line when it is one (kept here, not added to the game list, the
    // best times not read), otherwise the first game of the list without a best time, or the
    // last game when every one has one.
    void startFirstGame(std::string_view commandLine);
    // The first game's clock starts when its window is made: startTime is now.
    void startClock();

    // Makes the game the one being played with a history of one entry. Leaves the animation,
    // playing and startTime as they are: a move still animated completes on the new balls.
    void playGame(const Game& game);
    // A game chosen with New: started, its board list rebuilt, its clock from 00:00:00 and
    // armed for the win, even when the previous game was won.
    void startNewGame(const Game& game);

    // Game > New: the best times read afresh, Select game, and the chosen game started; a
    // cancelled choice changes nothing.
    void newGame();
    // Game > Load: the file the player picks replaces the game list and New runs on its games.
    // A cancelled choice or a file that cannot be read changes nothing and shows nothing; a file
    // without games brings back the 20 built-in levels and tells "Bad file!".
    void load();
    // A game file from outside the menu (dropped on the window, named on the command line),
    // read as Load reads it. With `thenChoose` Select game opens on its games, as after Load;
    // without, its first game without a best time that can be won starts at once. A path that cannot
    // be read, a folder, or a file without games tells "Bad file!", as Load does for a file
    // without games, and the game in play goes on.
    void loadFile(const std::string& path, bool thenChoose);

    // Game > Built-in levels: the 20 built-in levels become the list again and New runs on
    // them; the game in play goes on if the player cancels.
    void builtInLevels();
    // Game > Next game: the game after the one being played in the list, when Select game
    // would offer it; nothing otherwise.
    void nextGame();
    bool nextGameEnabled() const;

    // Game > New random game: a freshly generated game of the size and difficulty the player
    // picks, started at once (a new start, the clock from 00:00:00). Its best times are kept
    // under its key like any game's; it is not in the list.
    void newRandomGame();

    // Game > Copy game: the game being played, as it was started (no transform), on the
    // clipboard as one game line: its key, a blank, its name. Load and the command line take it.
    void copyGame();
    // The game line that Copy game puts on the clipboard.
    std::string gameLine() const;
    // Game > Paste game: the clipboard's first line, when it is a game line, is played as a game
    // from the command line is (a new start, the clock from 00:00:00); otherwise the status bar
    // says "The clipboard holds no game line." and nothing changes.
    void pasteGame();

    // Back to the start position; the clock and playing are left alone. The play as it was
    // before can be brought back with Undo.
    void restart();
    // Restart: enabled exactly when a move has changed the position since the last start or
    // Restart.
    bool restartEnabled() const;
    // Back to the position before the last one; at the start after a Restart, back to the whole
    // play before the Restart. Nothing when neither was there.
    void undo();
    bool undoEnabled() const;
    // Takes back the last Undo: the position undone, or the Restart undone. Every new move that
    // changes the position drops what there was to redo.
    void redo();
    bool redoEnabled() const;

    // A move the player asks for (a key, a click): while paused it only resumes the play; it
    // stops Solve; then it starts animating when no move is animated, and is dropped otherwise.
    void beginMove(MoveDirection direction);

    // Game > Hint: the first move of a shortest solution from the position on the board, shown
    // for hintTicks ticks or until the next move (hint()); where the goal cannot be reached any
    // more, a message says so. A play helped so is won without its time being stored.
    void showHint();
    bool hintEnabled() const;
    // The direction of the hint being shown, MoveNone when none is.
    MoveDirection hint() const { return hint_; }

    // Game > Solve: plays a shortest solution from the position on the board, one move per
    // animation, to the goal; a second Solve, a move, Undo, Restart, New or Pause stops it.
    void solve();
    bool solveEnabled() const;
    bool solving() const { return solving_; }

    // Game > Pause: the clock stops, the board is hidden and moves are ignored until Pause again
    // or a move key resumes the play; the time of a win leaves the paused spans out.
    void togglePause();
    bool pauseEnabled() const;
    bool paused() const { return paused_; }
    // Nothing runs on ticks: paused, or no move is animated, no hint counts down and Solve plays
    // no moves. A tick can then change only the clock's second.
    bool atRest() const;

    // The moves of this play and a shortest solution from the start: "Moves 7 · Shortest 14",
    // or "Moves 7 · No solution" for a game that cannot be won.
    std::string progressText() const;
    // Moves that changed the position, as the history holds them.
    int moveCount() const;
    // Moves of a shortest solution from the start; -1 when there is none.
    int shortestFromStart() const { return shortest_; }

    // One tick of the animation timer: advances a running move, applies it on its last tick,
    // repaints while a move runs and tests for the win. At rest it repaints only the clock,
    // and only when its second turned since the last paint read it; otherwise it paints
    // nothing. The win waits for the move to end: the goal is only found once no move is
    // animated.
    void tick();

    // Mirrors or turns the play: board, balls, slots, codes and every entry of the history.
    // Refused while a move is animated (its blocked balls were worked out for the untransformed
    // board): then nothing changes and false is returned.
    bool transform(PlayTransform kind);

    // The clock as a paint reads it: while playing, clockTime becomes now. Returns the seconds
    // the clock shows, frozen at the last reading once the game is won.
    std::int64_t readClock();

private:
    // While playing: the clock would show another second than the last paint showed.
    bool clockSecondTurned();

    // What Redo brings back: a position that Undo took away, or a Restart that Undo took back.
    struct RedoStep {
        StateCode code = 0;
        bool restart = false;
    };

    void startMove(MoveDirection direction);
    void startPlay(const Game& game, int listIndex);
    static int listIndexOf(const Game& game);
    // The first game of the list without a best time that can be won, judged now; the rule's
    // first choice when there is none.
    static std::size_t firstPlayableGame();
    void stopSolving();
    void clearHint();
    bool atGoal() const;
    // Offered by Select game's rule: the games up to the first unsolved one that can be won.
    int offeredGames() const;
    void finishWin();
    // Replaces the game list with a file's games as Load does, the scan of the list stopped
    // meanwhile and started again on the new list.
    GameFileStatus replaceListFromFile(const std::string& path);
    // Load and loadFile: the file's games as the list, then Select game or the first game to
    // play; "Bad file!" for a file without games, and with tellUnreadable for one not read.
    void takeFile(const std::string& path, bool thenChoose, bool tellUnreadable);

    PlayFrontEnd& frontEnd_;
    std::unique_ptr<Game> lineGame_;  // the command line's game; not in the game list
    int listIndex_ = -1;              // the played game's place in the game list; -1 when not there
    bool toldRecordNotSaved_ = false;  // the player has seen why a time was not stored

    std::vector<RedoStep> redo_;           // the last undone first at the back
    std::vector<History> restartedFrom_;  // the plays that Restart ended, the last at the back
    int shortest_ = -1;                    // moves of a shortest solution from the start
    bool helped_ = false;                  // Hint or Solve was used in this play

    MoveDirection hint_ = MoveNone;
    int hintTicksLeft_ = 0;

    std::vector<MoveDirection> solution_;  // what Solve plays
    std::size_t solutionNext_ = 0;
    bool solving_ = false;

    bool paused_ = false;
    std::int64_t pausedAt_ = 0;  // UTC seconds
};

// Ticks a hint stays on the board when no move comes first: 2 seconds.
inline constexpr int hintTicks = 20;
