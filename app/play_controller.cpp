#include "app/play_controller.h"

#include "app/first_game.h"
#include "core/levels.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "library/best_times.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/solvability.h"
#include "library/time_text.h"
#include "library/win_record.h"
#include "platform/profile.h"

namespace {

struct TransformSteps {
    void (*board)();               // the played board with its ball sets and codes
    void (*balls)(BallSet& balls);  // the same map on a single set, for the history
};

TransformSteps stepsOf(PlayTransform kind)
{
    switch (kind) {
    case PlayTransform::FlipX: return {flipX, flipBallsX};
    case PlayTransform::FlipY: return {flipY, flipBallsY};
    case PlayTransform::Rotate: break;
    }
    return {rotate, rotateBalls};
}

}  // namespace

PlayController::PlayController(PlayFrontEnd& frontEnd) : frontEnd_(frontEnd)
{
    useProfileFile(frontEnd_.profileFile());
}

// The list outlives the controller (the view frees it afterwards), but the scan must not read
// it then.
PlayController::~PlayController() { stopSolvabilityScan(); }

void PlayController::startFirstGame(std::string_view commandLine)
{
    startSolvabilityScan();
    const Game& first = chooseFirstGame(commandLine, lineGame_);
    startPlay(first, listIndexOf(first));
}

void PlayController::startClock() { playState.startTime = frontEnd_.now(); }

void PlayController::playGame(const Game& game) { startPlay(game, listIndexOf(game)); }

void PlayController::startPlay(const Game& game, int listIndex)
{
    startGame(game);
    playState.gameName = game.name;
    playState.gameKey = buildGameKey(game);
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
    listIndex_ = listIndex;
    redo_.clear();
    restartedFrom_.clear();
    stopSolving();
    clearHint();
    helped_ = false;
    // Every variant of a built-in level has the same length, and so has every transform.
    const std::optional<Solution> solution = solveGame();
    shortest_ = solution ? static_cast<int>(solution->moves.size()) : -1;
}

void PlayController::startNewGame(const Game& game)
{
    playGame(game);
    frontEnd_.boardChanged();
    playState.startTime = frontEnd_.now();
    playState.playing = true;
    paused_ = false;
    frontEnd_.repaint();
}

void PlayController::newGame()
{
    // The list's best times are read once per list and kept current by the wins of this run;
    // they are read again only when another copy of the game saved meanwhile, so that the
    // dialog shows the stored times and offers the games they open.
    refreshBestTimes();
    const std::optional<std::size_t> chosen = frontEnd_.chooseGame();
    if (chosen && *chosen < gameList.size())
        startNewGame(*gameList[*chosen]);
}

GameFileStatus PlayController::replaceListFromFile(const std::string& path)
{
    // The scan reads the records of the list, which the file's games are about to replace.
    stopSolvabilityScan();
    const GameFileStatus status = loadGameFile(path);
    startSolvabilityScan();
    return status;
}

void PlayController::load()
{
    const std::optional<std::string> path = frontEnd_.chooseGameFile();
    if (!path)
        return;
    // A path that cannot be read, which the dialog itself let through, changes nothing and shows
    // nothing.
    takeFile(*path, true, false);
}

void PlayController::loadFile(const std::string& path, bool thenChoose) { takeFile(path, thenChoose, true); }

void PlayController::takeFile(const std::string& path, bool thenChoose, bool tellUnreadable)
{
    switch (replaceListFromFile(path)) {
    case GameFileStatus::NotRead:
        if (tellUnreadable)
            frontEnd_.tellBadFile();
        break;
    case GameFileStatus::NoGames:
        // The game being played is none of the built-in levels' records now.
        listIndex_ = -1;
        frontEnd_.tellBadFile();
        break;
    case GameFileStatus::Loaded:
        listIndex_ = -1;
        if (thenChoose) {
            newGame();
        } else {
            readBestTimes();
            startNewGame(*gameList[firstPlayableGame()]);
        }
        break;
    }
}

std::size_t PlayController::firstPlayableGame()
{
    // Judged here rather than left to the scan, which may not have reached them: the few
    // games up to the first that can be won are searched once each.
    for (std::size_t i = 0; i < gameList.size(); ++i)
        if (gameList[i]->bestTime == 0 && judgeSolvability(*gameList[i]) != Solvability::Unsolvable)
            return i;
    return static_cast<std::size_t>(firstOfferedChoice());
}

void PlayController::builtInLevels()
{
    stopSolvabilityScan();
    freeGameList();
    buildLevelList();
    startSolvabilityScan();
    listIndex_ = -1;
    newGame();
}

int PlayController::listIndexOf(const Game& game)
{
    for (std::size_t i = 0; i < gameList.size(); ++i)
        if (gameList[i].get() == &game)
            return static_cast<int>(i);
    return -1;
}

int PlayController::offeredGames() const { return offeredGameCount(); }

bool PlayController::nextGameEnabled() const
{
    return !paused_ && listIndex_ >= 0 && listIndex_ + 1 < static_cast<int>(gameList.size()) &&
           listIndex_ + 1 < offeredGames();
}

void PlayController::nextGame()
{
    if (nextGameEnabled())
        startNewGame(*gameList[static_cast<std::size_t>(listIndex_ + 1)]);
}

void PlayController::newRandomGame()
{
    const std::optional<RandomGameRequest> request = frontEnd_.chooseRandomGame();
    if (!request)
        return;
    std::unique_ptr<Game> game = generateRandomGame(request->size, request->difficulty, request->seed);
    if (!game) {
        frontEnd_.showStatus("No game could be made this time: please try again.");
        return;
    }
    lineGame_ = std::move(game);
    startNewGame(*lineGame_);
}

std::string PlayController::gameLine() const { return playState.gameKey + " " + playState.gameName; }

void PlayController::copyGame() { frontEnd_.setClipboardText(gameLine()); }

void PlayController::pasteGame()
{
    const std::string text = frontEnd_.clipboardText();
    // The first line alone, as a game file's reader would take it: a piece of at most 990
    // characters, white space before it skipped, a carriage return before its end dropped.
    std::size_t from = text.find_first_not_of(" \t\r\n");
    std::string line;
    if (from != std::string::npos) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        line = text.substr(from, std::min(end - from, maxGameLinePiece));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    std::unique_ptr<Game> game = parseGameLine(line);
    if (!game) {
        frontEnd_.showStatus("The clipboard holds no game line.");
        return;
    }
    lineGame_ = std::move(game);
    startNewGame(*lineGame_);
}

void PlayController::restart()
{
    if (paused_)
        return;
    stopSolving();
    clearHint();
    if (playState.history.size() > 1)
        restartedFrom_.push_back(playState.history);
    redo_.clear();
    playState.liveBalls = playState.startBalls;
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
    frontEnd_.repaint();
}

bool PlayController::restartEnabled() const { return !paused_ && playState.history.size() > 1; }

void PlayController::undo()
{
    if (paused_)
        return;
    History& history = playState.history;
    if (history.size() >= 2) {
        // The first entry is the start and is never removed by a step back.
        stopSolving();
        clearHint();
        redo_.push_back({history.back(), false});
        decodeState(history[history.size() - 2], playState.liveBalls);
        history.pop_back();
        frontEnd_.repaint();
    } else if (!restartedFrom_.empty()) {
        stopSolving();
        clearHint();
        history = std::move(restartedFrom_.back());
        restartedFrom_.pop_back();
        decodeState(history.back(), playState.liveBalls);
        redo_.push_back({0, true});
        frontEnd_.repaint();
    }
}

bool PlayController::undoEnabled() const
{
    return !paused_ && (playState.history.size() > 1 || !restartedFrom_.empty());
}

void PlayController::redo()
{
    if (!redoEnabled())
        return;
    const RedoStep step = redo_.back();
    redo_.pop_back();
    clearHint();
    if (step.restart) {
        restartedFrom_.push_back(playState.history);
        playState.liveBalls = playState.startBalls;
        playState.history.assign(1, encodeState(playState.liveBalls));
    } else {
        playState.history.push_back(step.code);
        decodeState(step.code, playState.liveBalls);
    }
    frontEnd_.repaint();
}

bool PlayController::redoEnabled() const { return !paused_ && !redo_.empty(); }

void PlayController::beginMove(MoveDirection direction)
{
    if (paused_) {
        togglePause();
        return;
    }
    stopSolving();
    startMove(direction);
}

void PlayController::startMove(MoveDirection direction)
{
    if (playState.moveDirection != MoveNone)
        return;
    clearHint();
    prepareMove(playState.liveBalls, direction);
    playState.moveFrame = 0;
    playState.moveDirection = direction;
    frontEnd_.repaint();
}

bool PlayController::atGoal() const
{
    BallSet live = playState.liveBalls;
    BallSet goal = playState.goalBalls;
    return encodeState(live) == encodeState(goal);
}

bool PlayController::hintEnabled() const
{
    return playState.playing && !paused_ && !solving_ && playState.moveDirection == MoveNone && !atGoal();
}

void PlayController::showHint()
{
    if (!hintEnabled())
        return;
    const std::optional<Solution> solution = solveFrom(playState.liveBalls);
    if (!solution || solution->moves.empty()) {
        frontEnd_.showStatus("No way to the goal from here: undo or restart");
        return;
    }
    helped_ = true;
    hint_ = solution->moves.front();
    hintTicksLeft_ = hintTicks;
    frontEnd_.repaint();
}

void PlayController::clearHint()
{
    if (hint_ == MoveNone)
        return;
    hint_ = MoveNone;
    hintTicksLeft_ = 0;
    frontEnd_.repaint();
}

bool PlayController::solveEnabled() const
{
    return solving_ || (playState.playing && !paused_ && playState.moveDirection == MoveNone && !atGoal());
}

void PlayController::solve()
{
    if (solving_) {
        stopSolving();
        return;
    }
    if (!solveEnabled())
        return;
    std::optional<Solution> solution = solveFrom(playState.liveBalls);
    if (!solution || solution->moves.empty()) {
        frontEnd_.showStatus("No way to the goal from here: undo or restart");
        return;
    }
    helped_ = true;
    solution_ = std::move(solution->moves);
    solutionNext_ = 0;
    solving_ = true;
    startMove(solution_[solutionNext_++]);
}

void PlayController::stopSolving()
{
    solving_ = false;
    solution_.clear();
    solutionNext_ = 0;
}

bool PlayController::pauseEnabled() const { return paused_ || playState.playing; }

void PlayController::togglePause()
{
    if (paused_) {
        // The paused span is taken out of the play's time by starting its clock that much later.
        playState.startTime += frontEnd_.now() - pausedAt_;
        paused_ = false;
        frontEnd_.repaint();
        return;
    }
    if (!pauseEnabled())
        return;
    readClock();
    pausedAt_ = frontEnd_.now();
    paused_ = true;
    stopSolving();
    clearHint();
    frontEnd_.repaint();
}

int PlayController::moveCount() const
{
    return playState.history.empty() ? 0 : static_cast<int>(playState.history.size()) - 1;
}

std::string PlayController::progressText() const
{
    const std::string moves = "Moves " + std::to_string(moveCount()) + " \u00b7 ";
    if (shortest_ < 0)
        return moves + "No solution";
    return moves + "Shortest " + std::to_string(shortest_);
}

void PlayController::tick()
{
    // Paused, nothing moves and nothing shows: a move under way waits at its frame.
    if (paused_)
        return;
    if (hintTicksLeft_ > 0 && --hintTicksLeft_ == 0)
        clearHint();
    const bool moving = playState.moveDirection != MoveNone;
    if (moving) {
        playState.moveFrame = static_cast<std::int8_t>((playState.moveFrame + 1) % moveTicks);
        if (playState.moveFrame == 0) {
            // Worked out afresh: Undo, Restart or New may have changed the balls meanwhile.
            applyMove(playState.liveBalls, playState.moveDirection);
            playState.moveDirection = MoveNone;
            const StateCode code = encodeState(playState.liveBalls);
            if (playState.history.empty() || code != playState.history.back()) {
                playState.history.push_back(code);
                // A new position: what Undo took away is no way forward from it.
                redo_.clear();
            }
        }
    }
    if (moving)
        frontEnd_.repaint();
    else if (clockSecondTurned())
        // At rest only the clock changes, once a second; a tick that changes nothing paints
        // nothing.
        frontEnd_.repaintClock();
    if (playState.playing && playState.moveFrame == 0 &&
        encodeState(playState.goalBalls) == encodeState(playState.liveBalls)) {
        // Cleared before the win is shown: its dialog's nested loop keeps ticking, and those
        // ticks must neither report the win again nor move the clock.
        playState.playing = false;
        stopSolving();
        finishWin();
        return;
    }
    if (solving_ && playState.moveDirection == MoveNone) {
        if (solutionNext_ < solution_.size())
            startMove(solution_[solutionNext_++]);
        else
            stopSolving();
    }
}

bool PlayController::transform(PlayTransform kind)
{
    if (playState.moveDirection != MoveNone || paused_)
        return false;
    const TransformSteps steps = stepsOf(kind);
    steps.board();
    BallSet scratch{};
    const auto transformed = [&](StateCode& code) {
        decodeState(code, scratch);
        steps.balls(scratch);
        code = encodeState(scratch);
    };
    // Every position the play can still reach by Undo and Redo lives on the transformed board.
    for (StateCode& code : playState.history)
        transformed(code);
    for (History& earlier : restartedFrom_)
        for (StateCode& code : earlier)
            transformed(code);
    for (RedoStep& step : redo_)
        if (!step.restart)
            transformed(step.code);
    // A hint points the old way.
    clearHint();
    frontEnd_.boardChanged();
    frontEnd_.repaint();
    return true;
}

bool PlayController::atRest() const
{
    // Paused, a tick does nothing at all, whatever waits for the resume.
    return paused_ || (playState.moveDirection == MoveNone && hintTicksLeft_ == 0 && !solving_);
}

bool PlayController::clockSecondTurned()
{
    // clockTime is what the last paint showed; a picture not painted yet shows it still.
    return playState.playing && frontEnd_.now() != playState.clockTime;
}

std::int64_t PlayController::readClock()
{
    if (playState.playing && !paused_)
        playState.clockTime = frontEnd_.now();
    return elapsedSeconds(playState.startTime, playState.clockTime);
}

void PlayController::finishWin()
{
    // The time the clock showed last: clockTime is not read afresh, so the frozen display and
    // the stored time agree to the second.
    const int seconds = winSeconds(playState.startTime, playState.clockTime);
    if (helped_) {
        // Shown with the best times as they are; nothing is written.
        frontEnd_.askWinnerName(reportHelpedWin(playState.gameKey, playState.gameName, seconds));
    } else {
        const WinReport report = reportWin(playState.gameKey, playState.gameName, seconds);
        // However the dialog ends, a placed time is stored: with the name given, else "...".
        const WinStored stored = storeWin(report, frontEnd_.askWinnerName(report));
        if (!stored.save.ok()) {
            frontEnd_.tellRecordNotSaved("Your time could not be saved: " + stored.save.why() + ".",
                                         !toldRecordNotSaved_);
            toldRecordNotSaved_ = true;
        } else if (stored.attempted) {
            // The list's records of this game (a layout may stand in the list more than once,
            // and a game from a line may be one of the list's) follow the store at once, so
            // that the next game is offered and New shows the time without reading the profile.
            keepStoredTable(playState.gameKey, stored.table);
        }
    }
    if (nextGameEnabled())
        frontEnd_.showStatus("Next game: " + gameList[static_cast<std::size_t>(listIndex_ + 1)]->name);
}
