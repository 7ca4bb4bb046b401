#include "library/solvability.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/levels.h"
#include "core/record_search.h"
#include "library/game_key.h"
#include "library/verdict_cache.h"

namespace {

// The scan is a guest on the player's machine: its threads run at nice 10, so the window, the
// renderer and whatever else the player runs come first. On Linux a thread has a nice value of
// its own. A refusal leaves the thread as it was, merely less polite.
void lowerPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

unsigned defaultWorkers() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

std::atomic<std::uint64_t> searches{0};

// Which games of gameList have a best time now, one byte a game: what the scan's rule reads
// instead of the records, which a win writes.
std::vector<std::uint8_t> timesOfGameList()
{
    std::vector<std::uint8_t> timed(gameList.size());
    for (std::size_t i = 0; i < timed.size(); ++i)
        timed[i] = gameList[i]->bestTime != 0;
    return timed;
}

// One scan of one list. Its verdicts and counters are made before its threads start and freed
// only after they are joined, so a worker never writes into another scan's results.
struct Scan {
    Scan(std::size_t games, std::span<const Solvability> judgedFirst)
        : count(games), results(new std::atomic<Solvability>[games]()), timed(timesOfGameList())
    {
        for (std::size_t i = 0; i < std::min(count, judgedFirst.size()); ++i)
            results[i].store(judgedFirst[i], std::memory_order_relaxed);
        advanceRuleGame();
    }
    ~Scan()
    {
        stop.request_stop();
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
    }
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

    // The first game no worker is to take yet.
    std::size_t limit() const
    {
        return std::min(count, std::max(ruleGame + 1 + scanLookAhead, wanted));
    }
    bool atRest() const { return next >= limit() && busy == 0; }
    // Past the games with a time and those without solution, to the first that the rule offers
    // last; the count when there is none.
    void advanceRuleGame()
    {
        while (ruleGame < count &&
               (timed[ruleGame] || results[ruleGame].load(std::memory_order_relaxed) == Solvability::Unsolvable))
            ++ruleGame;
    }

    const std::size_t count;  // the length of the list when the scan started
    const std::unique_ptr<std::atomic<Solvability>[]> results;  // by list index
    std::stop_source stop;  // asked between games and while a worker waits, never inside a search

    // The members below are guarded by `mutex`, and `moved` tells the workers that the limit
    // moved (or that the scan stops).
    std::mutex mutex;
    std::condition_variable_any moved;
    std::vector<std::uint8_t> timed;  // by list index: the game had a best time at the last copy
    std::size_t ruleGame = 0;         // by `timed` and the verdicts so far
    std::size_t wanted = 0;           // the largest end asked by wantSolvabilityUpTo
    std::size_t next = 0;             // the first game no worker has taken yet
    std::size_t busy = 0;             // workers judging a game they took
    std::vector<std::thread> workers;
};

std::unique_ptr<Scan> scan;
std::atomic<std::uint64_t> generation{0};

// Games a worker takes at once: one while they need searches, so that the few games below the
// limit are shared out among the workers; twice as many after each batch that the remembered
// verdicts judged whole, up to this many, so that a list judged before costs a lock per batch
// rather than per game.
constexpr std::size_t largestBatch = 256;

// The verdicts of `games` through the remembered ones, one look-up for them all; the searches it
// made. A game whose turn comes after `stop` was asked for stays Unknown.
std::size_t judgeRemembered(std::span<const Game* const> games, std::span<Solvability> verdicts,
                            const std::stop_token& stop)
{
    std::vector<std::string> keys(games.size());
    for (std::size_t k = 0; k < games.size(); ++k)
        if (games[k]->mask == 0)
            keys[k] = buildGameKey(*games[k]);
    rememberedVerdicts(keys, verdicts);
    std::size_t searched = 0;
    for (std::size_t k = 0; k < games.size(); ++k) {
        if (games[k]->mask != 0)
            verdicts[k] = Solvability::Solvable;
        if (verdicts[k] != Solvability::Unknown)
            continue;
        if (stop.stop_requested())
            break;
        verdicts[k] = judgeSolvability(*games[k]);
        rememberVerdict(keys[k], verdicts[k]);
        ++searched;
    }
    return searched;
}

void work(Scan& s, std::stop_token stop)
{
    lowerPriority();
    // The workers take the games in list order, so the first games, where the rule looks first,
    // are judged first whatever their number.
    std::unique_lock lock(s.mutex);
    bool tableRead = false;
    std::size_t batch = 1;
    std::vector<std::size_t> taken;
    std::vector<const Game*> games;
    std::vector<Solvability> verdicts;
    for (;;) {
        if (!s.moved.wait(lock, stop, [&s] { return s.next < s.limit(); }))
            return;
        // A verdict handed over at the start needs no search.
        taken.clear();
        for (const std::size_t limit = s.limit(); s.next < limit && taken.size() < batch; ++s.next)
            if (s.results[s.next].load(std::memory_order_relaxed) == Solvability::Unknown)
                taken.push_back(s.next);
        if (taken.empty())
            continue;
        // One more worker for what is left: waking them all for a few games each costs more
        // than the games, when the verdicts come from the cache.
        if (s.next < s.limit())
            s.moved.notify_one();
        ++s.busy;
        lock.unlock();
        games.clear();
        for (const std::size_t index : taken)
            games.push_back(gameList[index].get());
        verdicts.assign(taken.size(), Solvability::Unknown);
        // A scan stopped while the remembered verdicts are still being read goes without them.
        tableRead = tableRead || waitForVerdictCache(stop);
        const std::size_t searched = tableRead ? judgeRemembered(games, verdicts, stop) : 0;
        batch = searched ? 1 : std::min(2 * batch, largestBatch);
        lock.lock();
        if (stop.stop_requested()) {
            --s.busy;
            return;
        }
        // A limit moved on is taken up by this worker at once, which wakes others as it goes.
        for (std::size_t k = 0; k < taken.size(); ++k)
            s.results[taken[k]].store(verdicts[k], std::memory_order_release);
        generation.fetch_add(taken.size(), std::memory_order_release);
        s.advanceRuleGame();
        // At rest the verdicts found are written for the next run, by the cache's own thread. The
        // last worker asks for it outside the scan's lock, which the window takes, and counts as
        // busy until it has asked: a scan found done has asked.
        if (s.next >= s.limit() && s.busy == 1) {
            lock.unlock();
            saveVerdictCacheSoon();
            lock.lock();
        }
        --s.busy;
    }
}

}  // namespace

Solvability judgeSolvability(const Game& game)
{
    if (game.mask != 0)
        return Solvability::Solvable;
    searches.fetch_add(1, std::memory_order_relaxed);
    return solveRecord(game) ? Solvability::Solvable : Solvability::Unsolvable;
}

Solvability judgeSolvabilityRemembered(const Game& game)
{
    const Game* const games[] = {&game};
    Solvability verdict = Solvability::Unknown;
    judgeRemembered(games, std::span(&verdict, 1), {});
    return verdict;
}

std::uint64_t solvabilitySearches() { return searches.load(std::memory_order_relaxed); }

void startSolvabilityScan(unsigned workers, std::span<const Solvability> judgedFirst)
{
    stopSolvabilityScan();
    scan = std::make_unique<Scan>(gameList.size(), judgedFirst);
    generation.fetch_add(1, std::memory_order_release);
    // The verdicts handed over were found through the remembered ones (the first game to play of
    // a file); a scan they leave nothing to do for would never ask for them to be written.
    if (std::ranges::any_of(judgedFirst, [](Solvability v) { return v != Solvability::Unknown; }))
        saveVerdictCacheSoon();
    const std::size_t threads = std::min<std::size_t>(workers ? workers : defaultWorkers(), scan->count);
    try {
        for (std::size_t k = 0; k < threads; ++k)
            scan->workers.emplace_back(work, std::ref(*scan), scan->stop.get_token());
    } catch (const std::system_error&) {
        // Out of threads: those that started do the work; with none, every game stays Unknown
        // and the rule is the one without the scan.
    }
}

void stopSolvabilityScan()
{
    if (!scan)
        return;
    scan.reset();
    generation.fetch_add(1, std::memory_order_release);
}

void solvabilityTimesChanged()
{
    if (!scan)
        return;
    std::vector<std::uint8_t> timed = timesOfGameList();
    std::lock_guard lock(scan->mutex);
    scan->timed.swap(timed);
    // A time may also have gone (another copy of the game rewrote the profile): from the start.
    scan->ruleGame = 0;
    scan->advanceRuleGame();
    scan->moved.notify_all();
}

void wantSolvabilityUpTo(std::size_t end)
{
    if (!scan)
        return;
    std::lock_guard lock(scan->mutex);
    if (end <= scan->wanted)
        return;
    scan->wanted = end;
    scan->moved.notify_all();
}

Solvability solvabilityOf(std::size_t index)
{
    if (!scan || index >= scan->count)
        return Solvability::Unknown;
    return scan->results[index].load(std::memory_order_acquire);
}

bool solvabilityScanDone()
{
    if (!scan)
        return false;
    std::lock_guard lock(scan->mutex);
    return scan->atRest();
}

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

GameVerdicts scanVerdicts() { return {solvabilityOf, solvabilityGeneration, solvabilityScanDone, wantSolvabilityUpTo}; }
