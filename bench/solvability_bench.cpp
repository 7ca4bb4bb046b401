// The scan that finds the games without solution of a level file.
//
// The whole list: lists of game lines as a file of 100,000 games gives them, a mixed list of
// 3 x 3, 5 x 5 and 7 x 7 games of which one in fifty has no solution, and the worst list, every
// game a 7 x 7 maze without solution whose search walks nearly every position. The scan is asked
// for every game (as Select game would by scrolling to the end), with an empty cache of verdicts
// in memory, and runs from its start to its last verdict, by one worker and by the default
// number; the time is reported for the list and per game, with the searches made (a line whose
// key came before is not searched again).
//
// A list that takes longer than a frame must not be judged on the window's thread: these
// figures are why the scan runs on threads of its own and why a game not judged yet counts as
// solvable.
//
// After a Load: a file of a million 7 x 7 lines as bench/list_sample.h writes it, every other
// game with a best time. The scan judges as far as the rule needs and rests; its time to rest
// and the processor time the whole process spent meanwhile, with the cache cold (an empty file)
// and warm (the file the cold run wrote, read afresh as the next run of the game reads it), and
// the share of a core the process takes at rest. Against it the scan as it was, which judged the
// whole list: the same scan asked for every game runs for a few seconds, and its verdicts in that
// time give the whole list's time and processor time.
//
// Making the mixed list takes minutes of its own (each solvable game's goal comes from a whole
// breadth-first search), and a run of the worst list of 100,000 lines some ten minutes on four
// workers; --benchmark_filter picks the runs wanted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QTemporaryDir>
#include <time.h>

#include "bench/breadth_first_order.h"
#include "bench/list_sample.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/solver.h"
#include "library/game_line.h"
#include "library/solvability.h"
#include "library/verdict_cache.h"

namespace {

constexpr int listLength = 100000;
// One game in this many has no solution: a level file that no checker has seen, not a broken one.
constexpr int unsolvableEvery = 50;

// Two passage bits of a cell as a game line's digit holds them: 1 right, 2 down.
int lineBits(const Game& game, int cell)
{
    const std::uint8_t b = game.board[static_cast<std::size_t>(cell)];
    return ((b & PassRight) ? 1 : 0) | ((b & PassDown) ? 2 : 0);
}

// The game line of a record: size, rows and columns of the starts and the slots, passages.
std::string lineOf(const Game& game, const std::string& name)
{
    const int n = game.size;
    std::string line = std::to_string(n);
    const auto digit = [&line](int value) { line += static_cast<char>('0' + value); };
    for (int c = 0; c < 3; ++c) {
        digit(game.startY[c]);
        digit(game.startX[c]);
    }
    for (int c = 0; c < 3; ++c) {
        digit(game.goalY[c]);
        digit(game.goalX[c]);
    }
    for (int k = 0; k < n * n / 2; ++k)
        line += "0123456789abcdef"[lineBits(game, 2 * k) << 2 | lineBits(game, 2 * k + 1)];
    return line + " " + name;
}

// Opens the passage from (x, y) to its right or lower neighbour, from both sides.
void openPassage(Board& board, int n, int x, int y, bool right)
{
    const int cell = x + y * n;
    if (right) {
        board[static_cast<std::size_t>(cell)] |= PassRight;
        board[static_cast<std::size_t>(cell + 1)] |= PassLeft;
    } else {
        board[static_cast<std::size_t>(cell)] |= PassDown;
        board[static_cast<std::size_t>(cell + n)] |= PassUp;
    }
}

// Closes every passage into and out of a cell, from both sides.
void seal(Board& board, int n, int x, int y)
{
    board[static_cast<std::size_t>(x + y * n)] = 0;
    if (x > 0) board[static_cast<std::size_t>(x - 1 + y * n)] &= ~PassRight;
    if (x < n - 1) board[static_cast<std::size_t>(x + 1 + y * n)] &= ~PassLeft;
    if (y > 0) board[static_cast<std::size_t>(x + (y - 1) * n)] &= ~PassDown;
    if (y < n - 1) board[static_cast<std::size_t>(x + (y + 1) * n)] &= ~PassUp;
}

BallSet ballsOf(const Game& game, bool goal)
{
    BallSet balls{};
    for (int c = 0; c < 3; ++c) {
        balls[c].x = goal ? game.goalX[c] : game.startX[c];
        balls[c].y = goal ? game.goalY[c] : game.startY[c];
        balls[c].color = static_cast<std::uint8_t>(c);
    }
    return balls;
}

void setBalls(const BallSet& balls, std::int8_t (&xs)[3], std::int8_t (&ys)[3])
{
    for (const Ball& ball : balls) {
        xs[ball.color] = ball.x;
        ys[ball.color] = ball.y;
    }
}

// Three different cells, none of them `avoid` (a cell number, or -1).
void threeCells(std::mt19937& random, int n, std::int8_t (&xs)[3], std::int8_t (&ys)[3], int avoid = -1)
{
    int cells[3];
    for (int c = 0; c < 3; ++c) {
        int cell;
        do
            cell = static_cast<int>(random() % static_cast<unsigned>(n * n));
        while (cell == avoid || (c > 0 && cell == cells[0]) || (c > 1 && cell == cells[1]));
        cells[c] = cell;
        xs[c] = static_cast<std::int8_t>(cell % n);
        ys[c] = static_cast<std::int8_t>(cell / n);
    }
}

// Game i of the mixed list, sizes 3, 5 and 7 in turn, on a board whose inner passages are open
// with a chance of 60 %. A solvable game has its slots on a position from the later half of the
// breadth-first order from its start, so the solver takes half its reachable space or more
// before it finds the goal: on 7 x 7 about 24,500 positions and 18 moves on average, a designed
// level's length. The games without solution alternate between a ball walled in on its start
// cell and a slot walled in where no ball stands, whose search covers every position of the
// other balls.
std::string mixedLine(std::mt19937& random, int i)
{
    const int n = 3 + 2 * (i % 3);
    Game game(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (x < n - 1 && random() % 100 < 60) openPassage(game.board, n, x, y, true);
            if (y < n - 1 && random() % 100 < 60) openPassage(game.board, n, x, y, false);
        }
    threeCells(random, n, game.startX, game.startY);
    if (i % unsolvableEvery == unsolvableEvery - 1) {
        if (i / unsolvableEvery % 2 == 0) {
            seal(game.board, n, game.startX[0], game.startY[0]);
            threeCells(random, n, game.goalX, game.goalY, game.startX[0] + n * game.startY[0]);
        } else {
            int hole;
            do
                hole = static_cast<int>(random() % static_cast<unsigned>(n * n));
            while (hole == game.startX[0] + n * game.startY[0] || hole == game.startX[1] + n * game.startY[1] ||
                   hole == game.startX[2] + n * game.startY[2]);
            seal(game.board, n, hole % n, hole / n);
            // The other slots are on other cells than the hole, so red's may go there.
            threeCells(random, n, game.goalX, game.goalY, hole);
            game.goalX[0] = static_cast<std::int8_t>(hole % n);
            game.goalY[0] = static_cast<std::int8_t>(hole / n);
        }
    } else {
        const std::vector<StateCode> order = breadthFirstOrder(game.board, n, ballsOf(game, false));
        const std::size_t half = order.size() / 2;
        BallSet goal;
        decodeStateOf(n, order[half + random() % (order.size() - half)], goal);
        setBalls(goal, game.goalX, game.goalY);
    }
    return lineOf(game, "Mixed " + std::to_string(i));
}

// The 7 x 7 maze of the solver's benchmark, from which 109,830 of the 110,544 positions with
// three separate balls can be reached. Game i starts where up to 199 random tilts took the balls
// and has all three slots on one cell, which no play reaches: every search walks the whole
// reachable space of its start. Starts and slot cells vary from line to line, so a list is not
// one game many times over.
std::string worstLine(std::mt19937& random, int i)
{
    static const std::unique_ptr<Game> maze = parseGameLine("7003366000000776eaaaaaaeaaaaaaddf3757 Wide maze");
    Game game = *maze;
    BallSet balls = ballsOf(game, false);
    const int tilts = static_cast<int>(random() % 200);
    for (int t = 0; t < tilts; ++t)
        applyMoveOn(game.board, 7, balls, static_cast<MoveDirection>(1 + random() % 4));
    setBalls(balls, game.startX, game.startY);
    const int cell = i % 49;
    for (int c = 0; c < 3; ++c) {
        game.goalX[c] = static_cast<std::int8_t>(cell % 7);
        game.goalY[c] = static_cast<std::int8_t>(cell / 7);
    }
    return lineOf(game, "Worst " + std::to_string(i));
}

enum ListKind { Mixed, Worst, Sample, SolvableSample };

// Game i of bench/list_sample.h with its slots where a tilt Right and one Down take its balls:
// the same boards, each with a solution.
std::unique_ptr<Game> solvableSampleGame(int i)
{
    std::unique_ptr<Game> game = parseGameLine(sampleGameLine(i));
    BallSet balls = ballsOf(*game, false);
    applyMoveOn(game->board, game->size, balls, MoveRight);
    applyMoveOn(game->board, game->size, balls, MoveDown);
    setBalls(balls, game->goalX, game->goalY);
    return game;
}

// Makes the game list of a kind from its lines, parsed as Load parses a file's; the same list
// twice in a row is made once. The sample lists have a best time on every other game from the
// first, as the sample's profile holds them.
void useList(ListKind kind, int length)
{
    static std::pair<int, int> current{-1, 0};
    if (current == std::pair<int, int>{kind, length})
        return;
    stopSolvabilityScan();
    freeGameList();
    std::mt19937 random(20260u + static_cast<unsigned>(kind));
    for (int i = 0; i < length; ++i) {
        if (kind == Sample || kind == SolvableSample) {
            gameList.push_back(kind == Sample ? parseGameLine(sampleGameLine(i)) : solvableSampleGame(i));
            gameList.back()->bestTime = i % 2 == 0 ? 60 + i % 3600 : 0;
        } else {
            gameList.push_back(parseGameLine(kind == Mixed ? mixedLine(random, i) : worstLine(random, i)));
        }
    }
    current = {kind, length};
}

// Seconds of processor time the whole process has spent, every thread counted.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::size_t verdictsKnown()
{
    std::size_t known = 0;
    for (std::size_t i = 0; i < gameList.size(); ++i)
        known += solvabilityOf(i) != Solvability::Unknown;
    return known;
}

// The main thread only looks every millisecond whether the scan is done.
void waitForRest()
{
    while (!solvabilityScanDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Positions the search of a game of the list walks on average, over a sample of every 97th game
// (a prime, so that the sample takes each size and each kind of game without solution).
double statesPerGame()
{
    constexpr std::size_t stride = 97;
    double states = 0;
    std::size_t sample = 0;
    for (std::size_t i = 0; i < gameList.size(); i += stride, ++sample) {
        const Game& game = *gameList[i];
        const SearchBoard board{game.board, game.size, ballsOf(game, true)};
        const auto solution = solveOn(board, ballsOf(game, false));
        states += static_cast<double>(solution ? solution->statesSearched : countReachableOn(board, ballsOf(game, false)));
    }
    return sample ? states / static_cast<double>(sample) : 0;
}

// From the start of the scan to its last verdict, as the player would wait for it.
void scanBenchmark(benchmark::State& state, ListKind kind)
{
    const int length = static_cast<int>(state.range(0));
    const unsigned workers = static_cast<unsigned>(state.range(1));
    useList(kind, length);
    std::size_t unsolvable = 0;
    std::uint64_t searched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useVerdictCacheFile("");
        const std::uint64_t searchesBefore = solvabilitySearches();
        state.ResumeTiming();
        startSolvabilityScan(workers);
        wantSolvabilityUpTo(gameList.size());
        waitForRest();
        state.PauseTiming();
        searched = solvabilitySearches() - searchesBefore;
        unsolvable = 0;
        for (std::size_t i = 0; i < gameList.size(); ++i)
            unsolvable += solvabilityOf(i) == Solvability::Unsolvable;
        stopSolvabilityScan();
        state.ResumeTiming();
    }
    state.counters["unsolvable"] = static_cast<double>(unsolvable);
    state.counters["searches"] = static_cast<double>(searched);
    state.counters["states/game"] = statesPerGame();
    state.counters["per_game"] =
        benchmark::Counter(length, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void mixedScan(benchmark::State& state) { scanBenchmark(state, Mixed); }
void worstScan(benchmark::State& state) { scanBenchmark(state, Worst); }

constexpr int loadedLength = 1000000;

// The cache file of the runs after a Load of a kind of list, in a folder of the benchmark's own:
// the cold run starts without one and leaves the file the warm run reads.
std::string loadCacheFile(ListKind kind)
{
    static QTemporaryDir folder;
    return folder.path().toStdString() + "/cache-" + std::to_string(kind) + "/verdicts";
}

// The share of one core the process takes over a second at rest, in percent.
double restingCorePercent()
{
    const double before = processorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return (processorSeconds() - before) * 100;
}

// From the start of the scan after a Load to its rest, by the default workers. The cold run
// forgets the cache file first, the warm one reads the file the cold one wrote, with nothing of
// it in memory, as the next run of the game would.
void restAfterLoad(benchmark::State& state, ListKind kind, bool warm)
{
    useList(kind, loadedLength);
    settleVerdictCache();
    if (!warm)
        std::remove(loadCacheFile(kind).c_str());
    double processor = 0;
    std::uint64_t searched = 0;
    for (auto _ : state) {
        useVerdictCacheFile(loadCacheFile(kind));
        const std::uint64_t searchesBefore = solvabilitySearches();
        const double processorBefore = processorSeconds();
        const double wallBefore = wallSeconds();
        startSolvabilityScan();
        waitForRest();
        state.SetIterationTime(wallSeconds() - wallBefore);
        processor = processorSeconds() - processorBefore;
        searched = solvabilitySearches() - searchesBefore;
    }
    // The cache is written at rest, on its own thread (the warm run reads that file); the rest
    // is measured after it.
    const double writeBefore = wallSeconds();
    settleVerdictCache();
    state.counters["cache_write_ms"] = (wallSeconds() - writeBefore) * 1000;
    state.counters["judged"] = static_cast<double>(verdictsKnown());
    state.counters["searches"] = static_cast<double>(searched);
    state.counters["cpu_ms"] = processor * 1000;
    state.counters["rest_core_%"] = restingCorePercent();
    stopSolvabilityScan();
}

// The scan as it was, which judged the whole list: the same code asked for every game, by the
// default workers, for five seconds with no cache file. Its pace gives the whole list.
void eagerAfterLoad(benchmark::State& state, ListKind kind)
{
    constexpr double runSeconds = 5;
    useList(kind, loadedLength);
    std::size_t judged = 0;
    double processor = 0;
    double wall = 0;
    for (auto _ : state) {
        useVerdictCacheFile("");
        const double processorBefore = processorSeconds();
        const double wallBefore = wallSeconds();
        startSolvabilityScan();
        wantSolvabilityUpTo(gameList.size());
        while (wallSeconds() - wallBefore < runSeconds && !solvabilityScanDone())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        judged = verdictsKnown();
        wall = wallSeconds() - wallBefore;
        processor = processorSeconds() - processorBefore;
        state.SetIterationTime(wall);
        stopSolvabilityScan();
    }
    const double games = static_cast<double>(gameList.size());
    state.counters["judged"] = static_cast<double>(judged);
    state.counters["cpu_ms"] = processor * 1000;
    state.counters["whole_list_s"] = wall * games / static_cast<double>(judged);
    state.counters["whole_list_cpu_s"] = processor * games / static_cast<double>(judged);
}

void solvableCold(benchmark::State& state) { restAfterLoad(state, SolvableSample, false); }
void solvableWarm(benchmark::State& state) { restAfterLoad(state, SolvableSample, true); }
void solvableEager(benchmark::State& state) { eagerAfterLoad(state, SolvableSample); }
void sampleCold(benchmark::State& state) { restAfterLoad(state, Sample, false); }
void sampleWarm(benchmark::State& state) { restAfterLoad(state, Sample, true); }
void sampleEager(benchmark::State& state) { eagerAfterLoad(state, Sample); }

// workers 0 is the scan's default: half the processors, 1 to 4. One run each: a run of the
// worst list of 100,000 lines takes minutes.
void lines(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"lines", "workers"})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

}  // namespace

// One run each, timed by hand; each list of a million lines is made once for its three runs, and
// a warm run reads what the cold run before it wrote.
void afterLoad(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

// The sample's boards with a solution: the rule's game is the second, so the scan rests after
// the look-ahead.
BENCHMARK(solvableCold)->Name("scan/after_load_1M_7x7/solvable/cold")->Apply(afterLoad);
BENCHMARK(solvableWarm)->Name("scan/after_load_1M_7x7/solvable/warm")->Apply(afterLoad);
BENCHMARK(solvableEager)->Name("scan/after_load_1M_7x7/solvable/eager")->Apply(afterLoad);
// The sample as it is: no game without a time has a solution, so the rule needs every verdict
// and the cold run judges the whole list, as the eager scan did (minutes on four workers); the
// warm run reads them all.
BENCHMARK(sampleEager)->Name("scan/after_load_1M_7x7/no_solution/eager")->Apply(afterLoad);
BENCHMARK(sampleCold)->Name("scan/after_load_1M_7x7/no_solution/cold")->Apply(afterLoad);
BENCHMARK(sampleWarm)->Name("scan/after_load_1M_7x7/no_solution/warm")->Apply(afterLoad);
BENCHMARK(mixedScan)->Name("scan/mixed")->Apply(lines)->Args({listLength, 1})->Args({listLength, 0});
BENCHMARK(worstScan)->Name("scan/worst_7x7")->Apply(lines)->Args({1000, 1})->Args({1000, 0})->Args({listLength, 0});

BENCHMARK_MAIN();
