#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/levels.h"
#include "core/moves.h"
#include "core/solver.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/solvability.h"
#include "library/verdict_cache.h"

namespace {

// Games that differ from a solvable one by the walls that make them unsolvable, so a row with
// one of them fails if the search ignores that wall.
// 3 x 3 open field, the balls on the diagonal, the slots where one tilt Right takes them.
const std::string tilt3 = "3001122021222fbe5 Tilt";
// The same with the red ball's start cell walled in on every side.
const std::string walled3 = "30011220212223be5 Walled in";
// The same with the red slot's cell (2, 0) walled in; no ball stands there.
const std::string sealed3 = "3001122021222e3e5 Sealed slot";
// 5 x 5 open field, one tilt Right; and the red ball walled in.
const std::string tilt5 = "5001122041424ffffffffffff Tilt five";
const std::string walled5 = "50011220414243fffffffffff Walled five";
// 7 x 7 open field, Right then Down stacks the balls in the last column; and the blue slot's
// corner cell (6, 6) walled in.
const std::string stack7 = "7001122465666ffffffffffffffffffffffff Stack seven";
const std::string sealed7 = "7001122465666ffffffffffffffffffffcffc Sealed seven";
// Every slot already holds its ball, every wall closed: won before any move.
const std::string wonAtStart = "30011220011220000 Won";
// Level 1 as a game line (mask 0): searched, not taken on trust.
const std::string level1Line = "3001122221100f2e0 Level 1 as a line";

std::unique_ptr<Game> gameOf(const std::string& line)
{
    auto game = parseGameLine(line);
    EXPECT_TRUE(game) << line;
    return game;
}

BallSet ballsOn(const std::int8_t (&xs)[3], const std::int8_t (&ys)[3])
{
    BallSet balls{};
    for (int c = 0; c < 3; ++c) {
        balls[c].x = xs[c];
        balls[c].y = ys[c];
        balls[c].color = static_cast<std::uint8_t>(c);
    }
    return balls;
}

// Whether the moves take the record's balls from its start onto its slots.
bool reachesTheGoal(const Game& game, const std::vector<MoveDirection>& moves)
{
    BallSet balls = ballsOn(game.startX, game.startY);
    for (MoveDirection move : moves)
        applyMoveOn(game.board, game.size, balls, move);
    for (int c = 0; c < 3; ++c) {
        const Ball& ball = ballOfColor(balls, c);
        if (ball.x != game.goalX[c] || ball.y != game.goalY[c])
            return false;
    }
    return true;
}

// --- one game ------------------------------------------------------------------------------

struct JudgeCase {
    const char* what;
    std::string line;
    Solvability verdict;
};

class JudgeSolvabilityTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeSolvabilityTest, TheSolverDecides)
{
    const auto game = gameOf(GetParam().line);
    ASSERT_TRUE(game);
    EXPECT_EQ(judgeSolvability(*game), GetParam().verdict);
    // A solvable row is checked on its own: the solver's moves, replayed, win.
    if (GetParam().verdict == Solvability::Solvable) {
        const SearchBoard board{game->board, game->size, ballsOn(game->goalX, game->goalY)};
        const auto solution = solveOn(board, ballsOn(game->startX, game->startY));
        ASSERT_TRUE(solution);
        EXPECT_TRUE(reachesTheGoal(*game, solution->moves));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, JudgeSolvabilityTest,
    ::testing::Values(JudgeCase{"tilt3", tilt3, Solvability::Solvable},
                      JudgeCase{"walled3", walled3, Solvability::Unsolvable},
                      JudgeCase{"sealed3", sealed3, Solvability::Unsolvable},
                      JudgeCase{"tilt5", tilt5, Solvability::Solvable},
                      JudgeCase{"walled5", walled5, Solvability::Unsolvable},
                      JudgeCase{"stack7", stack7, Solvability::Solvable},
                      JudgeCase{"sealed7", sealed7, Solvability::Unsolvable},
                      JudgeCase{"wonAtStart", wonAtStart, Solvability::Solvable},
                      JudgeCase{"level1Line", level1Line, Solvability::Solvable},
                      // The open field keeps the balls' order on every axis: the swap on the
                      // diagonal is out of reach although every passage is open.
                      JudgeCase{"openFieldSwap", "3001122221100fbe5 Open field", Solvability::Unsolvable}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST(JudgeSolvability, ABuiltInLevelIsTakenAsSolvableBecauseEachVariantIs)
{
    // The scan does not search built-in levels; this is why it may not.
    for (std::size_t i = 0; i < levelMasks.size(); ++i) {
        const auto level = makeLevelGame(levelMasks[i]);
        EXPECT_EQ(judgeSolvability(*level), Solvability::Solvable) << "Level " << i + 1;
        for (int r = 0; r < 4; ++r) {
            Board board(9, 0);
            setLayoutPassages(board, variantMask(levelMasks[i], r));
            const SearchBoard variant{board, 3, ballsOn(level->goalX, level->goalY)};
            EXPECT_TRUE(solveOn(variant, ballsOn(level->startX, level->startY)))
                << "Level " << i + 1 << " variant " << r;
        }
    }
}

// --- the rule over a list and its verdicts --------------------------------------------------

struct PureRuleCase {
    const char* what;
    std::string times;     // one character per game: 't' has a best time, '.' none
    std::string verdicts;  // one per game: 's' solvable, 'u' unsolvable, '?' unknown
    int firstUnsolved;
    int offered;
    int firstChoice;
};

class PureRuleTest : public ::testing::TestWithParam<PureRuleCase> {};

TEST_P(PureRuleTest, TakesTheFirstUntimedGameNotKnownToHaveNoSolution)
{
    const PureRuleCase& c = GetParam();
    ASSERT_EQ(c.times.size(), c.verdicts.size());
    // The rule reads the best times only, so every game can be the same board.
    std::vector<std::unique_ptr<Game>> games;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
        games.push_back(gameOf(tilt3));
        games.back()->bestTime = c.times[i] == 't' ? 60 : 0;
    }
    std::vector<std::size_t> asked;
    const VerdictOf verdictOf = [&c, &asked](std::size_t index) {
        asked.push_back(index);
        const char v = c.verdicts.at(index);
        return v == 's' ? Solvability::Solvable : v == 'u' ? Solvability::Unsolvable : Solvability::Unknown;
    };
    EXPECT_EQ(firstUnsolvedSolvableGame(games, verdictOf), c.firstUnsolved);
    // A long list is not judged past its answer: only the untimed games up to it are asked.
    std::vector<std::size_t> expected;
    const std::size_t end = c.firstUnsolved >= 0 ? static_cast<std::size_t>(c.firstUnsolved) + 1 : c.times.size();
    for (std::size_t i = 0; i < end; ++i)
        if (c.times[i] == '.')
            expected.push_back(i);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(offeredGameCount(games, verdictOf), c.offered);
    EXPECT_EQ(firstOfferedChoice(games, verdictOf), c.firstChoice);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PureRuleTest,
    ::testing::Values(PureRuleCase{"emptyList", "", "", -1, 0, 0},
                      PureRuleCase{"freshProfile", "....", "????", 0, 1, 0},
                      PureRuleCase{"aKnownSolutionCountsAsAnUnknownOne", "..", "s?", 0, 1, 0},
                      PureRuleCase{"theTimedGamesComeFirst", "tt..", "????", 2, 3, 2},
                      PureRuleCase{"noSolutionIsPassedOver", "..", "u?", 1, 2, 1},
                      PureRuleCase{"aTimeOnAGameWithoutSolution", "tt.", "su?", 2, 3, 2},
                      PureRuleCase{"verdictsBeyondTheAnswerDoNotCount", "....", "?uuu", 0, 1, 0},
                      PureRuleCase{"timesAndVerdictsInterleaved", "t.t..", "?u?us", 4, 5, 4},
                      PureRuleCase{"theLastGame", "....", "uuus", 3, 4, 3},
                      PureRuleCase{"everyGameTimed", "ttt", "???", -1, 3, 0},
                      PureRuleCase{"everyUntimedGameWithoutSolution", "t..", "?uu", -1, 3, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// --- the scan and the rule -----------------------------------------------------------------

// Each test with a cache file of its own, empty at the start.
class SolvabilityScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stopSolvabilityScan();
        freeGameList();
        ASSERT_TRUE(folder_.isValid());
        useVerdictCacheFile(cacheFile());
    }
    void TearDown() override
    {
        stopSolvabilityScan();
        freeGameList();
        settleVerdictCache();
        useVerdictCacheFile("");
    }
    std::string cacheFile() const { return folder_.path().toStdString() + "/cache/verdicts"; }
    static void useLines(const std::vector<std::string>& lines)
    {
        freeGameList();
        for (const std::string& line : lines)
            gameList.push_back(gameOf(line));
    }
    // Best times as a string, one character per game: 't' has a time, '.' none.
    static void useTimes(const std::string& times)
    {
        ASSERT_EQ(times.size(), gameList.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            gameList[i]->bestTime = times[i] == 't' ? 60 + static_cast<int>(i) : 0;
    }
    // Waits for the last verdict; the lists of these tests take milliseconds.
    static void waitForTheScan()
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!solvabilityScanDone() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(solvabilityScanDone());
    }
    // The verdicts as a string: 's' solvable, 'u' unsolvable, '?' unknown.
    static std::string verdicts(std::size_t count)
    {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            const Solvability v = solvabilityOf(i);
            text += v == Solvability::Solvable ? 's' : v == Solvability::Unsolvable ? 'u' : '?';
        }
        return text;
    }

private:
    QTemporaryDir folder_;
};

struct RuleCase {
    const char* what;
    std::vector<std::string> lines;
    std::string times;
    int offered;
    int firstChoice;
};

struct RuleParam {
    RuleCase rule;
    unsigned workers;
};

class SolvabilityRuleTest : public SolvabilityScanTest, public ::testing::WithParamInterface<RuleParam> {};

TEST_P(SolvabilityRuleTest, PassesOverTheGamesWithoutSolution)
{
    const RuleCase& c = GetParam().rule;
    useLines(c.lines);
    useTimes(c.times);
    startSolvabilityScan(GetParam().workers);
    waitForTheScan();
    EXPECT_EQ(offeredGameCount(), c.offered);
    EXPECT_EQ(firstOfferedChoice(), c.firstChoice);
    const int first = firstUnsolvedSolvableGame();
    EXPECT_EQ(first >= 0 ? first + 1 : static_cast<int>(c.lines.size()), c.offered);
}

const RuleCase ruleCases[] = {
    {"allSolvableNoneSolved", {tilt3, tilt5, stack7, level1Line}, "....", 1, 0},
    {"allSolvableTwoSolved", {tilt3, tilt5, stack7, level1Line}, "tt..", 3, 2},
    {"allSolvableAllSolved", {tilt3, tilt5, stack7}, "ttt", 3, 0},
    {"firstHasNoSolution", {walled3, tilt3, tilt5}, "...", 2, 1},
    {"threeWithoutSolutionOfEachSize", {walled3, walled5, sealed7, stack7, tilt3}, ".....", 4, 3},
    {"noSolutionAfterASolvedGame", {tilt3, sealed3, tilt5}, "t..", 3, 2},
    {"noSolutionBeyondTheFirstChoice", {tilt3, tilt5, sealed3}, "...", 1, 0},
    {"noSolutionOnBothSides", {tilt3, walled3, tilt5, walled5}, "t...", 3, 2},
    {"aTimeOnAGameWithoutSolution", {tilt3, sealed3, tilt5}, "tt.", 3, 2},
    {"everyUnsolvedOneHasNoSolution", {tilt3, walled3, sealed7}, "t..", 3, 0},
    {"noGameHasASolution", {walled3, sealed3, walled5, sealed7}, "....", 4, 0},
    {"theLastGameIsTheFirstChoice", {walled3, sealed3, walled5, tilt5}, "....", 4, 3},
    {"emptyList", {}, "", 0, 0},
};

std::vector<RuleParam> ruleParams()
{
    std::vector<RuleParam> params;
    for (const RuleCase& c : ruleCases)
        for (unsigned workers : {1u, 3u})
            params.push_back({c, workers});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Lists, SolvabilityRuleTest, ::testing::ValuesIn(ruleParams()), [](const auto& testInfo) {
    return std::string(testInfo.param.rule.what) + "_workers" + std::to_string(testInfo.param.workers);
});

struct TimesCase {
    const char* what;
    std::string times;  // over the 20 built-in levels
};

class SolvableListTest : public SolvabilityScanTest, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(SolvableListTest, OffersWhatTheFirstUnsolvedGameAloneOffers)
{
    buildLevelList();
    useTimes(GetParam().times);
    startSolvabilityScan();
    waitForTheScan();
    EXPECT_EQ(verdicts(20), std::string(20, 's'));
    const int first = firstUnsolvedGame();
    EXPECT_EQ(offeredGameCount(), first >= 0 ? first + 1 : 20);
    EXPECT_EQ(firstOfferedChoice(), first >= 0 ? first : 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLevels, SolvableListTest,
                         ::testing::Values(TimesCase{"freshProfile", "...................."},
                                           TimesCase{"first13", "ttttttttttttt......."},
                                           TimesCase{"gaps", "tt.t.ttt....tt...ttt"},
                                           TimesCase{"allButTheLast", "ttttttttttttttttttt."},
                                           TimesCase{"all", "tttttttttttttttttttt"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(SolvabilityScanTest, UntilAVerdictIsKnownTheGameCountsAsSolvable)
{
    useLines({walled3, tilt3});
    useTimes("..");
    EXPECT_EQ(solvabilityOf(0), Solvability::Unknown);
    EXPECT_FALSE(solvabilityScanDone());
    EXPECT_EQ(offeredGameCount(), 1);
    EXPECT_EQ(firstOfferedChoice(), 0);
}

TEST_F(SolvabilityScanTest, AfterTheScanEveryGameHasItsVerdict)
{
    useLines({tilt3, walled3, sealed3, tilt5, walled5, stack7, sealed7, wonAtStart});
    const std::uint64_t before = solvabilityGeneration();
    startSolvabilityScan(2);
    waitForTheScan();
    EXPECT_EQ(verdicts(8), "suususus");
    EXPECT_GE(solvabilityGeneration(), before + 1 + 8) << "one step for the start and one per verdict";
    EXPECT_EQ(solvabilityOf(8), Solvability::Unknown) << "beyond the list";
}

TEST_F(SolvabilityScanTest, AnEmptyListIsDoneAtOnce)
{
    startSolvabilityScan();
    EXPECT_TRUE(solvabilityScanDone());
    EXPECT_EQ(offeredGameCount(), 0);
}

TEST_F(SolvabilityScanTest, StopWaitsForTheWorkersAndDropsTheVerdicts)
{
    // Seven-by-seven games that search their whole reachable space, more than the workers can
    // judge before the stop.
    useLines(std::vector<std::string>(64, "7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze"));
    startSolvabilityScan(2);
    stopSolvabilityScan();
    EXPECT_FALSE(solvabilityScanDone());
    EXPECT_EQ(verdicts(64), std::string(64, '?'));
    // No worker is left to write a verdict, nor to read the list that goes now.
    const std::uint64_t stopped = solvabilityGeneration();
    freeGameList();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(solvabilityGeneration(), stopped);
}

TEST_F(SolvabilityScanTest, ARestartAfterTheListChangedJudgesTheNewList)
{
    useLines({walled3, tilt3});
    startSolvabilityScan();
    waitForTheScan();
    ASSERT_EQ(verdicts(2), "us");

    stopSolvabilityScan();
    useLines({tilt5, sealed7, tilt3});
    startSolvabilityScan();
    waitForTheScan();
    EXPECT_EQ(verdicts(4), "sus?");
}

TEST_F(SolvabilityScanTest, AStartWhileAScanRunsStartsAfresh)
{
    useLines(std::vector<std::string>(16, walled5));
    startSolvabilityScan(1);
    startSolvabilityScan(3);
    waitForTheScan();
    EXPECT_EQ(verdicts(16), std::string(16, 'u'));
}

// --- how far the scan judges -----------------------------------------------------------------

constexpr std::size_t longList = 200;

// The verdicts a scan of `games` shows when it has judged the first `judged`: 's' and 'u' as the
// games are, '?' after.
std::string judgedUpTo(const std::string& games, std::size_t judged)
{
    std::string text = games;
    for (std::size_t i = judged; i < text.size(); ++i)
        text[i] = '?';
    return text;
}

// One character per game: 's' a game one tilt solves, 'u' the same with a ball walled in.
std::vector<std::string> linesOf(const std::string& games)
{
    std::vector<std::string> lines;
    for (const char kind : games)
        lines.push_back(kind == 'u' ? walled3 : tilt3);
    return lines;
}

struct LimitCase {
    const char* what;
    std::string games;   // the first games of a list of longList, solvable after them
    std::string times;   // the first games' best times, none after them
    std::size_t judged;  // the scan rests when the games [0, judged) have their verdicts
};

class ScanLimitTest : public SolvabilityScanTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ScanLimitTest, RestsALookAheadPastTheRulesGame)
{
    const LimitCase& c = GetParam();
    std::string games = c.games + std::string(longList - c.games.size(), 's');
    useLines(linesOf(games));
    useTimes(c.times + std::string(longList - c.times.size(), '.'));
    startSolvabilityScan(3);
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, c.judged));
    // At rest: the workers wait, and nothing more comes.
    const std::uint64_t resting = solvabilityGeneration();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(solvabilityGeneration(), resting);
    EXPECT_TRUE(solvabilityScanDone());
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, c.judged));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ScanLimitTest,
    ::testing::Values(LimitCase{"aFreshList", "", "", 1 + scanLookAhead},
                      LimitCase{"gamesWithoutSolutionFirst", std::string(10, 'u'), "", 10 + 1 + scanLookAhead},
                      LimitCase{"timedGamesFirst", "", std::string(20, 't'), 20 + 1 + scanLookAhead},
                      LimitCase{"timesAndGamesWithoutSolution", "suus", "t...", 3 + 1 + scanLookAhead},
                      LimitCase{"noSolutionBeyondTheRulesGame", "sssu", "", 1 + scanLookAhead},
                      LimitCase{"theLookAheadPastTheEnd", std::string(190, 'u'), "", longList},
                      LimitCase{"noGameHasASolution", std::string(longList, 'u'), "", longList}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(SolvabilityScanTest, AWinMovesTheLimitOnceTheScanCopiesTheTimes)
{
    const std::string games(longList, 's');
    useLines(linesOf(games));
    startSolvabilityScan(2);
    waitForTheScan();
    ASSERT_EQ(verdicts(longList), judgedUpTo(games, 1 + scanLookAhead));

    // The workers read no times: a time the scan is not told of moves nothing.
    for (std::size_t i = 0; i < 10; ++i)
        gameList[i]->bestTime = 60;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(solvabilityScanDone());
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, 1 + scanLookAhead));

    solvabilityTimesChanged();
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, 10 + 1 + scanLookAhead));
}

TEST_F(SolvabilityScanTest, WhatSelectGameAsksForIsJudgedToo)
{
    const std::string games = std::string(30, 's') + std::string(longList - 30, 'u');
    useLines(linesOf(games));
    startSolvabilityScan(2);
    waitForTheScan();
    ASSERT_EQ(verdicts(longList), judgedUpTo(games, 1 + scanLookAhead));

    scanVerdicts().want(120);
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, 120));
    // The largest end counts.
    wantSolvabilityUpTo(50);
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, 120));
    wantSolvabilityUpTo(10 * longList);
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), games);

    // A new start forgets what was asked.
    startSolvabilityScan(2);
    waitForTheScan();
    EXPECT_EQ(verdicts(longList), judgedUpTo(games, 1 + scanLookAhead));
}

TEST_F(SolvabilityScanTest, AVerdictHandedOverIsTakenWithoutASearch)
{
    // Verdicts that the search would not give show that none was made: the walled game counts
    // as solvable, the open one as without solution.
    const std::string games = "us" + std::string(38, 's');
    useLines(linesOf(games));
    std::vector<Solvability> judgedFirst(games.size(), Solvability::Unknown);
    judgedFirst[0] = Solvability::Solvable;
    judgedFirst[1] = Solvability::Unsolvable;
    judgedFirst[39] = Solvability::Unsolvable;
    startSolvabilityScan(2, judgedFirst);
    EXPECT_EQ(solvabilityOf(39), Solvability::Unsolvable) << "shown from the start, beyond the limit too";
    waitForTheScan();
    std::string expected = judgedUpTo("su" + games.substr(2), 1 + scanLookAhead);
    expected.back() = 'u';
    EXPECT_EQ(verdicts(games.size()), expected);
    EXPECT_EQ(firstUnsolvedSolvableGame(), 0);

    // A shorter span hands over what it holds, and a start without one searches.
    startSolvabilityScan(2, std::span(judgedFirst).first(1));
    waitForTheScan();
    EXPECT_EQ(verdicts(2), "ss");
    startSolvabilityScan(2);
    waitForTheScan();
    EXPECT_EQ(verdicts(2), "us");
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(SolvabilityScanTest, ASecondRunJudgesTheListFromTheCacheWithoutASearch)
{
    // Nine games of nine keys: each is searched once.
    const std::vector<std::string> lines = {tilt3,   walled3, sealed3,    tilt5,     walled5,
                                            stack7,  sealed7, wonAtStart, level1Line};
    useLines(lines);
    const std::uint64_t first = solvabilitySearches();
    startSolvabilityScan(2);
    waitForTheScan();
    ASSERT_EQ(verdicts(9), "suusususs");
    EXPECT_EQ(solvabilitySearches() - first, 9u);

    // At rest the cache wrote them, one line each after the header.
    settleVerdictCache();
    std::string expected = verdictFileHeader;
    const std::string written = contentsOf(cacheFile());
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 10);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = verdictFileLine(buildGameKey(*gameList[i]), solvabilityOf(i));
        EXPECT_NE(written.find(line), std::string::npos) << line;
    }

    // The next run reads the file and searches nothing.
    stopSolvabilityScan();
    useVerdictCacheFile(cacheFile());
    const std::uint64_t second = solvabilitySearches();
    startSolvabilityScan(2);
    waitForTheScan();
    EXPECT_EQ(verdicts(9), "suusususs");
    EXPECT_EQ(solvabilitySearches(), second);
    EXPECT_EQ(judgeSolvabilityRemembered(*gameList[6]), Solvability::Unsolvable);
    EXPECT_EQ(solvabilitySearches(), second);
}

TEST_F(SolvabilityScanTest, ARememberedVerdictIsOnlyAsGoodAsItsKey)
{
    // A built-in level is neither searched nor remembered; two games with one key share a verdict
    // that is searched once; a game one passage apart has a key and a search of its own.
    buildLevelList();
    const std::uint64_t before = solvabilitySearches();
    EXPECT_EQ(judgeSolvabilityRemembered(*gameList[0]), Solvability::Solvable);
    EXPECT_EQ(solvabilitySearches(), before);
    EXPECT_EQ(rememberedVerdict(buildGameKey(*gameList[0])), std::nullopt);

    EXPECT_EQ(judgeSolvabilityRemembered(*gameOf(tilt3)), Solvability::Solvable);
    EXPECT_EQ(judgeSolvabilityRemembered(*gameOf("3001122021222fbe5 Another name")), Solvability::Solvable);
    EXPECT_EQ(solvabilitySearches(), before + 1);
    EXPECT_EQ(judgeSolvabilityRemembered(*gameOf(walled3)), Solvability::Unsolvable);
    EXPECT_EQ(solvabilitySearches(), before + 2);
}

}  // namespace

namespace {

// A file's first game to play is found through the remembered verdicts before its scan starts,
// and the scan is handed what was found: when that leaves the scan nothing to search, the
// verdicts must still reach the file.
TEST_F(SolvabilityScanTest, VerdictsHandedOverAreWrittenThoughTheScanSearchesNothing)
{
    useLines({sealed7, walled5, stack7});
    std::vector<Solvability> found;
    for (const auto& game : gameList)
        found.push_back(judgeSolvabilityRemembered(*game));
    const std::uint64_t before = solvabilitySearches();
    startSolvabilityScan(2, found);
    waitForTheScan();
    EXPECT_EQ(solvabilitySearches(), before) << "the scan searched what it was handed";
    settleVerdictCache();
    const std::string written = contentsOf(cacheFile());
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        const std::string line = verdictFileLine(buildGameKey(*gameList[i]), found[i]);
        EXPECT_NE(written.find(line), std::string::npos) << "not written: " << line;
    }
}

}  // namespace
