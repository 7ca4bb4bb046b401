// The statistics of a history of 1,000,000 wins against the floor of any reading of it, one
// plain read of all its bytes in the same run; and the time of one more win's append at 1,000
// and at 1,000,000 lines, which must not grow with the file. Reads and statistics alternate
// round by round so that both see the same machine (and the same page cache); the figures are
// the medians of the rounds.
//   tevrin_win_history_bench [ROUNDS]   (default 7)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "core/levels.h"
#include "library/game_key.h"
#include "library/win_history.h"
#include "library/win_statistics.h"
#include "platform/data_folder.h"
#include "platform/profile.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 2026-01-01T00:00:00Z: the history's first win; the others follow every 97 seconds or so.
constexpr std::int64_t firstWin = 1767225600;

// A history of `count` wins of the built-in levels and of games of a long list, as a player's
// years would leave it, written at once.
void writeHistory(const std::string& path, std::size_t count, const std::vector<std::string>& levelKeys)
{
    std::string text = "when,key,name,seconds,moves,helped,shortest\n";
    text.reserve(count * 64);
    std::uint64_t random = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < count; ++i) {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        const auto r = static_cast<std::uint32_t>(random >> 33);
        WinEntry win;
        win.when = firstWin + static_cast<std::int64_t>(i) * 97;
        if (r % 4 != 0) {
            win.key = levelKeys[r % levelKeys.size()];
            win.name = "Level " + std::to_string(r % levelKeys.size() + 1);
        } else {
            win.key = "7" + std::to_string(1000000000000000000ull + r % 100000) + "0f0e4aaaaaaaaaaaaaaa";
            win.name = "Long list, game " + std::to_string(r % 100000);
        }
        win.shortest = static_cast<int>(8 + r % 20);
        win.moves = win.shortest + static_cast<int>((r >> 8) % 3);
        win.seconds = static_cast<int>(10 + (r >> 12) % 600);
        win.helped = (r >> 20) % 10 == 0;
        text += winHistoryLine(win);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The floor: every byte of the file read once, in pieces as the history's reader takes them.
std::uint64_t readEveryByte(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> buffer(4u << 20);
    std::uint64_t sum = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        sum += static_cast<unsigned char>(buffer[static_cast<std::size_t>(got) - 1]) + static_cast<std::uint64_t>(got);
    }
    ::close(descriptor);
    return sum;
}

// The median of `count` appends of one win to the history at `path`, in milliseconds.
double appendTime(const std::string& path, int count)
{
    useWinHistoryFile(path);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const WinEntry win{firstWin + 100000000 + i, "3001122221100f0e4", "Level 1", 30, 14, false, 14};
        const auto start = Clock::now();
        const Outcome appended = appendWin(win);
        times.push_back(millisecondsSince(start));
        if (!appended.ok()) {
            std::fprintf(stderr, "append failed: %s\n", appended.why().c_str());
            std::exit(1);
        }
    }
    return medianOf(times);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char folderTemplate[] = "/tmp/tevrin-win-history-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;
    useProfileFile(folder + "/Tevrin.conf");
    useDataFolder(folder);

    buildLevelList();
    std::vector<std::string> levelKeys;
    for (const auto& game : gameList)
        levelKeys.push_back(buildGameKey(*game));

    constexpr std::size_t million = 1'000'000;
    const std::string big = folder + "/wins-million.csv";
    const std::string small = folder + "/wins-thousand.csv";
    writeHistory(big, million, levelKeys);
    writeHistory(small, 1000, levelKeys);
    useWinHistoryFile(big);

    std::vector<double> reads;
    std::vector<double> statistics;
    std::vector<double> parses;
    std::uint64_t sink = 0;
    WinStatistics last;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        sink += readEveryByte(big);
        reads.push_back(millisecondsSince(start));
        start = Clock::now();
        std::size_t seen = 0;
        std::ignore = readWinHistory([&seen](const WinEntry& win) { seen += win.key.size(); });
        sink += seen;
        parses.push_back(millisecondsSince(start));
        start = Clock::now();
        last = readWinStatistics(levelKeys[0], levelKeys);
        statistics.push_back(millisecondsSince(start));
    }
    if (last.reading.lines != million || last.reading.skipped != 0) {
        std::fprintf(stderr, "the history read %zu wins and skipped %zu lines\n", last.reading.lines, last.reading.skipped);
        return 1;
    }

    // The same with a list of a million keys: what a long game file's Statistics adds.
    std::vector<std::string> longList = levelKeys;
    for (std::uint32_t i = 0; longList.size() < million; ++i)
        longList.push_back("7" + std::to_string(1000000000000000000ull + i) + "0f0e4aaaaaaaaaaaaaaa");
    std::vector<double> longListTimes;
    for (int round = 0; round < std::min(rounds, 3); ++round) {
        const auto start = Clock::now();
        last = readWinStatistics(levelKeys[0], longList);
        longListTimes.push_back(millisecondsSince(start));
    }

    const double smallAppend = appendTime(small, 200);
    const double bigAppend = appendTime(big, 200);

    const double read = medianOf(reads);
    const double stats = medianOf(statistics);
    struct stat info {};
    const double megabytes = ::stat(big.c_str(), &info) == 0 ? static_cast<double>(info.st_size) / (1 << 20) : 0;
    std::printf("history: %zu wins, %.1f MB; %d rounds (check %llu)\n", million, megabytes, rounds,
                static_cast<unsigned long long>(sink % 1000));
    std::printf("read every byte once:               %8.1f ms\n", read);
    std::printf("the wins read, nothing counted:     %8.1f ms\n", medianOf(parses));
    std::printf("statistics, the 20 levels as list:  %8.1f ms  (ratio %.2f over the read)\n", stats, stats / read);
    std::printf("statistics, 1,000,000 keys as list: %8.1f ms\n", medianOf(longListTimes));
    std::printf("append one win at 1,000 lines:      %8.3f ms\n", smallAppend);
    std::printf("append one win at 1,000,000 lines:  %8.3f ms  (ratio %.2f)\n", bigAppend, bigAppend / smallAppend);
    std::printf("goal: statistics at most 200 ms: %s\n", stats <= 200 ? "met" : "NOT MET");

    ::unlink(big.c_str());
    ::unlink(small.c_str());
    ::rmdir(folder.c_str());
    return 0;
}
