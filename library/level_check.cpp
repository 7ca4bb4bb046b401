/*
 * Looks for the first problem in a game line, words it for the reader, and judges whether a sound
 * game can be solved. checkGameFile() takes a file piece by piece: it stops at binary data, passes
 * over comments, has findPieceProblem() check the text through findLineProblem(), and reports on
 * every piece that remains. A game is judged only when its line has no problem, and once per key,
 * through a map that lives as long as the pass. Problems come in two grades, made by refused() and
 * doubtful(), and the checks of a line run from the first grade to the second.
 */
#include "library/level_check.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "core/record_search.h"
#include "library/game_file.h"
#include "library/game_line.h"
#include "library/packed_key.h"
#include "platform/plain_words.h"

namespace {

std::string number(std::uint64_t n) { return std::to_string(n); }

// Characters are counted from 1 in every reason, as editors count columns.
std::string characterAt(std::size_t index) { return withParts(translate("LevelCheck", "character %1"), {number(index + 1)}); }

// One byte as a reason shows it.
std::string describe(char c)
{
    switch (c) {
    case ' ': return translate("LevelCheck", "a blank");
    case '\t': return translate("LevelCheck", "a tab");
    case '\0': return translate("LevelCheck", "a NUL byte");
    default: break;
    }
    // Where char is signed, a byte such as 0xe9 would be negative and print as ffffffe9; the cast
    // keeps it at two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7f)
        return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(byte));
    return withParts(translate("LevelCheck", "byte 0x%1"), {hex});
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The two escaped bytes are the UTF-8 multiplication sign, so 5 gives "5 × 5".
std::string boardName(int n) { return std::to_string(n) + " \xc3\x97 " + std::to_string(n); }

// Takes the column first, as x, but names the row first. Both count from 0, as the digits of the
// line do, unlike the characters of characterAt().
std::string cellName(int x, int y) { return withParts(translate("LevelCheck", "row %1, column %2"), {number(y), number(x)}); }

// Field i of the twelve coordinates (characters 2 to 13): rows before columns, the three balls
// before the three slots, red, green, blue. A name of its own for each: a colour takes the
// form of its noun in most languages.
std::string fieldName(int i)
{
    switch (i) {
    case 0: return translate("LevelCheck", "the start row of the red ball");
    case 1: return translate("LevelCheck", "the start column of the red ball");
    case 2: return translate("LevelCheck", "the start row of the green ball");
    case 3: return translate("LevelCheck", "the start column of the green ball");
    case 4: return translate("LevelCheck", "the start row of the blue ball");
    case 5: return translate("LevelCheck", "the start column of the blue ball");
    case 6: return translate("LevelCheck", "the row of the red slot");
    case 7: return translate("LevelCheck", "the column of the red slot");
    case 8: return translate("LevelCheck", "the row of the green slot");
    case 9: return translate("LevelCheck", "the column of the green slot");
    case 10: return translate("LevelCheck", "the row of the blue slot");
    default: return translate("LevelCheck", "the column of the blue slot");
    }
}

enum class Piece { Ball, Slot };

// "the red and the green ball start on one cell, row 0, column 0", or none.
std::optional<std::string> sharedCell(const std::int8_t (&xs)[3], const std::int8_t (&ys)[3], Piece piece)
{
    auto same = [&](int a, int b) { return xs[a] == xs[b] && ys[a] == ys[b]; };
    const bool balls = piece == Piece::Ball;
    // Must come before the pairs: with all three on one cell, the test of the first pair would
    // hold as well and the third piece would go unnamed. Two comparisons are enough, since
    // equality carries over to the remaining pair.
    if (same(0, 1) && same(1, 2))
        return balls ? withParts(translate("LevelCheck", "all three balls start on one cell, %1"), {cellName(xs[0], ys[0])})
                     : withParts(translate("LevelCheck", "all three slots are on one cell, %1"), {cellName(xs[0], ys[0])});
    if (same(0, 1))
        return balls ? withParts(translate("LevelCheck", "the red and the green ball start on one cell, %1"), {cellName(xs[0], ys[0])})
                     : withParts(translate("LevelCheck", "the red and the green slot are on one cell, %1"), {cellName(xs[0], ys[0])});
    if (same(0, 2))
        return balls ? withParts(translate("LevelCheck", "the red and the blue ball start on one cell, %1"), {cellName(xs[0], ys[0])})
                     : withParts(translate("LevelCheck", "the red and the blue slot are on one cell, %1"), {cellName(xs[0], ys[0])});
    if (same(1, 2))
        return balls ? withParts(translate("LevelCheck", "the green and the blue ball start on one cell, %1"), {cellName(xs[1], ys[1])})
                     : withParts(translate("LevelCheck", "the green and the blue slot are on one cell, %1"), {cellName(xs[1], ys[1])});
    return std::nullopt;
}

// The flag is false for a line refused before the point where the game can load it, and true for a
// line that breaks only the checker's own rules.
LineProblem refused(std::string reason) { return {std::move(reason), false}; }
LineProblem doubtful(std::string reason) { return {std::move(reason), true}; }

std::string longLineRest(std::uint64_t column)
{
    return withParts(translate("LevelCheck", "the rest of a line longer than %1 characters, from its character %2"), {number(maxGameLinePiece), number(column)});
}

}  // namespace

LineProblem notAGameLine() { return refused(translate("LevelCheck", "not a game line")); }

std::optional<LineProblem> findLineProblem(std::string_view line) { return findLineProblem(line, NameRule::Required); }

std::optional<LineProblem> findLineProblem(std::string_view line, NameRule nameRule)
{
    // The parser stops at a NUL byte as at the end of its text.
    const std::string_view seen = line.substr(0, line.find('\0'));
    // A character the parser needs but that the line lacks: ended, or a NUL byte stands there.
    auto lacking = [&](std::size_t i, const std::string& what, const std::string& wanted) {
        // Called with the first index past `seen`. The loops below advance one character at a
        // time, so an index still inside `line` is exactly the one of the NUL byte, and otherwise
        // the line has really ended there.
        if (i < line.size())
            return refused(withParts(translate("LevelCheck", "%1 (%2) is a NUL byte, not %3"), {what, characterAt(i), wanted}));
        return refused(withParts(translate("LevelCheck", "the line ends after %1 characters: %2 (%3) is missing"), {number(line.size()), what, characterAt(i)}));
    };

    // Has to be the first test, because the reasons below read line[0].
    if (line.empty())
        return refused(translate("LevelCheck", "the line is empty"));
    // `seen` is empty here only when the line begins with a NUL byte, which describe() then names
    // from line[0].
    if (seen.empty() || (seen[0] != '3' && seen[0] != '5' && seen[0] != '7')) {
        if (isBlank(line[0]))
            return refused(withParts(translate("LevelCheck", "the line begins with %1, not with its size digit 3, 5 or 7"), {describe(line[0])}));
        return refused(withParts(translate("LevelCheck", "the size digit is %1, not 3, 5 or 7"), {describe(line[0])}));
    }
    const int n = seen[0] - '0';
    const std::string highest = std::to_string(n - 1);

    // In the type of the positions of a Game: each is 0 to n - 1, n at most 7.
    std::int8_t coordinates[12] = {};
    // Field i stands at index i + 1, behind the size digit. The fields are tested from left to
    // right, so the reason given is about the leftmost wrong character.
    for (int i = 0; i < 12; ++i) {
        const std::size_t at = static_cast<std::size_t>(1 + i);
        if (at >= seen.size())
            return lacking(at, fieldName(i), withParts(translate("LevelCheck", "a digit from 0 to %1"), {highest}));
        const char c = seen[at];
        if (c < '0' || c > '9')
            return refused(withParts(translate("LevelCheck", "%1 (%2) is %3, not a digit from 0 to %4"), {fieldName(i), characterAt(at), describe(c), highest}));
        // A digit that is too large gets a reason of its own: on a 5 × 5 board '7' is off the
        // board, while 'x' was refused above as no digit. Even fields are rows, odd ones columns.
        if (c - '0' >= n)
            return refused(i % 2 == 0
                               ? withParts(translate("LevelCheck", "%1 is %2, the board has rows 0 to %3"), {fieldName(i), std::string(1, c), highest})
                               : withParts(translate("LevelCheck", "%1 is %2, the board has columns 0 to %3"), {fieldName(i), std::string(1, c), highest}));
        coordinates[i] = static_cast<std::int8_t>(c - '0');
    }

    // Each digit describes two cells, so sizes 3, 5 and 7 take 4, 12 and 24 digits, the last
    // filling `passages` exactly. The division drops the odd cell at the bottom right, which has
    // no neighbour to the right or below to open to.
    const int digits = n * n / 2;
    auto digitName = [&](int k) {
        return withParts(translate("LevelCheck", "passage digit %1 of %2"), {number(static_cast<std::uint64_t>(k + 1)), number(static_cast<std::uint64_t>(digits))});
    };
    int passages[24] = {};
    for (int k = 0; k < digits; ++k) {
        const std::size_t at = static_cast<std::size_t>(13 + k);
        if (at >= seen.size()) {
            // When the text has really ended, the reason adds the board's size and digit count, as
            // a wrong size digit also makes a line look too short. A NUL byte goes to lacking()
            // instead.
            if (at >= line.size())
                return refused(withParts(translate("LevelCheck", "the line ends after %1 characters: %2 (%3) is missing: a %4 board needs %5"), {number(line.size()), digitName(k), characterAt(at), boardName(n),
                                      number(static_cast<std::uint64_t>(digits))}));
            return lacking(at, digitName(k), translate("LevelCheck", "a hexadecimal digit"));
        }
        const int h = hexDigitValue(seen[at]);
        if (h < 0) {
            if (isBlank(seen[at]))
                return refused(withParts(translate("LevelCheck", "%1 (%2) is %3: a %4 board needs %5 passage digits"), {digitName(k), characterAt(at), describe(seen[at]), boardName(n),
                                      number(static_cast<std::uint64_t>(digits))}));
            return refused(withParts(translate("LevelCheck", "%1 (%2) is %3, not a hexadecimal digit"), {digitName(k), characterAt(at), describe(seen[at])}));
        }
        passages[k] = h;
    }

    // From here on the game loads the line; what follows are the checker's own rules.
    for (int k = 0; k < digits; ++k) {
        // The upper two bits of a digit belong to the first of its cells, the lower two to the
        // second, and cells run row by row. On a 3 × 3 board, digit k = 1 with value 9 covers
        // cells 2 and 3: cell 2 (row 0, column 2) gets 9 / 4 = 2 and cell 3 (row 1, column 0) gets
        // 9 % 4 = 1.
        for (int half = 0; half < 2; ++half) {
            const int cell = 2 * k + half;
            const int bits = half == 0 ? passages[k] / 4 : passages[k] % 4;
            const int x = cell % n;
            const int y = cell / n;
            const std::string digit = digitName(k);
            const std::string at = characterAt(static_cast<std::size_t>(13 + k));
            if ((bits & PassRight) && x == n - 1)
                return doubtful(withParts(translate("LevelCheck", "%1 (%2) opens the cell at %3 to the right, off the board: the game drops that "
                                      "passage, so the line does not begin with its key"), {digit, at, cellName(x, y)}));
            if ((bits & PassDown) && y == n - 1)
                return doubtful(withParts(translate("LevelCheck", "%1 (%2) opens the cell at %3 downward, off the board: the game drops that "
                                      "passage, so the line does not begin with its key"), {digit, at, cellName(x, y)}));
        }
    }

    // The index just behind the passage digits: 17, 25 or 37 for sizes 3, 5 and 7. Every digit was
    // read from `seen`, so `seen` is at least this long from here on.
    const std::size_t nameStart = static_cast<std::size_t>(13 + digits);
    if (nameStart < seen.size() && !isBlank(seen[nameStart])) {
        // A hexadecimal digit here may be a passage digit too many or the first letter of a name,
        // so the reason asks about the count and the size as well.
        if (hexDigitValue(seen[nameStart]) >= 0)
            return doubtful(withParts(translate("LevelCheck", "no blank or tab between the passage digits and the name: %1 is %2 (a %3 board "
                                  "takes %4 passage digits: one too many, or the wrong size digit?)"), {characterAt(nameStart), describe(seen[nameStart]), boardName(n),
                                   number(static_cast<std::uint64_t>(digits))}));
        return doubtful(withParts(translate("LevelCheck", "no blank or tab between the passage digits and the name: %1 is %2"), {characterAt(nameStart), describe(seen[nameStart])}));
    }
    std::size_t name = nameStart;
    while (name < seen.size() && isBlank(seen[name]))
        ++name;
    // Tested before the missing name, so that a NUL byte right behind the digits or the blanks is
    // reported as such and not as a line without a name.
    if (seen.size() < line.size() && seen.size() >= nameStart)
        return doubtful(withParts(translate("LevelCheck", "a NUL byte at %1: the game reads the line only up to it"), {characterAt(seen.size())}));
    // Blanks alone do not make a name: the loop above has passed them and stands at the end. Under
    // another name rule such a line goes on to the last checks.
    if (name >= seen.size() && nameRule == NameRule::Required)
        return doubtful(translate("LevelCheck", "the name is missing"));

    // The fields alternate row and column, so the odd ones give x and the even ones y; the first
    // six are the balls, the last six the slots.
    const std::int8_t startX[3] = {coordinates[1], coordinates[3], coordinates[5]};
    const std::int8_t startY[3] = {coordinates[0], coordinates[2], coordinates[4]};
    const std::int8_t goalX[3] = {coordinates[7], coordinates[9], coordinates[11]};
    const std::int8_t goalY[3] = {coordinates[6], coordinates[8], coordinates[10]};
    // Balls are compared with balls and slots with slots. A ball that starts on a slot is no
    // problem here.
    if (auto shared = sharedCell(startX, startY, Piece::Ball))
        return doubtful(*shared);
    if (auto shared = sharedCell(goalX, goalY, Piece::Slot))
        return doubtful(*shared);
    return std::nullopt;
}

GameVerdict judgeGame(const Game& game, int* moves)
{
    const std::optional<Solution> solution = solveRecord(game);
    // `moves` may be null. It is set to 0 both without a solution and for a game solved at its
    // start, so only the verdict tells the two apart.
    if (moves)
        *moves = solution ? static_cast<int>(solution->moves.size()) : 0;
    if (!solution)
        return GameVerdict::NoSolution;
    return solution->moves.empty() ? GameVerdict::SolvedAtStart : GameVerdict::Solvable;
}

std::optional<LineProblem> findPieceProblem(const GameFilePiece& piece)
{
    // The overload without a name rule is used, so in a file a missing name counts as a problem.
    std::optional<LineProblem> problem = findLineProblem(piece.text);
    // Tested before lineGoesOn, so a middle piece of a very long line is described as a rest only.
    // Where a problem exists, just its reason is reworded and its grade stays. A piece of an
    // overlong line thus never comes back without a problem.
    if (piece.restOfLine) {
        // The game reads on behind the first 990 characters as if a line began there.
        if (problem)
            problem->reason = withParts(translate("LevelCheck", "the rest of a line longer than %1 characters, from its character %2: %3"), {number(maxGameLinePiece), number(piece.column), problem->reason});
        else
            problem = doubtful(longLineRest(piece.column));
    } else if (piece.lineGoesOn) {
        if (problem)
            problem->reason = withParts(translate("LevelCheck", "%1 (the line is longer than %2 characters: the game reads it in pieces of %2)"), {problem->reason, number(maxGameLinePiece)});
        else
            problem = doubtful(withParts(translate("LevelCheck", "the line is longer than %1 characters: the game reads its first %1 as this "
                                     "game and the rest as further lines"), {number(maxGameLinePiece)}));
    }
    return problem;
}

bool endsAsBinary(const GameFilePiece& piece, FileCheckEnd& end)
{
    // `end` is written only when a NUL byte is found. As checkGameFile() returns at once then, the
    // NUL reasons of findLineProblem() are for callers that pass a line directly.
    if (piece.text.find('\0') == std::string::npos)
        return false;
    end.reading = Outcome::failure(
        withParts(translate("LevelCheck", "binary data: a NUL byte on line %1; the rest is not checked"), {number(piece.line)}));
    end.line = piece.line;
    return true;
}

bool isCommentPiece(const GameFilePiece& piece, bool& inComment)
{
    // Only a piece that begins a line decides anew; a rest keeps the caller's `inComment` from the
    // pieces before it, so the flag must live across calls.
    if (!piece.restOfLine)
        inComment = !piece.text.empty() && piece.text.front() == '#';
    // A rest of a comment line that parses as a game is not passed over, since the game would load
    // it. `inComment` stays set, so later pieces of that line are still taken as comment.
    return inComment && !(piece.restOfLine && parseGameLine(piece.text));
}

FileCheckEnd checkGameFile(const std::string& path, const std::function<void(const PieceCheck&)>& report)
{
    FileCheckEnd end;
    GameFileReader reader(path);
    if (!reader.opening().ok()) {
        end.reading = reader.opening();
        return end;
    }
    // Holds, per key, the line where it first appeared and, once judged, its verdict and moves, so
    // that repeated games are not solved again.
    std::unordered_map<PackedKey, KeySeen, PackedKeyHash> keys;
    GameFilePiece piece;
    piece.text.reserve(maxGameLinePiece);
    bool inComment = false;
    while (reader.next(piece)) {
        if (endsAsBinary(piece, end))
            return end;
        // Comment pieces are counted too; a piece with a NUL byte is not, as the pass has ended
        // above.
        ++end.pieces;
        if (isCommentPiece(piece, inComment))
            continue;
        PieceCheck check;
        check.line = piece.line;
        const std::optional<LineProblem> problem = findPieceProblem(piece);

        const std::unique_ptr<Game> game = parseGameLine(piece.text);
        // Either test can fail alone: a doubtful line still gives a game, and a line the parser
        // turns down without a reason from the checker gets the general one from notAGameLine().
        if (!game || problem) {
            // A line the game loads shares its key's best times even when the checker refuses it.
            if (game)
                keys.try_emplace(packKey(*game), KeySeen{piece.line});
            check.kind = PieceCheck::Kind::NotAGame;
            check.problem = problem.value_or(notAGameLine());
            report(check);
            continue;
        }
        check.name = game->name;
        // try_emplace leaves an existing entry as it is, so `first.line` remains the earliest line
        // with this key.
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
    // next() returns false at the end of the file and on a read failure alike; only reading()
    // tells which it was.
    end.reading = reader.reading();
    if (!end.reading.ok())
        end.line = piece.line;
    return end;
}
