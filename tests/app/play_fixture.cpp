/*
 * Sets up the shared play state for one test and drives the controller by hand, as a window's
 * timer would. A move goes in through beginMove and takes effect over the ticks that follow; a
 * tick that wins is passed on to the chooser. Files go into a temporary folder owned by the
 * fixture, so SetUp checks that it exists before a test writes there.
 */
#include "tests/app/play_fixture.h"

#include <fstream>
#include <optional>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/win_history.h"
#include "tests/support/boards.h"

const Game diagonal = gameOf(openField3, "0,0 1,1 2,2", "2,2 1,1 0,0", "Diagonal");
const Game oneMoveDown = gameOf(openField3, "0,1 1,1 2,1", "0,2 1,2 2,2", "One move");

Game storedLevel(int level, int variant)
{
    auto game = makeLevelGame(variantMask(levelMasks[static_cast<std::size_t>(level)], variant));
    game->mask = 0;
    game->name = "Level " + std::to_string(level + 1);
    return *game;
}

std::string levelKey(int level) { return buildGameKey(*makeLevelGame(levelMasks[static_cast<std::size_t>(level)])); }

void solveEveryLevel()
{
    for (int level = 0; level < 20; ++level) {
        BestTable table;
        placeNewTime(table, 50);
        ASSERT_TRUE(writeBestTable(levelKey(level), table, 0).ok());
    }
}

void PlayTest::SetUp()
{
    // playState is not a fixture member, so what an earlier test left in it would carry over.
    playState = PlayState{};
    ASSERT_TRUE(files_.isValid());
    // Statistics read the history of wins: the test's own, never the player's.
    useWinHistoryFile(files_.path().toStdString() + "/wins.csv");
}

void PlayTest::ticks(int count)
{
    for (int i = 0; i < count; ++i)
        if (controller.tick())
            chooser.playWon();
}

void PlayTest::move(MoveDirection direction)
{
    controller.beginMove(direction);
    ticks(moveTicks);
}

void PlayTest::tickUntilQuiet()
{
    // Solve can have handed out its last move while that move is still animating, hence both
    // conditions. The bound ends the loop for a play that never settles.
    for (int i = 0; i < 10'000 && (controller.solving() || playState.moveDirection != MoveNone); ++i)
        ticks(1);
}

void PlayTest::playToTheGoal()
{
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    ASSERT_TRUE(solution);
    for (MoveDirection direction : solution->moves)
        move(direction);
}

std::string PlayTest::historyCells() const
{
    std::string text;
    for (StateCode code : controller.history().positions()) {
        BallSet balls{};
        decodeState(code, balls);
        text += (text.empty() ? "" : " | ") + cellsOf(balls);
    }
    return text;
}

std::string PlayTest::writeFile(const std::string& bytes, const std::string& name)
{
    const std::string path = files_.path().toStdString() + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void PlayTest::loadGames(const std::vector<Game>& games)
{
    std::string lines;
    for (const Game& game : games)
        lines += buildGameKey(game) + " " + game.name + "\n";
    const std::optional<std::size_t> chosen = frontEnd.chosenGame;
    const int choices = frontEnd.gameChoices;
    // An empty choice stands for a cancelled dialog; the test's own answer and count come back
    // after the load.
    frontEnd.chosenGame.reset();
    chooser.loadFile(writeFile(lines, "list.tevrin"), true);
    frontEnd.chosenGame = chosen;
    frontEnd.gameChoices = choices;
}
