#include "library/solvability.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/levels.h"
#include "core/record_search.h"

namespace {

// The scan is a guest on the player's machine: its threads run at nice 10, so the window, the
// renderer and whatever else the player runs come first. On Linux a thread has a nice value of
// its own. A refusal leaves the thread as it was, merely less polite.
void lowerPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

unsigned defaultWorkers() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

// One scan of one list. Its verdicts and counters are made before its threads start and freed
// only after they are joined, so a worker never writes into another scan's results.
struct Scan {
    explicit Scan(std::size_t games) : count(games), results(new std::atomic<Solvability>[games]()) {}
    ~Scan()
    {
        cancelled.store(true, std::memory_order_relaxed);
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
    }
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

    const std::size_t count;  // the length of the list when the scan started
    const std::unique_ptr<std::atomic<Solvability>[]> results;  // by list index
    std::atomic<std::size_t> next{0};    // the first game no worker has taken yet
    std::atomic<std::size_t> judged{0};  // verdicts written, in any order
    std::atomic<bool> cancelled{false};  // read between games, never inside a search
    std::vector<std::thread> workers;
};

std::unique_ptr<Scan> scan;
std::atomic<std::uint64_t> generation{0};

void work(Scan& s)
{
    lowerPriority();
    // The workers take the games in list order, so the first games, where the rule looks first,
    // are judged first whatever their number.
    while (!s.cancelled.load(std::memory_order_relaxed)) {
        const std::size_t index = s.next.fetch_add(1, std::memory_order_relaxed);
        if (index >= s.count)
            return;
        s.results[index].store(judgeSolvability(*gameList[index]), std::memory_order_release);
        s.judged.fetch_add(1, std::memory_order_release);
        generation.fetch_add(1, std::memory_order_release);
    }
}

}  // namespace

Solvability judgeSolvability(const Game& game)
{
    if (game.mask != 0)
        return Solvability::Solvable;
    return solveRecord(game) ? Solvability::Solvable : Solvability::Unsolvable;
}

void startSolvabilityScan(unsigned workers)
{
    stopSolvabilityScan();
    scan = std::make_unique<Scan>(gameList.size());
    generation.fetch_add(1, std::memory_order_release);
    const std::size_t threads = std::min<std::size_t>(workers ? workers : defaultWorkers(), scan->count);
    try {
        for (std::size_t k = 0; k < threads; ++k)
            scan->workers.emplace_back(work, std::ref(*scan));
    } catch (const std::system_error&) {
        // Out of threads: those that started do the whole list; with none, every game stays
        // Unknown and the rule is the one without the scan.
    }
}

void stopSolvabilityScan()
{
    if (!scan)
        return;
    scan.reset();
    generation.fetch_add(1, std::memory_order_release);
}

Solvability solvabilityOf(std::size_t index)
{
    if (!scan || index >= scan->count)
        return Solvability::Unknown;
    return scan->results[index].load(std::memory_order_acquire);
}

bool solvabilityScanDone() { return scan && scan->judged.load(std::memory_order_acquire) == scan->count; }

std::uint64_t solvabilityGeneration() { return generation.load(std::memory_order_acquire); }

int firstUnsolvedSolvableGame(GameSpan games, const VerdictOf& verdictOf)
{
    for (std::size_t i = 0; i < games.size(); ++i)
        if (games[i]->bestTime == 0 && verdictOf(i) != Solvability::Unsolvable)
            return static_cast<int>(i);
    return -1;
}

int offeredGameCount(GameSpan games, const VerdictOf& verdictOf)
{
    const int first = firstUnsolvedSolvableGame(games, verdictOf);
    return first >= 0 ? first + 1 : static_cast<int>(games.size());
}

int firstOfferedChoice(GameSpan games, const VerdictOf& verdictOf)
{
    return std::max(0, firstUnsolvedSolvableGame(games, verdictOf));
}

int firstUnsolvedSolvableGame() { return firstUnsolvedSolvableGame(gameList, solvabilityOf); }

int offeredGameCount() { return offeredGameCount(gameList, solvabilityOf); }

int firstOfferedChoice() { return firstOfferedChoice(gameList, solvabilityOf); }

GameVerdicts scanVerdicts() { return {solvabilityOf, solvabilityGeneration, solvabilityScanDone}; }
