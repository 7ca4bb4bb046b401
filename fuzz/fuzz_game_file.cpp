// Any bytes as a game file. Whatever it holds, reading it ends, keeps no partial list on a
// failure, and gives only games that are safe to play, in no more pieces than the file has
// characters. And the reader only cuts: each game it gives is what parseGameLine makes of the
// piece of the file it stands for, in the order of the file. The pieces are cut here again,
// independently of the reader, by the rule of the file format: a CR just before an LF is
// dropped, a piece is a run of at most 990 characters other than LF, and all white space after
// a piece is skipped.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "library/game_file.h"
#include "library/game_line.h"

namespace {

// The reader's piece length, written out: the format fixes it, whatever the header says.
constexpr std::size_t pieceLength = 990;
static_assert(maxGameLinePiece == pieceLength, "game files are cut into pieces of 990 characters");

// Plain characters, not a std::string: the clean-up runs at exit, after static objects are gone.
char scratch[] = "/tmp/tevrin-fuzz-XXXXXX";

const char* scratchPath()
{
    static const char* const path = [] {
        const int fd = ::mkstemp(scratch);
        FUZZ_CHECK(fd >= 0);
        ::close(fd);
        std::atexit([] { ::unlink(scratch); });
        return scratch;
    }();
    return path;
}

bool isWhiteSpace(char c) { return c == '\n' || c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string> piecesOf(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(bytes[i]);
    }
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        while (at < text.size() && text[at] != '\n' && at - start < pieceLength)
            ++at;
        if (at > start)
            pieces.emplace_back(text, start, at - start);
        while (at < text.size() && isWhiteSpace(text[at]))
            ++at;
    }
    return pieces;
}

bool sameGame(const Game& a, const Game& b)
{
    if (a.size != b.size || a.board != b.board || a.name != b.name || a.mask != b.mask)
        return false;
    for (int c = 0; c < 3; ++c)
        if (a.startX[c] != b.startX[c] || a.startY[c] != b.startY[c] || a.goalX[c] != b.goalX[c] ||
            a.goalY[c] != b.goalY[c])
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(scratchPath(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);

    const GameFileResult result = readGameFile(scratchPath());
    // A plain file of ours that was just written whole reads to its end.
    FUZZ_CHECK(result.status != GameFileStatus::NotRead);
    FUZZ_CHECK((result.status == GameFileStatus::Loaded) == !result.games.empty());
    // Every game needs at least the 17 characters of a 3 x 3 line.
    FUZZ_CHECK(result.games.size() * 17 <= size);

    std::size_t next = 0;
    for (const std::string& piece : piecesOf({reinterpret_cast<const char*>(data), size})) {
        const auto expected = parseGameLine(piece);
        if (!expected)
            continue;
        FUZZ_CHECK(next < result.games.size());
        FUZZ_CHECK(sameGame(*result.games[next], *expected));
        ++next;
    }
    FUZZ_CHECK(next == result.games.size());

    for (const auto& game : result.games) {
        FUZZ_CHECK(game->size == 3 || game->size == 5 || game->size == 7);
        FUZZ_CHECK(game->board.size() == static_cast<std::size_t>(game->size * game->size));
        FUZZ_CHECK(game->name.size() <= maxGameLinePiece);
    }
    return 0;
}
