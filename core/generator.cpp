#include "core/generator.h"

#include <algorithm>
#include <numeric>

#include "core/moves.h"
#include "core/record_search.h"

namespace {

constexpr std::uint8_t unreached = 255;

// A passage that is not part of the spanning tree opens with probability 1 in this: a few loops
// give the mazes variety, more of them shorten the solutions (measured: on 7 x 7 the median
// length falls from 46 moves for pure trees to 35 when every third extra passage opens).
constexpr std::uint64_t extraPassageOdds = 10;

struct SizeFigures {
    int size;
    int longest;         // longest shortest solution found, any board
    int defaultMinimum;  // median of the farthest distance over the generator's fresh boards
    MoveRange easy, medium, hard;
};

// Measured on the generator's own fresh boards (a maze and a start, before any change): the
// distance from the start to the farthest position it reaches, over 100,000 boards of 3 x 3,
// 100,000 of 5 x 5 and 20,000 of 7 x 7. Quartiles and upper 1 %, in moves:
//   3 x 3:  25 % 14, 50 % 17, 75 % 24, 99 % 36, most 40
//   5 x 5:  25 % 26, 50 % 29, 75 % 33, 99 % 47, most 76
//   7 x 7:  25 % 36, 50 % 41, 75 % 46, 99 % 64, most 93
// (bench/generator_bench.cpp, BM_FarthestDistance, repeats the measurement on fewer boards.)
// Easy runs from half the median to below the lower quartile, medium from the lower to below
// the upper quartile, hard from the upper quartile to the upper 1 %: a fresh board reaches an
// easy or medium length with a chance of three in four or more, a hard one with one in four.
// The longest: for 3 x 3 every one of the 4,096 boards with each of its 504 starts was
// searched; for 5 x 5 and 7 x 7 it is the best a hill climb over boards and starts found in
// twenty minutes on twelve cores, so longer games may exist.
constexpr SizeFigures sizeFigures[] = {
    {3, 40, 17, {9, 13}, {14, 23}, {24, 36}},
    {5, 141, 29, {15, 25}, {26, 32}, {33, 47}},
    {7, 201, 41, {21, 35}, {36, 45}, {46, 64}},
};

const SizeFigures* figuresOf(int size)
{
    for (const SizeFigures& figures : sizeFigures)
        if (figures.size == size)
            return &figures;
    return nullptr;
}

}  // namespace

bool isGameSize(int size) { return figuresOf(size) != nullptr; }

int longestShortestSolution(int size)
{
    const SizeFigures* figures = figuresOf(size);
    return figures ? figures->longest : 0;
}

int defaultMinimumMoves(int size)
{
    const SizeFigures* figures = figuresOf(size);
    return figures ? figures->defaultMinimum : 0;
}

MoveRange difficultyRange(int size, Difficulty difficulty)
{
    const SizeFigures* figures = figuresOf(size);
    if (!figures)
        return {};
    switch (difficulty) {
    case Difficulty::Easy: return figures->easy;
    case Difficulty::Medium: return figures->medium;
    case Difficulty::Hard: return figures->hard;
    }
    return {};
}

const char* difficultyName(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Medium: return "medium";
    case Difficulty::Hard: return "hard";
    }
    return "";
}

GameGenerator::GameGenerator(int size, std::uint64_t seed) : size_(size), random_(seed) {}

std::uint64_t GameGenerator::below(std::uint64_t n)
{
    // Rejection below the largest multiple of n, so every value is equally likely; 2^64 mod n
    // is (-n) mod n in unsigned arithmetic.
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        const std::uint64_t r = random_();
        if (r >= threshold)
            return r % n;
    }
}

int GameGenerator::drawLength(MoveRange range)
{
    if (range.most <= range.least)
        return range.least;
    return range.least + static_cast<int>(below(static_cast<std::uint64_t>(range.most - range.least + 1)));
}

Board GameGenerator::drawMaze()
{
    const int n = size_;
    struct Passage {
        int from;
        int to;
        std::uint8_t there;  // bit of `from` toward `to`
        std::uint8_t back;   // bit of `to` toward `from`
    };
    std::vector<Passage> passages;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int cell = x + y * n;
            if (x < n - 1)
                passages.push_back({cell, cell + 1, PassRight, PassLeft});
            if (y < n - 1)
                passages.push_back({cell, cell + n, PassDown, PassUp});
        }
    for (std::size_t i = passages.size(); i > 1; --i)
        std::swap(passages[i - 1], passages[below(i)]);

    // Kruskal's construction over the shuffled passages: a passage that joins two parts so far
    // apart is opened, so the open passages hold a tree that links every cell.
    std::vector<int> part(static_cast<std::size_t>(n * n));
    std::iota(part.begin(), part.end(), 0);
    auto root = [&part](int cell) {
        while (part[static_cast<std::size_t>(cell)] != cell)
            cell = part[static_cast<std::size_t>(cell)] = part[static_cast<std::size_t>(part[static_cast<std::size_t>(cell)])];
        return cell;
    };
    Board board(static_cast<std::size_t>(n * n), 0);
    for (const Passage& passage : passages) {
        const int a = root(passage.from);
        const int b = root(passage.to);
        const bool joins = a != b;
        if (joins)
            part[static_cast<std::size_t>(a)] = b;
        if (joins || below(extraPassageOdds) == 0) {
            board[static_cast<std::size_t>(passage.from)] |= passage.there;
            board[static_cast<std::size_t>(passage.to)] |= passage.back;
        }
    }
    return board;
}

BallSet GameGenerator::drawStart()
{
    const std::uint64_t cells = static_cast<std::uint64_t>(size_ * size_);
    int chosen[3] = {-1, -1, -1};
    BallSet balls{};
    for (int c = 0; c < 3; ++c) {
        int cell = 0;
        do
            cell = static_cast<int>(below(cells));
        while (cell == chosen[0] || cell == chosen[1]);
        chosen[c] = cell;
        balls[static_cast<std::size_t>(c)] =
            Ball{static_cast<std::int8_t>(cell % size_), static_cast<std::int8_t>(cell / size_), 0, static_cast<std::uint8_t>(c)};
    }
    return balls;
}

int GameGenerator::searchFarthest(const Game& game, int most)
{
    const int n = size_;
    distance_.assign(static_cast<std::size_t>(stateCountOf(n)), unreached);
    queue_.clear();
    BallSet balls = startBallsOf(game);
    const StateCode first = encodeStateOf(n, balls);
    distance_[first] = 0;
    queue_.push_back(first);
    layerBegin_ = 0;
    int depth = 0;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const StateCode code = queue_[head];
        const int d = distance_[code];
        if (d >= most)
            break;  // every position at distance `most` is in the queue already
        BallSet from;
        decodeStateOf(n, code, from);
        for (MoveDirection move = MoveUp; move <= MoveRight; ++move) {
            balls = from;
            applyMoveOn(game.board, n, balls, move);
            const StateCode next = encodeStateOf(n, balls);
            if (distance_[next] != unreached)
                continue;
            distance_[next] = static_cast<std::uint8_t>(d + 1);
            if (d + 1 > depth) {
                depth = d + 1;
                layerBegin_ = queue_.size();
            }
            queue_.push_back(next);
        }
    }
    return depth;
}

void GameGenerator::changeOnePlace(Game& game)
{
    const int n = size_;
    if (below(3) == 0) {
        // Another start cell for one ball, away from the other two.
        const std::size_t c = below(3);
        for (;;) {
            const int cell = static_cast<int>(below(static_cast<std::uint64_t>(n * n)));
            const int x = cell % n;
            const int y = cell / n;
            bool free = true;
            for (std::size_t other = 0; other < 3; ++other)
                if (other != c && game.startX[other] == x && game.startY[other] == y)
                    free = false;
            if (free) {
                game.startX[c] = static_cast<std::int8_t>(x);
                game.startY[c] = static_cast<std::int8_t>(y);
                return;
            }
        }
    }
    // One inner passage opened or closed, both halves: (n - 1) * n joining neighbours in a
    // row, then as many joining neighbours in a column.
    const int across = (n - 1) * n;
    const int k = static_cast<int>(below(static_cast<std::uint64_t>(2 * across)));
    if (k < across) {
        const int cell = k % (n - 1) + k / (n - 1) * n;
        game.board[static_cast<std::size_t>(cell)] ^= PassRight;
        game.board[static_cast<std::size_t>(cell + 1)] ^= PassLeft;
    } else {
        const int cell = k - across;
        game.board[static_cast<std::size_t>(cell)] ^= PassDown;
        game.board[static_cast<std::size_t>(cell + n)] ^= PassUp;
    }
}

std::unique_ptr<Game> GameGenerator::drawGame()
{
    auto game = std::make_unique<Game>(size_);
    game->board = drawMaze();
    const BallSet start = drawStart();
    for (const Ball& ball : start) {
        game->startX[ball.color] = ball.x;
        game->startY[ball.color] = ball.y;
    }
    return game;
}

std::optional<GeneratedGame> GameGenerator::tryBoard(MoveRange wanted)
{
    // Distances fit a byte: the search never goes deeper than `most`, which stays below the
    // mark of an unreached position.
    const int most = std::clamp(wanted.most, 0, int{unreached} - 1);
    std::unique_ptr<Game> game;
    int depth = -1;
    bool queueIsOfGame = false;  // queue_ holds the search of *game, not of a later one
    for (int fresh = 0; fresh < freshBoardLimit && depth < wanted.least; ++fresh) {
        auto drawn = drawGame();
        const int drawnDepth = searchFarthest(*drawn, most);
        queueIsOfGame = drawnDepth > depth;
        if (queueIsOfGame) {
            game = std::move(drawn);
            depth = drawnDepth;
        }
    }
    // When no fresh board is long enough, the deepest is changed one passage or one start cell
    // at a time, each change kept when it takes the farthest position no nearer: for the rare
    // long games far fewer searches than drawing boards until one is long enough by chance,
    // where drawing is cheaper for the common ones.
    for (int step = 0; step < climbStepLimit && depth < wanted.least; ++step) {
        Game changed = *game;
        changeOnePlace(changed);
        const int changedDepth = searchFarthest(changed, most);
        queueIsOfGame = changedDepth >= depth;
        if (queueIsOfGame) {
            *game = std::move(changed);
            depth = changedDepth;
        }
    }
    if (depth < wanted.least || depth < 1)
        return std::nullopt;
    if (!queueIsOfGame)
        searchFarthest(*game, most);

    BallSet goal;
    decodeStateOf(size_, queue_[layerBegin_ + below(queue_.size() - layerBegin_)], goal);
    for (const Ball& ball : goal) {
        game->goalX[ball.color] = ball.x;
        game->goalY[ball.color] = ball.y;
    }
    return GeneratedGame{std::move(game), depth};
}

std::unique_ptr<Game> generateRandomGame(int size, Difficulty difficulty, std::uint64_t seed)
{
    if (!isGameSize(size))
        return nullptr;
    const MoveRange range = difficultyRange(size, difficulty);
    GameGenerator generator(size, seed);
    // Drawn once, so the games spread over the whole range rather than bunch at its top.
    const MoveRange wanted{range.least, generator.drawLength(range)};
    std::optional<GeneratedGame> made;
    for (int attempt = 0; attempt < randomGameAttemptLimit && !made; ++attempt)
        made = generator.tryBoard(wanted);
    for (int attempt = 0; attempt < randomGameAttemptLimit && !made; ++attempt)
        made = generator.tryBoard({1, wanted.most});
    if (!made)
        return nullptr;
    const std::string side = std::to_string(size);
    made->game->name = "Random " + side + " \xc3\x97 " + side + ", " + difficultyName(difficulty) + " (" +
                       std::to_string(made->moves) + " moves)";
    return std::move(made->game);
}
