#pragma once
// The main() of the benchmarks of long lists: an off-screen application, a scratch folder for
// the samples, a profile in it that nothing else may reach (not even before the first sample is
// written), and the ball sprites the Select game dialog draws with.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/levels.h"
#include "dialogs/ball_sprites.h"
#include "library/solvability.h"
#include "library/verdict_cache.h"
#include "platform/profile.h"

inline int runListBenchmarks(int argc, char** argv, QTemporaryDir*& scratch)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    scratch = &folder;
    useProfileFile(folder.path().toStdString() + "/no-profile/Tevrin.conf");
    // A Load starts the scan, whose verdicts would go to the player's own cache.
    useVerdictCacheFile(folder.path().toStdString() + "/cache/verdicts");
    loadBallSprites();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The scan of the list must not read the records while they go.
    stopSolvabilityScan();
    freeGameList();
    settleVerdictCache();
    useVerdictCacheFile("");
    return 0;
}
