#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "dialogs/ball_sprites.h"
#include "dialogs/select_game_navigation.h"
#include "dialogs/thumbnail.h"
#include "library/game_line.h"
#include "tests/dialogs/installed_language.h"

namespace {

const QRgb grey = qRgb(192, 192, 192);
const QRgb black = qRgb(0, 0, 0);

QFont listFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    return font;
}

// A tile drawn at (0, 0) on the dialog's grey: the board's corner is at (15, 15).
QImage drawn(const Game& game, bool bw = false, bool noSolution = false, bool marks = false)
{
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(grey);
    QPainter dc(&picture);
    dc.setFont(listFont());
    drawThumbnail(game, dc, 0, 0, bw, noSolution, marks);
    dc.end();
    return picture;
}

std::unique_ptr<Game> line(const std::string& text)
{
    auto game = parseGameLine(text);
    EXPECT_TRUE(game) << text;
    return game;
}

// A board of n with every inner passage open and the given start and goal cells.
std::unique_ptr<Game> openGame(int n)
{
    auto game = std::make_unique<Game>(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            std::uint8_t& cell = game->board[static_cast<std::size_t>(x + y * n)];
            if (x < n - 1) cell |= PassRight;
            if (x > 0) cell |= PassLeft;
            if (y < n - 1) cell |= PassDown;
            if (y > 0) cell |= PassUp;
        }
    for (std::int8_t c = 0; c < 3; ++c) {
        game->startX[c] = game->startY[c] = c;
        game->goalX[c] = game->goalY[c] = static_cast<std::int8_t>(n - 1 - c);
    }
    return game;
}

// The text a tile shows at (x, y) by its top-left corner, drawn alone on a copy of `base`.
QImage withText(QImage base, int x, int y, const QString& text)
{
    QPainter dc(&base);
    dc.setFont(listFont());
    dc.setPen(Qt::black);
    dc.drawText(x, y + dc.fontMetrics().ascent(), text);
    return base;
}

// The line below the board as the tile draws it: elided with "…" and clipped short of the
// tile's last column, from (13, 120).
QImage withLabel(QImage base, const QString& text)
{
    const int room = selectGameCellPixels - 2 + 1 - 13;
    QPainter dc(&base);
    dc.setFont(listFont());
    dc.setPen(Qt::black);
    dc.setClipRect(13, 120, room, dc.fontMetrics().height());
    dc.drawText(13, 120 + dc.fontMetrics().ascent(), dc.fontMetrics().elidedText(text, Qt::ElideRight, room));
    return base;
}

QImage band(const QImage& picture, int top, int height) { return picture.copy(0, top, picture.width(), height); }

int textHeight() { return QFontMetrics(listFont()).height(); }

// The picture with the badge's square of the tile at (0, 0) painted over, for comparing what
// lies around it.
QImage outsideBadge(QImage picture)
{
    QPainter(&picture).fillRect(thumbnailBadgeRect(0, 0), Qt::magenta);
    return picture;
}

QImage badgeOf(const QImage& picture) { return picture.copy(thumbnailBadgeRect(0, 0)); }

// --- the frame and the board's size --------------------------------------------------------

class ThumbnailSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(ThumbnailSizeTest, EveryBoardIs105PixelsInsideItsFrame)
{
    const QImage picture = drawn(*openGame(GetParam()));
    // The frame runs one pixel outside the board on every side: x and y from 14 to 120.
    for (int i = 14; i <= 120; ++i) {
        EXPECT_EQ(picture.pixel(14, i), black) << "left, y " << i;
        EXPECT_EQ(picture.pixel(120, i), black) << "right, y " << i;
        EXPECT_EQ(picture.pixel(i, 14), black) << "top, x " << i;
        EXPECT_EQ(picture.pixel(i, 120), black) << "bottom, x " << i;
    }
    for (int i = 30; i <= 100; i += 10) {
        EXPECT_EQ(picture.pixel(13, i), grey) << "outside left";
        EXPECT_EQ(picture.pixel(121, i), grey) << "outside right";
        EXPECT_EQ(picture.pixel(i, 121), grey) << "outside bottom";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailSizeTest, ::testing::Values(3, 5, 7));

struct ScaleCase {
    int n;
    int cell;
    const QImage* sheet;
    int frame;
    int offset;
};

class ThumbnailScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ThumbnailScaleTest, BallsComeFromTheSheetOfTheBoardSize)
{
    const ScaleCase& c = GetParam();
    const ThumbnailScale scale = thumbnailScale(c.n);
    EXPECT_EQ(scale.cell * c.n, thumbnailBoard);
    EXPECT_EQ(scale.cell, c.cell);
    EXPECT_EQ(scale.frame, c.frame);
    EXPECT_EQ(scale.sprites, c.sheet);

    // The red ball starts on cell (0, 0), the green on (1, 1): each frame lands at the cell's
    // corner plus the offset, pixel for pixel as in the sheet within the disc.
    const QImage picture = drawn(*openGame(c.n));
    const QImage& sheet = *c.sheet;
    for (int color = 0; color < 2; ++color) {
        const int left = 15 + color * c.cell + c.offset;
        for (int y = 0; y < c.frame; ++y)
            for (int x = 0; x < c.frame; ++x) {
                if (sheet.pixel(ballMaskFrame * c.frame + x, y) != qRgb(255, 255, 255))
                    continue;
                ASSERT_EQ(picture.pixel(left + x, left + y), sheet.pixel(color * c.frame + x, y))
                    << "n " << c.n << " colour " << color << " at " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailScaleTest,
                         ::testing::Values(ScaleCase{3, 35, &ballSpritesLarge, 27, 4},
                                           ScaleCase{5, 21, &ballSpritesMedium, 17, 2},
                                           ScaleCase{7, 15, &ballSpritesSmall, 11, 2}));

// --- walls ---------------------------------------------------------------------------------

struct WallCase {
    const char* what;
    std::string line;
    std::vector<QPoint> black;    // wall pixels, overhangs included
    std::vector<QPoint> notWall;  // just beyond the overhangs
};

class ThumbnailWallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(ThumbnailWallTest, LiesOnTheInnerEdgesOfBothCellsWithItsOverhangs)
{
    const QImage picture = drawn(*line(GetParam().line));
    for (const QPoint& p : GetParam().black)
        EXPECT_EQ(picture.pixel(p), black) << GetParam().what << " at " << p.x() << "," << p.y();
    for (const QPoint& p : GetParam().notWall)
        EXPECT_NE(picture.pixel(p), black) << GetParam().what << " at " << p.x() << "," << p.y();
}

std::vector<QPoint> column(int x, int from, int to)
{
    std::vector<QPoint> points;
    for (int y = from; y <= to; ++y)
        points.emplace_back(x, y);
    return points;
}
std::vector<QPoint> row(int y, int from, int to)
{
    std::vector<QPoint> points;
    for (int x = from; x <= to; ++x)
        points.emplace_back(x, y);
    return points;
}
std::vector<QPoint> joined(std::vector<QPoint> a, const std::vector<QPoint>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, ThumbnailWallTest,
    ::testing::Values(
        // Cells (1, 1) and (2, 1) closed to each other: the right wall of (1, 1) at x 84 and the
        // left wall of (2, 1) at x 85, each from one pixel above the cell row to one below it.
        WallCase{"vertical", "3001122221100fba5 W", joined(column(84, 49, 85), column(85, 49, 85)),
                 {{84, 48}, {85, 48}, {84, 86}, {85, 86}, {83, 60}, {86, 60}}},
        // Cells (1, 0) and (1, 1): the bottom wall of (1, 0) at y 49, the top wall of (1, 1) at
        // y 50, each one pixel wider than the cell on both sides.
        WallCase{"horizontal", "3001122221100dbe5 W", joined(row(49, 49, 85), row(50, 49, 85)),
                 {{48, 49}, {48, 50}, {86, 49}, {86, 50}, {60, 48}, {60, 51}}},
        // Every passage open: nothing inside the frame but the balls.
        WallCase{"none", "3001122221100fbe5 W", {}, joined(column(50, 16, 118), row(50, 16, 118))}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// --- colours -------------------------------------------------------------------------------

struct ColorCase {
    const char* what;
    bool bw;
    QPoint at;
    QRgb color;
};

class ThumbnailColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ThumbnailColorTest, FollowsTheDisplayMode)
{
    // Balls on the diagonal, the red slot at (2, 2), the green at (1, 1), the blue at (0, 0);
    // the points lie inside their cells, clear of walls and balls.
    const QImage picture = drawn(*line("3001122221100fbe5 W"), GetParam().bw);
    EXPECT_EQ(picture.pixel(GetParam().at), GetParam().color) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ThumbnailColorTest,
    ::testing::Values(ColorCase{"red slot", false, {87, 87}, qRgb(255, 190, 190)},
                      ColorCase{"green slot", false, {52, 52}, qRgb(180, 255, 180)},
                      ColorCase{"blue slot", false, {17, 17}, qRgb(200, 200, 255)},
                      ColorCase{"background", false, {52, 17}, qRgb(255, 255, 230)},
                      ColorCase{"red slot bw", true, {87, 87}, qRgb(255, 255, 255)},
                      ColorCase{"green slot bw", true, {52, 52}, qRgb(192, 192, 192)},
                      ColorCase{"blue slot bw", true, {17, 17}, qRgb(128, 128, 128)},
                      ColorCase{"background bw", true, {52, 17}, qRgb(230, 230, 230)}));

struct BallCase {
    bool bw;
    int frame;  // of the green ball
};

class ThumbnailBallTest : public ::testing::TestWithParam<BallCase> {};

TEST_P(ThumbnailBallTest, ABallOverASlotShowsTheBallInItsDiscAndTheSlotAroundIt)
{
    // The green ball starts on its own slot (1, 1); its sprite covers 54 .. 80 on both axes.
    const QImage picture = drawn(*line("3001122221100fbe5 On its slot"), GetParam().bw);
    const QRgb slot = GetParam().bw ? qRgb(192, 192, 192) : qRgb(180, 255, 180);
    int inside = 0, outside = 0;
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 27; ++x) {
            const bool disc = ballSpritesLarge.pixel(ballMaskFrame * 27 + x, y) == qRgb(255, 255, 255);
            const QRgb expected = disc ? ballSpritesLarge.pixel(GetParam().frame * 27 + x, y) : slot;
            ASSERT_EQ(picture.pixel(54 + x, 54 + y), expected) << x << "," << y;
            ++(disc ? inside : outside);
        }
    EXPECT_GT(inside, 400);
    EXPECT_GT(outside, 50);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThumbnailBallTest, ::testing::Values(BallCase{false, 1}, BallCase{true, 4}));

// --- texts ---------------------------------------------------------------------------------

TEST(ThumbnailText, NoTimeLineForAnUnsolvedGame)
{
    const QImage picture = drawn(*line("3001122221100fbe5 W"));
    const QImage below = band(picture, 121, textHeight() + 2);
    QImage clear(below.size(), QImage::Format_RGB32);
    clear.fill(grey);
    EXPECT_EQ(below, clear);
}

TEST(ThumbnailText, TheFirstPlaceShowsItsTimeAndPlayer)
{
    auto game = line("3001122221100fbe5 W");
    const QImage unsolved = drawn(*game);
    game->bestTime = 75;
    game->bestName = "abc";
    const QImage solved = drawn(*game);
    // The line's top-left corner is at (bx - 2, by + 105); the solved game's badge stands apart.
    EXPECT_EQ(outsideBadge(solved), outsideBadge(withText(unsolved, 13, 120, QStringLiteral("00:01:15 - abc"))));
    EXPECT_NE(band(solved, 121, textHeight()), band(unsolved, 121, textHeight()));
}

TEST(ThumbnailText, HoursAreNotLimited)
{
    auto game = line("3001122221100fbe5 W");
    const QImage unsolved = drawn(*game);
    game->bestTime = 100 * 3600 + 61;
    game->bestName = "Zoë";
    EXPECT_EQ(outsideBadge(drawn(*game)), outsideBadge(withText(unsolved, 13, 120, QStringLiteral("100:01:01 - Zoë"))));
}

struct LanguageLineCase {
    const char* locale;
    int bestTime;  // 0: the game is known to have no solution
    QString line;  // below the board
    int bestMoves = 0;
};

class ThumbnailLanguageTest : public ::testing::TestWithParam<LanguageLineCase> {};

// The line below the board in the installed language; the player's name is as stored.
TEST_P(ThumbnailLanguageTest, TheLineBelowTheBoardSpeaksIt)
{
    auto game = line("30011220212223be5 Walled in");
    const QImage plain = drawn(*game);
    game->bestTime = GetParam().bestTime;
    game->bestName = "kim";
    game->bestMoves = GetParam().bestMoves;
    const InstalledLanguage language(GetParam().locale);
    EXPECT_EQ(outsideBadge(drawn(*game, false, GetParam().bestTime == 0)), outsideBadge(withLabel(plain, GetParam().line)))
        << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Languages, ThumbnailLanguageTest,
                         ::testing::Values(LanguageLineCase{"C", 0, QStringLiteral("No solution")},
                                           LanguageLineCase{"de_DE", 0, QStringLiteral("Keine Lösung")},
                                           LanguageLineCase{"pl_PL", 0, QStringLiteral("Brak rozwiązania")},
                                           LanguageLineCase{"C", 75, QStringLiteral("00:01:15 - kim")},
                                           LanguageLineCase{"de_DE", 75, QStringLiteral("00:01:15 \u2013 kim")},
                                           LanguageLineCase{"C", 75, QStringLiteral("00:01:15 \u00b7 14 moves - kim"), 14},
                                           LanguageLineCase{"de_DE", 75, QStringLiteral("00:01:15 \u00b7 14 Züge \u2013 kim"), 14},
                                           LanguageLineCase{"pl_PL", 75, QStringLiteral("00:01:15 \u00b7 3 ruchy \u2013 kim"), 3},
                                           LanguageLineCase{"pl_PL", 75, QStringLiteral("00:01:15 \u00b7 5 ruchów \u2013 kim"), 5}));

struct NoSolutionCase {
    const char* what;
    int bestTime;
    bool bw;
};

class ThumbnailNoSolutionTest : public ::testing::TestWithParam<NoSolutionCase> {};

TEST_P(ThumbnailNoSolutionTest, SaysSoWhereTheTimeLineWouldStand)
{
    auto game = line("30011220212223be5 Walled in");
    const QImage plain = drawn(*game, GetParam().bw);
    game->bestTime = GetParam().bestTime;
    game->bestName = "kim";
    // Only the line below the board changes: the board, its balls and the name are as drawn
    // without it, and a stored time (a hand-edited profile) is not shown.
    EXPECT_EQ(drawn(*game, GetParam().bw, true), withText(plain, 13, 120, QStringLiteral("No solution")))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Records, ThumbnailNoSolutionTest,
                         ::testing::Values(NoSolutionCase{"never solved", 0, false},
                                           NoSolutionCase{"a time stored all the same", 75, false},
                                           NoSolutionCase{"black and white", 0, true}),
                         [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// A long name and a long player's name are elided within the tile: nothing reaches its last
// column (the selected tile's light edge) or the next cell.
struct LongTextCase {
    const char* what;
    const char* name;
    const char* player;
    bool noSolution;
};

class ThumbnailLongTextTest : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(ThumbnailLongTextTest, StaysInsideItsTile)
{
    const LongTextCase& c = GetParam();
    auto game = line(std::string("3001122221100fbe5 ") + c.name);
    game->bestTime = 67;
    game->bestName = c.player;
    const QImage picture = drawn(*game, false, c.noSolution);
    const QImage beyond = picture.copy(selectGameCellPixels - 1, 0, picture.width() - selectGameCellPixels + 1, picture.height());
    QImage clear(beyond.size(), QImage::Format_RGB32);
    clear.fill(grey);
    EXPECT_EQ(beyond, clear) << c.what;
    // Elided, not left out: the text still reaches close to the tile's edge.
    const QImage nearEdge = picture.copy(selectGameCellPixels - 20, 0, 18, thumbnailMargin);
    QImage blank(nearEdge.size(), QImage::Format_RGB32);
    blank.fill(grey);
    EXPECT_NE(nearEdge, blank) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Records, ThumbnailLongTextTest,
    ::testing::Values(LongTextCase{"player", "Random 5 \u00d7 5, hard (54 moves)", "Maximilian Alexander von Humboldt", false},
                      LongTextCase{"noSolution", "Random 7 \u00d7 7, medium (31 moves) of many", "x", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST(ThumbnailText, TheNameStandsJustAboveTheBoard)
{
    auto game = line("3001122221100fbe5 Open field");
    const QImage named = drawn(*game);
    game->name.clear();
    const QImage nameless = drawn(*game);
    EXPECT_EQ(named, withText(nameless, 13, 15 - textHeight(), QStringLiteral("Open field")));
}

TEST(ThumbnailText, AnEmptyNameShowsNoText)
{
    auto game = line("3001122221100fbe5");
    ASSERT_TRUE(game->name.empty());
    const QImage picture = drawn(*game);
    QImage clear(picture.width(), 14, QImage::Format_RGB32);
    clear.fill(grey);
    EXPECT_EQ(band(picture, 0, 14), clear);
}

TEST(ThumbnailText, ThePaintersStateIsLeftAsItWas)
{
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(grey);
    QPainter dc(&picture);
    dc.setPen(Qt::red);
    dc.setFont(listFont());
    drawThumbnail(*line("3001122221100fbe5 W"), dc, 0, 0, false);
    EXPECT_EQ(dc.pen().color(), QColor(Qt::red));
    EXPECT_EQ(dc.compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST(ThumbnailPlacement, ATileAtAnotherCornerIsTheSamePictureMoved)
{
    auto game = line("7001122334455" + std::string(24, 'f') + " Seven");
    game->bestTime = 3661;
    game->bestName = "kim";
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(grey);
    QPainter dc(&picture);
    dc.setFont(listFont());
    drawThumbnail(*game, dc, 136, 271, false);
    dc.end();
    EXPECT_EQ(picture.copy(136, 271, 135, 135), drawn(*game).copy(0, 0, 135, 135));
}

// ---- Marks: the letters of the balls and the slots, for players who tell colours apart badly.

struct MarksCase {
    const char* name;
    std::string line;
    bool bw;
};

class ThumbnailMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(ThumbnailMarksTest, EachBallAndFreeSlotCarriesItsLetterAndNothingElseChanges)
{
    const MarksCase& c = GetParam();
    const auto game = line(c.line);
    ASSERT_TRUE(game);
    const QImage plain = drawn(*game, c.bw);
    const QImage marked = drawn(*game, c.bw, false, true);
    const ThumbnailScale scale = thumbnailScale(game->size);
    const int s = scale.cell;
    // Where marks may go: each ball's sprite and each slot's cell.
    std::vector<QRect> places;
    for (int k = 0; k < 3; ++k) {
        places.emplace_back(15 + game->startX[k] * s + scale.offset, 15 + game->startY[k] * s + scale.offset, scale.frame,
                            scale.frame);
        places.emplace_back(15 + game->goalX[k] * s, 15 + game->goalY[k] * s, s, s);
    }
    for (int k = 0; k < 3; ++k) {
        // The ball's letter, in the middle of its sprite.
        const QRect ball = places[static_cast<std::size_t>(2 * k)];
        int changed = 0;
        for (int y = ball.top(); y <= ball.bottom(); ++y)
            for (int x = ball.left(); x <= ball.right(); ++x)
                changed += plain.pixel(x, y) != marked.pixel(x, y);
        EXPECT_GT(changed, 2) << "ball " << k;
        // The letter stands in the middle of the ball (a G or a B may leave the very centre bare).
        int nearCentre = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                nearCentre += plain.pixel(ball.center() + QPoint(dx, dy)) != marked.pixel(ball.center() + QPoint(dx, dy));
        EXPECT_GT(nearCentre, 0) << "ball " << k << " about its centre";
    }
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                bool inside = false;
                for (const QRect& place : places)
                    inside = inside || place.contains(x, y);
                ASSERT_TRUE(inside) << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ThumbnailMarksTest,
    ::testing::Values(MarksCase{"ThreeColour", "3001122221100f2e0 Level", false},
                      MarksCase{"ThreeGrey", "3001122221100f2e0 Level", true},
                      MarksCase{"FiveColour", "5231401303304bd9b6b3a5255 Crossroads", false},
                      MarksCase{"SevenGrey", "7312232503122fbba12a58a94caf1486e2545 Long", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ThumbnailMarks, TheInkStandsOutInEitherMode)
{
    // Dark on the light balls and slots, light on the dark grey ball of the black-and-white mode.
    EXPECT_EQ(markInk(QColor(255, 148, 148)), QColor(Qt::black));
    EXPECT_EQ(markInk(QColor(128, 128, 128)), QColor(Qt::black));
    EXPECT_EQ(markInk(QColor(74, 74, 74)), QColor(Qt::white));
    EXPECT_EQ(markLetter(0), u'R');
    EXPECT_EQ(markLetter(1), u'G');
    EXPECT_EQ(markLetter(2), u'B');
}

// ---- The line below the board: the best time, its player and the fewest moves.

struct LabelCase {
    const char* what;
    int bestTime;
    const char* bestName;
    int bestMoves;
    bool noSolution;
    const char* label;
};

class ThumbnailLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ThumbnailLabelTest, SaysTheTimeThePlayerAndTheFewestMoves)
{
    const LabelCase& c = GetParam();
    auto game = line("3001122221100fbe5 W");
    game->bestTime = c.bestTime;
    game->bestName = c.bestName;
    game->bestMoves = c.bestMoves;
    EXPECT_EQ(thumbnailLabel(*game, c.noSolution).toStdString(), c.label) << c.what;
    // The picture shows that line where the time line stands.
    auto unsolved = line("3001122221100fbe5 W");
    EXPECT_EQ(outsideBadge(drawn(*game, false, c.noSolution)), outsideBadge(withLabel(drawn(*unsolved), QString::fromUtf8(c.label))))
        << c.what;
    // The time and the moves come first: only the player's name may be cut.
    if (c.bestMoves > 0 && !c.noSolution) {
        const QString moves = QString::fromUtf8(c.label).section(QStringLiteral(" - "), 0, 0);
        EXPECT_LE(QFontMetrics(listFont()).horizontalAdvance(moves), selectGameCellPixels - 2 + 1 - 13) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ThumbnailLabelTest,
    ::testing::Values(LabelCase{"unsolved", 0, "", 0, false, ""},
                      // A profile of the days before the fewest moves were kept: the line as it was.
                      LabelCase{"no moves kept", 75, "abc", 0, false, "00:01:15 - abc"},
                      LabelCase{"many moves", 75, "abc", 14, false, "00:01:15 \u00b7 14 moves - abc"},
                      LabelCase{"one move", 3, "abc", 1, false, "00:00:03 \u00b7 1 move - abc"},
                      LabelCase{"hours and a long name", 10 * 3600 + 61, "Maximilian Alexander", 123, false,
                                "10:01:01 \u00b7 123 moves - Maximilian Alexander"},
                      // A name is game data: its % markers are not filled in.
                      LabelCase{"name with markers", 75, "%3 %1", 2, false, "00:01:15 \u00b7 2 moves - %3 %1"},
                      LabelCase{"no solution", 75, "abc", 14, true, "No solution"}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// ---- The badge: solved, or solved in the fewest possible moves.

struct BadgeCase {
    const char* what;
    int bestTime;
    bool bestOptimal;
    bool noSolution;
    ThumbnailBadge badge;
};

class ThumbnailBadgeTest : public ::testing::TestWithParam<BadgeCase> {};

// In either mode and with Marks on or off, the badge is the only change beside the line below the
// board: it covers no ball, letter, slot, wall or name, and it stays inside the tile.
TEST_P(ThumbnailBadgeTest, StandsBesideTheBoardsTopRightCornerAndNowhereElse)
{
    const BadgeCase& c = GetParam();
    auto game = line("3001122221100fbe5 Named at length, as a long name runs on");
    game->bestTime = c.bestTime;
    game->bestName = "kim";
    game->bestMoves = c.bestTime != 0 ? 6 : 0;
    game->bestOptimal = c.bestOptimal;
    EXPECT_EQ(thumbnailBadge(*game, c.noSolution), c.badge) << c.what;
    const QRect badge = thumbnailBadgeRect(0, 0);
    const QRect label(0, 120, 200, textHeight() + 1);
    for (bool bw : {false, true})
        for (bool marks : {false, true}) {
            auto bare = line("3001122221100fbe5 Named at length, as a long name runs on");
            const QImage plain = drawn(*bare, bw, false, marks);
            const QImage picture = drawn(*game, bw, c.noSolution, marks);
            int inBadge = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == picture.pixel(x, y))
                        continue;
                    if (badge.contains(x, y))
                        ++inBadge;
                    else
                        ASSERT_TRUE(label.contains(x, y)) << c.what << " bw " << bw << " marks " << marks << " at " << x << "," << y;
                }
            if (c.badge == ThumbnailBadge::None)
                EXPECT_EQ(inBadge, 0) << c.what;
            else
                EXPECT_GT(inBadge, badge.width() * badge.height() / 3) << c.what << " bw " << bw;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ThumbnailBadgeTest,
    ::testing::Values(BadgeCase{"unsolved", 0, false, false, ThumbnailBadge::None},
                      BadgeCase{"solved", 75, false, false, ThumbnailBadge::Solved},
                      BadgeCase{"optimal", 75, true, false, ThumbnailBadge::Optimal},
                      // A hand-edited profile's records of a game without solution show nothing.
                      BadgeCase{"no solution", 75, true, true, ThumbnailBadge::None}),
    [](const auto& testInfo) { return std::string(testInfo.param.what) == "no solution" ? std::string("noSolution")
                                                                                          : std::string(testInfo.param.what); });

TEST(ThumbnailBadgeGeometry, TheSquareIsClearOfTheFrameTheNameAndTheTilesLastColumn)
{
    const QRect badge = thumbnailBadgeRect(0, 0);
    EXPECT_GT(badge.left(), thumbnailMargin + thumbnailBoard) << "the frame's right column";
    EXPECT_LT(badge.right(), selectGameCellPixels - 1) << "the selected tile's light edge";
    EXPECT_GE(badge.top(), thumbnailMargin) << "the name ends above the board";
    EXPECT_LT(badge.bottom(), thumbnailMargin + thumbnailBoard) << "the line below the board";
    EXPECT_EQ(thumbnailBadgeRect(136, 271), badge.translated(136, 271));
}

int pixelsApart(const QImage& a, const QImage& b, bool inGreys)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            apart += inGreys ? std::abs(qGray(p) - qGray(q)) > 64 : p != q;
        }
    return apart;
}

// Solved and optimal tell apart by shape and by lightness, so that a player who sees greys (or
// plays in Black & white) reads them as well as one who sees their colours.
TEST(ThumbnailBadgeLook, SolvedAndOptimalDifferInColourAndInGreys)
{
    auto game = line("3001122221100fbe5 W");
    game->bestTime = 75;
    for (bool bw : {false, true}) {
        game->bestOptimal = false;
        const QImage solved = badgeOf(drawn(*game, bw));
        game->bestOptimal = true;
        const QImage optimal = badgeOf(drawn(*game, bw));
        const int area = solved.width() * solved.height();
        EXPECT_GT(pixelsApart(solved, optimal, false), area / 3) << "bw " << bw;
        EXPECT_GT(pixelsApart(solved, optimal, true), area / 4) << "bw " << bw << ", in greys";
        // Shape: the disc is whole below its middle, where the star has a notch between its
        // two lower points.
        const QPoint notch(solved.width() / 2, solved.height() - 2);
        EXPECT_NE(solved.pixel(notch), grey) << "bw " << bw;
        EXPECT_EQ(optimal.pixel(notch), grey) << "bw " << bw;
        bool allGrey = true;
        for (const QImage* badge : {&solved, &optimal})
            for (int y = 0; y < badge->height(); ++y)
                for (int x = 0; x < badge->width(); ++x) {
                    const QRgb p = badge->pixel(x, y);
                    allGrey = allGrey && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                }
        EXPECT_EQ(allGrey, bw) << "greys in Black & white, colours otherwise";
    }
}


}  // namespace
