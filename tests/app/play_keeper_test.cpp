// The record of the play in progress: what is kept after which change, and how the next run
// brings it back. No window and no file: the fixture's fake front end keeps the records it is
// handed, and a "next run" is a second controller, chooser and keeper on the same world (the
// same profile, clock and files) that finds the record the first run kept, as its text.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "core/levels.h"
#include "core/play_state.h"
#include "core/solver.h"
#include "core/state_code.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/kept_play.h"
#include "platform/profile.h"
#include "tests/app/play_fixture.h"

namespace {

// Runs the record of a play through two runs of the game. The first run uses the fixture's own
// controller, chooser and keeper; a test changes the play, takes the record from the keeper and
// hands it to nextRun, which stores it as text in the shared front end and starts a second set of
// objects on it. The board and the game list are shared state outside both runs, so a test reads
// the outcome there as well as from the returned run. In each run the first play is started before
// the clock.
class PlayKeeperTest : public PlayTest {
protected:
    // The pieces of a later run of the game, which find what the first one kept.
    struct NextRun {
        explicit NextRun(FakeFrontEnd& world)
            : controller(world), chooser(controller, world), keeper(chooser, controller, options, world)
        {
        }
        // The chooser is built on the controller, and the keeper on the chooser, the controller
        // and the options. Members are initialised in the order they are declared, so this order
        // must stay.
        PlayController controller;
        GameChooser chooser;
        DisplayOptions options;
        PlayKeeper keeper;
    };

    // The first run's start, as the view makes it.
    void startRun()
    {
        keeper.startFirstPlay("", true);
        controller.startClock();
    }

    // Ends the first run with `kept` as its last record and starts the next one on it, as the
    // view would: its first play, then its window's clock. The board of the first run is gone.
    std::unique_ptr<NextRun> nextRun(const KeptPlay& kept, std::string_view commandLine = {})
    {
        // The record passes through its text form, so the next run sees just what survives writing
        // and reading, not the object in memory.
        frontEnd.keptPlayFile = {false, writeKeptPlay(kept), ""};
        return nextRunOnTheFile(commandLine);
    }
    std::unique_ptr<NextRun> nextRunOnTheFile(std::string_view commandLine = {})
    {
        // The board is shared by both runs. Clearing it keeps what the first run left there from
        // passing for a restored play.
        playState = PlayState{};
        // Drops the first run's messages, so a test that counts statuses counts those of the new
        // run.
        frontEnd.statuses.clear();
        auto run = std::make_unique<NextRun>(frontEnd);
        run->keeper.startFirstPlay(commandLine, true);
        run->controller.startClock();
        return run;
    }

    // The first `count` moves of a shortest solution from the position on the board.
    void movesTowardTheGoal(int count)
    {
        const std::optional<Solution> solution = solveFrom(playState.liveBalls);
        ASSERT_TRUE(solution);
        // The bound is strict because making all the moves would win: a solution of four moves
        // allows a count of three at most. A failed assertion here leaves this helper, not the
        // test that called it.
        ASSERT_LT(count, static_cast<int>(solution->moves.size()));
        for (int i = 0; i < count; ++i)
            move(solution->moves[static_cast<std::size_t>(i)]);
    }

    // The run started, then New on a built-in level of four moves or more, its clock from
    // `clock`: a play that a few moves do not win. The level, or -1 when none is that long.
    int startLongLevel(std::int64_t clock);

    std::size_t records() const { return frontEnd.keptPlays.size(); }
    const KeptPlay& lastRecord() const { return frontEnd.keptPlays.back().play; }

    static StateCode codeOnBoard()
    {
        // Works on a copy, so encoding cannot disturb the balls in play.
        BallSet balls = playState.liveBalls;
        return encodeState(balls);
    }
};

// A level whose shortest solution has `moves` moves or more, to play in without winning.
int levelOfAtLeast(std::size_t moves)
{
    for (int level = 0; level < 20; ++level) {
        const Game game = storedLevel(level);
        // Puts the level on the shared board, which is what solveGame then works on. The board is
        // therefore left on the last level tried, and a caller has to start its own play
        // afterwards.
        startGame(game);
        if (const std::optional<Solution> solution = solveGame(); solution && solution->moves.size() >= moves)
            return level;
    }
    return -1;
}

int PlayKeeperTest::startLongLevel(std::int64_t clock)
{
    // The search comes before startRun because it starts levels on the board as it goes; done
    // later it would replace the play under test.
    const int level = levelOfAtLeast(4);
    if (level < 0)
        return level;
    frontEnd.chosenGame = static_cast<std::size_t>(level);
    startRun();
    // Set after the start of the run and before the new game, so the play's seconds count from
    // this value: with 2'000 here, a clock of 2'031 reads as 31 seconds.
    frontEnd.clock = clock;
    chooser.newGame();
    return level;
}

// ---- What is kept, and when.

class KeptChangeTest;

// One change to a play in progress. What `before` does is recorded ahead of the count, so
// `records` covers `change` alone.
struct ChangeCase {
    const char* name;
    std::function<void(KeptChangeTest&)> before;  // may be empty
    std::function<void(KeptChangeTest&)> change;
    std::size_t records;  // kept by the change: one, or none for what changes nothing kept
};

// The rows take this fixture as an argument while the fixture takes a row as its parameter, which
// is why the class is declared ahead of ChangeCase.
class KeptChangeTest : public PlayKeeperTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // The fixture's members are protected; a row reaches them through these.
    PlayController& play() { return controller; }
    GameChooser& list() { return chooser; }
    DisplayOptions& view() { return options; }
    FakeFrontEnd& world() { return frontEnd; }
    void moveOnce(MoveDirection direction) { move(direction); }
    void towardTheGoal(int count) { movesTowardTheGoal(count); }
    void tick(int count) { ticks(count); }
    std::string fileOf(const std::string& bytes) { return writeFile(bytes); }
};

TEST_P(KeptChangeTest, EachChangeIsKeptOnceAndNothingElseIs)
{
    solveEveryLevel();
    frontEnd.chosenGame = 4;
    startRun();
    chooser.newGame();
    // Keeps the new game itself, so that a row without a `before` begins with nothing waiting to
    // be kept.
    keeper.keepIfChanged();
    if (GetParam().before)
        GetParam().before(*this);
    // Takes in whatever `before` changed. Without it a row such as Undo would pass on the strength
    // of the two moves made ahead of it.
    keeper.keepIfChanged();
    const std::size_t before = records();

    GetParam().change(*this);
    keeper.keepIfChanged();
    EXPECT_EQ(records() - before, GetParam().records);
    // The second call must add nothing: the keeper compares with what it kept last, not with the
    // start of the run.
    keeper.keepIfChanged();
    EXPECT_EQ(records() - before, GetParam().records) << "kept again without a change";
    if (GetParam().records != 0) {
        // The record handed over must equal one taken afresh now, so no part of the change may lag
        // behind.
        EXPECT_EQ(lastRecord(), keeper.keptPlay());
        EXPECT_FALSE(frontEnd.keptPlays.back().last);
    }
}

// The count is per call of keepIfChanged, not per step of the play: TheWin runs the whole solution
// through its ticks and still gives one record, since the keeper is asked once at the end.
const ChangeCase changeCases[] = {
    {"AMoveWhenItEnds", {}, [](KeptChangeTest& t) { t.towardTheGoal(1); }, 1},
    {"Undo", [](KeptChangeTest& t) { t.towardTheGoal(2); }, [](KeptChangeTest& t) { t.play().undo(); }, 1},
    {"Redo", [](KeptChangeTest& t) { t.towardTheGoal(2); t.play().undo(); }, [](KeptChangeTest& t) { t.play().redo(); }, 1},
    {"Restart", [](KeptChangeTest& t) { t.towardTheGoal(1); }, [](KeptChangeTest& t) { t.play().restart(); }, 1},
    {"UndoOfARestart", [](KeptChangeTest& t) { t.towardTheGoal(1); t.play().restart(); }, [](KeptChangeTest& t) { t.play().undo(); }, 1},
    {"AMirror", {}, [](KeptChangeTest& t) { t.play().transform(PlayTransform::FlipX); }, 1},
    {"AQuarterTurn", {}, [](KeptChangeTest& t) { t.play().transform(PlayTransform::Rotate); }, 1},
    {"Pause", {}, [](KeptChangeTest& t) { t.play().togglePause(); }, 1},
    {"TheEndOfAPause", [](KeptChangeTest& t) { t.play().togglePause(); }, [](KeptChangeTest& t) { t.play().togglePause(); }, 1},
    {"Solve", {}, [](KeptChangeTest& t) { t.play().solve(); }, 1},
    {"AHint", {}, [](KeptChangeTest& t) { t.play().showHint(); }, 1},
    {"ATurnOfTheView", {}, [](KeptChangeTest& t) { t.view().turnView(); }, 1},
    {"ANewGame", {}, [](KeptChangeTest& t) { t.world().chosenGame = 7; t.list().newGame(); }, 1},
    {"NextGame", {}, [](KeptChangeTest& t) { t.list().nextGame(); }, 1},
    {"APastedGame", {}, [](KeptChangeTest& t) { t.world().clipboard = "3001122221100fbe5 Open field"; t.list().pasteGame(); }, 1},
    {"ALoadWhoseChoiceIsCancelled", {}, [](KeptChangeTest& t) {
         // No game is picked from the list, so the board stays as it was, yet the file has been
         // read. The one record expected shows that a new list counts as a change by itself.
         t.world().chosenGame.reset();
         t.world().chosenFile = t.fileOf("3001122221100fbe5 Open field\n");
         t.list().load();
     }, 1},
    {"TheWin", [](KeptChangeTest& t) { t.play().solve(); }, [](KeptChangeTest& t) { t.tick(10'000); }, 1},
    // The clock alone, a move still under way, a move into a wall and a command with nothing to
    // do change nothing a record keeps.
    {"ASecondOfTheClock", {}, [](KeptChangeTest& t) { t.world().clock += 5; t.tick(3); }, 0},
    {"AMoveUnderWay", {}, [](KeptChangeTest& t) { t.play().beginMove(MoveRight); t.tick(moveTicks - 1); }, 0},
    {"UndoWithNothingToUndo", {}, [](KeptChangeTest& t) { t.play().undo(); }, 0},
    {"ACancelledNewGame", {}, [](KeptChangeTest& t) { t.world().chosenGame.reset(); t.list().newGame(); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Changes, KeptChangeTest, ::testing::ValuesIn(changeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Starting is not a change, even when the stored record cannot be read: nothing is written over it
// until the player does something.
TEST_F(PlayKeeperTest, AStartWritesNothing)
{
    frontEnd.keptPlayFile = {false, "not a record", ""};
    startRun();
    keeper.keepIfChanged();
    EXPECT_EQ(records(), 0u);
}

TEST_F(PlayKeeperTest, TheRecordHoldsThePlayAsItStands)
{
    // The level has four moves or more, so the two made below cannot win it.
    const int level = startLongLevel(2'000);
    ASSERT_GE(level, 0);
    controller.transform(PlayTransform::FlipY);
    movesTowardTheGoal(2);
    // Two moves less one leave the start and one move, hence two positions, and one position
    // waiting for Redo.
    controller.undo();
    options.turnView();
    options.turnView();
    frontEnd.clock = 2'031;
    controller.togglePause();
    frontEnd.clock = 2'500;  // paused: the clock stays at 31

    const KeptPlay kept = keeper.keptPlay();
    EXPECT_EQ(kept.layout + " " + kept.name, chooser.gameLine()) << "the board as it is seen";
    // The mirrored board has a layout of its own, but the key stays that of the level as stored,
    // so a win after a mirror still counts for that level.
    EXPECT_EQ(kept.key, levelKey(level)) << "its times are the level's";
    EXPECT_EQ(kept.name, "Level " + std::to_string(level + 1));
    EXPECT_EQ(kept.list, KeptList::BuiltIn);
    // The place counts from 0 and the name from 1: place 4 would be "Level 5".
    EXPECT_EQ(kept.place, level);
    EXPECT_EQ(kept.history, controller.history().kept());
    EXPECT_EQ(kept.history.positions.size(), 2u);
    EXPECT_EQ(kept.history.redo.size(), 1u);
    EXPECT_EQ(kept.seconds, 31);
    EXPECT_TRUE(kept.paused);
    EXPECT_FALSE(kept.helped);
    EXPECT_FALSE(kept.won);
    EXPECT_EQ(kept.viewTurns, 2);
    KeptPlay read;
    ASSERT_TRUE(readKeptPlay(writeKeptPlay(kept), read).ok()) << "a record the game writes is one it reads";
}

// Follows both ways through keepLast: with the last record up to date it writes the clock and
// marks the record as the last, and with a change still waiting it writes an ordinary record.
TEST_F(PlayKeeperTest, TheEndOfTheRunKeepsTheClockOnlyWhereTheRecordIsStillItsOwn)
{
    startRun();
    movesTowardTheGoal(1);
    keeper.keepIfChanged();
    frontEnd.clock += 12;
    // Nothing but the clock has moved since the record above, so this one differs by its 12
    // seconds and its mark.
    keeper.keepLast();
    ASSERT_EQ(records(), 2u);
    EXPECT_TRUE(frontEnd.keptPlays.back().last) << "nothing changed: the clock alone";
    EXPECT_EQ(lastRecord().seconds, 12);
    EXPECT_EQ(frontEnd.keepingFinished, 1) << "written before the run ends";

    // This move has not been through keepIfChanged, so the record on file is no longer that of the
    // play, and the end of the run has to keep a full change.
    movesTowardTheGoal(1);
    keeper.keepLast();
    EXPECT_FALSE(frontEnd.keptPlays.back().last) << "a change not kept yet is kept as any change";
}

// ---- The next run.

TEST_F(PlayKeeperTest, APlayComesBackAsItWasPausedAtItsSeconds)
{
    // The clock starts at 10'000 and is read at 10'040, which gives the 40 seconds the next run
    // must show whatever its own clock says.
    const int level = startLongLevel(10'000);
    ASSERT_GE(level, 0);
    controller.transform(PlayTransform::Rotate);
    movesTowardTheGoal(2);
    controller.restart();
    controller.undo();  // the play before the Restart, and a Redo of the Restart
    controller.undo();  // one move back, and its Redo
    options.turnView();
    frontEnd.clock = 10'040;
    const KeptPlay kept = keeper.keptPlay();
    // Position, game line and progress are read now because nextRun clears the shared board;
    // afterwards there would be nothing left to compare with.
    const StateCode onBoard = codeOnBoard();
    const std::string line = chooser.gameLine();
    const std::string progress = controller.progressText();

    frontEnd.clock = 50'000;  // a day away
    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(codeOnBoard(), onBoard);
    EXPECT_EQ(next->chooser.gameLine(), line);
    EXPECT_EQ(playState.gameKey, levelKey(level));
    EXPECT_EQ(next->controller.progressText(), progress);
    EXPECT_EQ(next->controller.history().kept(), kept.history);
    EXPECT_EQ(next->chooser.listIndex(), level);
    EXPECT_EQ(next->options.viewTurns(), 1);
    EXPECT_TRUE(next->controller.paused());
    // This pause differs from one the player asks for: the play is held and its clock stands, but
    // the board stays in view.
    EXPECT_TRUE(next->controller.resumePaused());
    EXPECT_FALSE(next->controller.boardHidden()) << "the picture the player left";
    EXPECT_EQ(next->controller.readClock(), 40);
    frontEnd.clock = 50'060;
    EXPECT_EQ(next->controller.readClock(), 40) << "held until the play goes on";
    // A restore that went well is silent; the player is told of it just when something could not
    // be brought back.
    EXPECT_TRUE(std::none_of(frontEnd.statuses.begin(), frontEnd.statuses.end(),
                             [](const std::string& status) { return status.find("restored") != std::string::npos; }));

    // Undo and Redo reach what they reached, and the first of them goes on with the play.
    frontEnd.clock = 50'100;
    EXPECT_TRUE(next->controller.undoEnabled());
    EXPECT_TRUE(next->controller.redoEnabled());
    // The first redo brings back the second move and ends the pause. The second one redoes the
    // Restart, which leaves the play with no moves.
    next->controller.redo();
    EXPECT_FALSE(next->controller.paused());
    next->controller.redo();
    EXPECT_EQ(next->controller.history().moveCount(), 0) << "the Restart redone";

    // The win counts the time played: 40 s then, 7 s now.
    frontEnd.clock = 50'107;
    next->controller.readClock();
    const std::optional<Solution> rest = solveFrom(playState.liveBalls);
    ASSERT_TRUE(rest);
    for (MoveDirection direction : rest->moves) {
        // beginMove just starts a move, and moveTicks ticks carry it to its end, so each move is
        // finished before the next one begins. The ticks go to the next run's controller, which
        // now plays the board.
        next->controller.beginMove(direction);
        for (int i = 0; i < moveTicks; ++i)
            next->controller.tick();
    }
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    EXPECT_EQ(frontEnd.reports.back().seconds, 47);
    EXPECT_EQ(frontEnd.reports.back().key, levelKey(level));
}

// One command given to a play that has just come back. Each row starts with one move made and one
// waiting for Redo, so `moves` is 0 after an undo or restart, 2 after a redo or a new move, and 1
// where the command adds none.
struct GoOnCase {
    const char* name;
    std::function<void(PlayController&)> command;
    int moves;  // the moves of the play once the command is done
};

class GoOnTest : public PlayKeeperTest, public ::testing::WithParamInterface<GoOnCase> {};

TEST_P(GoOnTest, APlayCommandGoesOnWithTheComeBackPlayAndIsCarriedOut)
{
    startRun();
    movesTowardTheGoal(2);
    controller.undo();
    frontEnd.clock += 30;
    const std::unique_ptr<NextRun> next = nextRun(keeper.keptPlay());
    ASSERT_TRUE(next->controller.resumePaused());
    // These 500 seconds pass while the play is held and must not be counted.
    frontEnd.clock += 500;
    GetParam().command(next->controller);
    // Lets a move begun by the command come to its end, since a move still under way is not yet
    // part of the history.
    for (int i = 0; i < 50; ++i)
        next->controller.tick();
    EXPECT_FALSE(next->controller.paused());
    EXPECT_EQ(next->controller.history().moveCount(), GetParam().moves);
    frontEnd.clock += 4;
    // 30 seconds from the first run and 4 since the command make 34.
    EXPECT_EQ(next->controller.readClock(), 34) << "the clock runs from the command on";
}

const GoOnCase goOnCases[] = {
    {"Pause", [](PlayController& c) { c.togglePause(); }, 1},
    {"Undo", [](PlayController& c) { c.undo(); }, 0},
    {"Redo", [](PlayController& c) { c.redo(); }, 2},
    {"Restart", [](PlayController& c) { c.restart(); }, 0},
    {"AMirror", [](PlayController& c) { c.transform(PlayTransform::FlipX); }, 1},
    // The board shows, so the move key is not spent on the pause: the move is made.
    {"AMove", [](PlayController& c) { c.beginMove(solveFrom(playState.liveBalls)->moves.front()); }, 2},
};

INSTANTIATE_TEST_SUITE_P(Commands, GoOnTest, ::testing::ValuesIn(goOnCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The hint is taken before the record, so the mark has to travel in the record; otherwise a new
// run would turn a helped play into an unhelped one.
TEST_F(PlayKeeperTest, AHelpedPlayStaysHelped)
{
    startRun();
    controller.showHint();
    const std::unique_ptr<NextRun> next = nextRun(keeper.keptPlay());
    EXPECT_TRUE(next->controller.helped());
}

TEST_F(PlayKeeperTest, AWonPlayIsNotRestored)
{
    startRun();
    frontEnd.clock += 30;  // a time of 0 would not be stored
    controller.readClock();
    playToTheGoal();
    ASSERT_EQ(frontEnd.reports.size(), 1u);
    const KeptPlay kept = keeper.keptPlay();
    EXPECT_TRUE(kept.won);

    // A finished play has nothing to go on with, so the run starts as if there were no record. The
    // win has given Level 1 a best time in the profile both runs share, which makes Level 2 the
    // first game without one.
    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(playState.gameName, "Level 2") << "the first game without a best time";
    EXPECT_FALSE(next->controller.paused());
    EXPECT_EQ(next->controller.history().moveCount(), 0);
}

// The record names the file and the place in it rather than carrying the games, so the next run
// reads the list again from that path.
TEST_F(PlayKeeperTest, AGameFileComesBackAsTheListAtItsPlace)
{
    startRun();
    loadGames({storedLevel(3), storedLevel(5), storedLevel(7)});
    frontEnd.chosenGame = 1;
    chooser.newGame();
    movesTowardTheGoal(1);
    const KeptPlay kept = keeper.keptPlay();
    EXPECT_EQ(kept.list, KeptList::File);
    EXPECT_EQ(kept.listFile, folder() + "/list.tevrin");

    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(gameList.size(), 3u);
    EXPECT_EQ(next->chooser.listSet(), (LevelSetEntry{LevelSetKind::File, kept.listFile, {}}));
    EXPECT_EQ(next->chooser.listIndex(), 1);
    EXPECT_EQ(next->controller.history().moveCount(), 1);
}

TEST_F(PlayKeeperTest, AShippedSetComesBackAsTheListAtItsPlaceAndTitle)
{
    startRun();
    // Stands in for the player's choice in the list of sets and takes the first shipped one. It
    // searches by kind, so the test does not depend on where that set is listed.
    frontEnd.chosenLevelSet = [](const std::vector<LevelSetEntry>& sets) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < sets.size(); ++i)
            if (sets[i].kind == LevelSetKind::Shipped)
                return i;
        return std::nullopt;
    };
    frontEnd.chosenGame = 2;
    chooser.levelSets();
    ASSERT_EQ(chooser.listSet().kind, LevelSetKind::Shipped);
    movesTowardTheGoal(1);
    const KeptPlay kept = keeper.keptPlay();
    EXPECT_EQ(kept.list, KeptList::Shipped);
    EXPECT_EQ(kept.listFile, chooser.listSet().id);

    const std::string title = chooser.listTitle();
    // Holds back the reading of the list until finishHeldRestore, so the state between the return
    // of the play and the return of its list can be checked.
    frontEnd.holdRestore = true;
    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(next->chooser.placeText(), "") << "the list is not back yet";
    const int repaints = frontEnd.repaints;
    frontEnd.finishHeldRestore();
    EXPECT_GT(frontEnd.repaints, repaints) << "the status bar names the place again";
    // The place counts from 0 inside and from 1 on screen: index 2 is shown as 3.
    EXPECT_EQ(next->chooser.placeText(), title + " \u00b7 3 of 30");
    EXPECT_EQ(next->chooser.listSet(), (LevelSetEntry{LevelSetKind::Shipped, kept.listFile, {}}));
    EXPECT_EQ(next->chooser.listIndex(), 2);
    EXPECT_EQ(next->chooser.listTitle(), title);
    EXPECT_EQ(next->controller.history().moveCount(), 1);

    // A set this copy of the game does not ship (a later one's) leaves the built-in levels.
    KeptPlay unknown = kept;
    unknown.listFile = "a-set-of-a-later-version";
    const std::unique_ptr<NextRun> later = nextRun(unknown);
    EXPECT_EQ(later->chooser.listSet().kind, LevelSetKind::BuiltIn);
    EXPECT_EQ(later->controller.history().moveCount(), 1) << "the play itself comes back";
}

TEST_F(PlayKeeperTest, AGameThatMovedInItsFileIsFoundThere)
{
    startRun();
    loadGames({storedLevel(3), storedLevel(5), storedLevel(7)});
    frontEnd.chosenGame = 1;
    chooser.newGame();
    const KeptPlay kept = keeper.keptPlay();
    // The kept place is 1, but the game there is now another one; the game in play,
    // storedLevel(5), has moved to index 2. It is found by its board and not by its place, and the
    // name "Five" in the file does not replace the kept one.
    writeFile(buildGameKey(storedLevel(9)) + " Nine\n" + buildGameKey(storedLevel(7)) + " Seven\n" +
                  buildGameKey(storedLevel(5)) + " Five\n",
              "list.tevrin");

    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(next->chooser.listIndex(), 2);
    EXPECT_EQ(playState.gameName, "Level 6") << "the name the play was kept with";
}

// One way for the game file to fail between the two runs. `lose` gets the path named in the
// record, and `says` is the part of the status line that gives the reason.
struct LostListCase {
    const char* name;
    std::function<void(PlayKeeperTest&, const std::string& file)> lose;
    const char* says;
};

class LostListTest : public PlayKeeperTest, public ::testing::WithParamInterface<LostListCase> {
public:
    std::string fileOf(const std::string& bytes) { return writeFile(bytes, "list.tevrin"); }
};

// The record carries the board and the moves itself and takes just the list from the file. Losing
// the file therefore costs the list and not the play.
TEST_P(LostListTest, TheBuiltInLevelsAreTheListAndTheStatusBarSaysWhy)
{
    startRun();
    loadGames({storedLevel(3), storedLevel(5)});
    frontEnd.chosenGame = 1;
    chooser.newGame();
    movesTowardTheGoal(1);
    const KeptPlay kept = keeper.keptPlay();
    GetParam().lose(*this, kept.listFile);

    const std::unique_ptr<NextRun> next = nextRun(kept);
    EXPECT_EQ(gameList.size(), 20u) << "the built-in levels";
    EXPECT_EQ(next->chooser.listSet().kind, LevelSetKind::BuiltIn);
    EXPECT_EQ(next->controller.history().moveCount(), 1) << "the play itself comes back";
    EXPECT_EQ(playState.gameName, "Level 6");
    ASSERT_FALSE(frontEnd.statuses.empty());
    EXPECT_NE(frontEnd.statuses.back().find(GetParam().says), std::string::npos) << frontEnd.statuses.back();
    EXPECT_NE(frontEnd.statuses.back().find("list.tevrin"), std::string::npos) << "names the file";
    EXPECT_EQ(frontEnd.statuses.back().find('\n'), std::string::npos) << "one line";
}

// The first two rows leave no list to read at all. The last leaves a good list with storedLevel(3)
// alone, while the play is on storedLevel(5), so it gets a message of its own.
const LostListCase lostListCases[] = {
    {"Deleted", [](PlayKeeperTest&, const std::string& file) { std::remove(file.c_str()); }, "could not be read again"},
    {"WithoutItsGames", [](PlayKeeperTest&, const std::string& file) { std::ofstream(file) << "nothing here\n"; },
     "could not be read again"},
    {"WithoutTheGameInPlay",
     [](PlayKeeperTest&, const std::string& file) { std::ofstream(file) << buildGameKey(storedLevel(3)) << " Four\n"; },
     "no longer holds the game in play"},
};

INSTANTIATE_TEST_SUITE_P(Lists, LostListTest, ::testing::ValuesIn(lostListCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayKeeperTest, TheListReadMeanwhileIsNotStoppedByThePlayButGivesWayToTheListsCommands)
{
    startRun();
    loadGames({storedLevel(3), storedLevel(5)});
    frontEnd.chosenGame = 0;
    chooser.newGame();
    const KeptPlay kept = keeper.keptPlay();

    // With the reading held, the commands in the two blocks below reach the game while its list is
    // still on the way.
    frontEnd.holdRestore = true;
    {
        const std::unique_ptr<NextRun> next = nextRun(kept);
        // Ends the pause of the come-back play, so the move after it acts on a play that is
        // running. Neither may call off the reading.
        next->controller.togglePause();
        next->controller.beginMove(MoveDown);
        frontEnd.finishHeldRestore();
        EXPECT_EQ(gameList.size(), 2u) << "moves leave the reading running";
        EXPECT_EQ(next->chooser.listIndex(), 0);
    }
    {
        const std::unique_ptr<NextRun> next = nextRun(kept);
        frontEnd.chosenGame = 2;
        // A command on the list itself calls off the pending reading, so finishing it must not
        // replace the list just chosen. Index 2 of the built-in levels is "Level 3".
        next->chooser.builtInLevels();
        frontEnd.finishHeldRestore();
        EXPECT_EQ(gameList.size(), 20u) << "the list the player chose meanwhile stays";
        EXPECT_EQ(playState.gameName, "Level 3");
    }
}

// What the front end hands over in place of a good record: either text that does not parse, or no
// text and a message saying why there is none.
struct BadRecordCase {
    const char* name;
    KeptPlayFile file;
};

class BadRecordTest : public PlayKeeperTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordTest, GivesTodaysStartOneLineAndIsReplacedAtTheNextChange)
{
    frontEnd.keptPlayFile = GetParam().file;
    startRun();
    EXPECT_EQ(playState.gameName, "Level 1");
    EXPECT_FALSE(controller.paused());
    ASSERT_EQ(frontEnd.statuses.size(), 1u);
    // rfind from position 0 can match at the very beginning alone, so this tests for a prefix. The
    // rest of the line depends on the row.
    EXPECT_EQ(frontEnd.statuses.back().rfind("The last play could not be restored: ", 0), 0u) << frontEnd.statuses.back();
    EXPECT_EQ(frontEnd.statuses.back().find('\n'), std::string::npos);
    // The failed restore is not a change in itself, so the bad record stays until the move below
    // gives something to keep.
    keeper.keepIfChanged();
    EXPECT_EQ(records(), 0u);
    movesTowardTheGoal(1);
    keeper.keepIfChanged();
    EXPECT_EQ(records(), 1u);
}

const BadRecordCase badRecordCases[] = {
    {"Empty", {false, "", ""}},
    {"Garbage", {false, "\x7f" "ELF\x02\x01\x01 not a play at all", ""}},
    {"NoFile", {false, "", "the play record /x/play is a folder, not a file"}},
};

INSTANTIATE_TEST_SUITE_P(Records, BadRecordTest, ::testing::ValuesIn(badRecordCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Unlike a file that is missing or has lost its games, a path that leads to something other than a
// file makes the whole record unusable: the play is not restored either, and the run starts on
// Level 1.
TEST_F(PlayKeeperTest, AListPathThatIsNoFileMakesTheRecordOneThatCannotBeRestored)
{
    startRun();
    loadGames({storedLevel(3), storedLevel(5)});
    frontEnd.chosenGame = 1;
    chooser.newGame();
    movesTowardTheGoal(1);
    KeptPlay kept = keeper.keptPlay();
    const std::string fifo = folder() + "/pipe";
    // Opening a FIFO to read waits for a writer, and this one has none, so a start that tried to
    // read the path would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, const char*> paths[] = {{folder(), "a folder"}, {fifo, "a FIFO"}, {"/dev/null", "a character device"}};
    for (const auto& [path, kind] : paths) {
        kept.listFile = path;
        const std::unique_ptr<NextRun> next = nextRun(kept);
        EXPECT_EQ(playState.gameName, "Level 1") << path;
        EXPECT_FALSE(next->controller.paused()) << path;
        // nextRun clears the statuses, so the count is of this path's own messages: one line, with
        // none added about the list.
        ASSERT_EQ(frontEnd.statuses.size(), 1u) << path;
        EXPECT_EQ(frontEnd.statuses.back(), "The last play could not be restored: its game file " + path + " is " + kind + ", not a file.");
    }
}

// The game on the command line goes ahead of a good record, which is dropped without a pause or a
// restored history.
TEST_F(PlayKeeperTest, AGameOnTheCommandLineIsPlayedInsteadAndKeptFromThen)
{
    startRun();
    movesTowardTheGoal(1);
    const std::unique_ptr<NextRun> next = nextRun(keeper.keptPlay(), "3001122221100fbe5 Open field");
    EXPECT_EQ(playState.gameName, "Open field");
    EXPECT_FALSE(next->controller.paused());
    next->controller.beginMove(MoveRight);
    for (int i = 0; i < moveTicks; ++i)
        next->controller.tick();
    // The front end is shared, so records of the first run may be in it already; counting from
    // here leaves those out.
    const std::size_t before = records();
    next->keeper.keepIfChanged();
    ASSERT_EQ(records(), before + 1);
    EXPECT_EQ(lastRecord().name, "Open field");
}

// ---- The folder of the last file read.

TEST_F(PlayKeeperTest, LoadOpensInTheFolderOfTheLastFileRead)
{
    startRun();
    // With no file chosen the dialog counts as cancelled, but the folder it was asked to open in
    // is still noted, and that is what the test looks at.
    frontEnd.chosenFile.reset();
    chooser.load();
    ASSERT_EQ(frontEnd.fileDialogFolders.size(), 1u);
    EXPECT_EQ(frontEnd.fileDialogFolders.back(), "") << "nothing read yet";

    loadGames({storedLevel(2)});
    chooser.load();
    EXPECT_EQ(frontEnd.fileDialogFolders.back(), folder());
    // Also in the next run: the profile keeps it.
    useProfileFile(frontEnd.profileFile());
    chooser.load();
    EXPECT_EQ(frontEnd.fileDialogFolders.back(), folder());
}

}  // namespace
