#include "app/author_tools.h"

#include "app/terminal_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <climits>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <sched.h>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "core/generator.h"
#include "core/record_search.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/level_check.h"
#include "library/packed_key.h"
#include "platform/plain_words.h"

namespace {

// One line of a report or a complaint. Its parts come from outside (file names, game names, the
// words given), so the line is printed with its controls escaped.
void printLine(std::ostream& stream, const std::string& line) { stream << terminalText(line) << '\n'; }

// "1 move", "14 moves": the English text of one and of many, each with the count as %n, so that
// a language with more forms than two finds its own form from the count.
std::string counted(std::uint64_t count, const char* one, const char* many)
{
    const int n = static_cast<int>(std::min<std::uint64_t>(count, INT_MAX));
    return QCoreApplication::translate("AuthorTools", count == 1 ? one : many, nullptr, n).toStdString();
}

std::string movesText(std::uint64_t moves)
{
    return counted(moves, QT_TRANSLATE_N_NOOP("AuthorTools", "%n move"), QT_TRANSLATE_N_NOOP("AuthorTools", "%n moves"));
}

std::string positionsText(std::uint64_t positions)
{
    return counted(positions, QT_TRANSLATE_N_NOOP("AuthorTools", "%n position"),
                   QT_TRANSLATE_N_NOOP("AuthorTools", "%n positions"));
}

// A number as a stream writes it: 0.2 seconds, not std::to_string's 0.200000.
template <typename Number>
std::string streamed(Number number)
{
    std::ostringstream text;
    text << number;
    return text.str();
}

std::string boardName(int size) { return std::to_string(size) + " \xc3\x97 " + std::to_string(size); }

std::string problemText(const LineProblem& problem)
{
    return problem.gameLoadsIt ? withParts(translate("AuthorTools", "%1 (the game loads this line anyway)"), {problem.reason}) : problem.reason;
}

struct CheckTotals {
    std::uint64_t games = 0;
    std::uint64_t solvable = 0;
    std::uint64_t withoutSolution = 0;
    std::uint64_t solvedAtStart = 0;
    std::uint64_t notGames = 0;
    std::uint64_t repeatedKeys = 0;
    std::uint64_t emptyFiles = 0;
    std::uint64_t filesNotRead = 0;
    // Files of lines that give no game, each told on a line of its own. Not in the summary: a
    // file of lines that are no game counts them as not games, one of comments alone has none.
    std::uint64_t filesWithoutGames = 0;
};

// What follows "FILE:LINE: " for one piece; counts it.
std::string pieceText(const PieceCheck& check, CheckTotals& totals)
{
    if (check.kind == PieceCheck::Kind::NotAGame) {
        ++totals.notGames;
        return withParts(translate("AuthorTools", "not a game: %1"), {problemText(check.problem)});
    }
    ++totals.games;
    const std::string& name = check.name;
    std::string verdict;
    switch (check.verdict) {
    case GameVerdict::Solvable:
        ++totals.solvable;
        // "ok, " is the verdict scripts look for, the same in every language.
        //: Follows "ok, ", which is not translated: a script reads it. %1: "14 moves", %2: the game's name.
        verdict = "ok, " + withParts(translate("AuthorTools", "shortest solution %1 (%2)"), {movesText(static_cast<std::uint64_t>(check.moves)), name});
        break;
    case GameVerdict::NoSolution:
        ++totals.withoutSolution;
        verdict = withParts(translate("AuthorTools", "no solution (%1)"), {name});
        break;
    case GameVerdict::SolvedAtStart:
        ++totals.solvedAtStart;
        verdict = withParts(translate("AuthorTools", "already solved at the start (%1)"), {name});
        break;
    }
    if (check.kind == PieceCheck::Kind::SameKey) {
        ++totals.repeatedKeys;
        return withParts(translate("AuthorTools", "same key as line %1: they share best times (%2)"), {std::to_string(check.sameKeyLine), name});
    }
    return verdict;
}

std::string summaryLine(const CheckTotals& totals)
{
    // Each count is a phrase of its own, as the summary lists only those that happened.
    const std::string comma = ", ";
    std::string text =
        counted(totals.games, QT_TRANSLATE_N_NOOP("AuthorTools", "%n game"), QT_TRANSLATE_N_NOOP("AuthorTools", "%n games")) +
        comma + counted(totals.solvable, QT_TRANSLATE_N_NOOP("AuthorTools", "%n solvable"), QT_TRANSLATE_N_NOOP("AuthorTools", "%n solvable")) +
        comma +
        counted(totals.withoutSolution, QT_TRANSLATE_N_NOOP("AuthorTools", "%n without solution"),
                QT_TRANSLATE_N_NOOP("AuthorTools", "%n without solution")) +
        comma +
        counted(totals.notGames, QT_TRANSLATE_N_NOOP("AuthorTools", "%n not a game"),
                QT_TRANSLATE_N_NOOP("AuthorTools", "%n not games"));
    if (totals.solvedAtStart)
        text += comma + counted(totals.solvedAtStart, QT_TRANSLATE_N_NOOP("AuthorTools", "%n already solved at the start"),
                                QT_TRANSLATE_N_NOOP("AuthorTools", "%n already solved at the start"));
    if (totals.repeatedKeys)
        text += comma + counted(totals.repeatedKeys, QT_TRANSLATE_N_NOOP("AuthorTools", "%n key of an earlier line"),
                                QT_TRANSLATE_N_NOOP("AuthorTools", "%n keys of an earlier line"));
    if (totals.emptyFiles)
        text += comma + counted(totals.emptyFiles, QT_TRANSLATE_N_NOOP("AuthorTools", "%n file without a line"),
                                QT_TRANSLATE_N_NOOP("AuthorTools", "%n files without a line"));
    if (totals.filesNotRead)
        text += comma + counted(totals.filesNotRead, QT_TRANSLATE_N_NOOP("AuthorTools", "%n file not read"),
                                QT_TRANSLATE_N_NOOP("AuthorTools", "%n files not read"));
    return text;
}

// ---- --check with its games judged side by side

// The judgement of one game's board, made once for its key by whichever thread takes it first:
// a worker of the pool, or the thread that prints the report when it needs the verdict before
// any worker has taken the game.
struct Judgement {
    explicit Judgement(std::unique_ptr<Game> toJudge) : game(std::move(toJudge)) {}
    std::unique_ptr<Game> game;  // released once judged
    GameVerdict verdict = GameVerdict::NoSolution;
    int moves = 0;
    bool taken = false;  // under the pool's lock
    // Set under the pool's lock after the verdict; read without it to see whether a line can be
    // printed yet.
    std::atomic<bool> done = false;
};

void judgeNow(Judgement& judgement)
{
    judgement.verdict = judgeGame(*judgement.game, &judgement.moves);
    judgement.game.reset();
}

// Threads that judge the games handed over, the oldest first. The caller's thread is the last
// of the jobs: while it waits for a verdict it judges the oldest game no thread has taken, the
// awaited one first, so with one job there is no thread besides it and every game is judged
// where it is awaited.
class JudgingPool {
public:
    explicit JudgingPool(unsigned jobs)
    {
        for (unsigned worker = 1; worker < jobs; ++worker)
            workers_.emplace_back([this] { work(); });
    }
    JudgingPool(const JudgingPool&) = delete;
    JudgingPool& operator=(const JudgingPool&) = delete;

    // The judgements still handed over are dropped: every line awaited was made.
    ~JudgingPool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        handedOver_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    std::shared_ptr<Judgement> judge(std::unique_ptr<Game> game)
    {
        auto judgement = std::make_shared<Judgement>(std::move(game));
        if (!workers_.empty()) {
            {
                const std::lock_guard lock(mutex_);
                queue_.push_back(judgement);
            }
            handedOver_.notify_one();
        }
        return judgement;
    }

    // Returns once the verdict is in `awaited`.
    void await(const std::shared_ptr<Judgement>& awaited)
    {
        std::unique_lock lock(mutex_);
        while (!awaited->done) {
            std::shared_ptr<Judgement> next = awaited->taken ? takeOldest() : awaited;
            if (!next) {
                made_.wait(lock);
                continue;
            }
            judgeTaken(lock, *next);
        }
    }

private:
    // The oldest game in the queue that no thread has taken, out of the queue; null when none.
    // Under the lock.
    std::shared_ptr<Judgement> takeOldest()
    {
        while (!queue_.empty()) {
            std::shared_ptr<Judgement> oldest = std::move(queue_.front());
            queue_.pop_front();
            if (!oldest->taken)
                return oldest;
        }
        return nullptr;
    }

    // Takes the judgement, judges it outside the lock `held`, and marks it done under it again.
    static void judgeTaken(std::unique_lock<std::mutex>& held, Judgement& judgement)
    {
        judgement.taken = true;
        held.unlock();
        judgeNow(judgement);
        held.lock();
        judgement.done = true;
    }

    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            handedOver_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            const std::shared_ptr<Judgement> judgement = takeOldest();
            if (!judgement)
                continue;
            judgeTaken(lock, *judgement);
            made_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable handedOver_;  // a game in the queue, or the pool stopping
    std::condition_variable made_;        // a worker's verdict made
    std::deque<std::shared_ptr<Judgement>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;  // last: they start once the rest is built
};

// The keys of one file. A key's verdict moves into `seen` when the line that handed its game
// over is printed; until then the lines with the key share the judgement in `judging`, which so
// holds no more than the lines in flight.
struct FileKeys {
    std::unordered_map<PackedKey, KeySeen, PackedKeyHash> seen;
    std::unordered_map<PackedKey, std::shared_ptr<Judgement>, PackedKeyHash> judging;
};

// One line of the report before it is printed: a piece's check, or the end of a file.
struct PendingLine {
    const std::string* file = nullptr;
    std::variant<PieceCheck, FileCheckEnd> what;
    // The piece's game or the earlier one with its key, when the key had no verdict yet as the
    // piece was read.
    std::shared_ptr<Judgement> judgement{};
    // The piece that handed the game over: the keys its verdict goes to once printed.
    std::shared_ptr<FileKeys> keys{};
    PackedKey key{};
};

// The report of --check as the lines come in order, with its totals and exit code.
class CheckReport {
public:
    explicit CheckReport(std::ostream& out) : out_(out) {}

    void print(const std::string& file, const PieceCheck& check)
    {
        gameLoadsAny_ = gameLoadsAny_ || check.kind != PieceCheck::Kind::NotAGame || check.problem.gameLoadsIt;
        printLine(out_, file + ':' + std::to_string(check.line) + ": " + pieceText(check, totals_));
    }

    void print(const std::string& file, const FileCheckEnd& end)
    {
        // A file's reasons are in the words of Load's "Bad file!" for it (game_file.h).
        auto badFile = [](const std::string& reason) { return withParts(translate("AuthorTools", "%1 (Load would say \"Bad file!\")"), {reason}); };
        if (!end.reading.ok()) {
            ++totals_.filesNotRead;
            if (end.line)
                printLine(out_, file + ':' + std::to_string(end.line) + ": " + withParts(translate("AuthorTools", "stops here: %1"), {end.reading.why()}));
            else
                printLine(out_, file + ": " + unreadFileReason(end.reading));
        } else if (end.pieces == 0) {
            ++totals_.emptyFiles;
            printLine(out_, file + ": " + badFile(fileWithoutGamesReason(false)));
        } else if (!gameLoadsAny_) {
            ++totals_.filesWithoutGames;
            printLine(out_, file + ": " + badFile(fileWithoutGamesReason(true)));
        }
        gameLoadsAny_ = false;
    }

    // Prints the summary; the exit code.
    int finish()
    {
        printLine(out_, summaryLine(totals_));
        out_.flush();
        if (totals_.filesNotRead)
            return toolRefused;
        const bool allGood = totals_.notGames == 0 && totals_.withoutSolution == 0 && totals_.solvedAtStart == 0 &&
                             totals_.repeatedKeys == 0 && totals_.emptyFiles == 0 && totals_.filesWithoutGames == 0;
        return allGood ? toolSucceeded : toolFoundFault;
    }

private:
    std::ostream& out_;
    CheckTotals totals_;
    bool gameLoadsAny_ = false;  // of the file being printed
};

// The lines of the report in flight, printed in the order they were read as soon as each and
// all before it are complete; at most `limit` are held, the reading waits for the first beyond.
class LinesInOrder {
public:
    LinesInOrder(JudgingPool& pool, CheckReport& report, std::size_t limit)
        : pool_(pool), report_(report), limit_(limit)
    {
    }

    void push(PendingLine line)
    {
        lines_.push_back(std::move(line));
        while (!lines_.empty() && (lines_.size() > limit_ || !lines_.front().judgement ||
                                   lines_.front().judgement->done.load()))
            printFirst();
    }

    void finish()
    {
        while (!lines_.empty())
            printFirst();
    }

private:
    void printFirst()
    {
        PendingLine& line = lines_.front();
        if (auto* check = std::get_if<PieceCheck>(&line.what)) {
            if (line.judgement) {
                pool_.await(line.judgement);
                check->verdict = line.judgement->verdict;
                check->moves = line.judgement->moves;
            }
            if (line.keys) {
                KeySeen& seen = line.keys->seen.at(line.key);
                seen.judged = true;
                seen.verdict = check->verdict;
                seen.moves = static_cast<std::int16_t>(check->moves);
                line.keys->judging.erase(line.key);
            }
            report_.print(*line.file, *check);
        } else {
            report_.print(*line.file, std::get<FileCheckEnd>(line.what));
        }
        lines_.pop_front();
    }

    JudgingPool& pool_;
    CheckReport& report_;
    std::size_t limit_;
    std::deque<PendingLine> lines_;
};

// Reads a game file as checkGameFile (library/level_check.h) does and gives `lines` the check of
// every piece and then the file's end; the verdict of each key's first game is handed to
// `pool` instead of being made here.
void checkFile(const std::string& file, JudgingPool& pool, LinesInOrder& lines)
{
    auto ended = [&](FileCheckEnd end) { lines.push(PendingLine{&file, std::move(end)}); };
    FileCheckEnd end;
    GameFileReader reader(file);
    if (!reader.opening().ok()) {
        end.reading = reader.opening();
        return ended(std::move(end));
    }
    const auto keys = std::make_shared<FileKeys>();
    GameFilePiece piece;
    piece.text.reserve(maxGameLinePiece);
    bool inComment = false;
    while (reader.next(piece)) {
        if (endsAsBinary(piece, end))
            return ended(std::move(end));
        ++end.pieces;
        if (isCommentPiece(piece, inComment))
            continue;
        PendingLine pending{&file, PieceCheck{}};
        PieceCheck& check = std::get<PieceCheck>(pending.what);
        check.line = piece.line;
        const std::optional<LineProblem> problem = findPieceProblem(piece);
        std::unique_ptr<Game> game = parseGameLine(piece.text);
        if (!game || problem) {
            // A line the game loads shares its key's best times even when the checker refuses it.
            if (game)
                keys->seen.try_emplace(packKey(*game), KeySeen{piece.line});
            check.kind = PieceCheck::Kind::NotAGame;
            check.problem = problem.value_or(notAGameLine());
            lines.push(std::move(pending));
            continue;
        }
        check.name = game->name;
        const PackedKey key = packKey(*game);
        const auto [seen, isNew] = keys->seen.try_emplace(key, KeySeen{piece.line});
        const KeySeen& first = seen->second;
        check.kind = isNew ? PieceCheck::Kind::Game : PieceCheck::Kind::SameKey;
        check.sameKeyLine = first.line;
        if (first.judged) {
            check.verdict = first.verdict;
            check.moves = first.moves;
        } else if (const auto judging = keys->judging.find(key); judging != keys->judging.end()) {
            pending.judgement = judging->second;
        } else {
            pending.judgement = pool.judge(std::move(game));
            pending.keys = keys;
            pending.key = key;
            keys->judging.emplace(key, pending.judgement);
        }
        lines.push(std::move(pending));
    }
    end.reading = reader.reading();
    if (!end.reading.ok())
        end.line = piece.line;
    ended(std::move(end));
}

template <typename Number>
std::optional<Number> readNumber(const std::string& text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::string moveLetters(const std::vector<MoveDirection>& moves)
{
    std::string letters;
    letters.reserve(moves.size());
    for (MoveDirection move : moves)
        letters += " UDLR"[move >= MoveUp && move <= MoveRight ? move : 0];
    return letters;
}

unsigned defaultJobs()
{
    unsigned jobs = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    // A machine of more CPUs than a cpu_set_t holds fails here, and keeps its hardware count.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const auto count = static_cast<unsigned>(CPU_COUNT(&allowed));
        if (count > 0 && (jobs == 0 || count < jobs))
            jobs = count;
    }
    return std::clamp(jobs, 1u, jobsLimit);
}

int runCheck(const std::vector<std::string>& files, unsigned jobs, std::ostream& out, std::ostream& err)
{
    if (files.empty()) {
        err << "tevrin: " << translate("AuthorTools", "--check needs at least one game file") << '\n';
        return toolRefused;
    }
    jobs = std::clamp(jobs, 1u, jobsLimit);
    CheckReport report(out);
    {
        JudgingPool pool(jobs);
        LinesInOrder lines(pool, report, jobs * checkLinesPerJob);
        for (const std::string& file : files)
            checkFile(file, pool, lines);
        lines.finish();
    }
    return report.finish();
}
int runSolve(const std::string& line, std::ostream& out, std::ostream& err)
{
    if (line.empty()) {
        err << "tevrin: " << translate("AuthorTools", "--solve needs a game line") << '\n';
        return toolRefused;
    }
    // A bare key is a fair question: the name does not change the game.
    if (const std::optional<LineProblem> problem = findLineProblem(line, NameRule::Optional)) {
        if (!problem->gameLoadsIt) {
            printLine(err, withParts(translate("AuthorTools", "not a game: %1"), {problem->reason}));
            return toolRefused;
        }
        printLine(err, withParts(translate("AuthorTools", "warning: %1"), {problemText(*problem)}));
    }
    const std::unique_ptr<Game> game = parseGameLine(line);
    const std::optional<Solution> solution = solveRecord(*game);
    if (!solution) {
        // The search stopped only when every reachable position was taken. The first line, the
        // verdict, is read by scripts and stays as it is in every language.
        out << "no solution\n" << withParts(translate("AuthorTools", "%1 searched"), {positionsText(countReachableOfRecord(*game))}) << '\n';
        return toolFoundFault;
    }
    if (solution->moves.empty())
        out << "already solved at the start\n";
    else
        out << moveLetters(solution->moves) << '\n';
    out << withParts(translate("AuthorTools", "%1, %2 searched"), {movesText(solution->moves.size()), positionsText(solution->statesSearched)}) << '\n';
    return toolSucceeded;
}

int runGenerate(const GenerateRequest& request, std::ostream& out, std::ostream& err)
{
    const std::optional<int> size = readNumber<int>(request.size);
    if (!size || !isGameSize(*size)) {
        printLine(err, "tevrin: " + withParts(translate("AuthorTools", "the size of --generate must be 3, 5 or 7, not '%1'"), {request.size}));
        return toolRefused;
    }
    const std::optional<long long> count = readNumber<long long>(request.count);
    if (!count || *count < 1 || *count > generateCountLimit) {
        printLine(err, "tevrin: " + withParts(translate("AuthorTools", "the count of --generate must be a whole number from 1 to %1, not '%2'"), {std::to_string(generateCountLimit), request.count}));
        return toolRefused;
    }
    const int longest = longestShortestSolution(*size);
    int minimum = defaultMinimumMoves(*size);
    if (request.minMoves) {
        const std::optional<int> asked = readNumber<int>(*request.minMoves);
        if (!asked || *asked < 1) {
            printLine(err, "tevrin: " + withParts(translate("AuthorTools", "--min-moves must be a whole number of at least 1, not '%1'"), {*request.minMoves}));
            return toolRefused;
        }
        if (*asked > longest) {
            err << "tevrin: "
                << withParts(translate("AuthorTools", "no %1 game is known to need more than %2 moves (the longest found by searching), so "
                         "--min-moves %3 cannot be met"), {boardName(*size), std::to_string(longest), std::to_string(*asked)})
                << '\n';
            return toolRefused;
        }
        minimum = *asked;
    }
    std::uint64_t seed = 0;
    if (request.seed) {
        const std::optional<std::uint64_t> given = readNumber<std::uint64_t>(*request.seed);
        if (!given) {
            printLine(err, "tevrin: " + withParts(translate("AuthorTools", "--seed must be a whole number from 0 to %1, not '%2'"), {std::to_string(UINT64_MAX), *request.seed}));
            return toolRefused;
        }
        seed = *given;
    } else {
        std::random_device device;
        seed = (std::uint64_t{device()} << 32) ^ device();
        err << "tevrin: " << withParts(translate("AuthorTools", "--seed %1 makes these lines again"), {std::to_string(seed)}) << '\n';
    }

    GameGenerator generator(*size, seed);
    std::unordered_set<std::string> keys;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastLine = Clock::now();
    for (long long number = 1; number <= *count;) {
        std::optional<GeneratedGame> generated = generator.tryBoard({minimum, longest});
        if (generated && keys.insert(buildGameKey(*generated->game)).second) {
            // A game line: its name is the game's, in no language of the player's.
            out << buildGameKey(*generated->game) << " Random " << boardName(*size) << " #" << number << " ("
                << generated->moves << (generated->moves == 1 ? " move" : " moves") << ")\n";
            out.flush();
            ++number;
            lastLine = Clock::now();
            continue;
        }
        if (Clock::now() - lastLine > request.stallTime) {
            err << "tevrin: "
                << withParts(translate("AuthorTools", "gave up after %1 seconds without a new line, with %2 of %3 written: %4 boards reach "
                         "--min-moves %5 too rarely, or there are not that many distinct games"), {streamed(request.stallTime.count()), std::to_string(number - 1), std::to_string(*count),
                          boardName(*size), std::to_string(minimum)})
                << '\n';
            return toolRefused;
        }
    }
    return toolSucceeded;
}
