// What the window's thread spends on one record of the play in progress, at the largest history
// a 7 x 7 game holds without coming back to a position: 49 * 48 * 47 = 110,544 positions, every
// position of three balls on the board (a longer history repeats positions; a million is run
// too, for the slope). The record is made as the window makes it after a change (the keeper's
// picture of the play, handed to the record's writer, whose thread writes the text into a
// temporary state folder meanwhile) against the baseline of the same run: one tick of a move
// on the same board, what the window's thread does 60 times a second while a move runs.
//   tevrin_play_keeper_bench
// The goal: at most 1 ms a record at 110,544 positions.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "app/display_options.h"
#include "app/game_chooser.h"
#include "app/play_controller.h"
#include "app/play_keeper.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "library/game_line.h"
#include "library/kept_play.h"
#include "platform/play_record_file.h"
#include "platform/profile.h"
#include "platform/state_folder.h"
#include "tests/app/fake_front_end.h"

namespace {

// Every position of three balls on a 7 x 7 board.
constexpr std::size_t positionsOf7x7 = 49u * 48u * 47u;

// The fake front end's answers, with the records handed to the game's own writer.
class WritingFrontEnd : public FakeFrontEnd {
public:
    void keepPlay(KeptPlay play, bool) override
    {
        writer_.keep([play = std::move(play)] { return writeKeptPlay(play); });
    }
    void finishKeepingPlay() override { writer_.flush(); }

private:
    PlayRecordWriter writer_{[](const std::string& why) { std::fprintf(stderr, "not kept: %s\n", why.c_str()); }};
};

// A 7 x 7 board with every inner passage open, the balls in three corners and each slot in
// another.
constexpr const char* openField7 = "7000666666000ffffffffffffffffffffffff Open 7";

struct Play {
    Play() : controller(frontEnd), chooser(controller, frontEnd), keeper(chooser, controller, options, frontEnd)
    {
        game = parseGameLine(openField7);
        controller.playGame(*game);
    }
    // A history of `count` positions: a walk of moves on the board, each one changing it.
    void growHistory(std::size_t count)
    {
        KeptHistory history;
        BallSet balls = playState.startBalls;
        history.positions.push_back(encodeState(balls));
        const MoveDirection ways[4] = {MoveRight, MoveDown, MoveLeft, MoveUp};
        for (unsigned step = 0; history.positions.size() < count; ++step) {
            applyMoveOn(playState.board, playState.boardSize, balls, ways[(step * 7 + step / 3) % 4]);
            const StateCode code = encodeState(balls);
            if (code != history.positions.back())
                history.positions.push_back(code);
        }
        KeptPlay kept = keeper.keptPlay();
        kept.history = std::move(history);
        controller.resumePlay(*game, kept);
        controller.togglePause();
    }
    WritingFrontEnd frontEnd;
    PlayController controller;
    GameChooser chooser;
    DisplayOptions options;
    PlayKeeper keeper;
    std::unique_ptr<Game> game;
};

QTemporaryDir& stateFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void recordAfterAChange(benchmark::State& state)
{
    Play play;
    play.growHistory(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        KeptPlay kept = play.keeper.keptPlay();
        play.frontEnd.keepPlay(std::move(kept), false);
    }
    play.frontEnd.finishKeepingPlay();
    state.counters["positions"] = static_cast<double>(play.controller.history().positions().size());
}
BENCHMARK(recordAfterAChange)->Arg(positionsOf7x7)->Arg(1'000'000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void oneTickOfAMove(benchmark::State& state)
{
    Play play;
    play.growHistory(positionsOf7x7);
    const MoveDirection ways[2] = {MoveRight, MoveLeft};
    unsigned moves = 0;
    for (auto _ : state) {
        if (playState.moveDirection == MoveNone)
            play.controller.beginMove(ways[moves++ % 2]);
        play.controller.advance(1000 / 60);
    }
}
BENCHMARK(oneTickOfAMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    useStateFolder(stateFolder().path().toStdString() + "/state");
    useProfileFile(stateFolder().path().toStdString() + "/Tevrin.conf");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
