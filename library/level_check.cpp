#include "library/level_check.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "core/record_search.h"
#include "library/game_file.h"
#include "library/game_line.h"
#include "library/packed_key.h"

namespace {

const char* const colourNames[3] = {"red", "green", "blue"};

// Characters are counted from 1 in every reason, as editors count columns.
std::string characterAt(std::size_t index) { return "character " + std::to_string(index + 1); }

// One byte as a reason shows it.
std::string describe(char c)
{
    switch (c) {
    case ' ': return "a blank";
    case '\t': return "a tab";
    case '\0': return "a NUL byte";
    default: break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7f)
        return std::string("'") + c + "'";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(byte));
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string boardName(int n) { return std::to_string(n) + " \xc3\x97 " + std::to_string(n); }

std::string cellName(int x, int y) { return "row " + std::to_string(y) + ", column " + std::to_string(x); }

// Field i of the twelve coordinates (characters 2 to 13): rows before columns, the three balls
// before the three slots, red, green, blue.
std::string fieldName(int i)
{
    const std::string colour = colourNames[(i / 2) % 3];
    const std::string axis = i % 2 == 0 ? "row" : "column";
    return i < 6 ? "the start " + axis + " of the " + colour + " ball" : "the " + axis + " of the " + colour + " slot";
}

// "the red and the green ball start on one cell, row 0, column 0", or none.
std::optional<std::string> sharedCell(const std::int8_t (&xs)[3], const std::int8_t (&ys)[3], const char* what,
                                      const char* verb)
{
    auto same = [&](int a, int b) { return xs[a] == xs[b] && ys[a] == ys[b]; };
    if (same(0, 1) && same(1, 2))
        return std::string("all three ") + what + "s " + verb + " one cell, " + cellName(xs[0], ys[0]);
    for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}})
        if (same(a, b))
            return std::string("the ") + colourNames[a] + " and the " + colourNames[b] + " " + what + " " + verb +
                   " one cell, " + cellName(xs[a], ys[a]);
    return std::nullopt;
}

LineProblem refused(std::string reason) { return {std::move(reason), false}; }
LineProblem doubtful(std::string reason) { return {std::move(reason), true}; }

std::string longLineRest(std::uint64_t column)
{
    return "the rest of a line longer than " + std::to_string(maxGameLinePiece) + " characters, from its character " +
           std::to_string(column);
}

}  // namespace

std::optional<LineProblem> findLineProblem(std::string_view line) { return findLineProblem(line, NameRule::Required); }

std::optional<LineProblem> findLineProblem(std::string_view line, NameRule nameRule)
{
    // The parser stops at a NUL byte as at the end of its text.
    const std::string_view seen = line.substr(0, line.find('\0'));
    // A character the parser needs but that the line lacks: ended, or a NUL byte stands there.
    auto lacking = [&](std::size_t i, const std::string& what, const std::string& wanted) {
        if (i < line.size())
            return refused(what + " (" + characterAt(i) + ") is a NUL byte, not " + wanted);
        return refused("the line ends after " + std::to_string(line.size()) + " characters: " + what + " (" +
                       characterAt(i) + ") is missing");
    };

    if (line.empty())
        return refused("the line is empty");
    if (seen.empty() || (seen[0] != '3' && seen[0] != '5' && seen[0] != '7')) {
        if (isBlank(line[0]))
            return refused("the line begins with " + describe(line[0]) + ", not with its size digit 3, 5 or 7");
        return refused("the size digit is " + describe(line[0]) + ", not 3, 5 or 7");
    }
    const int n = seen[0] - '0';
    const std::string highest = std::to_string(n - 1);

    // In the type of the positions of a Game: each is 0 to n - 1, n at most 7.
    std::int8_t coordinates[12] = {};
    for (int i = 0; i < 12; ++i) {
        const std::size_t at = static_cast<std::size_t>(1 + i);
        if (at >= seen.size())
            return lacking(at, fieldName(i), "a digit from 0 to " + highest);
        const char c = seen[at];
        if (c < '0' || c > '9')
            return refused(fieldName(i) + " (" + characterAt(at) + ") is " + describe(c) + ", not a digit from 0 to " +
                           highest);
        if (c - '0' >= n)
            return refused(fieldName(i) + " is " + std::string(1, c) + ", the board has " + (i % 2 == 0 ? "rows" : "columns") +
                           " 0 to " + highest);
        coordinates[i] = static_cast<std::int8_t>(c - '0');
    }

    const int digits = n * n / 2;
    auto digitName = [&](int k) {
        return "passage digit " + std::to_string(k + 1) + " of " + std::to_string(digits);
    };
    int passages[24] = {};
    for (int k = 0; k < digits; ++k) {
        const std::size_t at = static_cast<std::size_t>(13 + k);
        if (at >= seen.size()) {
            LineProblem problem = lacking(at, digitName(k), "a hexadecimal digit");
            if (at >= line.size())
                problem.reason += ": a " + boardName(n) + " board needs " + std::to_string(digits);
            return problem;
        }
        const int h = hexDigitValue(seen[at]);
        if (h < 0) {
            const std::string what = digitName(k) + " (" + characterAt(at) + ") is " + describe(seen[at]);
            if (isBlank(seen[at]))
                return refused(what + ": a " + boardName(n) + " board needs " + std::to_string(digits) + " passage digits");
            return refused(what + ", not a hexadecimal digit");
        }
        passages[k] = h;
    }

    // From here on the game loads the line; what follows are the checker's own rules.
    for (int k = 0; k < digits; ++k) {
        for (int half = 0; half < 2; ++half) {
            const int cell = 2 * k + half;
            const int bits = half == 0 ? passages[k] / 4 : passages[k] % 4;
            const int x = cell % n;
            const int y = cell / n;
            const char* off = nullptr;
            if ((bits & PassRight) && x == n - 1)
                off = "to the right";
            else if ((bits & PassDown) && y == n - 1)
                off = "downward";
            if (off)
                return doubtful(digitName(k) + " (" + characterAt(static_cast<std::size_t>(13 + k)) +
                                ") opens the cell at " + cellName(x, y) + " " + off +
                                ", off the board: the game drops that passage, so the line does not begin with "
                                "its key");
        }
    }

    const std::size_t nameStart = static_cast<std::size_t>(13 + digits);
    if (nameStart < seen.size() && !isBlank(seen[nameStart])) {
        std::string reason = "no blank or tab between the passage digits and the name: " + characterAt(nameStart) +
                             " is " + describe(seen[nameStart]);
        if (hexDigitValue(seen[nameStart]) >= 0)
            reason += " (a " + boardName(n) + " board takes " + std::to_string(digits) +
                      " passage digits: one too many, or the wrong size digit?)";
        return doubtful(reason);
    }
    std::size_t name = nameStart;
    while (name < seen.size() && isBlank(seen[name]))
        ++name;
    if (seen.size() < line.size() && seen.size() >= nameStart)
        return doubtful("a NUL byte at " + characterAt(seen.size()) + ": the game reads the line only up to it");
    if (name >= seen.size() && nameRule == NameRule::Required)
        return doubtful("the name is missing");

    const std::int8_t startX[3] = {coordinates[1], coordinates[3], coordinates[5]};
    const std::int8_t startY[3] = {coordinates[0], coordinates[2], coordinates[4]};
    const std::int8_t goalX[3] = {coordinates[7], coordinates[9], coordinates[11]};
    const std::int8_t goalY[3] = {coordinates[6], coordinates[8], coordinates[10]};
    if (auto shared = sharedCell(startX, startY, "ball", "start on"))
        return doubtful(*shared);
    if (auto shared = sharedCell(goalX, goalY, "slot", "are on"))
        return doubtful(*shared);
    return std::nullopt;
}

GameVerdict judgeGame(const Game& game, int* moves)
{
    const std::optional<Solution> solution = solveRecord(game);
    if (moves)
        *moves = solution ? static_cast<int>(solution->moves.size()) : 0;
    if (!solution)
        return GameVerdict::NoSolution;
    return solution->moves.empty() ? GameVerdict::SolvedAtStart : GameVerdict::Solvable;
}

std::optional<LineProblem> findPieceProblem(const GameFilePiece& piece)
{
    std::optional<LineProblem> problem = findLineProblem(piece.text);
    if (piece.restOfLine) {
        // The game reads on behind the first 990 characters as if a line began there.
        if (problem)
            problem->reason = longLineRest(piece.column) + ": " + problem->reason;
        else
            problem = doubtful(longLineRest(piece.column));
    } else if (piece.lineGoesOn) {
        const std::string longLine = "the line is longer than " + std::to_string(maxGameLinePiece) + " characters";
        if (problem)
            problem->reason +=
                " (" + longLine + ": the game reads it in pieces of " + std::to_string(maxGameLinePiece) + ")";
        else
            problem = doubtful(longLine + ": the game reads its first " + std::to_string(maxGameLinePiece) +
                               " as this game and the rest as further lines");
    }
    return problem;
}

bool endsAsBinary(const GameFilePiece& piece, FileCheckEnd& end)
{
    if (piece.text.find('\0') == std::string::npos)
        return false;
    end.reading = Outcome::failure("binary data: a NUL byte on line " + std::to_string(piece.line) +
                                   "; the rest is not checked");
    end.line = piece.line;
    return true;
}

FileCheckEnd checkGameFile(const std::string& path, const std::function<void(const PieceCheck&)>& report)
{
    FileCheckEnd end;
    GameFileReader reader(path);
    if (!reader.opening().ok()) {
        end.reading = reader.opening();
        return end;
    }
    std::unordered_map<PackedKey, KeySeen, PackedKeyHash> keys;
    GameFilePiece piece;
    piece.text.reserve(maxGameLinePiece);
    while (reader.next(piece)) {
        if (endsAsBinary(piece, end))
            return end;
        ++end.pieces;
        PieceCheck check;
        check.line = piece.line;
        const std::optional<LineProblem> problem = findPieceProblem(piece);

        const std::unique_ptr<Game> game = parseGameLine(piece.text);
        if (!game || problem) {
            // A line the game loads shares its key's best times even when the checker refuses it.
            if (game)
                keys.try_emplace(packKey(*game), KeySeen{piece.line});
            check.kind = PieceCheck::Kind::NotAGame;
            check.problem = problem.value_or(refused("not a game line"));
            report(check);
            continue;
        }
        check.name = game->name;
        const auto [seen, isNew] = keys.try_emplace(packKey(*game), KeySeen{piece.line});
        KeySeen& first = seen->second;
        if (!first.judged) {
            int moves = 0;
            first.verdict = judgeGame(*game, &moves);
            first.moves = static_cast<std::int16_t>(moves);
            first.judged = true;
        }
        check.kind = isNew ? PieceCheck::Kind::Game : PieceCheck::Kind::SameKey;
        check.sameKeyLine = first.line;
        check.verdict = first.verdict;
        check.moves = first.moves;
        report(check);
    }
    end.reading = reader.reading();
    if (!end.reading.ok())
        end.line = piece.line;
    return end;
}
