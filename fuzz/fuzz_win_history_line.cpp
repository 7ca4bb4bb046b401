// Any bytes as a line of the history of wins. The reader's promise: it never reads past the end
// of its text, takes only what its bounds allow, and a line it takes is the very line the writer
// gives for the win it read, so that a win read and written again never changes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "library/win_history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    WinEntry win;
    if (!readWinHistoryLine(line, win))
        return 0;
    FUZZ_CHECK(win.seconds >= 0);
    FUZZ_CHECK(win.moves >= 0 && win.moves <= 1'000'000);
    FUZZ_CHECK(win.shortest >= -1 && win.shortest <= 1'000'000);
    FUZZ_CHECK(win.when >= 0);
    FUZZ_CHECK(!win.key.empty());
    FUZZ_CHECK(winHistoryLine(win) == line);

    WinEntry again;
    FUZZ_CHECK(readWinHistoryLine(winHistoryLine(win), again) && again == win);
    return 0;
}
