/*
 * Checks that WorkRunner runs a work on another thread and hands the function it returns back to
 * the window's thread through the event loop. The fixture's screen records what the runner writes
 * to the status bar, and a Gate holds a work open so that a test decides when it ends or is
 * cancelled. The tables after that need no runner: they check the percentage arithmetic of
 * WorkProgress, the answer to a command given during a work, and the status texts.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/work_runner.h"
#include "res/menus.h"

namespace {

// The status bar as the runner writes to it.
class StatusScreen : public PlayScreen {
public:
    void repaint() override {}
    void showStatus(const std::string& message) override { shown.push_back(message); }
    void clearStatus() override { ++clears; }
    std::vector<std::string> shown;
    int clears = 0;
};

// A work that waits until the test lets it go, or until it is cancelled, reporting `percent`.
struct Gate {
    // Atomic, as the test's thread sets it while the work's thread polls it.
    std::atomic<bool> open{false};
    std::atomic<bool> sawCancel{false};
    // The returned work keeps a pointer to this gate, so the gate must outlive the thread that
    // runs it. `sawCancel` is written before the work returns, so whoever has waited for the work
    // can read it.
    Work work(int percent, std::function<void()> done)
    {
        return [this, percent, done = std::move(done)](WorkProgress& progress) -> WorkDone {
            progress.report(static_cast<std::uint64_t>(percent), 100);
            while (!open.load() && !progress.cancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = progress.cancelled();
            return done;
        };
    }
};

class WorkRunnerTest : public ::testing::Test {
protected:
    // Declared before the runner, which is given a reference to it: members are destroyed in
    // reverse order, so the screen outlives the runner.
    StatusScreen screen;
    std::unique_ptr<WorkRunner> runner = std::make_unique<WorkRunner>(screen);

    // qWaitFor runs the event loop meanwhile, without which a finished work could not deliver its
    // result to this thread. A failed ASSERT leaves only this helper; the test itself goes on.
    void waitUntilIdle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !runner->working(); }, 5000)); }
};

TEST_F(WorkRunnerTest, WhatAWorkLeavesRunsOnTheWindowsThreadOnceItEnds)
{
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id workedOn;
    std::thread::id doneOn;
    runner->start(WorkKind::SearchingHint, [&](WorkProgress&) -> WorkDone {
        workedOn = std::this_thread::get_id();
        return [&] { doneOn = std::this_thread::get_id(); };
    });
    // No event loop has run since start(), so the runner must still count as working even if the
    // work's own thread is already through.
    EXPECT_TRUE(runner->working());
    waitUntilIdle();
    EXPECT_NE(workedOn, window) << "the work ran on the window's thread";
    EXPECT_EQ(doneOn, window);
}

TEST_F(WorkRunnerTest, ACancelledWorkLeavesNothingAndANewWorkCancelsTheOldOne)
{
    Gate first;
    Gate second;
    int firstDone = 0;
    int secondDone = 0;
    runner->start(WorkKind::ReadingGames, first.work(10, [&] { ++firstDone; }));
    runner->start(WorkKind::ReadingGames, second.work(10, [&] { ++secondDone; }));
    // The first gate is never opened: only the cancellation made by the second start() can end
    // that work.
    second.open = true;
    waitUntilIdle();
    EXPECT_EQ(firstDone, 0) << "the work replaced by a new one still left its result";
    EXPECT_EQ(secondDone, 1);

    Gate third;
    int thirdDone = 0;
    runner->start(WorkKind::ReadingGames, third.work(10, [&] { ++thirdDone; }));
    runner->cancel();
    // Idle at once, with no event loop in between, although the work's thread may still be in its
    // loop.
    EXPECT_FALSE(runner->working());
    third.open = true;
    // Gives a result that was wrongly kept the time and the event loop to arrive.
    QTest::qWait(50);
    EXPECT_EQ(thirdDone, 0);
}

TEST_F(WorkRunnerTest, TheStatusBarShowsOnlyAWorkThatRunsLongAndClearsAfterIt)
{
    // A work that is over at once never shows.
    runner->start(WorkKind::ReadingGames, [](WorkProgress&) -> WorkDone { return [] {}; });
    waitUntilIdle();
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(screen.clears, 0) << "a work never shown cleared the status bar";

    Gate gate;
    // The closed gate keeps the work running past the delay before the status bar shows it.
    runner->start(WorkKind::ReadingGames, gate.work(43, [] {}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screen.shown.empty(); }, 2000));
    EXPECT_EQ(screen.shown.back(), "Reading games\u2026 43 %");
    gate.open = true;
    waitUntilIdle();
    EXPECT_EQ(screen.clears, 1);
}

TEST_F(WorkRunnerTest, ACancelledWorksLeavingsAndADiscardedListGoOffTheWindowsThread)
{
    const std::thread::id window = std::this_thread::get_id();
    std::atomic<bool> freed{false};
    std::thread::id freedOn;
    struct Tracked {
        Tracked(std::thread::id* freedOn, std::atomic<bool>* isFreed) : on(freedOn), freed(isFreed) {}
        std::thread::id* on;
        std::atomic<bool>* freed;
        ~Tracked()
        {
            *on = std::this_thread::get_id();
            // Stored after the thread's id, so a test that reads true here can also read
            // `freedOn`.
            freed->store(true);
        }
    };
    // The closure owns the only reference to `tracked`, so the object dies where the runner
    // destroys the closure.
    runner->discard([tracked = std::make_shared<Tracked>(&freedOn, &freed)] {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return freed.load(); }, 5000));
    EXPECT_NE(freedOn, window);

    // The runner waits for its threads when it goes: a work blocked on its gate sees the
    // cancellation and ends.
    Gate gate;
    runner->start(WorkKind::MakingGame, gate.work(0, [] {}));
    runner.reset();
    EXPECT_TRUE(gate.sawCancel) << "the runner went before its work had ended";
}

struct ProgressCase {
    const char* what;
    std::vector<std::array<int, 4>> steps;  // stage from, stage to, done, total
    int percent;
};

class WorkProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(WorkProgressTest, ReportsTheShareOfTheWholeWork)
{
    WorkProgress progress;
    for (const auto& [from, to, done, total] : GetParam().steps) {
        progress.stage(from, to);
        progress.report(static_cast<std::uint64_t>(done), static_cast<std::uint64_t>(total));
    }
    EXPECT_EQ(progress.percent(), GetParam().percent);
}

// Stages are in thousandths of the whole work. In the two-stage row the second gives 700 + (900 -
// 700) * 1 / 2 = 800, which is 80 %. A total of 0 leaves the percentage as it was, and a lower
// report after 90 % does not pull it back. The row's name becomes part of the test's name, where
// GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, WorkProgressTest,
    ::testing::Values(ProgressCase{"NothingYet", {}, 0}, ProgressCase{"HalfOfOneStage", {{0, 1000, 5, 10}}, 50},
                      ProgressCase{"NoTotalSaysNothing", {{0, 1000, 5, 0}}, 0},
                      ProgressCase{"MoreThanTheTotalIsTheWhole", {{0, 1000, 12, 10}}, 100},
                      ProgressCase{"TheSecondStageStartsWhereTheFirstEnds", {{0, 700, 10, 10}, {700, 900, 1, 2}}, 80},
                      ProgressCase{"NeverGoesBack", {{0, 1000, 9, 10}, {0, 1000, 1, 10}}, 90}),
    [](const auto& row) { return std::string(row.param.what); });

struct AnswerCase {
    const char* what;
    int command;
    bool working;
    WorkAnswer answer;
};

class WorkAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(WorkAnswerTest, EscOnlyCancelsAndEveryOtherCommandCancelsFirst)
{
    EXPECT_EQ(workAnswer(GetParam().command, GetParam().working), GetParam().answer);
}

// Undo during a work is used up by the cancelling and does not also run; a move or a load cancels
// and then runs.
INSTANTIATE_TEST_SUITE_P(
    Commands, WorkAnswerTest,
    ::testing::Values(AnswerCase{"UndoAtRest", ID_GAME_UNDO, false, WorkAnswer::Run},
                      AnswerCase{"UndoWhileWorking", ID_GAME_UNDO, true, WorkAnswer::CancelOnly},
                      AnswerCase{"MoveWhileWorking", ID_MOVE_UP, true, WorkAnswer::CancelThenRun},
                      AnswerCase{"LoadWhileWorking", ID_GAME_LOAD, true, WorkAnswer::CancelThenRun},
                      AnswerCase{"HintAtRest", ID_GAME_HINT, false, WorkAnswer::Run}),
    [](const auto& row) { return std::string(row.param.what); });

// Only the reading row passes a percentage above 0 and expects it in the text; the others pass 0
// and expect no number.
TEST(WorkStatusTextTest, NamesEachWork)
{
    EXPECT_EQ(workStatusText(WorkKind::ReadingGames, 7), "Reading games\u2026 7 %");
    EXPECT_EQ(workStatusText(WorkKind::MakingGame, 0), "Making a random game\u2026");
    EXPECT_EQ(workStatusText(WorkKind::SearchingHint, 0), "Searching for a hint\u2026");
    EXPECT_EQ(workStatusText(WorkKind::ListingLevelSets, 0), "Looking for level sets\u2026");
}

}  // namespace
