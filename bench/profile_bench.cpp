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
// file renamed into place. The ratio printed is the win's time over the baseline's in the same
// run; the goal is at most 1.2.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <map>

#include "bench/list_sample.h"
#include "library/best_times.h"
#include "library/win_record.h"
#include "platform/profile.h"

namespace {

QTemporaryDir* scratch = nullptr;
std::map<int, double> baselineSeconds;  // by n, of the last baseline run

const ListSample& sample(int n) { return listSample(scratch->path().toStdString(), n); }

const std::string& wonKey()
{
    static const std::string key = buildGameKey(*parseGameLine(sampleGameLine(0)));
    return key;
}

void writeOnceBenchmark(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListSample& s = sample(n);
    const QString key = QStringLiteral("score/") + QString::fromStdString(wonKey());
    int round = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString fresh = scratch->path() + QStringLiteral("/fresh-") + QString::number(n) + u'-' +
                              QString::number(round++) + QStringLiteral(".conf");
        QFile::copy(QString::fromStdString(s.profile), fresh);
        {
            QSettings file(fresh, QSettings::IniFormat);
            benchmark::DoNotOptimize(file.allKeys().size());
            for (int r = 0; r < 3; ++r) {
                file.setValue(key + QStringLiteral("s") + QString::number(r), 30 + r);
                file.setValue(key + QStringLiteral("n") + QString::number(r), QStringLiteral("Ann"));
            }
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            file.sync();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            if (file.status() != QSettings::NoError)
                state.SkipWithError("the fresh file was not written");
        }
        QFile::remove(fresh);
        state.ResumeTiming();
    }
    baselineSeconds[n] = seconds / static_cast<double>(state.iterations());
}

void winBenchmark(benchmark::State& state)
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
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const WinStored stored = storeWin(reportWin(wonKey(), "Game 0", --seconds), "Ann");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!stored.save.saved || stored.place < 0)
            state.SkipWithError("the win was not stored");
    }
    const double win = total / static_cast<double>(state.iterations());
    if (baselineSeconds.count(n))
        state.counters["x_write_once"] = win / baselineSeconds[n];
}

// The baseline of each size runs just before its win, so that the ratio is of one run.
BENCHMARK(writeOnceBenchmark)->Name("write_profile_once")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(winBenchmark)->Name("save_one_win")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeOnceBenchmark)->Name("write_profile_once")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(winBenchmark)->Name("save_one_win")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeOnceBenchmark)->Name("write_profile_once")->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(winBenchmark)->Name("save_one_win")->Arg(1000000)->Unit(benchmark::kMillisecond);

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
