#include "library/win_record.h"

WinReport reportWin(const std::string& key, const std::string& gameName, int seconds)
{
    WinReport report;
    report.key = key;
    report.gameName = gameName;
    report.seconds = seconds;
    report.table = readBestTable(key);
    report.place = placeNewTime(report.table, seconds);
    return report;
}

void storeWin(const WinReport& report, const std::string& name)
{
    if (report.place < 0)
        return;
    BestTable table = report.table;
    table.names[static_cast<std::size_t>(report.place)] = name;
    writeBestTable(report.key, table, report.place);
}
