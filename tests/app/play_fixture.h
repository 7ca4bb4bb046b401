#pragma once
// One fixture for every test of the play's owners: a fresh playState, the game chooser over
// the play controller, and a fake front end that counts what they ask of it, answers their
// dialogs and keeps the profile and the game files of the test in folders of its own.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/display_options.h"
#include "app/game_chooser.h"
#include "app/play_controller.h"
#include "app/play_keeper.h"
#include "core/board.h"
#include "core/moves.h"
#include "tests/app/fake_front_end.h"
#include "tests/app/games.h"

// On the open field from the diagonal: Right gives "1,0 2,1 2,2" (blue at the wall holds
// nothing back), then Down "1,1 2,1 2,2" (blue holds green, red steps).
extern const Game diagonal;
// Won with one move Down.
extern const Game oneMoveDown;
// A built-in level played as its record says (no random variant), as a game from a file.
Game storedLevel(int level, int variant = 0);
// The key of built-in level `level` (0 to 19), under which its times are stored in every variant.
std::string levelKey(int level);
// A time of 50 s for every built-in level in the profile. Called before the chooser first reads
// the list's times, as another run of the game would have stored them.
void solveEveryLevel();

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override;

    void play(const Game& game) { controller.playGame(game); }
    // Ticks of the window's timer: a tick that wins lets the chooser name the next game, as the
    // view does.
    void ticks(int count);
    // A whole move: the command and the eight ticks that animate and apply it.
    void move(MoveDirection direction);
    // Ticks until no move is animated and Solve has nothing more to play.
    void tickUntilQuiet();
    // Plays a shortest solution from the position on the board, a whole move at a time.
    void playToTheGoal();

    // The positions of the play as the cells of each, "0,0 1,1 2,2 | 1,0 2,1 2,2".
    std::string historyCells() const;

    // The test's own folder for game files, removed with it.
    std::string folder() const { return files_.path().toStdString(); }
    // A file of these bytes in that folder; its path.
    std::string writeFile(const std::string& bytes, const std::string& name = "games.tevrin");
    // The games become the list as a Load with a cancelled choice makes them, which is not
    // counted among the front end's choices.
    void loadGames(const std::vector<Game>& games);

    FakeFrontEnd frontEnd;
    PlayController controller{frontEnd};
    GameChooser chooser{controller, frontEnd};
    DisplayOptions options;
    PlayKeeper keeper{chooser, controller, options, frontEnd};

private:
    QTemporaryDir files_;
};
