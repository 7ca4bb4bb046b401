// One win saved on a profile of 1,000, 100,000 and 1,000,000 best-time values (list_sample.h:
// every other game of n has a time and a name), against writing that profile once.
//
// The win is what finishWin does with the profile: reportWin (the table read afresh, the time
// placed) and storeWin (under the lock, the table read again, placed, written with one sync of
// the whole file, then confirmed), every time a better time than the last, so that it is always
// stored (in place 1, below the sample's own first place).
// The profile is open and QSettings has read it already, as for every win of a run after its
// first (the first also pays for QSettings parsing the file once).
//
// The baseline, writing the file once: a QSettings on a fresh file name holding the same
// values, every section already parsed, with the six values of one table changed as a win
// changes them, and then its sync() alone timed: the same INI writer, the same bytes, a new
// file renamed into place. Baseline and win alternate, round by round; the ratio printed is the
// median win over the median baseline of the same run; the goal is at most 1.2.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>
#include <map>

#include "bench/list_sample.h"
#include "library/best_times.h"
#include "library/win_record.h"
#include "platform/profile.h"

namespace {

QTemporaryDir* scratch = nullptr;

const ListSample& sample(int n) { return listSample(scratch->path().toStdString(), n); }

const std::string& wonKey()
{
    static const std::string key = buildGameKey(*parseGameLine(sampleGameLine(0)));
    return key;
}

// Seconds of one sync of the whole profile to a fresh file: the baseline, as the comment at the
// top describes it.
double writeOnce(int n, int round)
{
    const ListSample& s = sample(n);
    const QString key = QStringLiteral("score/") + QString::fromStdString(wonKey());
    const QString fresh = scratch->path() + QStringLiteral("/fresh-") + QString::number(n) + u'-' +
                          QString::number(round) + QStringLiteral(".conf");
    QFile::copy(QString::fromStdString(s.profile), fresh);
    double seconds = -1;
    {
        QSettings file(fresh, QSettings::IniFormat);
        benchmark::DoNotOptimize(file.allKeys().size());
        for (int r = 0; r < 3; ++r) {
            file.setValue(key + QStringLiteral("s") + QString::number(r), 30 + r);
            file.setValue(key + QStringLiteral("n") + QString::number(r), QStringLiteral("Ann"));
        }
        const auto start = std::chrono::steady_clock::now();
        file.sync();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (file.status() != QSettings::NoError)
            seconds = -1;
    }
    QFile::remove(fresh);
    return seconds;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each round writes the baseline once and stores one win, one after the other, so that both
// see the same machine; the medians of the rounds make the ratio.
void winAgainstWriteBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    // A copy of its own, so that the baseline's profile stays as it was.
    const std::string profile = scratch->path().toStdString() + "/won-" + std::to_string(n) + ".conf";
    QFile::remove(QString::fromStdString(profile));
    QFile::copy(QString::fromStdString(s.profile), QString::fromStdString(profile));
    useProfileFile(profile);
    int seconds = 2'000'000'000;
    // The first win of the run, untimed: QSettings parses the file for it.
    storeWin(reportWin(wonKey(), "Game 0", --seconds), "Ann");
    std::vector<double> writes;
    std::vector<double> wins;
    for (auto _ : state) {
        state.PauseTiming();
        const double write = writeOnce(n, static_cast<int>(writes.size()));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const WinStored stored = storeWin(reportWin(wonKey(), "Game 0", --seconds), "Ann");
        wins.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (write < 0) {
            state.SkipWithError("the fresh file was not written");
            break;
        }
        writes.push_back(write);
        if (!stored.save.ok() || stored.place < 0) {
            state.SkipWithError("the win was not stored");
            break;
        }
    }
    if (writes.empty())
        return;
    state.counters["write_once_ms"] = 1e3 * medianOf(writes);
    state.counters["win_ms"] = 1e3 * medianOf(wins);
    state.counters["x_write_once"] = medianOf(wins) / medianOf(writes);
}

// Rounds by size: enough for a steady median without minutes of writing at a million values.
BENCHMARK(winAgainstWriteBenchmark)->Name("save_one_win")->Arg(1000)->Iterations(101)->Unit(benchmark::kMillisecond);
BENCHMARK(winAgainstWriteBenchmark)->Name("save_one_win")->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(winAgainstWriteBenchmark)->Name("save_one_win")->Arg(1000000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    scratch = &folder;
    useProfileFile(folder.path().toStdString() + "/no-profile/Tevrin.conf");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
