#pragma once
// The history of every win: one line per win appended to the file `wins.csv` in the game's data
// folder ($XDG_DATA_HOME/Marloq/Tevrin/, or ~/.local/share/Marloq/Tevrin/), which Statistics
// reads and can export. A text a spreadsheet opens as it is (RFC 4180: a header line, commas,
// the name in double quotes when it needs them), one win per line:
//   when,key,name,seconds,moves,helped,shortest
//   2026-12-19T15:32:40Z,3001122221100f0e4,Level 3,75,14,0,14
// `when` in UTC. A win is appended as one whole line with one write, synced, under an flock on
// the file, so that two copies of the game never mix their lines, and a line cut by a crash
// stays one line that the reader skips (the next append begins on a line of its own). The cost
// of an append does not grow with the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/outcome.h"

struct WinEntry {
    std::int64_t when = 0;  // UTC seconds since the epoch
    std::string key;        // the game's key (library/game_key.h)
    std::string name;       // the game's name, its bytes as the game gave them
    int seconds = 0;        // the time the win was won in
    int moves = 0;
    bool helped = false;    // Hint or Solve was used
    int shortest = -1;      // the game's shortest solution; -1: none known
    bool operator==(const WinEntry&) const = default;
};

// The file in use: <data folder>/wins.csv (platform/data_folder.h), or the one useWinHistoryFile
// gave (tests; an empty path goes back to the data folder's).
std::string winHistoryPath();
void useWinHistoryFile(const std::string& path);

// Appends the win, making the folder and the file (0600, with the header line) when they are
// missing. Refuses anything but a regular file at the path, with the reason.
Outcome appendWin(const WinEntry& win);

// One line of the file for a win, with its newline; and a line read back: false for anything
// that is not such a line (the header, garbage, a line cut short).
std::string winHistoryLine(const WinEntry& win);
bool readWinHistoryLine(std::string_view line, WinEntry& win);

// What a read of the history found besides the wins it handed on.
struct WinHistoryReading {
    Outcome read;              // a failure: no regular file there, or it could not be read
    bool missing = false;      // no history yet: no failure
    std::size_t lines = 0;     // wins read
    std::size_t skipped = 0;   // lines that were no win (the header is not counted)
    bool cutShort = false;     // the file was larger than maxWinHistoryBytes: only its last
                               // maxWinHistoryBytes were read
};
// The most of the history a read takes: its newest part. 512 MB, some six million wins.
inline constexpr std::size_t maxWinHistoryBytes = 512u << 20;

// One win as the reader found it. Its key and name view the bytes being read: they last only
// for the call the win is handed to.
struct WinView {
    std::int64_t when = 0;
    std::string_view key;
    std::string_view name;
    int seconds = 0;
    int moves = 0;
    bool helped = false;
    int shortest = -1;
};

// What a read does with the wins. A long history is read in parts side by side, each part's
// wins taken by a fold of its own that part() made, on the thread that reads the part; once
// every part of a run is read, the parts' folds are joined to this one in the order of the file.
// The wins of a short history, and of a run whose parts did not each end where the next begins,
// go to take() of this fold, in the order of the file. So a fold that adds up what it takes
// costs a million wins no hand-over from thread to thread.
class WinFold {
public:
    virtual ~WinFold() = default;
    virtual void take(const WinView& win) = 0;
    // An empty fold for one part of the file, which may take its wins beside the other parts.
    virtual std::unique_ptr<WinFold> part() const = 0;
    // Takes in what `later` (a fold part() made) took: wins after every win taken so far.
    virtual void join(WinFold& later) = 0;
};

// Reads the history into the fold, on the caller's thread and threads of its own. Never reads
// more than `maxBytes` (tests read a file over the bound without making one of 512 MB) nor waits
// on anything but a regular file.
WinHistoryReading readWinHistory(WinFold& fold, std::size_t maxBytes = maxWinHistoryBytes);
// The same handing each win to `each` in the order of the file, on the caller's thread.
WinHistoryReading readWinHistory(const std::function<void(const WinEntry&)>& each,
                                 std::size_t maxBytes = maxWinHistoryBytes);

// Writes every win of the history to `path` as a CSV file a spreadsheet opens: the header and
// one line per win as the history holds them, lines that were no win left out. Written to a
// new file renamed over the path.
Outcome exportWinHistory(const std::string& path);
