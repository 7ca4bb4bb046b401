#include "app/game_chooser.h"

#include <optional>

#include "app/first_game.h"
#include "app/play_controller.h"
#include "app/play_front_end.h"
#include "core/generator.h"
#include "core/play_state.h"
#include "library/best_times.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/solvability.h"

namespace {

// The offering rule's game, its verdicts judged now rather than left to the scan, which may not
// have reached them: the rule asks only of the few games up to the first that can be won. The
// rule's first choice by the scan's verdicts when there is none.
std::size_t firstPlayableGame()
{
    const int first = firstUnsolvedSolvableGame(gameList, [](std::size_t i) { return judgeSolvability(*gameList[i]); });
    return static_cast<std::size_t>(first >= 0 ? first : firstOfferedChoice());
}

// The game as the board shows it: a built-in level in the variant being played, any game after
// its mirrors and turns, from its start position. Its line plays the board the player sees.
Game gameAsPlayed()
{
    Game game(playState.boardSize);
    game.board = playState.board;
    game.name = playState.gameName;
    for (int color = 0; color < 3; ++color) {
        const Ball& start = ballOfColor(playState.startBalls, color);
        const Ball& goal = ballOfColor(playState.goalBalls, color);
        game.startX[color] = start.x;
        game.startY[color] = start.y;
        game.goalX[color] = goal.x;
        game.goalY[color] = goal.y;
    }
    return game;
}

}  // namespace

GameChooser::GameChooser(PlayController& play, PlayFrontEnd& frontEnd) : play_(play), frontEnd_(frontEnd) {}

// The scan must not read the records while they go.
GameChooser::~GameChooser()
{
    stopSolvabilityScan();
    freeGameList();
}

void GameChooser::replaceList(GameList games)
{
    // The scan reads the records of the list, which are about to go.
    stopSolvabilityScan();
    freeGameList();
    if (games.empty())
        buildLevelList();
    else
        gameList = std::move(games);
    listIndex_ = -1;
    startSolvabilityScan();
}

void GameChooser::startFirstGame(std::string_view commandLine)
{
    replaceList({});
    listIndex_ = chooseFirstGame(commandLine, lineGame_);
    play_.playGame(listIndex_ < 0 ? *lineGame_ : *gameList[static_cast<std::size_t>(listIndex_)]);
}

void GameChooser::startListGame(std::size_t index)
{
    listIndex_ = static_cast<int>(index);
    play_.startNewGame(*gameList[index]);
}

void GameChooser::startOwnGame(std::unique_ptr<Game> game)
{
    lineGame_ = std::move(game);
    listIndex_ = -1;
    play_.startNewGame(*lineGame_);
}

void GameChooser::newGame()
{
    // The list's best times are read once per list and kept current by the wins of this run;
    // they are read again only when another copy of the game saved meanwhile, so that the
    // dialog shows the stored times and offers the games they open.
    refreshBestTimes();
    const std::optional<std::size_t> chosen = frontEnd_.chooseGame(gameList, scanVerdicts());
    if (chosen && *chosen < gameList.size())
        startListGame(*chosen);
}

void GameChooser::load()
{
    const std::optional<std::string> path = frontEnd_.chooseGameFile();
    if (!path)
        return;
    // A path that cannot be read, which the dialog itself let through, changes nothing and shows
    // nothing.
    takeFile(*path, true, false);
}

void GameChooser::loadFile(const std::string& path, bool thenChoose) { takeFile(path, thenChoose, true); }

void GameChooser::takeFile(const std::string& path, bool thenChoose, bool tellUnreadable)
{
    GameFileResult file = readGameFile(path);
    switch (file.status) {
    case GameFileStatus::NotRead:
        if (tellUnreadable)
            frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::TooLarge:
        // The dialog lets such a file through; the player is told why nothing happened.
        frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::NoGames:
        replaceList({});
        frontEnd_.tellBadFile(path, file.why);
        break;
    case GameFileStatus::Loaded:
        replaceList(std::move(file.games));
        if (thenChoose) {
            newGame();
        } else {
            readBestTimes();
            startListGame(firstPlayableGame());
        }
        break;
    }
}

void GameChooser::builtInLevels()
{
    replaceList({});
    newGame();
}

bool GameChooser::nextGameEnabled() const
{
    return !play_.paused() && listIndex_ >= 0 && listIndex_ + 1 < static_cast<int>(gameList.size()) &&
           listIndex_ + 1 < offeredGameCount();
}

void GameChooser::nextGame()
{
    if (nextGameEnabled())
        startListGame(static_cast<std::size_t>(listIndex_ + 1));
}

void GameChooser::playWon()
{
    if (nextGameEnabled())
        frontEnd_.showStatus("Next game: " + gameList[static_cast<std::size_t>(listIndex_ + 1)]->name);
}

void GameChooser::newRandomGame()
{
    const std::optional<RandomGameRequest> request = frontEnd_.chooseRandomGame();
    if (!request)
        return;
    std::unique_ptr<Game> game = generateRandomGame(request->size, request->difficulty, request->seed);
    if (!game) {
        frontEnd_.showStatus("No game could be made this time: please try again.");
        return;
    }
    startOwnGame(std::move(game));
}

std::string GameChooser::gameLine() const { return buildGameKey(gameAsPlayed()) + " " + playState.gameName; }

void GameChooser::copyGame() { frontEnd_.setClipboardText(gameLine()); }

void GameChooser::pasteGame()
{
    std::unique_ptr<Game> game = parseGameLine(firstGameFilePiece(frontEnd_.clipboardText()));
    if (!game) {
        frontEnd_.showStatus("The clipboard holds no game line.");
        return;
    }
    startOwnGame(std::move(game));
}
