#include "app/author_tools.h"

#include "app/terminal_text.h"

#include <charconv>
#include <chrono>
#include <ostream>
#include <random>
#include <unordered_set>

#include "core/generator.h"
#include "core/record_search.h"
#include "library/game_file.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/level_check.h"

namespace {

// One line of a report or a complaint. Its parts come from outside (file names, game names, the
// words given), so the line is printed with its controls escaped.
void printLine(std::ostream& stream, const std::string& line) { stream << terminalText(line) << '\n'; }

std::string counted(std::uint64_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string boardName(int size) { return std::to_string(size) + " \xc3\x97 " + std::to_string(size); }

std::string problemText(const LineProblem& problem)
{
    return problem.reason + (problem.gameLoadsIt ? " (the game loads this line anyway)" : "");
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
};

// What follows "FILE:LINE: " for one piece; counts it.
std::string pieceText(const PieceCheck& check, CheckTotals& totals)
{
    if (check.kind == PieceCheck::Kind::NotAGame) {
        ++totals.notGames;
        return "not a game: " + problemText(check.problem);
    }
    ++totals.games;
    const std::string name = " (" + check.name + ")";
    std::string verdict;
    switch (check.verdict) {
    case GameVerdict::Solvable:
        ++totals.solvable;
        verdict = "ok, shortest solution " + counted(static_cast<std::uint64_t>(check.moves), "move", "moves") + name;
        break;
    case GameVerdict::NoSolution:
        ++totals.withoutSolution;
        verdict = "no solution" + name;
        break;
    case GameVerdict::SolvedAtStart:
        ++totals.solvedAtStart;
        verdict = "already solved at the start" + name;
        break;
    }
    if (check.kind == PieceCheck::Kind::SameKey) {
        ++totals.repeatedKeys;
        return "same key as line " + std::to_string(check.sameKeyLine) + ": they share best times" + name;
    }
    return verdict;
}

std::string summaryLine(const CheckTotals& totals)
{
    std::string text = counted(totals.games, "game", "games") + ", " + std::to_string(totals.solvable) +
                       " solvable, " + std::to_string(totals.withoutSolution) + " without solution, " +
                       counted(totals.notGames, "not a game", "not games");
    if (totals.solvedAtStart)
        text += ", " + std::to_string(totals.solvedAtStart) + " already solved at the start";
    if (totals.repeatedKeys)
        text += ", " + counted(totals.repeatedKeys, "key", "keys") + " of an earlier line";
    if (totals.emptyFiles)
        text += ", " + counted(totals.emptyFiles, "file", "files") + " without a line";
    if (totals.filesNotRead)
        text += ", " + counted(totals.filesNotRead, "file", "files") + " not read";
    return text;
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

int runCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    if (files.empty()) {
        err << "tevrin: --check needs at least one game file\n";
        return toolRefused;
    }
    CheckTotals totals;
    for (const std::string& file : files) {
        bool gameLoadsAny = false;
        const FileCheckEnd end = checkGameFile(file, [&](const PieceCheck& check) {
            gameLoadsAny = gameLoadsAny || check.kind != PieceCheck::Kind::NotAGame || check.problem.gameLoadsIt;
            printLine(out, file + ':' + std::to_string(check.line) + ": " + pieceText(check, totals));
        });
        // A file's reasons are in the words of Load's "Bad file!" for it (game_file.h).
        const std::string badFile = " (Load would say \"Bad file!\")";
        if (!end.reading.ok()) {
            ++totals.filesNotRead;
            if (end.line)
                printLine(out, file + ':' + std::to_string(end.line) + ": stops here: " + end.reading.why());
            else
                printLine(out, file + ": " + unreadFileReason(end.reading));
        } else if (end.pieces == 0) {
            ++totals.emptyFiles;
            printLine(out, file + ": " + fileWithoutGamesReason(false) + badFile);
        } else if (!gameLoadsAny) {
            printLine(out, file + ": " + fileWithoutGamesReason(true) + badFile);
        }
    }
    printLine(out, summaryLine(totals));
    out.flush();
    if (totals.filesNotRead)
        return toolRefused;
    const bool allGood = totals.notGames == 0 && totals.withoutSolution == 0 && totals.solvedAtStart == 0 &&
                         totals.repeatedKeys == 0 && totals.emptyFiles == 0;
    return allGood ? toolSucceeded : toolFoundFault;
}

int runSolve(const std::string& line, std::ostream& out, std::ostream& err)
{
    if (line.empty()) {
        err << "tevrin: --solve needs a game line\n";
        return toolRefused;
    }
    // A bare key is a fair question: the name does not change the game.
    if (const std::optional<LineProblem> problem = findLineProblem(line, NameRule::Optional)) {
        if (!problem->gameLoadsIt) {
            printLine(err, "not a game: " + problem->reason);
            return toolRefused;
        }
        printLine(err, "warning: " + problemText(*problem));
    }
    const std::unique_ptr<Game> game = parseGameLine(line);
    const std::optional<Solution> solution = solveRecord(*game);
    if (!solution) {
        // The search stopped only when every reachable position was taken.
        out << "no solution\n" << counted(countReachableOfRecord(*game), "position", "positions") << " searched\n";
        return toolFoundFault;
    }
    if (solution->moves.empty())
        out << "already solved at the start\n";
    else
        out << moveLetters(solution->moves) << '\n';
    out << counted(solution->moves.size(), "move", "moves") << ", "
        << counted(solution->statesSearched, "position", "positions") << " searched\n";
    return toolSucceeded;
}

int runGenerate(const GenerateRequest& request, std::ostream& out, std::ostream& err)
{
    const std::optional<int> size = readNumber<int>(request.size);
    if (!size || !isGameSize(*size)) {
        printLine(err, "tevrin: the size of --generate must be 3, 5 or 7, not '" + request.size + "'");
        return toolRefused;
    }
    const std::optional<long long> count = readNumber<long long>(request.count);
    if (!count || *count < 1 || *count > generateCountLimit) {
        printLine(err, "tevrin: the count of --generate must be a whole number from 1 to " +
                           std::to_string(generateCountLimit) + ", not '" + request.count + "'");
        return toolRefused;
    }
    const int longest = longestShortestSolution(*size);
    int minimum = defaultMinimumMoves(*size);
    if (request.minMoves) {
        const std::optional<int> asked = readNumber<int>(*request.minMoves);
        if (!asked || *asked < 1) {
            printLine(err, "tevrin: --min-moves must be a whole number of at least 1, not '" + *request.minMoves + "'");
            return toolRefused;
        }
        if (*asked > longest) {
            err << "tevrin: no " << boardName(*size) << " game is known to need more than " << longest
                << " moves (the longest found by searching), so --min-moves " << *asked << " cannot be met\n";
            return toolRefused;
        }
        minimum = *asked;
    }
    std::uint64_t seed = 0;
    if (request.seed) {
        const std::optional<std::uint64_t> given = readNumber<std::uint64_t>(*request.seed);
        if (!given) {
            printLine(err, "tevrin: --seed must be a whole number from 0 to 18446744073709551615, not '" + *request.seed +
                               "'");
            return toolRefused;
        }
        seed = *given;
    } else {
        std::random_device device;
        seed = (std::uint64_t{device()} << 32) ^ device();
        err << "tevrin: --seed " << seed << " makes these lines again\n";
    }

    GameGenerator generator(*size, seed);
    std::unordered_set<std::string> keys;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastLine = Clock::now();
    for (long long number = 1; number <= *count;) {
        std::optional<GeneratedGame> generated = generator.tryBoard({minimum, longest});
        if (generated && keys.insert(buildGameKey(*generated->game)).second) {
            out << buildGameKey(*generated->game) << " Random " << boardName(*size) << " #" << number << " ("
                << counted(static_cast<std::uint64_t>(generated->moves), "move", "moves") << ")\n";
            out.flush();
            ++number;
            lastLine = Clock::now();
            continue;
        }
        if (Clock::now() - lastLine > request.stallTime) {
            err << "tevrin: gave up after " << request.stallTime.count() << " seconds without a new line, with "
                << number - 1 << " of " << *count << " written: " << boardName(*size)
                << " boards reach --min-moves " << minimum
                << " too rarely, or there are not that many distinct games\n";
            return toolRefused;
        }
    }
    return toolSucceeded;
}
