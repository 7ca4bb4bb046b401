// Any bytes as a game in play and a run of moves on it. The mirrors and the quarter turn promise
// that they only look at the same game from another side:
//  - flipX twice, flipY twice and rotate four times give back the board, the three ball sets
//    and both codes; rotate twice is flipX then flipY;
//  - every transformed board keeps both invariants (passages paired, none off the board), and a
//    passage of cell c toward d is a passage of the cell where the ball transform puts c,
//    toward the direction that d becomes;
//  - a move commutes with each transform: the move on the transformed game gives the
//    transformed result of the matching move on the game itself, and the same balls are held
//    by the same walls and balls.
//
// Bytes, read by FuzzedDataProvider, which takes integers from the end of the input: the board
// size, the nine ball cells (live, start, goal; red, green, blue; two balls may share a cell, as
// a game file can make them), the right and down passage of every cell (off-board ones dropped,
// every passage then paired), and then up to 64 moves.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/board.h"
#include "core/levels.h"
#include "core/moves.h"
#include "core/play_state.h"
#include "core/state_code.h"
#include "core/transforms.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_passages.h"

namespace {

constexpr std::size_t maxMoves = 64;

std::size_t cellIndex(int x, int y, int n) { return static_cast<std::size_t>(x + y * n); }

bool sameCells(const BallSet& a, const BallSet& b)
{
    for (int c = 0; c < 3; ++c) {
        const Ball& ballA = ballOfColor(a, c);
        const Ball& ballB = ballOfColor(b, c);
        if (ballA.color != c || ballB.color != c || ballA.x != ballB.x || ballA.y != ballB.y)
            return false;
    }
    return true;
}

// What the transforms must keep or give back; sortKey and the order of the records are scratch.
struct Snapshot {
    int boardSize;
    Board board;
    BallSet live, start, goal;
    StateCode startCode, goalCode;
};

Snapshot snapshot()
{
    return {playState.boardSize, playState.board,     playState.liveBalls, playState.startBalls,
            playState.goalBalls, playState.startCode, playState.goalCode};
}

bool operator==(const Snapshot& a, const Snapshot& b)
{
    return a.boardSize == b.boardSize && a.board == b.board && sameCells(a.live, b.live) &&
           sameCells(a.start, b.start) && sameCells(a.goal, b.goal) && a.startCode == b.startCode &&
           a.goalCode == b.goalCode;
}

void restore(const Snapshot& s)
{
    playState.boardSize = s.boardSize;
    playState.board = s.board;
    playState.liveBalls = s.live;
    playState.startBalls = s.start;
    playState.goalBalls = s.goal;
    playState.startCode = s.startCode;
    playState.goalCode = s.goalCode;
}

struct Transform {
    void (*game)();
    void (*balls)(BallSet&);
    // The move on the transformed game that matches move d (1 Up, 2 Down, 3 Left, 4 Right) on
    // the game itself; index 0 unused.
    MoveDirection move[5];
    std::uint8_t passage(std::uint8_t bit) const;
};

constexpr Transform transforms[] = {
    {flipX, flipBallsX, {MoveNone, MoveDown, MoveUp, MoveLeft, MoveRight}},
    {flipY, flipBallsY, {MoveNone, MoveUp, MoveDown, MoveRight, MoveLeft}},
    {rotate, rotateBalls, {MoveNone, MoveRight, MoveLeft, MoveUp, MoveDown}},
};

constexpr MoveDirection moveOfPassage(std::uint8_t bit)
{
    return bit == PassUp ? MoveUp : bit == PassDown ? MoveDown : bit == PassLeft ? MoveLeft : MoveRight;
}

constexpr std::uint8_t passageOfMove(MoveDirection d)
{
    return d == MoveUp ? PassUp : d == MoveDown ? PassDown : d == MoveLeft ? PassLeft : PassRight;
}

std::uint8_t Transform::passage(std::uint8_t bit) const { return passageOfMove(move[moveOfPassage(bit)]); }

void checkInvariants()
{
    const int n = playState.boardSize;
    const Board& board = playState.board;
    FUZZ_CHECK(board.size() == static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::uint8_t cell = board[cellIndex(x, y, n)];
            FUZZ_CHECK((cell & ~0x0F) == 0);
            FUZZ_CHECK(!(x == n - 1 && (cell & PassRight)) && !(x == 0 && (cell & PassLeft)));
            FUZZ_CHECK(!(y == n - 1 && (cell & PassDown)) && !(y == 0 && (cell & PassUp)));
            if (x < n - 1)
                FUZZ_CHECK(bool(cell & PassRight) == bool(board[cellIndex(x + 1, y, n)] & PassLeft));
            if (y < n - 1)
                FUZZ_CHECK(bool(cell & PassDown) == bool(board[cellIndex(x, y + 1, n)] & PassUp));
        }
    for (const BallSet* set : {&playState.liveBalls, &playState.startBalls, &playState.goalBalls})
        for (const Ball& ball : *set)
            FUZZ_CHECK(ball.x >= 0 && ball.x < n && ball.y >= 0 && ball.y < n);
    // The codes are kept in step with their sets.
    BallSet copy = playState.startBalls;
    FUZZ_CHECK(encodeState(copy) == playState.startCode);
    copy = playState.goalBalls;
    FUZZ_CHECK(encodeState(copy) == playState.goalCode);
}

// Where the ball transform puts cell (x, y).
Ball movedCell(const Transform& t, int x, int y)
{
    BallSet probe{};
    probe[0].x = static_cast<std::int8_t>(x);
    probe[0].y = static_cast<std::int8_t>(y);
    t.balls(probe);
    return probe[0];
}

void checkBoardFollowsBalls(const Transform& t, const Snapshot& before)
{
    const int n = before.boardSize;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Ball to = movedCell(t, x, y);
            FUZZ_CHECK(to.x >= 0 && to.x < n && to.y >= 0 && to.y < n);
            const std::uint8_t from = before.board[cellIndex(x, y, n)];
            const std::uint8_t now = playState.board[cellIndex(to.x, to.y, n)];
            for (std::uint8_t bit : {PassRight, PassDown, PassLeft, PassUp})
                FUZZ_CHECK(bool(from & bit) == bool(now & t.passage(bit)));
        }
}

BallSet transformed(const Transform& t, BallSet balls)
{
    t.balls(balls);
    return balls;
}

// By colour: 0 steps, 1 a wall holds it, k + 1 a ball whose value is k holds it.
std::vector<int> blocks(BallSet& live, MoveDirection d)
{
    prepareMove(live, d);
    return {playState.moveBlock[0], playState.moveBlock[1], playState.moveBlock[2]};
}

Ball ballAt(int cell, int n, int color)
{
    Ball ball;
    ball.x = static_cast<std::int8_t>(cell % n);
    ball.y = static_cast<std::int8_t>(cell / n);
    ball.color = static_cast<std::uint8_t>(color);
    return ball;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int n = 3 + 2 * input.ConsumeIntegralInRange(0, 2);
    int cells[9];
    for (int& cell : cells)
        cell = input.ConsumeIntegralInRange(0, n * n - 1);

    Game game(n);
    for (int c = 0; c < 3; ++c) {
        game.startX[c] = static_cast<std::int8_t>(cells[3 + c] % n);
        game.startY[c] = static_cast<std::int8_t>(cells[3 + c] / n);
        game.goalX[c] = static_cast<std::int8_t>(cells[6 + c] % n);
        game.goalY[c] = static_cast<std::int8_t>(cells[6 + c] / n);
    }
    openFuzzedPassages(input, game);
    startGame(game);
    for (int c = 0; c < 3; ++c)
        playState.liveBalls[static_cast<std::size_t>(c)] = ballAt(cells[c], n, c);
    std::vector<MoveDirection> moves;
    while (moves.size() < maxMoves && input.remaining_bytes() > 0)
        moves.push_back(static_cast<MoveDirection>(input.ConsumeIntegralInRange(1, 4)));

    checkInvariants();
    const Snapshot original = snapshot();

    // Each transform is undone by repeating it: the mirrors twice, the quarter turn four times.
    for (const Transform& t : transforms) {
        const int times = t.game == rotate ? 4 : 2;
        restore(original);
        for (int i = 0; i < times; ++i) {
            const Snapshot before = snapshot();
            t.game();
            checkInvariants();
            checkBoardFollowsBalls(t, before);
            FUZZ_CHECK(sameCells(playState.liveBalls, transformed(t, before.live)));
            FUZZ_CHECK(sameCells(playState.startBalls, transformed(t, before.start)));
            FUZZ_CHECK(sameCells(playState.goalBalls, transformed(t, before.goal)));
        }
        FUZZ_CHECK(snapshot() == original);
    }
    restore(original);
    rotate();
    rotate();
    const Snapshot halfTurn = snapshot();
    restore(original);
    flipX();
    flipY();
    FUZZ_CHECK(snapshot() == halfTurn);

    // The moves on the game itself, position by position, with what held each ball.
    restore(original);
    std::vector<BallSet> path;
    std::vector<std::vector<int>> held;
    BallSet balls = original.live;
    for (MoveDirection d : moves) {
        BallSet live = balls;
        held.push_back(blocks(live, d));
        applyMove(balls, d);
        path.push_back(balls);
    }
    for (const Transform& t : transforms) {
        restore(original);
        t.game();
        BallSet mirrored = playState.liveBalls;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const MoveDirection d = t.move[moves[i]];
            BallSet live = mirrored;
            FUZZ_CHECK(blocks(live, d) == held[i]);
            applyMove(mirrored, d);
            // The ball transform reads the board size only, which the transform keeps.
            FUZZ_CHECK(sameCells(mirrored, transformed(t, path[i])));
        }
    }
    restore(original);
    return 0;
}
