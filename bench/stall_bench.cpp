// The longest the window's thread is kept from its events, over the commands that once kept it
// waiting: Load of a 1,000,000-line 7 x 7 file (read, best times, Select game), a file whose
// first 100 7 x 7 games have no solution (its first game to play found as the command line's
// file is), New random game 7 x 7 hard, and Hint on the longest 7 x 7 search. Each command runs
// twice in this run, inside the event loop: as the game did it before (the work on the window's
// thread, the baseline) and as it does it now (the work on the runner's thread). A 1 ms timer
// on the window's thread measures the stall: the longest gap between two of its ticks from the
// command until the work has ended, what it left was done, and 100 ms after.
//
//   tevrin_stall_bench [SEEDS]   (SEEDS: New random games per mode, default 10)
//   tevrin_stall_bench --write-sample FILE   writes the million-line file (list_sample.h) and ends
// The goal: no stall above 50 ms now.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_chooser.h"
#include "app/play_controller.h"
#include "app/work_runner.h"
#include "bench/breadth_first_order.h"
#include "bench/list_sample.h"
#include "core/levels.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/solvability.h"
#include "library/verdict_cache.h"
#include "platform/profile.h"
#include "tests/app/fake_front_end.h"

namespace {

constexpr double stallGoalMilliseconds = 50;

// The fake front end's answers (a cancelled Select game, the chosen file and random game), with
// the work run either where the command is (the baseline) or on the runner's threads.
class StallFrontEnd : public FakeFrontEnd {
public:
    StallFrontEnd(bool offThread, std::string profile) : offThread_(offThread), profile_(std::move(profile)) {}
    void startWork(WorkKind kind, Work work) override
    {
        if (offThread_)
            runner_.start(kind, std::move(work));
        else
            runWorkHere(work);
    }
    void cancelWork() override { runner_.cancel(); }
    bool working() const override { return runner_.working(); }
    void discard(GameList games) override
    {
        // Before, a list went where the call that replaced it was.
        if (offThread_)
            runner_.discard([doomed = std::make_shared<GameList>(std::move(games))] {});
    }
    std::string profileFile() override { return profile_; }

private:
    bool offThread_;
    std::string profile_;
    WorkRunner runner_{*this};
};

// The longest gap between two ticks of a 1 ms timer of the window's thread while `command`
// runs in the event loop and until `over` holds, then 100 ms more; milliseconds.
double longestStall(const std::function<void()>& command, const std::function<bool()>& over)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    qint64 overAt = -1;
    bool commanded = false;
    QEventLoop loop;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (commanded && overAt < 0 && over())
            overAt = now;
        if (overAt >= 0 && now - overAt > 100'000'000)
            loop.quit();
    });
    beat.start();
    QTimer::singleShot(5, [&] {
        command();
        commanded = true;
    });
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

constexpr int sampleGames = 1'000'000;

struct Row {
    std::string what;
    double before = 0;
    double now = 0;
};

// A 7 x 7 game of an open field whose last slot is walled in: no play wins it, and its search
// walks every position the balls can reach first. Its start cells spell out `i`, so each has a
// key of its own and no verdict is remembered from another.
std::string unsolvableLine(int i)
{
    auto game = parseGameLine("7001122465666ffffffffffffffffffffcffc Sealed");
    game->startX[0] = static_cast<std::int8_t>(i % 7);
    game->startY[0] = static_cast<std::int8_t>(3 + i / 7 % 4);
    game->startX[1] = static_cast<std::int8_t>(i / 28);
    game->startY[1] = 1;
    game->startX[2] = 4;
    game->startY[2] = 0;
    return buildGameKey(*game) + " Sealed " + std::to_string(i);
}

// The mazes of the hint: the wide maze with its slots where the balls come last of all.
std::unique_ptr<Game> farthestGoalMaze()
{
    auto game = parseGameLine("7003366000000776eaaaaaaeaaaaaaddf3757 Farthest goal");
    startGame(*game);
    BallSet farthest;
    decodeStateOf(7, breadthFirstOrder(playState.board, 7, playState.startBalls).back(), farthest);
    for (const Ball& ball : farthest) {
        game->goalX[ball.color] = ball.x;
        game->goalY[ball.color] = ball.y;
    }
    return game;
}

void runRows(bool offThread, const std::string& folder, const ListSample& million, const std::string& sealedFile,
             int seeds, std::vector<Row>& rows)
{
    StallFrontEnd frontEnd(offThread, million.profile);
    PlayController controller(frontEnd);
    GameChooser chooser(controller, frontEnd);
    chooser.startFirstGame("");
    // Each run remembers nothing of the one before.
    useVerdictCacheFile(folder + (offThread ? "/now.verdicts" : "/before.verdicts"));
    const auto idle = [&frontEnd] { return !frontEnd.working(); };
    auto record = [&](std::size_t row, double stall) {
        double& slot = offThread ? rows[row].now : rows[row].before;
        slot = std::max(slot, stall);
    };

    record(0, longestStall([&] { chooser.loadFile(million.file, true); }, idle));
    if (gameList.size() != sampleGames)
        std::fprintf(stderr, "the million games were not loaded\n");
    record(1, longestStall([&] { chooser.loadFile(sealedFile, false); }, idle));
    if (playState.gameName != "Solvable")
        std::fprintf(stderr, "the first game to play was not found: %s\n", playState.gameName.c_str());
    for (int seed = 1; seed <= seeds; ++seed) {
        frontEnd.randomGame = RandomGameRequest{7, Difficulty::Hard, static_cast<std::uint64_t>(seed)};
        record(2, longestStall([&] { chooser.newRandomGame(); }, idle));
    }
    const auto maze = farthestGoalMaze();
    controller.startNewGame(*maze);
    record(3, longestStall([&] { controller.showHint(); }, [&] { return idle() && controller.hint() != MoveNone; }));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--write-sample") {
        std::ofstream file(argv[2], std::ios::binary);
        for (int i = 0; i < sampleGames; ++i)
            file << sampleGameLine(i) << '\n';
        return file ? 0 : 1;
    }
    QApplication application(argc, argv);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    useProfileFile(folder + "/no-profile/Tevrin.conf");

    const ListSample& million = listSample(folder, sampleGames);
    const std::string sealedFile = folder + "/sealed.tevrin";
    {
        std::ofstream file(sealedFile, std::ios::binary);
        for (int i = 0; i < 100; ++i)
            file << unsolvableLine(i) << '\n';
        file << "7001122465666ffffffffffffffffffffffff Solvable\n";
    }

    std::vector<Row> rows = {{"Load of 1,000,000 7 x 7 lines, then Select game"},
                             {"A file of 100 unsolvable 7 x 7 games first, its first game"},
                             {"New random game 7 x 7 hard (worst of the seeds)"},
                             {"Hint on the longest 7 x 7 search"}};
    runRows(false, folder, million, sealedFile, seeds, rows);
    runRows(true, folder, million, sealedFile, seeds, rows);
    stopSolvabilityScan();
    freeGameList();

    std::printf("%-62s %12s %12s %8s\n", "longest stall of the window's thread", "before (ms)", "now (ms)", "ratio");
    bool met = true;
    for (const Row& row : rows) {
        std::printf("%-62s %12.1f %12.1f %8.3f\n", row.what.c_str(), row.before, row.now, row.now / row.before);
        met = met && row.now <= stallGoalMilliseconds;
    }
    std::printf("goal: every stall now at most %.0f ms: %s\n", stallGoalMilliseconds, met ? "met" : "NOT met");
    return met ? 0 : 1;
}
