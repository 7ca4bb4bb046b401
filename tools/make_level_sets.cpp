// Makes the level sets that ship with the game, data/levels/*.tevrin:
//   make_level_sets --seed S [-j N] FOLDER
// scripts/make-level-sets.sh ran it once; the files are kept as they were made, so a later
// change of the generator changes no shipped game. The same seed gives the same files for any
// number of jobs: every try of the generator has a seed of its own, drawn from S and its place
// (set, game, try), and the games are chosen from the tries in that order.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/generator.h"
#include "core/levels.h"
#include "core/transforms.h"
#include "library/game_key.h"
#include "library/level_check.h"

namespace {

// One set to make: its games' shortest solutions are spread evenly from `least` to `most`
// moves, both ends included, each game needing exactly the length of its place.
struct SetPlan {
    const char* id;  // the file's name without ".tevrin", and the set's id in the program
    const char* title;
    const char* gameName;  // the games are "<gameName> 1" to "<gameName> 30"
    int size;
    MoveRange lengths;
};

constexpr int gamesPerSet = 30;

// The tops are what the generator reaches in reasonable time. Measured over 100 tries of 5 x 5
// and 24 of 7 x 7: 5 x 5 reached 85 moves in 9 tries of 100, at 0.7 s a try; 7 x 7 reached
// 100 moves in 4 tries of 24, at 6 s a try, and none went further than 101.
constexpr SetPlan setPlans[] = {
    {"five-by-five-first-steps", "Five by Five, first steps", "First steps", 5, {15, 35}},
    {"five-by-five-deep", "Five by Five, deep", "Deep", 5, {36, 85}},
    {"seven-by-seven", "Seven by Seven", "Seven", 7, {25, 100}},
};

// A place that no try fills within this many is a plan the generator cannot meet.
constexpr int triesLimit = 4096;
// The tries of one place in one round at most; a place that finds nothing doubles its tries
// from round to round up to this.
constexpr int roundTriesLimit = 64;

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mixed(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

std::uint64_t trySeed(std::uint64_t seed, std::size_t set, int place, int attempt)
{
    return mixed(mixed(mixed(mixed(seed) ^ set) ^ static_cast<std::uint64_t>(place)) ^ static_cast<std::uint64_t>(attempt));
}

int targetLength(const MoveRange& lengths, int place)
{
    // Rounded to the nearest whole move; place 0 gives `least`, the last place `most`.
    const int span = lengths.most - lengths.least;
    return lengths.least + (2 * span * place + gamesPerSet - 1) / (2 * (gamesPerSet - 1));
}

// One game of a set and the tries made for it.
struct Place {
    std::size_t set = 0;
    int index = 0;   // 0 to gamesPerSet - 1
    int target = 0;  // its shortest solution, in moves
    std::vector<std::unique_ptr<Game>> tries;  // by try; null: the try found no game of the length
    int nextRound = 1;  // the tries of its next round
    std::unique_ptr<Game> chosen;
};

// A try: a generator of its own seed, asked once for a game of exactly the place's length,
// which the solver must confirm.
std::unique_ptr<Game> makeTry(const Place& place, std::uint64_t seed, int attempt)
{
    const SetPlan& plan = setPlans[place.set];
    GameGenerator generator(plan.size, trySeed(seed, place.set, place.index, attempt));
    std::optional<GeneratedGame> made = generator.tryBoard({place.target, place.target});
    if (!made)
        return nullptr;
    int moves = 0;
    if (judgeGame(*made->game, &moves) != GameVerdict::Solvable || moves != place.target) {
        std::fprintf(stderr, "make_level_sets: the generator's game of %d moves needs %d by the solver: %s\n",
                     place.target, moves, buildGameKey(*made->game).c_str());
        std::exit(1);
    }
    return std::move(made->game);
}

struct Job {
    Place* place;
    int attempt;
};

void runJobs(const std::vector<Job>& jobs, std::uint64_t seed, unsigned threads)
{
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].place->tries[static_cast<std::size_t>(jobs[i].attempt)] = makeTry(*jobs[i].place, seed, jobs[i].attempt);
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
}

// The keys of every form of the games kept so far: a game whose key is among them is a mirror
// image or a turn of one of them.
class KeptForms {
public:
    bool holdsFormOf(const Game& game) const { return keys_.count(buildGameKey(game)) != 0; }
    void keep(const Game& game)
    {
        for (const Game& form : gameForms(game))
            keys_.insert(buildGameKey(form));
    }

private:
    std::unordered_set<std::string> keys_;
};

// Chooses, place after place in order, the first try that is no form of a game kept before
// (the built-in levels and the places before it); stops at the first place none of whose tries
// so far will do. Returns whether every place has its game.
bool choose(std::vector<Place>& places, KeptForms& kept)
{
    for (Place& place : places) {
        if (place.chosen)
            continue;
        for (std::unique_ptr<Game>& tried : place.tries) {
            if (tried && kept.holdsFormOf(*tried))
                tried.reset();  // as if the try had found nothing: the place tries again
            if (tried) {
                place.chosen = std::move(tried);
                break;
            }
        }
        if (!place.chosen)
            return false;
        kept.keep(*place.chosen);
    }
    return true;
}

std::string fileText(const SetPlan& plan, const std::vector<Place>& places, std::size_t set, std::uint64_t seed)
{
    std::string text = std::string("# Title: ") + plan.title + "\n# Author: Marloq\n# Made by scripts/make-level-sets.sh (seed " +
                       std::to_string(seed) + "); ordered by rising shortest solution.\n";
    std::vector<const Place*> ofSet;
    for (const Place& place : places)
        if (place.set == set)
            ofSet.push_back(&place);
    std::stable_sort(ofSet.begin(), ofSet.end(), [](const Place* a, const Place* b) { return a->target < b->target; });
    int number = 0;
    for (const Place* place : ofSet)
        text += buildGameKey(*place->chosen) + " " + plan.gameName + " " + std::to_string(++number) + "\n";
    return text;
}

// Written whole to a new file and renamed over the name.
bool writeFile(const std::filesystem::path& path, const std::string& text)
{
    const std::filesystem::path fresh = path.string() + ".new";
    {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(fresh, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the level sets that ship with the game."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("The seed of every try."), QStringLiteral("S"));
    const QCommandLineOption jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
                                        QStringLiteral("Tries made side by side."), QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(seedOption);
    parser.addOption(jobsOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the .tevrin files are written."));
    parser.process(application);
    bool seedRead = false;
    bool jobsRead = false;
    const std::uint64_t seed = parser.value(seedOption).toULongLong(&seedRead);
    const unsigned jobs = parser.value(jobsOption).toUInt(&jobsRead);
    if (!parser.isSet(seedOption) || !seedRead || !jobsRead || jobs < 1 || jobs > 256 || parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: make_level_sets --seed S [-j N] FOLDER (S a whole number, N from 1 to 256)\n");
        return 2;
    }
    const std::filesystem::path folder = parser.positionalArguments().front().toStdString();

    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    KeptForms kept;
    buildLevelList();
    for (const std::unique_ptr<Game>& level : gameList)
        kept.keep(*level);

    std::vector<Place> places;
    for (std::size_t set = 0; set < std::size(setPlans); ++set)
        for (int index = 0; index < gamesPerSet; ++index) {
            Place place;
            place.set = set;
            place.index = index;
            place.target = targetLength(setPlans[set].lengths, index);
            places.push_back(std::move(place));
        }

    // Rounds of tries side by side; after each the choice goes as far as the tries allow. A
    // place that has a try to choose waits for the places before it, with no new tries.
    int rounds = 0;
    while (!choose(places, kept)) {
        ++rounds;
        std::vector<Job> round;
        for (Place& place : places) {
            if (place.chosen || std::any_of(place.tries.begin(), place.tries.end(), [](const auto& g) { return g != nullptr; }))
                continue;
            const int first = static_cast<int>(place.tries.size());
            if (first >= triesLimit) {
                std::fprintf(stderr, "make_level_sets: no %s game of %d moves in %d tries\n", setPlans[place.set].id,
                             place.target, triesLimit);
                return 1;
            }
            place.tries.resize(static_cast<std::size_t>(first + place.nextRound));
            for (int attempt = first; attempt < first + place.nextRound; ++attempt)
                round.push_back({&place, attempt});
            place.nextRound = std::min(2 * place.nextRound, roundTriesLimit);
        }
        runJobs(round, seed, jobs);
    }

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (std::size_t set = 0; set < std::size(setPlans); ++set) {
        const SetPlan& plan = setPlans[set];
        const std::filesystem::path path = folder / (std::string(plan.id) + ".tevrin");
        if (!writeFile(path, fileText(plan, places, set, seed))) {
            std::fprintf(stderr, "make_level_sets: cannot write %s\n", path.c_str());
            return 1;
        }
        std::size_t tries = 0;
        for (const Place& place : places)
            if (place.set == set)
                tries += place.tries.size();
        std::printf("%s: %d games of %d to %d moves, %zu tries\n", path.c_str(), gamesPerSet, plan.lengths.least,
                    plan.lengths.most, tries);
    }
    std::printf("%d rounds, %u jobs, %.1f s\n", rounds,
                jobs, std::chrono::duration<double>(Clock::now() - began).count());
    return 0;
}
