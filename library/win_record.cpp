#include "library/win_record.h"

#include <cassert>
#include <string_view>
#include <tuple>

#include "platform/profile.h"

namespace {

// A report with the table as the file holds it now, the time placed nowhere yet.
WinReport reportAsStored(const std::string& key, const std::string& gameName, int seconds)
{
    // Another copy of the game may have stored times since this run read the file.
    profileRefresh();
    WinReport report;
    report.key = key;
    report.gameName = gameName;
    report.seconds = seconds;
    report.table = readBestTable(key);
    report.lastName = lastWinnerName();
    return report;
}

constexpr std::string_view noName = "...";

}  // namespace

std::string lastWinnerName()
{
    std::string name = profileReadString("game", "lastname", noName);
    return name.empty() ? std::string(noName) : name;
}

WinReport reportWin(const std::string& key, const std::string& gameName, int seconds, int, int)
{
    WinReport report = reportAsStored(key, gameName, seconds);
    report.place = placeNewTime(report.table, seconds);
    return report;
}

WinReport reportHelpedWin(const std::string& key, const std::string& gameName, int seconds, int, int)
{
    WinReport report = reportAsStored(key, gameName, seconds);
    report.helped = true;
    return report;
}

WinStored storeWin(const WinReport& report, const std::string& name)
{
    assert(report.place >= -1 && report.place < 3);
    WinStored stored;
    if (report.place < 0)
        return stored;
    stored.save = profileWrite([&] {
        BestTable table = readBestTable(report.key);
        stored.place = placeNewTime(table, report.seconds);
        if (stored.place < 0 || report.seconds <= 0)
            return;
        stored.attempted = true;
        table.names[static_cast<std::size_t>(stored.place)] = name;
        if (!name.empty() && name != noName)
            profileSetString("game", "lastname", name);
        // The whole table, not only the places from the new one on: reading puts a table that a
        // hand edit left out of order back in order, and the file must hold what was shown.
        // Made inside this save, it joins it: the outcome that counts is the save's.
        std::ignore = writeBestTable(report.key, table, 0);
        stored.table = table;
    });
    if (stored.attempted)
        stored.save = confirmBestTable(report.key, stored.table, 0, stored.save);
    return stored;
}
