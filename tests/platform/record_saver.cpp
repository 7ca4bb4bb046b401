// Another copy of the game, as far as the records go.
//   tevrin_record_saver PROFILE KEY loop [COUNT]
//     stores one new best time after another, each a second better than the last, until it is
//     killed or has stored COUNT of them; the tables it writes are those of saver_tables.h.
//     It prints "ready" once it has started and "saved N" after each generation N, so that a
//     test can time its kill from the saver's own pace rather than from the machine's.
//   tevrin_record_saver PROFILE KEY once SECONDS NAME
//     wins once, as a player would.
// Exits 1 with the reason on standard error when a time could not be stored.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "library/win_record.h"
#include "platform/profile.h"
#include "tests/platform/saver_tables.h"

namespace {

bool store(const std::string& key, int seconds, const std::string& name)
{
    const WinReport report = reportWin(key, "Saver", seconds);
    const WinStored result = storeWin(report, name);
    if (result.save.ok())
        return true;
    std::fprintf(stderr, "not saved: %s\n", result.save.why().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    useProfileFile(argv[1]);
    const std::string key = argv[2];
    const std::string mode = argv[3];
    if (mode == "once" && argc >= 6)
        return store(key, std::atoi(argv[4]), argv[5]) ? 0 : 1;
    if (mode != "loop")
        return 2;
    const long count = argc > 4 ? std::strtol(argv[4], nullptr, 10) : -1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long stored = 0; count < 0 || stored < count; ++stored) {
        profileRefresh();
        const int next = saverGeneration(readBestTable(key)) + 1;
        if (!store(key, saverTime(next), saverName(next)))
            return 1;
        std::printf("saved %d\n", next);
        std::fflush(stdout);
    }
    return 0;
}
