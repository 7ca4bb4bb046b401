#include "app/play_controller.h"

#include "app/first_game.h"
#include "core/levels.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "library/best_times.h"
#include "library/game_file.h"
#include "library/game_key.h"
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

PlayController::~PlayController() = default;

void PlayController::startFirstGame(std::string_view commandLine)
{
    playGame(chooseFirstGame(commandLine, lineGame_));
}

void PlayController::startClock() { playState.startTime = frontEnd_.now(); }

void PlayController::playGame(const Game& game)
{
    startGame(game);
    playState.gameName = game.name;
    playState.gameKey = buildGameKey(game);
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
}

void PlayController::startNewGame(const Game& game)
{
    playGame(game);
    frontEnd_.boardChanged();
    playState.startTime = frontEnd_.now();
    playState.playing = true;
    frontEnd_.repaint();
}

void PlayController::newGame()
{
    // Read first, so that the dialog shows the stored times and offers the games they open.
    readBestTimes();
    const std::optional<std::size_t> chosen = frontEnd_.chooseGame();
    if (chosen && *chosen < gameList.size())
        startNewGame(*gameList[*chosen]);
}

void PlayController::load()
{
    const std::optional<std::string> path = frontEnd_.chooseGameFile();
    if (!path)
        return;
    switch (loadGameFile(*path)) {
    case GameFileStatus::NotRead:
        break;
    case GameFileStatus::NoGames:
        frontEnd_.tellBadFile();
        break;
    case GameFileStatus::Loaded:
        newGame();
        break;
    }
}

void PlayController::restart()
{
    playState.liveBalls = playState.startBalls;
    playState.history.clear();
    playState.history.push_back(encodeState(playState.liveBalls));
    frontEnd_.repaint();
}

void PlayController::undo()
{
    History& history = playState.history;
    // The first entry is the start and is never removed.
    if (history.size() < 2)
        return;
    decodeState(history[history.size() - 2], playState.liveBalls);
    history.pop_back();
    frontEnd_.repaint();
}

bool PlayController::undoEnabled() const { return playState.history.size() > 1; }

void PlayController::beginMove(MoveDirection direction)
{
    if (playState.moveDirection != MoveNone)
        return;
    prepareMove(playState.liveBalls, direction);
    playState.moveFrame = 0;
    playState.moveDirection = direction;
    frontEnd_.repaint();
}

void PlayController::tick()
{
    if (playState.moveDirection != MoveNone) {
        playState.moveFrame = static_cast<std::int8_t>((playState.moveFrame + 1) % moveTicks);
        if (playState.moveFrame == 0) {
            // Worked out afresh: Undo, Restart or New may have changed the balls meanwhile.
            applyMove(playState.liveBalls, playState.moveDirection);
            playState.moveDirection = MoveNone;
            const StateCode code = encodeState(playState.liveBalls);
            if (playState.history.empty() || code != playState.history.back())
                playState.history.push_back(code);
        }
    }
    frontEnd_.repaint();
    if (playState.playing && playState.moveFrame == 0 &&
        encodeState(playState.goalBalls) == encodeState(playState.liveBalls)) {
        // Cleared before the win is shown: its dialog's nested loop keeps ticking, and those
        // ticks must neither report the win again nor move the clock.
        playState.playing = false;
        finishWin();
    }
}

bool PlayController::transform(PlayTransform kind)
{
    if (playState.moveDirection != MoveNone)
        return false;
    const TransformSteps steps = stepsOf(kind);
    steps.board();
    BallSet scratch{};
    for (StateCode& code : playState.history) {
        decodeState(code, scratch);
        steps.balls(scratch);
        code = encodeState(scratch);
    }
    frontEnd_.boardChanged();
    frontEnd_.repaint();
    return true;
}

std::int64_t PlayController::readClock()
{
    if (playState.playing)
        playState.clockTime = frontEnd_.now();
    return elapsedSeconds(playState.startTime, playState.clockTime);
}

void PlayController::finishWin()
{
    // The time the clock showed last: clockTime is not read afresh, so the frozen display and
    // the stored time agree to the second.
    const WinReport report =
        reportWin(playState.gameKey, playState.gameName, winSeconds(playState.startTime, playState.clockTime));
    // However the dialog ends, a placed time is stored: with the name given, else "...".
    const WinStored stored = storeWin(report, frontEnd_.askWinnerName(report));
    if (!stored.save.saved) {
        frontEnd_.tellRecordNotSaved("Your time could not be saved: " + stored.save.failure + ".",
                                     !toldRecordNotSaved_);
        toldRecordNotSaved_ = true;
    }
}
