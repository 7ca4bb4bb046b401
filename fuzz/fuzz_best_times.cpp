// Any bytes as the profile file, then one win stored in it. The store's promises:
//  - a profile of any content is read without a crash and without a huge allocation: a typed
//    value of Qt ("@Variant(...)", which would be decoded with counts taken on trust) is read
//    as the text it is (run with -malloc_limit_mb so that a big allocation is a finding);
//  - the table of a key comes ordered, filled places first, fewest seconds first, every time
//    above 0;
//  - a save that succeeds leaves in the file exactly the table that was written: a fresh parse
//    of the file reads back the same times and, at every filled place, the same names;
//  - in a folder of its own, where nothing holds the lock, every save succeeds; a time that is
//    not among the best leaves the table as it was.
//
// Bytes:  0      bit 0: store through the win path (reportWin, storeWin), else writeBestTable
//                of the placed table directly; bits 1-5: the length L of the name
//         1-3    the new time, little-endian, plus 1: 1 to 16,777,216 seconds
//         4..    L bytes of the name (as UTF-8, as the win dialog's text gives it)
//         then   the profile file
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_check.h"
#include "library/best_times.h"
#include "library/win_record.h"
#include "platform/profile.h"

namespace {

// The key of "3001122221100fbe5 Open field"; the seeds hold values under it.
const std::string key = "3001122221100fbe5";

// A folder of its own for the profile and its lock files, removed at the end of the run. Plain
// characters, not a std::string: the clean-up runs at exit, after static objects are gone.
char scratch[] = "/tmp/tevrin-fuzz-profile-XXXXXX";

std::string scratchFolder()
{
    static const char* const path = [] {
        FUZZ_CHECK(::mkdtemp(scratch) != nullptr);
        std::atexit([] {
            for (const char* file : {"/Tevrin.conf", "/Tevrin.conf.lock", "/Tevrin.conf.tevrin-lock"})
                ::unlink((std::string(scratch) + file).c_str());
            ::rmdir(scratch);
        });
        return scratch;
    }();
    return path;
}

void checkOrdered(const BestTable& table)
{
    bool empty = false;
    for (int r = 0; r < 3; ++r) {
        FUZZ_CHECK(table.times[r] >= 0);
        if (table.times[r] == 0)
            empty = true;
        else
            FUZZ_CHECK(!empty && (r == 0 || table.times[r - 1] <= table.times[r]));
    }
}

std::string textOf(const BestTable& table)
{
    std::string text;
    for (int r = 0; r < 3; ++r)
        text += std::to_string(table.times[r]) + " \"" + table.names[r] + "\"" + (r < 2 ? ", " : "");
    return text;
}

// On a mismatch both tables go to standard error before the run ends, for the finding's record.
void checkSameTable(const BestTable& found, const BestTable& wanted, const char* where)
{
    if (sameTable(found, wanted))
        return;
    std::fprintf(stderr, "%s: read %s\nwanted %s\n", where, textOf(found).c_str(), textOf(wanted).c_str());
    FUZZ_CHECK(sameTable(found, wanted));
}

// The profile lies in a folder of this run alone, where nobody else holds the lock and every
// write can be made: a save that fails there is a finding.
void checkSaved(const Outcome& save)
{
    if (!save.ok())
        std::fprintf(stderr, "the save failed: %s\n", save.why().c_str());
    FUZZ_CHECK(save.ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const bool winPath = data[0] & 1;
    const std::size_t nameLength = std::min<std::size_t>((data[0] >> 1) & 31, size - 4);
    const int seconds = 1 + (data[1] | data[2] << 8 | data[3] << 16);
    const std::string name =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(nameLength)).toStdString();
    const std::uint8_t* fileBytes = data + 4 + nameLength;
    const std::size_t fileSize = size - 4 - nameLength;

    const std::string path = scratchFolder() + "/Tevrin.conf";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(std::fwrite(fileBytes, 1, fileSize, file) == fileSize);
    FUZZ_CHECK(std::fclose(file) == 0);
    useProfileFile(path);

    const BestTable before = readBestTable(key);
    checkOrdered(before);
    BestTable expected = before;
    const int place = placeNewTime(expected, seconds);
    FUZZ_CHECK(place >= -1 && place < 3);
    checkOrdered(expected);
    if (place >= 0) {
        FUZZ_CHECK(expected.times[place] == seconds && expected.names[place] == "...");
        expected.names[place] = name;
    }

    bool saved = false;
    if (winPath) {
        const WinReport report = reportWin(key, "Open field", seconds);
        FUZZ_CHECK(report.place == place);
        BestTable shown = before;
        placeNewTime(shown, seconds);
        checkSameTable(report.table, shown, "the report");
        const WinStored stored = storeWin(report, name);
        // Nobody else writes this file: the fresh read under the lock finds the same table.
        FUZZ_CHECK(stored.place == place && stored.attempted == (place >= 0));
        checkSaved(stored.save);
        saved = stored.attempted;
    } else if (place >= 0) {
        checkSaved(writeBestTable(key, expected, 0));
        saved = true;
    }

    // The run's copy and a fresh parse of the file agree with what was written, or with what
    // was there before when nothing was.
    const BestTable& written = saved ? expected : before;
    checkSameTable(readBestTable(key), written, "the run's copy after the save");
    useProfileFile(path);
    const BestTable readBack = readBestTable(key);
    checkOrdered(readBack);
    checkSameTable(readBack, written, "a fresh parse after the save");
    return 0;
}
