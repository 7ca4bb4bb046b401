#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <tuple>
#include <vector>

#include "core/levels.h"
#include "dialogs/ball_drawing.h"
#include "dialogs/ball_sprites.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/select_game_progress.h"
#include "dialogs/thumbnail.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/game_line.h"
#include "library/solvability.h"
#include "library/verdict_cache.h"
#include "platform/profile.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/dialogs/installed_language.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"

namespace {

const SelectGameNavigation& grid(const CSelectGameDlg& dialog) { return SelectGameDlgTestAccess::navigation(dialog); }
QScrollBar* scrollBar(const CSelectGameDlg& dialog) { return dialog.findChild<QScrollBar*>(); }
int barWidthOf(const CSelectGameDlg& dialog) { return scrollBar(dialog)->width(); }

class SelectGameDialogTest : public TempProfileTest {
protected:
    void SetUp() override
    {
        TempProfileTest::SetUp();
        freeGameList();
        buildLevelList();
        wheelDeltaSum = 0;
    }
    void TearDown() override
    {
        freeGameList();
        wheelDeltaSum = 0;
        TempProfileTest::TearDown();
    }
    // Best times in the profile for the first `count` built-in levels.
    void solveFirst(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string key = buildGameKey(*gameList[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(profileWriteInt("score", key + "s0", 60 + i).ok());
            ASSERT_TRUE(profileWriteString("score", key + "n0", "p" + std::to_string(i)).ok());
        }
    }
    // A dialog opened on the list as its best times stand in the profile, shown without a loop.
    std::unique_ptr<CSelectGameDlg> opened(GameVerdicts verdicts = scanVerdicts())
    {
        readBestTimes();
        auto dialog = std::make_unique<CSelectGameDlg>(gameList, std::move(verdicts), false);
        dialog->OnInitDialog();
        dialog->show();
        return dialog;
    }
};

void wheel(QWidget* target, int delta)
{
    QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST_F(SelectGameDialogTest, OpensOnTheFirstUnsolvedGameWithTheBarSet)
{
    solveFirst(13);
    auto dialog = opened();
    EXPECT_EQ(dialog->selected(), 13);
    EXPECT_EQ(grid(*dialog).topRow(), 1);
    EXPECT_EQ(grid(*dialog).itemCount(), 14);
    // Rows 0 to 3 with a page of 3: the thumb goes from 0 to 1.
    QScrollBar* bar = scrollBar(*dialog);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(bar->pageStep(), 3);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_TRUE(bar->isEnabled());
}

TEST_F(SelectGameDialogTest, ATimeBeyondTheFirstUnsolvedGameOffersNothingMore)
{
    solveFirst(13);
    const std::string key = buildGameKey(*gameList[15]);
    ASSERT_TRUE(profileWriteInt("score", key + "s0", 99).ok());
    ASSERT_TRUE(profileWriteString("score", key + "n0", "p15").ok());
    auto dialog = opened();
    EXPECT_EQ(grid(*dialog).itemCount(), 14);
    EXPECT_EQ(dialog->selected(), 13);
    EXPECT_EQ(grid(*dialog).topRow(), 1);
}

TEST_F(SelectGameDialogTest, TheClientAreaIs542By407BesideTheBar)
{
    auto dialog = opened();
    const QRect bar = scrollBar(*dialog)->geometry();
    EXPECT_EQ(bar.left(), CSelectGameDlg::clientWidth);
    EXPECT_EQ(bar.height(), CSelectGameDlg::clientHeight);
    EXPECT_EQ(dialog->width(), CSelectGameDlg::clientWidth + bar.width());
    EXPECT_EQ(dialog->height(), CSelectGameDlg::clientHeight);
    // Nothing solved yet on a fresh profile.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select game \u2014 0 of 20 solved, 0 optimal"));
}

// --- the caption's counts --------------------------------------------------------------------

struct CaptionCase {
    const char* what;
    const char* locale;
    // One letter a game: '.' not solved, 's' solved, '*' solved in the fewest possible moves.
    const char* records;
    const char* caption;
};

class SelectGameCaptionTest : public TempProfileTest, public ::testing::WithParamInterface<CaptionCase> {};

// The counts are over the whole list given, the games not offered yet among them, and the
// dialog keeps its designed size and grid for them.
TEST_P(SelectGameCaptionTest, CountsTheSolvedAndTheOptimalGamesOfTheWholeList)
{
    const CaptionCase& c = GetParam();
    std::vector<std::unique_ptr<Game>> games;
    for (const char* record = c.records; *record; ++record) {
        auto game = parseGameLine("3001122221100fbe5 Game " + std::to_string(games.size()));
        ASSERT_TRUE(game);
        if (*record != '.') {
            game->bestTime = 60;
            game->bestName = "ann";
            game->bestMoves = *record == '*' ? 4 : 9;
            game->bestOptimal = *record == '*';
        }
        games.push_back(std::move(game));
    }
    const GameProgress progress = countProgress(games);
    EXPECT_EQ(progress.games, games.size()) << c.what;
    EXPECT_EQ(progress.solved, static_cast<std::size_t>(std::count_if(c.records, c.records + std::strlen(c.records),
                                                                      [](char r) { return r != '.'; })))
        << c.what;
    const InstalledLanguage language(c.locale);
    CSelectGameDlg dialog(games, GameVerdicts{}, false);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption) << c.what;
    EXPECT_EQ(dialog.width(), CSelectGameDlg::clientWidth + barWidthOf(dialog)) << c.what;
    EXPECT_EQ(grid(dialog).shape(), designedGridShape) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SelectGameCaptionTest,
    ::testing::Values(
        CaptionCase{"fresh", "C", "...", "Select game \u2014 0 of 3 solved, 0 optimal"},
        CaptionCase{"beyond the first unsolved", "C", "s.s*", "Select game \u2014 3 of 4 solved, 1 optimal"},
        CaptionCase{"all optimal", "C", "****", "Select game \u2014 4 of 4 solved, 4 optimal"},
        CaptionCase{"solved, none optimal", "C", "ssss.sssssssssss", "Select game \u2014 15 of 16 solved, 0 optimal"},
        // Nothing to count: the title alone.
        CaptionCase{"empty", "C", "", "Select game"},
        CaptionCase{"German", "de_DE", "s*.", "Spiel w\u00e4hlen \u2013 2 von 3 gel\u00f6st, 1 optimal"},
        CaptionCase{"French", "fr_FR", "s*.", "Choisir une partie \u2014 r\u00e9solues\u00a0: 2 sur 3, optimales\u00a0: 1"},
        CaptionCase{"Spanish", "es_ES", "s*.", "Elegir partida \u2014 resueltas: 2 de 3, \u00f3ptimas: 1"},
        CaptionCase{"Polish", "pl_PL", "s*.", "Wybierz gr\u0119 \u2014 rozwi\u0105zane: 2 z 3, optymalne: 1"}),
    [](const auto& row) {
        std::string name = row.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// --- resized ---------------------------------------------------------------------------------

// A client area of `columns` x `rows` whole cells and a few pixels more, beside the bar.
QSize dialogSizeFor(const CSelectGameDlg& dialog, int columns, int rows)
{
    return QSize(columns * selectGameCellPixels + 2 + 60 + barWidthOf(dialog), rows * selectGameCellPixels + 2 + 70);
}

TEST_F(SelectGameDialogTest, LargerItShowsMoreColumnsAndRowsAndTheKeysFollowThem)
{
    solveFirst(19);  // all 20 levels offered, the last selected
    auto dialog = opened();
    dialog->resize(dialogSizeFor(*dialog, 5, 3));
    ASSERT_EQ(grid(*dialog).shape(), (GridShape{5, 3}));
    EXPECT_EQ(dialog->clientSize(), QSize(5 * 135 + 62, 3 * 135 + 72));
    // The bar stands at the right edge over the whole height.
    const QRect bar = scrollBar(*dialog)->geometry();
    EXPECT_EQ(bar.right(), dialog->width() - 1);
    EXPECT_EQ(bar.height(), dialog->height());
    // Game 19 in row 3 of 5 columns: rows 1 to 3 shown; the thumb goes from 0 to 1.
    EXPECT_EQ(grid(*dialog).topRow(), 1);
    EXPECT_EQ(scrollBar(*dialog)->maximum(), 1);
    QTest::keyClick(dialog.get(), Qt::Key_Home);
    QTest::keyClick(dialog.get(), Qt::Key_Down);
    EXPECT_EQ(dialog->selected(), 5) << "Down moves by the five columns shown";
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(dialog.get(), Qt::Key_Right);
    EXPECT_EQ(dialog->selected(), 9) << "Right stops in the fifth column";
    QTest::keyClick(dialog.get(), Qt::Key_Home);
    QTest::keyClick(dialog.get(), Qt::Key_PageDown);
    EXPECT_EQ(dialog->selected(), 15) << "a page is the fifteen games shown";
    EXPECT_EQ(grid(*dialog).topRow(), 1);
    EXPECT_EQ(scrollBar(*dialog)->value(), 1);

    // The fifth column and the third row hold their games' thumbnails: row 1's first game is 5.
    const QImage& picture = dialog->paintPicture(1.0);
    ASSERT_EQ(picture.size(), dialog->clientSize());
    QImage alone(selectGameCellPixels, selectGameCellPixels, QImage::Format_RGB32);
    for (const auto& [game, column, row] : {std::tuple{9, 4, 0}, std::tuple{19, 4, 2}, std::tuple{16, 1, 2}}) {
        alone.fill(qRgb(192, 192, 192));
        {
            QPainter dc(&alone);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(10);
            dc.setFont(font);
            drawThumbnail(*gameList[static_cast<std::size_t>(game)], dc, 0, 0, false);
        }
        EXPECT_EQ(picture.copy(column * 135 + 15, row * 135 + 15, 107, 107), alone.copy(14, 14, 107, 107))
            << "game " << game;
    }
    // Right of the fifth column and below the third row, no part of a cell: plain grey.
    QImage plain(60, picture.height(), QImage::Format_RGB32);
    plain.fill(qRgb(192, 192, 192));
    EXPECT_EQ(picture.copy(5 * 135 + 2, 0, 60, picture.height()), plain);
    EXPECT_EQ(picture.copy(0, 3 * 135 + 2, 60, 70), plain.copy(0, 0, 60, 70));
}

// Any size asked for: the dialog stays within the designed size and its screen, the grid holds
// whole cells only, and the selection is in view after every key.
TEST_F(SelectGameDialogTest, AnySizeKeepsWholeCellsAndTheSelectionInView)
{
    solveFirst(19);
    auto dialog = opened();
    const QSize least = dialog->size();
    ASSERT_EQ(least, QSize(CSelectGameDlg::clientWidth + barWidthOf(*dialog), CSelectGameDlg::clientHeight));
    const QRect screen = dialog->screen()->availableGeometry();
    const QSize sizes[] = {{1, 1}, {10000, 10000}, {600, 500}, {0, 0}, {-50, 3000}, {3000, 420}, {542, 407}, {10000, 10000}};
    const Qt::Key keys[] = {Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home};
    for (const QSize& size : sizes) {
        dialog->resize(size);
        const QSize client = dialog->clientSize();
        const GridShape shape = grid(*dialog).shape();
        const std::string asked = std::to_string(size.width()) + " x " + std::to_string(size.height());
        EXPECT_GE(dialog->width(), least.width()) << asked;
        EXPECT_GE(dialog->height(), least.height()) << asked;
        EXPECT_LE(dialog->width(), screen.width()) << asked;
        EXPECT_LE(dialog->height(), screen.height()) << asked;
        EXPECT_EQ(shape, gridShapeFor(client.width(), client.height())) << asked;
        EXPECT_LE(shape.columns * selectGameCellPixels + 2, client.width()) << asked << ": a cut column";
        EXPECT_LE(shape.rows * selectGameCellPixels + 2, client.height()) << asked << ": a cut row";
        EXPECT_EQ(dialog->paintPicture(1.0).size(), client) << asked;
        for (Qt::Key key : keys) {
            QTest::keyClick(dialog.get(), key);
            const int row = dialog->selected() / shape.columns;
            EXPECT_TRUE(row >= grid(*dialog).topRow() && row < grid(*dialog).topRow() + shape.rows)
                << asked << ", key " << key << ": selected " << dialog->selected() << ", top " << grid(*dialog).topRow();
            EXPECT_EQ(scrollBar(*dialog)->value(), grid(*dialog).topRow()) << asked;
        }
    }
}

TEST_F(SelectGameDialogTest, ItOpensAgainAtTheSizeThePlayerGaveIt)
{
    solveFirst(19);
    QSize given;
    {
        auto dialog = opened();
        EXPECT_EQ(dialog->width(), CSelectGameDlg::clientWidth + barWidthOf(*dialog)) << "the first opening: designed";
        dialog->reject();
        EXPECT_EQ(profileReadInt("game", "sgw", -1), -1) << "a size the player did not give is not kept";
    }
    {
        auto dialog = opened();
        given = dialogSizeFor(*dialog, 5, 3);
        dialog->resize(given);
        dialog->accept();
    }
    EXPECT_EQ(profileReadInt("game", "sgw", 0), given.width());
    EXPECT_EQ(profileReadInt("game", "sgh", 0), given.height());
    auto again = opened();
    EXPECT_EQ(again->size(), given);
    EXPECT_EQ(grid(*again).shape(), (GridShape{5, 3}));
    // Opened at that size, it shows the first unsolved game in the bottom row of that grid.
    EXPECT_EQ(again->selected(), 19);
    EXPECT_EQ(grid(*again).topRow(), 1);
}

// What the profile holds of the size, however it came there: garbage gives the designed size,
// a size larger than the screen is shrunk to it.
TEST_F(SelectGameDialogTest, AKeptSizeThatDoesNotSuitIsBroughtWithinLimits)
{
    struct Kept {
        const char* width;
        const char* height;
        bool designed;  // else: the screen's most
    };
    const Kept kept[] = {{"100000", "-7", true}, {"abc", "600", true}, {"0", "0", true},
                         {"", "99999999999999999999", true}, {"5000", "5000", false}, {"30000", "2000", false}};
    for (const Kept& k : kept) {
        ASSERT_TRUE(profileWriteString("game", "sgw", k.width).ok());
        ASSERT_TRUE(profileWriteString("game", "sgh", k.height).ok());
        auto dialog = opened();
        const QSize least(CSelectGameDlg::clientWidth + barWidthOf(*dialog), CSelectGameDlg::clientHeight);
        const QSize most = dialog->maximumSize();
        EXPECT_EQ(dialog->size(), k.designed ? least : most) << k.width << " x " << k.height;
        EXPECT_LE(dialog->width(), dialog->screen()->availableGeometry().width()) << k.width;
        EXPECT_LE(dialog->height(), dialog->screen()->availableGeometry().height()) << k.height;
    }
}

TEST_F(SelectGameDialogTest, AFreshProfileOffersOneGameAndDisablesTheBar)
{
    auto dialog = opened();
    EXPECT_EQ(grid(*dialog).itemCount(), 1);
    EXPECT_FALSE(scrollBar(*dialog)->isEnabled());
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up,
                        Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(dialog.get(), key);
        EXPECT_EQ(dialog->selected(), 0);
        EXPECT_TRUE(dialog->isVisible()) << "a grid key must not end the dialog";
    }
}

TEST_F(SelectGameDialogTest, EndAndHomeMoveTheSelectionAndTheBar)
{
    solveFirst(13);
    auto dialog = opened();
    QTest::keyClick(dialog.get(), Qt::Key_Home);
    EXPECT_EQ(dialog->selected(), 0);
    EXPECT_EQ(scrollBar(*dialog)->value(), 0);
    QTest::keyClick(dialog.get(), Qt::Key_End);
    EXPECT_EQ(dialog->selected(), 13);
    EXPECT_EQ(scrollBar(*dialog)->value(), 1);
    QTest::keyClick(dialog.get(), Qt::Key_Up);
    QTest::keyClick(dialog.get(), Qt::Key_Up);
    QTest::keyClick(dialog.get(), Qt::Key_Up);
    EXPECT_EQ(dialog->selected(), 1);
    EXPECT_EQ(scrollBar(*dialog)->value(), 0);
}

TEST_F(SelectGameDialogTest, TheBarScrollsTheRowsWithTheSelection)
{
    solveFirst(19);  // all 20 offered, rows 0 to 4
    auto dialog = opened();
    QScrollBar* bar = scrollBar(*dialog);
    ASSERT_EQ(dialog->selected(), 19);
    ASSERT_EQ(bar->value(), 2);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(grid(*dialog).topRow(), 1);
    EXPECT_EQ(dialog->selected(), 15);
    EXPECT_EQ(bar->value(), 1);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(grid(*dialog).topRow(), 0);
    EXPECT_EQ(dialog->selected(), 11);
    EXPECT_EQ(bar->value(), 0);
    // Up against the top: the bar stays where the grid is.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar->value(), 0);
    bar->setSliderPosition(2);  // a drag of the thumb
    EXPECT_EQ(grid(*dialog).topRow(), 2);
    EXPECT_EQ(dialog->selected(), 19);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);  // not a scroll code of the grid
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(dialog->selected(), 19);
}

TEST_F(SelectGameDialogTest, TheWheelStepsByWholeNotchesAlsoOverTheBar)
{
    solveFirst(13);
    auto dialog = opened();
    wheel(dialog.get(), 60);
    EXPECT_EQ(dialog->selected(), 13);
    wheel(scrollBar(*dialog), 60);
    EXPECT_EQ(dialog->selected(), 9);
    EXPECT_EQ(scrollBar(*dialog)->value(), 0);
    wheel(dialog.get(), -150);
    EXPECT_EQ(dialog->selected(), 13);
    EXPECT_EQ(wheelDeltaSum, 0);
}

TEST_F(SelectGameDialogTest, AClickSelectsAndADoubleClickChooses)
{
    solveFirst(13);
    auto dialog = opened();
    // QTest takes the point (0, 0) for the widget's centre, so this press is sent by hand.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &press);
    EXPECT_EQ(dialog->selected(), 4);  // the top row shows list row 1
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, QPoint(400, 300));  // empty cell
    EXPECT_EQ(dialog->selected(), 4);
    QTest::mouseClick(dialog.get(), Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(dialog->selected(), 4);
    QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog.get(), Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseDClick(dialog.get(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selected(), 9);
}

// --- the picture -------------------------------------------------------------------------

TEST_F(SelectGameDialogTest, TheSelectedTileLooksSunkIn)
{
    solveFirst(13);
    auto dialog = opened();
    const QImage& picture = dialog->paintPicture();
    // Game 13: list row 3, shown in row 2, column 1; its tile's corner is at (136, 271).
    const int x = 136, y = 271;
    EXPECT_EQ(picture.pixel(x, y + 60), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(x + 60, y), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(x, y + 134), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(x + 134, y), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(x + 134, y + 60), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(x + 60, y + 134), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(x + 134, y + 134), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(x + 3, y + 3), qRgb(225, 225, 225));
    EXPECT_EQ(picture.pixel(x + 135, y + 60), qRgb(192, 192, 192));
}

TEST_F(SelectGameDialogTest, EmptyCellsKeepThePlainBackground)
{
    solveFirst(13);
    auto dialog = opened();
    const QImage& picture = dialog->paintPicture();
    // Row 2 on screen holds games 12 and 13; its columns 2 and 3 are empty, as is the last row
    // of pixels below the grid.
    const QImage empty = picture.copy(271, 271, 271, 136);
    QImage plain(empty.size(), QImage::Format_RGB32);
    plain.fill(qRgb(192, 192, 192));
    EXPECT_EQ(empty, plain);
}

TEST_F(SelectGameDialogTest, EachShownCellHoldsTheThumbnailOfItsGame)
{
    solveFirst(13);
    auto dialog = opened();
    const QImage& picture = dialog->paintPicture();
    // The top-left cell shows game 4; drawn alone on the same grey with the list font, its
    // board and balls are the same pixels.
    QImage alone(CSelectGameDlg::clientWidth, CSelectGameDlg::clientHeight, QImage::Format_RGB32);
    alone.fill(qRgb(192, 192, 192));
    {
        QPainter dc(&alone);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        dc.setFont(font);
        drawThumbnail(*gameList[4], dc, 1, 1, false);
    }
    EXPECT_EQ(picture.copy(15, 15, 107, 107), alone.copy(15, 15, 107, 107));
    EXPECT_NE(picture.copy(15, 15, 107, 107), picture.copy(150, 15, 107, 107)) << "game 5 looks like game 4";
}

// --- games without solution ----------------------------------------------------------------

// A 3 x 3 open field solved by one tilt Right, and the same with the red ball walled in or the
// red slot walled in.
const char* const tiltLine = "3001122021222fbe5 Tilt";
const char* const walledLine = "30011220212223be5 Walled in";
const char* const sealedLine = "3001122021222e3e5 Sealed slot";

class SelectGameSolvabilityTest : public SelectGameDialogTest {
protected:
    void SetUp() override
    {
        SelectGameDialogTest::SetUp();
        stopSolvabilityScan();
        ASSERT_TRUE(cacheFolder_.isValid());
        useVerdictCacheFile(cacheFolder_.path().toStdString() + "/verdicts");
    }
    // The scan reads the list: it stops before the list goes.
    void TearDown() override
    {
        stopSolvabilityScan();
        settleVerdictCache();
        useVerdictCacheFile("");
        SelectGameDialogTest::TearDown();
    }
    static void useLines(std::initializer_list<const char*> lines)
    {
        freeGameList();
        for (const char* line : lines)
            gameList.push_back(parseGameLine(line));
    }
    static void scanToTheEnd()
    {
        startSolvabilityScan();
        ASSERT_TRUE(QTest::qWaitFor([] { return solvabilityScanDone(); }, 10000));
    }
    // The tile of game `index` drawn alone at the cell's corner on the dialog's grey.
    static QImage tileAlone(int index, bool noSolution)
    {
        QImage alone(CSelectGameDlg::clientWidth, CSelectGameDlg::clientHeight, QImage::Format_RGB32);
        alone.fill(qRgb(192, 192, 192));
        QPainter dc(&alone);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        dc.setFont(font);
        const int x = index % 4 * 135 + 1;
        drawThumbnail(*gameList[static_cast<std::size_t>(index)], dc, x, 1, false, noSolution);
        dc.end();
        return alone.copy(x, 1, 135, 135);
    }
    static QImage cell(const QImage& picture, int index) { return picture.copy(index % 4 * 135 + 1, 1, 135, 135); }

private:
    QTemporaryDir cacheFolder_;
};

TEST_F(SelectGameSolvabilityTest, OpensOnTheFirstUnsolvedGameThatCanBeSolved)
{
    useLines({walledLine, sealedLine, tiltLine, tiltLine});
    scanToTheEnd();
    auto dialog = opened();
    EXPECT_EQ(grid(*dialog).itemCount(), 3);
    EXPECT_EQ(dialog->selected(), 2);
    const QImage& picture = dialog->paintPicture();
    EXPECT_EQ(cell(picture, 0), tileAlone(0, true));
    EXPECT_EQ(cell(picture, 1), tileAlone(1, true));
    EXPECT_NE(cell(picture, 0), tileAlone(0, false)) << "the \"No solution\" line is missing";
}

TEST_F(SelectGameSolvabilityTest, WhenNoUnsolvedGameHasASolutionAllAreOfferedAndTheFirstSelected)
{
    useLines({tiltLine, walledLine, sealedLine});
    solveFirst(1);
    scanToTheEnd();
    auto dialog = opened();
    EXPECT_EQ(grid(*dialog).itemCount(), 3);
    EXPECT_EQ(dialog->selected(), 0);
}

TEST_F(SelectGameSolvabilityTest, TheOpenDialogTakesTheVerdictsAsTheyCome)
{
    useLines({walledLine, tiltLine});
    auto dialog = opened();
    // No verdict yet: the walled game counts as solvable and is the first choice.
    ASSERT_EQ(dialog->selected(), 0);
    ASSERT_EQ(grid(*dialog).itemCount(), 1);
    startSolvabilityScan();
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog->selected() == 1; }, 10000));
    EXPECT_EQ(grid(*dialog).itemCount(), 2);
    EXPECT_EQ(cell(dialog->paintPicture(), 0), tileAlone(0, true));
}

TEST_F(SelectGameSolvabilityTest, ASelectionThePlayerMovedStaysWhenMoreGamesOpen)
{
    useLines({tiltLine, walledLine, tiltLine});
    solveFirst(1);
    auto dialog = opened();
    ASSERT_EQ(dialog->selected(), 1);
    QTest::keyClick(dialog.get(), Qt::Key_Left);
    ASSERT_EQ(dialog->selected(), 0);
    startSolvabilityScan();
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return grid(*dialog).itemCount() == 3; }, 10000));
    EXPECT_EQ(dialog->selected(), 0);
}

TEST_F(SelectGameSolvabilityTest, PassesOverTheGamesItIsToldHaveNoSolution)
{
    // Level 1 solved; after it a game whose red ball is walled in, then an open field.
    gameList.resize(1);
    gameList.push_back(parseGameLine(walledLine));
    gameList.push_back(parseGameLine(tiltLine));
    solveFirst(1);
    {
        auto dialog = opened(GameVerdicts{});
        EXPECT_EQ(grid(*dialog).itemCount(), 2) << "no verdict: the walled game counts as solvable";
        EXPECT_EQ(dialog->selected(), 1);
    }
    auto dialog = opened(GameVerdicts{[](std::size_t index) {
        return index == 1 ? Solvability::Unsolvable : Solvability::Solvable;
    }});
    EXPECT_EQ(grid(*dialog).itemCount(), 3);
    EXPECT_EQ(dialog->selected(), 2);
    EXPECT_EQ(cell(dialog->paintPicture(), 1), tileAlone(1, true));
}

TEST_F(SelectGameSolvabilityTest, TheOpenDialogLooksForVerdictsUntilTheyAreComplete)
{
    useLines({walledLine, tiltLine});
    Solvability walled = Solvability::Unknown;
    std::uint64_t generation = 0;
    bool complete = false;
    int looks = 0;
    auto dialog = opened(GameVerdicts{[&walled](std::size_t index) { return index == 0 ? walled : Solvability::Solvable; },
                                      [&generation, &looks] {
                                          ++looks;
                                          return generation;
                                      },
                                      [&complete] { return complete; }});
    ASSERT_EQ(dialog->selected(), 0);
    walled = Solvability::Unsolvable;
    ++generation;
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog->selected() == 1; }, 10000));
    EXPECT_EQ(grid(*dialog).itemCount(), 2);
    complete = true;
    const int before = looks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return looks > before; }, 10000));
    const int last = looks;
    QTest::qWait(400);
    EXPECT_EQ(looks, last) << "the dialog kept looking after the last verdict";
}

TEST_F(SelectGameSolvabilityTest, AsksForTheVerdictsOfTheRowsShownAndAPageMoreAndLooksAgain)
{
    // Every level has a time: all twenty are offered, the first selected in the top row.
    solveFirst(20);
    std::vector<std::size_t> wanted;
    int looks = 0;
    auto dialog = opened(GameVerdicts{[](std::size_t) { return Solvability::Solvable; },
                                      [&looks] {
                                          ++looks;
                                          return std::uint64_t{0};
                                      },
                                      [] { return true; }, [&wanted](std::size_t end) { wanted.push_back(end); }});
    ASSERT_EQ(grid(*dialog).topRow(), 0);
    // Rows 0 to 2 shown, a page of three rows more: the games [0, 24).
    EXPECT_EQ(wanted, std::vector<std::size_t>{24});
    // Nothing came and nothing will: the dialog stops looking.
    ASSERT_TRUE(QTest::qWaitFor([&looks] { return looks > 0; }, 10000));
    QTest::qWait(400);
    const int resting = looks;
    QTest::qWait(400);
    ASSERT_EQ(looks, resting);

    QTest::keyClick(dialog.get(), Qt::Key_End);
    ASSERT_EQ(grid(*dialog).topRow(), 2);
    EXPECT_EQ(wanted, (std::vector<std::size_t>{24, 32}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return looks > resting; }, 10000)) << "asked, and not looking again";
    // Back at the top nothing more is asked: those games were asked for already.
    QTest::keyClick(dialog.get(), Qt::Key_Home);
    EXPECT_EQ(wanted, (std::vector<std::size_t>{24, 32}));
}

// --- the modal run and New -----------------------------------------------------------------

TEST_F(SelectGameDialogTest, EnterChoosesTheSelectedGame)
{
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(chooseNewGame(gameList, scanVerdicts(), false), 0);
}

TEST_F(SelectGameDialogTest, EscCancels)
{
    solveFirst(5);
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(chooseNewGame(gameList, scanVerdicts(), false), -1);
}

TEST_F(SelectGameDialogTest, NewOffersTheGamesThatTheBestTimesReadOpen)
{
    // New reads the best times first (the play controller does); the dialog then offers up to
    // the first unsolved game and shows the times.
    solveFirst(13);
    ASSERT_EQ(gameList[0]->bestTime, 0);
    readBestTimes();
    int offered = 0;
    whenModal([&offered](QWidget* modal) {
        offered = grid(*static_cast<CSelectGameDlg*>(modal)).itemCount();
        QTest::keyClick(modal, Qt::Key_Up);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    EXPECT_EQ(chooseNewGame(gameList, scanVerdicts(), false), 9);
    EXPECT_EQ(offered, 14);
    EXPECT_EQ(gameList[12]->bestTime, 72);
    EXPECT_EQ(gameList[12]->bestName, "p12");
}

// ---- Sharp on a screen of a higher scale.

// 2 x 2 blocks of a picture twice the size whose pixels are not all alike: a picture doubled
// pixel for pixel has none.
int splitBlocks(const QImage& picture)
{
    int split = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb corner = picture.pixel(x, y);
            split += picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
                     picture.pixel(x + 1, y + 1) != corner;
        }
    return split;
}

TEST_F(SelectGameDialogTest, AtAScaleOfTwoThePictureHasTheScreensOwnPixels)
{
    solveFirst(5);
    auto dialog = opened();
    const QImage single = dialog->paintPicture(1.0).copy();
    const QImage twice = dialog->paintPicture(2.0).copy();
    ASSERT_EQ(single.size(), QSize(542, 407));
    ASSERT_EQ(twice.size(), QSize(1084, 814));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2.0);
    // Finer than a doubling: the balls, the letters and the lines have detail of their own.
    EXPECT_GT(splitBlocks(twice), 2000);
    // And laid out the same: the picture made small again is the one of a scale of 1, nearly.
    const QImage back = twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(single.format());
    int near = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            near += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 96;
        }
    EXPECT_GT(near, single.width() * single.height() * 9 / 10);
    // A scale of 1 again gives the picture of before.
    EXPECT_EQ(dialog->paintPicture(1.0), single);
}

TEST(BallSheets, TheDrawingMakesTheSheetsOfTheResourcesAndFinerOnes)
{
    // The sheets in the resources are what the drawing gives at their sizes, so a finer sheet
    // is the same ball.
    EXPECT_EQ(drawBallSheet(27), ballSpritesLarge);
    EXPECT_EQ(drawBallSheet(11), ballSpritesSmall);
    const QImage& fine = ballSheetFor(ballSpritesLarge, 27, 2.0);
    EXPECT_EQ(fine.size(), QSize(54 * 7, 54));
    EXPECT_DOUBLE_EQ(fine.devicePixelRatio(), 2.0);
    EXPECT_EQ(&ballSheetFor(ballSpritesLarge, 27, 1.0), &ballSpritesLarge);
}

}  // namespace
