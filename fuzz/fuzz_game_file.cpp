// Any bytes as a game file. Whatever it holds, reading it ends, keeps no partial list on a
// failure, and gives only games that are safe to play, in no more pieces than the file has
// characters.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "library/game_file.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const std::string& scratchPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/tevrin-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        check(fd >= 0);
        ::close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(scratchPath().c_str(), "wb");
    check(file != nullptr);
    check(std::fwrite(data, 1, size, file) == size);
    std::fclose(file);

    const GameFileResult result = readGameFile(scratchPath());
    check(result.status != GameFileStatus::NotRead);
    check((result.status == GameFileStatus::Loaded) == !result.games.empty());
    // Every game needs at least the 17 characters of a 3 x 3 line.
    check(result.games.size() * 17 <= size);
    for (const auto& game : result.games) {
        check(game->size == 3 || game->size == 5 || game->size == 7);
        check(game->board.size() == static_cast<std::size_t>(game->size * game->size));
        check(game->name.size() <= maxGameLinePiece);
    }
    return 0;
}
