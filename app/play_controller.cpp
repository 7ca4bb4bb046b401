#include "app/play_controller.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cassert>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tick_pace.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/daily_game.h"
#include "library/game_key.h"
#include "library/time_text.h"
#include "library/play_counts.h"
#include "library/win_history.h"
#include "library/win_record.h"
#include "platform/profile.h"

namespace {

StateCode codeOf(BallSet balls) { return encodeState(balls); }

std::string noWayText()
{
    return QCoreApplication::translate("StatusBar", "No way to the goal from here: undo or restart").toStdString();
}

}  // namespace

PlayController::PlayController(PlayFrontEnd& frontEnd) : frontEnd_(frontEnd)
{
    useProfileFile(frontEnd_.profileFile());
}

void PlayController::tellNotSaved(const std::string& message)
{
    frontEnd_.tellRecordNotSaved(message, !toldRecordNotSaved_);
    toldRecordNotSaved_ = true;
}

void PlayController::countPlayEnded(std::int64_t seconds)
{
    if (!playMoved_ || playState.gameKey.empty())
        return;
    playMoved_ = false;
    // Only a statistic: a profile that cannot be written is told by the time it cannot store.
    std::ignore = countEndedPlay(playState.gameKey, seconds);
}

void PlayController::playGame(const Game& game)
{
    // The play before, unless it was won (counted then), ends here.
    if (playState.playing)
        countPlayEnded(clockSeconds());
    ++plays_;
    ++changes_;
    dropKeptMove();
    resumedSeconds_ = 0;
    resumePaused_ = false;
    startGame(game);
    playState.gameName = game.name;
    playState.gameKey = buildGameKey(game);
    history_.begin(encodeState(playState.liveBalls));
    if (help_.begin())
        frontEnd_.repaint();
    // Every variant of a built-in level has the same length, and so has every transform.
    const std::optional<Solution> solution = solveGame();
    shortest_ = solution ? static_cast<int>(solution->moves.size()) : -1;
    // What the status bar said was about the play before.
    frontEnd_.clearStatus();
    if (shortest_ < 0)
        frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "This game has no solution").toStdString());
}

void PlayController::startNewGame(const Game& game)
{
    playGame(game);
    playState.startTime = frontEnd_.now();
    playState.playing = true;
    paused_ = false;
    frontEnd_.repaint();
}

void PlayController::startClock()
{
    const std::int64_t now = frontEnd_.now();
    playState.startTime = now - resumedSeconds_;
    if (paused_) {
        // The clock shows the kept seconds until the play goes on; the pause began just now.
        pausedAt_ = now;
        playState.clockTime = now;
    }
}

void PlayController::resumePlay(const Game& asPlayed, const KeptPlay& kept)
{
    playGame(asPlayed);
    // The line played is the board as it was seen; its times belong to the game it came from.
    playState.gameName = kept.name;
    playState.gameKey = kept.key;
    history_.restore(kept.history);
    decodeState(history_.positions().back(), playState.liveBalls);
    // A play with a move is counted when it ends, in this run or a later one.
    playMoved_ = history_.canUndo() || history_.canRedo();
    help_.restoreHelped(kept.helped);
    // Paused at the seconds it showed: the time away from the game is no time played.
    playState.playing = true;
    paused_ = true;
    resumePaused_ = true;
    resumedSeconds_ = kept.seconds;
    startClock();
    frontEnd_.repaint();
}

bool PlayController::won() const { return !playState.playing; }

bool PlayController::copyResultEnabled() const
{
    return won() && !helped() && dailyGameDate(playState.gameName).has_value();
}

void PlayController::copyResult()
{
    if (!copyResultEnabled())
        return;
    const CalendarDate date = *dailyGameDate(playState.gameName);
    frontEnd_.setClipboardText(dailyShareLine(date, playState.boardSize, history_.moveCount(), shortest_,
                                              static_cast<int>(clockSeconds())));
    frontEnd_.showStatus(QCoreApplication::translate("StatusBar", "The result is on the clipboard.").toStdString());
}

void PlayController::stopHelp()
{
    if (help_.stop())
        frontEnd_.repaint();
}

void PlayController::clearHint()
{
    if (help_.clearHint())
        frontEnd_.repaint();
}

void PlayController::endResumePause()
{
    if (resumePaused())
        togglePause();
}

void PlayController::restart()
{
    dropKeptMove();
    if (boardHidden())
        return;
    endResumePause();
    stopHelp();
    playState.liveBalls = playState.startBalls;
    history_.restart(encodeState(playState.liveBalls));
    ++changes_;
    frontEnd_.repaint();
}

bool PlayController::restartEnabled() const { return !boardHidden() && history_.canRestart(); }

void PlayController::showStep(const PlayHistory::Step& step)
{
    if (step.toStart)
        playState.liveBalls = playState.startBalls;
    else
        decodeState(step.position, playState.liveBalls);
    assert(codeOf(playState.liveBalls) == history_.positions().back());
    frontEnd_.repaint();
}

void PlayController::undo()
{
    dropKeptMove();
    if (!undoEnabled())
        return;
    endResumePause();
    stopHelp();
    ++changes_;
    showStep(*history_.undo());
}

bool PlayController::undoEnabled() const { return !boardHidden() && history_.canUndo(); }

void PlayController::redo()
{
    dropKeptMove();
    if (!redoEnabled())
        return;
    endResumePause();
    // Redo leaves Solve playing; only a hint would point from the position it leaves.
    clearHint();
    ++changes_;
    showStep(*history_.redo());
}

bool PlayController::redoEnabled() const { return !boardHidden() && history_.canRedo(); }

void PlayController::beginMove(MoveDirection direction)
{
    if (boardHidden()) {
        togglePause();
        return;
    }
    // The board the player left shows: the move is made.
    endResumePause();
    stopHelp();
    startMove(direction);
}

void PlayController::startMove(MoveDirection direction)
{
    if (playState.moveDirection != MoveNone) {
        // The last one asked for wins; nothing shows of it until it starts.
        keptMove_ = direction;
        return;
    }
    clearHint();
    prepareMove(playState.liveBalls, direction);
    playState.moveFrame = 0;
    playState.moveBetween = 0;
    playState.moveDirection = direction;
    moveMs_ = moveMilliseconds(moveSpeed_);
    moveElapsed_ = 0;
    frontEnd_.repaint();
}

bool PlayController::atGoal() const { return codeOf(playState.liveBalls) == codeOf(playState.goalBalls); }

bool PlayController::hintEnabled() const
{
    // No position of a game without solution leads to the goal: there is nothing to help with.
    return shortest_ >= 0 && playState.playing && !boardHidden() && !help_.solving() && playState.moveDirection == MoveNone && !atGoal();
}

void PlayController::showHint()
{
    dropKeptMove();
    if (!hintEnabled())
        return;
    endResumePause();
    // The search gets its own copy of the board: the play goes on while it runs.
    struct Asked {
        Board cells;
        int size;
        BallSet goal;
        BallSet position;
        std::uint64_t play;
    };
    const Asked asked{playState.board, playState.boardSize, playState.goalBalls, playState.liveBalls, plays_};
    frontEnd_.startWork(WorkKind::SearchingHint, [this, asked](WorkProgress&) -> WorkDone {
        std::optional<Solution> solution = solveOn({asked.cells, asked.size, asked.goal}, asked.position);
        std::vector<MoveDirection> moves = solution ? std::move(solution->moves) : std::vector<MoveDirection>{};
        return [this, play = asked.play, position = asked.position, moves = std::move(moves)] {
            takeHint(play, position, moves);
        };
    });
}

void PlayController::takeHint(std::uint64_t play, const BallSet& position, const std::vector<MoveDirection>& solution)
{
    if (play != plays_ || codeOf(position) != codeOf(playState.liveBalls) || !hintEnabled())
        return;
    if (!help_.showHintOf(solution)) {
        frontEnd_.showStatus(noWayText());
        return;
    }
    ++changes_;
    frontEnd_.repaint();
}

bool PlayController::solveEnabled() const
{
    return help_.solving() || (shortest_ >= 0 && playState.playing && !boardHidden() && playState.moveDirection == MoveNone && !atGoal());
}

void PlayController::solve()
{
    dropKeptMove();
    if (help_.solving()) {
        help_.stop();
        return;
    }
    if (!solveEnabled())
        return;
    endResumePause();
    if (!help_.solve(playState.liveBalls)) {
        frontEnd_.showStatus(noWayText());
        return;
    }
    ++changes_;
    startMove(help_.nextSolveMove());
}

bool PlayController::pauseEnabled() const { return paused_ || playState.playing; }

void PlayController::togglePause()
{
    dropKeptMove();
    if (paused_) {
        // The paused span is taken out of the play's time by starting its clock that much later.
        playState.startTime += frontEnd_.now() - pausedAt_;
        paused_ = false;
        resumePaused_ = false;
        ++changes_;
        frontEnd_.repaint();
        return;
    }
    if (!pauseEnabled())
        return;
    readClock();
    pausedAt_ = frontEnd_.now();
    paused_ = true;
    ++changes_;
    stopHelp();
    frontEnd_.repaint();
}

void PlayController::windowMinimised()
{
    if (!paused_ && pauseEnabled())
        togglePause();
}

std::string PlayController::progressText() const
{
    const int moves = history_.moveCount();
    if (shortest_ < 0)
        return QCoreApplication::translate("StatusBar", "Moves %1 \u00b7 No solution").arg(moves).toStdString();
    return QCoreApplication::translate("StatusBar", "Moves %1 \u00b7 Shortest %2").arg(moves).arg(shortest_).toStdString();
}

bool PlayController::tick() { return advance(tickMilliseconds); }

bool PlayController::advance(int ms)
{
    // Paused, nothing moves and nothing shows: a move under way waits at its moment.
    if (paused_)
        return false;
    tickCarry_ += std::max(ms, 0);
    for (; tickCarry_ >= tickMilliseconds; tickCarry_ -= tickMilliseconds)
        if (help_.tick())
            frontEnd_.repaint();
    const bool moving = playState.moveDirection != MoveNone;
    if (moving) {
        assert(playState.moveFrame >= 0 && playState.moveFrame < moveTicks);
        moveElapsed_ += std::max(ms, 0);
        if (moveElapsed_ >= moveMs_) {
            // Worked out afresh: Undo, Restart or New may have changed the balls meanwhile.
            applyMove(playState.liveBalls, playState.moveDirection);
            playState.moveDirection = MoveNone;
            playState.moveFrame = 0;
            playState.moveBetween = 0;
            if (history_.moveApplied(encodeState(playState.liveBalls))) {
                ++changes_;
                playMoved_ = true;
            }
        } else {
            // In whole numbers, so that a whole number of frames gives a between of exactly 0.
            const std::int64_t frames = std::int64_t{moveElapsed_} * moveTicks;
            playState.moveFrame = static_cast<std::int8_t>(frames / moveMs_);
            playState.moveBetween = static_cast<float>(frames % moveMs_) / static_cast<float>(moveMs_);
        }
    }
    if (moving)
        frontEnd_.repaint();
    else if (clockSecondTurned())
        // At rest only the clock changes, once a second; a tick that changes nothing paints
        // nothing.
        frontEnd_.repaintClock();
    // Encoded in place, as every position of the play is: the sets stand in the code's order.
    if (playState.playing && playState.moveDirection == MoveNone &&
        encodeState(playState.goalBalls) == encodeState(playState.liveBalls)) {
        // Cleared before the win is shown: its dialog's nested loop keeps ticking, and those
        // ticks must neither report the win again nor move the clock. The winning move took any
        // hint away, so stopping Solve is all the help needs.
        playState.playing = false;
        ++changes_;
        help_.stop();
        // A key pressed during the winning move would roll the balls off their slots.
        dropKeptMove();
        finishWin();
        return true;
    }
    if (playState.moveDirection == MoveNone) {
        // A kept move stopped Solve when it was asked for.
        if (keptMove_ != MoveNone)
            startMove(std::exchange(keptMove_, MoveNone));
        else if (const MoveDirection next = help_.nextSolveMove(); next != MoveNone)
            startMove(next);
    }
    return false;
}

bool PlayController::transform(PlayTransform kind)
{
    dropKeptMove();
    if (playState.moveDirection != MoveNone || boardHidden())
        return false;
    endResumePause();
    transformBoard(kind);
    // Every position the play can still reach by Undo and Redo lives on the transformed board.
    history_.rewrite([kind](StateCode code) { return transformedPosition(kind, code); });
    ++changes_;
    // A hint points the old way.
    clearHint();
    frontEnd_.repaint();
    return true;
}

bool PlayController::atRest() const
{
    // A kept move waits only for a running one: it never keeps the play from rest on its own.
    assert(keptMove_ == MoveNone || playState.moveDirection != MoveNone);
    // Paused, a tick does nothing at all, whatever waits for the resume.
    return paused_ || (playState.moveDirection == MoveNone && help_.idle());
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

std::int64_t PlayController::clockSeconds() const
{
    return elapsedSeconds(playState.startTime,
                          playState.playing && !paused_ ? frontEnd_.now() : playState.clockTime);
}

void PlayController::finishWin()
{
    // The time the clock showed last: clockTime is not read afresh, so the frozen display and
    // the stored time agree to the second.
    const int seconds = winSeconds(playState.startTime, playState.clockTime);
    const int moves = history_.moveCount();
    // The play is over: counted once, here, and not again when the next game begins.
    countPlayEnded(seconds);
    WinEntry entry;
    entry.when = frontEnd_.now();
    entry.key = playState.gameKey;
    entry.name = playState.gameName;
    entry.seconds = seconds;
    entry.moves = moves;
    entry.helped = help_.helped();
    entry.shortest = shortest_;
    if (const Outcome appended = frontEnd_.appendWinToHistory(entry); !appended.ok())
        tellNotSaved(QCoreApplication::translate("StatusBar", "Your win could not be added to the history of wins: %1.")
                         .arg(QString::fromStdString(appended.why()))
                         .toStdString());
    if (help_.helped()) {
        // Shown with the best times as they are; nothing is written.
        frontEnd_.askWinnerName(reportHelpedWin(playState.gameKey, playState.gameName, seconds, moves, shortest_));
        return;
    }
    const WinReport report = reportWin(playState.gameKey, playState.gameName, seconds, moves, shortest_);
    // However the dialog ends, a placed time is stored: with the name given, else "...".
    const WinStored stored = storeWin(report, frontEnd_.askWinnerName(report));
    if (!stored.save.ok()) {
        tellNotSaved(QCoreApplication::translate("StatusBar", "Your time could not be saved: %1.")
                         .arg(QString::fromStdString(stored.save.why()))
                         .toStdString());
    } else if (stored.attempted) {
        // The list's records of this game (a layout may stand in the list more than once, and a
        // game from a line may be one of the list's) follow the store at once, so that the next
        // game is offered and New shows the time without reading the profile.
        keepStoredTable(playState.gameKey, stored.table);
    }
    // The fewest moves the same way: Select game's marks follow the win.
    if (stored.save.ok() && stored.movesAttempted)
        keepStoredMoves(playState.gameKey, stored.movesTable);
}
