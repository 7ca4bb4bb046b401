// Game > Statistics: the texts each kind of record gives, the chart's arithmetic and words, and
// the Export… and Close buttons.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "dialogs/statistics_dialog.h"
#include "dialogs/win_chart.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"

namespace {

// Stands where a place has no time or no moves to show. A duration of zero is written out as
// 00:00:00 instead.
const QString dash = QStringLiteral("\u2014");

// The values of the rows of a block, in the order shown.
std::vector<QString> valuesOf(const std::vector<StatisticsRow>& rows)
{
    std::vector<QString> values;
    for (const StatisticsRow& row : rows)
        values.push_back(row.value);
    return values;
}

// One row of the table: what to put into an empty view, and every text expected from it. The
// vectors hold values only, in the order in which the rows are shown, so a row added or moved in
// statisticsTexts must be added or moved here in the same position.
struct TextsCase {
    const char* name;
    // Gets a default view with only its name set, so a case states just the fields it is about. It
    // has to leave gameName alone, because the test expects "Level 3" afterwards.
    std::function<void(StatisticsView&)> fill;
    // This game: plays begun, won, won with help, time played.
    std::vector<QString> game;
    // Each place is compared whole: the time and its holder, the moves and their holder, then
    // whether those moves are optimal.
    std::array<StatisticsPlace, 3> places;
    QString shortest;
    // This list: games, solved, optimal, plays begun, won, won with help, time played.
    std::vector<QString> list;
    // All games: won, optimal, total time, the longest run of days, the current and the longest
    // run of daily games.
    std::vector<QString> all;
    // Empty when the history was read without trouble. The order counts: skipped lines are told
    // before a history cut short.
    std::vector<QString> notes;
};

// A record of 0 gives this place, and its "..." name comes out as no name at all.
const StatisticsPlace emptyPlace{dash, {}, dash, {}, false};

// In the order of TextsCase::game: plays begun, won, won with help, time played.
const std::vector<QString> noPlays{"0", "0", "0", "00:00:00"};
// In the order of TextsCase::list, which puts games, solved and optimal before the four values of
// noPlays.
const std::vector<QString> emptyList{"0", "0", "0", "0", "0", "0", "00:00:00"};

class StatisticsTextsTest : public ::testing::TestWithParam<TextsCase> {};

// Compares every part of the texts with the row, and uses EXPECT throughout, so one wrong text
// does not hide the others.
TEST_P(StatisticsTextsTest, ShowEachRecordInWords)
{
    StatisticsView view;
    view.gameName = "Level 3";
    GetParam().fill(view);
    const StatisticsTexts texts = statisticsTexts(view);
    EXPECT_EQ(texts.gameName, QStringLiteral("Level 3"));
    EXPECT_EQ(valuesOf(texts.game), GetParam().game);
    // The message adds the place and its two values, so a failure shows which of the three went
    // wrong.
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(texts.places[r], GetParam().places[r]) << "place " << r << ": " << texts.places[r].time.toStdString()
                                                         << " " << texts.places[r].moves.toStdString();
    EXPECT_EQ(texts.shortest, GetParam().shortest);
    EXPECT_EQ(valuesOf(texts.list), GetParam().list);
    EXPECT_EQ(valuesOf(texts.all), GetParam().all);
    EXPECT_EQ(texts.notes, GetParam().notes);
    // The table has no column for the note on optimal solutions. Its rule is checked here for
    // every case: the note is there exactly when at least one place is marked optimal.
    const bool anyOptimal = std::any_of(texts.places.begin(), texts.places.end(), [](const auto& p) { return p.optimal; });
    EXPECT_EQ(texts.optimalNote.isEmpty(), !anyOptimal);
}

INSTANTIATE_TEST_SUITE_P(
    Views, StatisticsTextsTest,
    ::testing::Values(
        TextsCase{"Empty", [](StatisticsView&) {}, noPlays, {emptyPlace, emptyPlace, emptyPlace}, "No solution known",
                  emptyList, {"0", "0", "00:00:00", "0 days", "0 days", "0 days"}, {}},
        TextsCase{"OneWin",
                  [](StatisticsView& view) {
                      // 75 seconds is shown as 00:01:15. The two zero records become empty places.
                      view.times = {{75, 0, 0}, {"ann", "...", "..."}};
                      // 16 moves against a shortest solution of 14, so the place is not marked
                      // optimal.
                      view.moves.moves = {16, 0, 0};
                      view.moves.names = {"ann", "...", "..."};
                      view.shortest = 14;
                      // Plays begun, then seconds played: 190 is 3 minutes and 10 seconds, shown
                      // as 00:03:10. The game's time played comes from here and not from the 75
                      // seconds of its win below.
                      view.gamePlays = {2, 190};
                      view.listPlays = {5, 600};
                      view.listGames = 20;
                      view.listSolved = 1;
                      // In order: won, won with help, optimal, seconds.
                      view.wins.game = {1, 0, 0, 75};
                      view.wins.list = {1, 0, 0, 75};
                      view.wins.all = {1, 0, 0, 75};
                      // The three runs differ between 1 and 2 so that both "1 day" and "2 days"
                      // are seen.
                      view.wins.longestDayRun = 1;
                      view.wins.currentDailyRun = 1;
                      view.wins.longestDailyRun = 2;
                  },
                  {"2", "1", "0", "00:03:10"},
                  {StatisticsPlace{"00:01:15", "ann", "16", "ann", false}, emptyPlace, emptyPlace},
                  "Shortest solution: 14 moves",
                  {"20", "1", "0", "5", "1", "0", "00:10:00"},
                  {"1", "0", "00:01:15", "1 day", "1 day", "2 days"},
                  {}},
        TextsCase{"Helped",
                  [](StatisticsView& view) {
                      // A solution of one move checks the singular, "1 move".
                      view.shortest = 1;
                      // 3700 seconds is one hour, one minute and 40 seconds, shown as 01:01:40.
                      view.gamePlays = {1, 3700};
                      view.wins.game = {0, 1, 0, 3700};
                      // The list still shows 00:00:00 as its time played, because that value is
                      // taken from listPlays, which this case leaves empty. Only the win with help
                      // shows up in the list's rows.
                      view.wins.list = {0, 1, 0, 3700};
                      // All games has no row for wins with help, so the 1 is not shown. The 4, the
                      // 2 and the time are: 3900 seconds is 01:05:00.
                      view.wins.all = {4, 1, 2, 3900};
                      view.wins.longestDayRun = 3;
                      // currentDailyRun stays 0, so a broken run reads "0 days" beside a longest
                      // run of "12 days".
                      view.wins.longestDailyRun = 12;
                  },
                  {"1", "0", "1", "01:01:40"}, {emptyPlace, emptyPlace, emptyPlace}, "Shortest solution: 1 move",
                  {"0", "0", "0", "0", "0", "1", "00:00:00"}, {"4", "2", "01:05:00", "3 days", "0 days", "12 days"}, {}},
        TextsCase{"Optimal",
                  [](StatisticsView& view) {
                      view.times = {{62, 70, 98}, {"ann", "Zo\xc3\xab", "bob"}};
                      // With a shortest solution of 14, both places with 14 moves are marked
                      // optimal and the one with 17 is not. A tie marks each of them.
                      view.moves.moves = {14, 14, 17};
                      // The first name differs from the first name of the times, so a place that
                      // took both names from one table would fail.
                      view.moves.names = {"kim", "Zo\xc3\xab", "bob"};
                      view.shortest = 14;
                      view.listGames = 20;
                      view.listSolved = 12;
                      view.listOptimal = 5;
                      // Of these only the 3 wins are shown in the block of this game. The 2
                      // optimal wins have no row there, and the 230 seconds do not count as time
                      // played.
                      view.wins.game = {3, 0, 2, 230};
                  },
                  {"0", "3", "0", "00:00:00"},
                  {StatisticsPlace{"00:01:02", "ann", "14", "kim", true},
                   StatisticsPlace{"00:01:10", QStringLiteral("Zo\u00eb"), "14", QStringLiteral("Zo\u00eb"), true},
                   StatisticsPlace{"00:01:38", "bob", "17", "bob", false}},
                  "Shortest solution: 14 moves", {"20", "12", "5", "0", "0", "0", "00:00:00"},
                  {"0", "0", "00:00:00", "0 days", "0 days", "0 days"}, {}},
        TextsCase{"OneSkippedLine", [](StatisticsView& view) { view.wins.reading.skipped = 1; }, noPlays,
                  {emptyPlace, emptyPlace, emptyPlace}, "No solution known", emptyList,
                  {"0", "0", "00:00:00", "0 days", "0 days", "0 days"}, {"1 line of the history could not be read."}},
        TextsCase{"SkippedLinesOfAHistoryCutShort",
                  [](StatisticsView& view) {
                      // More than one skipped line checks the plural, "12 lines", against the "1
                      // line" of the case before.
                      view.wins.reading.skipped = 12;
                      view.wins.reading.cutShort = true;
                  },
                  noPlays, {emptyPlace, emptyPlace, emptyPlace}, "No solution known", emptyList,
                  {"0", "0", "00:00:00", "0 days", "0 days", "0 days"},
                  {"12 lines of the history could not be read.",
                   "The history of wins is very long: only its newest part was read."}},
        TextsCase{"UnreadableHistory",
                  [](StatisticsView& view) { view.wins.reading.read = Outcome::failure("a folder, not a file"); },
                  noPlays, {emptyPlace, emptyPlace, emptyPlace}, "No solution known", emptyList,
                  {"0", "0", "00:00:00", "0 days", "0 days", "0 days"},
                  {"The history of wins could not be read: a folder, not a file"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Each value of All games under its own label, the daily games' runs apart from the days won.
TEST(StatisticsTexts, AllGamesLabelEachRow)
{
    std::vector<QString> labels;
    for (const StatisticsRow& row : statisticsTexts(StatisticsView{}).all)
        labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<QString>{"Won", "Optimal", "Total time", "Longest winning streak",
                                            "Daily streak", "Longest daily streak"}));
}

// The search goes through all descendants, so labels inside nested widgets are found too.
std::vector<QString> labelTexts(const QWidget& dialog)
{
    std::vector<QString> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.push_back(label->text());
    return texts;
}

// True if some label has exactly this text, alone or after a star and a space. Both forms are
// accepted, so a caller need not know which values the dialog marks with the star.
bool shows(const std::vector<QString>& texts, const QString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end() ||
           std::find(texts.begin(), texts.end(), QStringLiteral("\u2605 ") + text) != texts.end();
}

class StatisticsDialogTest : public TempProfileTest {};

// Checks that the dialog puts its texts on labels. Most of the wording is taken from the dialog's
// own m_texts, since StatisticsTextsTest already checks how the texts are made.
TEST_F(StatisticsDialogTest, ShowsEveryTextOfItsView)
{
    StatisticsView view;
    view.gameName = "Level 3";
    view.times = {{62, 0, 0}, {"ann", "...", "..."}};
    view.moves.moves = {14, 0, 0};
    view.moves.names = {"kim", "...", "..."};
    // Equal to the moves of the first place, which makes that place optimal and so gives the
    // dialog an optimalNote to show.
    view.shortest = 14;
    view.listGames = 20;
    // Gives the view a note, so that the notes are looked for as well.
    view.wins.reading.skipped = 2;
    CStatisticsDlg dialog(view, [](const std::string&) { return Outcome(); });
    const std::vector<QString> shown = labelTexts(dialog);
    const StatisticsTexts& texts = dialog.m_texts;
    std::vector<QString> wanted{texts.gameName, texts.shortest, "00:01:02", "ann", "14", "kim", texts.optimalNote};
    EXPECT_EQ(texts.optimalNote, QStringLiteral("Optimal: no solution is shorter."));
    for (const auto* block : {&texts.game, &texts.list, &texts.all})
        for (const StatisticsRow& row : *block) {
            wanted.push_back(row.label);
            wanted.push_back(row.value);
        }
    wanted.insert(wanted.end(), texts.notes.begin(), texts.notes.end());
    for (const QString& text : wanted)
        EXPECT_TRUE(shows(shown, text)) << text.toStdString();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics"));
}

// Esc and Close both close it.
TEST_F(StatisticsDialogTest, EscAndCloseClose)
{
    for (const bool escape : {true, false}) {
        // Has to be arranged before DoModal, which does not return until the dialog is closed. The
        // action runs while DoModal is waiting.
        whenModal([escape](QWidget* modal) {
            if (escape) {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            // Ends only this lambda when it fails, not the test around it.
            ASSERT_NE(buttons, nullptr);
            ASSERT_NE(buttons->button(QDialogButtonBox::Close), nullptr);
            buttons->button(QDialogButtonBox::Close)->click();
        });
        CStatisticsDlg dialog(StatisticsView{}, [](const std::string&) { return Outcome(); });
        // Both ways of closing give the same result, so a caller of DoModal cannot tell them
        // apart.
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected) << (escape ? "Esc" : "Close");
        EXPECT_FALSE(dialog.isVisible());
    }
}

class StatisticsExportTest : public TempProfileTest {
protected:
    void SetUp() override
    {
        // The override replaces the base's SetUp, so the base has to be called by hand for its own
        // preparation to take place.
        TempProfileTest::SetUp();
        // Creating a temporary folder can fail. The assertion then keeps the test body from
        // running with no folder to export to.
        ASSERT_TRUE(folder_.isValid());
    }
    std::string folder() const { return folder_.path().toStdString(); }

    // Opens the save dialog from the Export… button and, once it is shown, checks what it
    // offers and chooses `typed` in the test's folder (none: Esc).
    void exportChoosing(CStatisticsDlg& dialog, const std::optional<QString>& typed)
    {
        // Arranged before the click below, because the click opens the file dialog and comes back
        // only when that is over. `typed` is captured by value, so the stored action does not
        // depend on the caller's argument.
        whenModal([this, typed](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(files->nameFilters(), QStringList{QStringLiteral("CSV files (*.csv)")});
            // Must hold before front() is called on the list in the next check.
            ASSERT_FALSE(files->selectedFiles().isEmpty());
            // Only the file name offered is checked. The folder in which the dialog opens is left
            // open.
            EXPECT_EQ(QFileInfo(files->selectedFiles().front()).fileName(), QStringLiteral("tevrin-wins.csv"));
            if (!typed) {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            // Set before the name is chosen, so that the bare name is taken as a file in the
            // test's folder and not in the one the dialog opened on.
            files->setDirectory(QString::fromStdString(folder()));
            files->selectFile(*typed);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object, as a slot.
            QMetaObject::invokeMethod(files, "accept");
        });
        // Found by its object name and not by its text, so a changed text fails the check below
        // instead of making the button seem absent.
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("export"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("&Export\u2026"));
        button->click();
    }

private:
    // Deletes the folder and what is in it when the fixture is destroyed, after the test body has
    // ended.
    QTemporaryDir folder_;
};

TEST_F(StatisticsExportTest, ExportsToTheChosenPath)
{
    // Declared before the dialog, whose callback keeps a reference to it, so that it outlives the
    // dialog.
    std::vector<std::string> exported;
    CStatisticsDlg dialog(StatisticsView{}, [&exported](const std::string& path) {
        exported.push_back(path);
        return Outcome();
    });
    exportChoosing(dialog, QStringLiteral("mine"));
    // The extension goes on a name typed without it.
    EXPECT_EQ(exported, std::vector<std::string>{folder() + "/mine.csv"});
    // A second export from the same dialog: it stays usable after the first, and a name that
    // already ends in .csv does not get the extension twice.
    exportChoosing(dialog, QStringLiteral("tevrin-wins.csv"));
    EXPECT_EQ(exported, (std::vector<std::string>{folder() + "/mine.csv", folder() + "/tevrin-wins.csv"}));
}

TEST_F(StatisticsExportTest, CancelledExportsNothing)
{
    int calls = 0;
    CStatisticsDlg dialog(StatisticsView{}, [&calls](const std::string&) {
        ++calls;
        return Outcome();
    });
    // No name means Esc in the file dialog, after which the callback must not be called at all.
    exportChoosing(dialog, std::nullopt);
    EXPECT_EQ(calls, 0);
}

// The box may be looked for while the file dialog still closes: it waits for the box.
void whenMessageBox(std::function<void(QMessageBox*)> action)
{
    // Each wait handles one modal widget. If that is not a message box, the function arranges a
    // new wait with the same action, and goes on so until the box is there.
    whenModal([action](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            action(box);
        else
            whenMessageBox(action);
    });
}

TEST_F(StatisticsExportTest, AFailureIsToldWithItsReason)
{
    CStatisticsDlg dialog(StatisticsView{},
                          [](const std::string&) { return Outcome::failure("no space left on the device"); });
    // Copied out while the box is open, because the box is gone by the time exportChoosing returns
    // and the checks are made.
    QString text, told, title;
    // Tells a box that never came from one with empty texts.
    bool boxShown = false;
    // Arranged before the export starts, since the click in exportChoosing returns only after the
    // box has been closed. Two waits are then pending, this one and the one for the file dialog,
    // which is why this one must pass over the file dialog.
    whenMessageBox([&](QMessageBox* box) {
        boxShown = true;
        title = box->windowTitle();
        text = box->text();
        told = box->informativeText();
        // Presses the default button, which closes the box and lets the click on Export… return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    exportChoosing(dialog, QStringLiteral("full.csv"));
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(title, QStringLiteral("Tevrin"));
    EXPECT_EQ(text, QStringLiteral("The history of wins could not be exported."));
    // The reason from the failed Outcome is passed on unchanged, apart from the fixed sentence in
    // the main text.
    EXPECT_EQ(told, QStringLiteral("no space left on the device"));
}

// Scales of round numbers, as a chart marks them.
struct AxisCase {
    const char* name;
    // A function and not a finished axis, so that the axis is worked out when the test runs and
    // not while the table is built.
    std::function<ChartAxis()> axis;
    // In order: the lowest value, the highest value, the distance between ticks.
    ChartAxis wanted;
};

class ChartAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ChartAxisTest, HasRoundTicks) { EXPECT_EQ(GetParam().axis(), GetParam().wanted); }

// The top is the first multiple of the step that reaches the largest value: 14 with a step of 5
// gives 15, while 50 with a step of 10 stays 50. A largest value of 0 still gives an axis from 0
// to 1, so its length is not zero. Seconds use steps of clock and calendar: 3700 takes steps of
// 900, and as four make only 3600, the axis ends at 4500. None of these axes has more than five
// steps.
INSTANTIATE_TEST_SUITE_P(
    Axes, ChartAxisTest,
    ::testing::Values(AxisCase{"MovesNone", [] { return roundAxis(0); }, {0, 1, 1}},
                      AxisCase{"MovesFew", [] { return roundAxis(3); }, {0, 3, 1}},
                      AxisCase{"MovesFourteen", [] { return roundAxis(14); }, {0, 15, 5}},
                      AxisCase{"MovesTwentySix", [] { return roundAxis(26); }, {0, 30, 10}},
                      AxisCase{"MovesOnARoundNumber", [] { return roundAxis(50); }, {0, 50, 10}},
                      AxisCase{"MovesMany", [] { return roundAxis(1234); }, {0, 1500, 500}},
                      AxisCase{"SecondsFew", [] { return secondsAxis(4); }, {0, 4, 1}},
                      AxisCase{"SecondsMinutes", [] { return secondsAxis(181); }, {0, 240, 60}},
                      AxisCase{"SecondsAnHour", [] { return secondsAxis(3700); }, {0, 4500, 900}},
                      AxisCase{"SecondsDays", [] { return secondsAxis(10 * 86400); }, {0, 10 * 86400, 2 * 86400}}),
    [](const auto& row) { return std::string(row.param.name); });

// The axis starts at the midnight before the earliest win and ends at the midnight after the
// latest. The last check gives the later win first, so the ends cannot simply be taken from the
// first and last entries.
TEST(ChartDateAxisTest, RunsFromTheFirstMidnightByWholeDays)
{
    const QDate first(2026, 3, 1);
    const auto at = [](QDate date, int hour) { return QDateTime(date, QTime(hour, 0)).toSecsSinceEpoch(); };
    // Local time, like the wins made by `at`, so the expected ends move with the time zone in
    // which the test runs.
    const auto midnight = [](QDate date) { return static_cast<double>(date.startOfDay().toSecsSinceEpoch()); };
    // A single win still gets an axis one whole day long.
    EXPECT_EQ(dateAxis({{at(first, 15), 60, 14}}), (ChartAxis{midnight(first), midnight(first.addDays(1)), 86400}));
    // Wins on 1 and 4 March: the axis has to cover the whole of the 4th, so it ends four days
    // after the first midnight.
    EXPECT_EQ(dateAxis({{at(first, 9), 60, 14}, {at(first.addDays(3), 20), 60, 14}}),
              (ChartAxis{midnight(first), midnight(first.addDays(4)), 86400}));
    // Three weeks: a tick a week.
    EXPECT_EQ(dateAxis({{at(first.addDays(20), 9), 60, 14}, {at(first, 9), 60, 14}}),
              (ChartAxis{midnight(first), midnight(first.addDays(21)), 7 * 86400}));
}

struct PointsCase {
    const char* name;
    // In order: the moment won, in seconds since the epoch, the time taken, the moves, then
    // whether help was used and whether the win was optimal. The two flags are false when left
    // out.
    std::vector<WinPoint> wins;
    // Each win gives two points with the same x: the first for its time, the second for its moves.
    // The flags follow.
    std::vector<ChartPoint> wanted;
};

// Dates from 1000 to 2000, times from 0 to 100 seconds, moves from 0 to 20, on a plot 100
// pixels wide and 200 high whose top left corner is (10, 20).
const ChartScales scales{{1000, 2000, 250}, {0, 100, 20}, {0, 20, 5}};
// Pixels count downwards, so the value 0 lies at the bottom, y = 220, and the highest value at y =
// 20.
const QRectF plot(10, 20, 100, 200);

class ChartPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(ChartPointsTest, MapsEachWinInOrder) { EXPECT_EQ(chartPoints(GetParam().wins, scales, plot), GetParam().wanted); }

// Worked for EachOnItsOwnScale: 1500 is halfway from 1000 to 2000, so x = 10 + 50 = 60. 50 of 100
// seconds gives y = 220 - 100 = 120, and 5 of 20 moves gives y = 220 - 50 = 170. The distance
// between ticks plays no part in it.
INSTANTIATE_TEST_SUITE_P(
    Wins, ChartPointsTest,
    ::testing::Values(
        PointsCase{"None", {}, {}},
        PointsCase{"AtTheCorners", {{1000, 0, 0}, {2000, 100, 20}},
                   {{{10, 220}, {10, 220}}, {{110, 20}, {110, 20}}}},
        PointsCase{"EachOnItsOwnScale", {{1500, 50, 5}}, {{{60, 120}, {60, 170}}}},
        PointsCase{"HelpedAndOptimalCarried", {{1250, 25, 10, true, false}, {1750, 75, 15, false, true}},
                   {{{35, 170}, {35, 120}, true, false}, {{85, 70}, {85, 70}, false, true}}},
        // The order won stays, whatever the clock said.
        PointsCase{"InTheOrderWon", {{2000, 20, 20}, {1000, 40, 10}, {1500, 60, 0}},
                   {{{110, 180}, {110, 20}}, {{10, 140}, {10, 120}}, {{60, 100}, {60, 220}}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ChartWordsTest, ListEveryWinWithItsDateTimeAndMoves)
{
    // A fixed locale, so the words do not depend on the settings of the machine.
    const QLocale locale = QLocale::c();
    EXPECT_EQ(chartDescription({}, locale), QStringLiteral("No wins of this game yet."));
    const QDateTime first(QDate(2026, 3, 12), QTime(15, 0));
    const QDateTime second(QDate(2026, 3, 14), QTime(9, 30));
    // Written with the same locale and format as the description, so the test does not have to
    // spell out the form of a short date.
    const QString firstDate = locale.toString(first.date(), QLocale::ShortFormat);
    const QString secondDate = locale.toString(second.date(), QLocale::ShortFormat);
    // One win of one move checks both singulars, "1 win" and "1 move".
    EXPECT_EQ(chartDescription({{first.toSecsSinceEpoch(), 75, 1}}, locale),
              QStringLiteral("1 win of this game, by date:\n%1, time 00:01:15, 1 move").arg(firstDate));
    // Each win has its own line, and the help or the optimal solution is added at the end of the
    // line it belongs to.
    EXPECT_EQ(chartDescription({{first.toSecsSinceEpoch(), 75, 16, true, false},
                                {second.toSecsSinceEpoch(), 62, 14, false, true}},
                               locale),
              QStringLiteral("2 wins of this game, by date:\n%1, time 00:01:15, 16 moves, with help\n"
                             "%2, time 00:01:02, 14 moves, optimal")
                  .arg(firstDate, secondDate));
}

TEST_F(StatisticsDialogTest, TheChartIsNamedAndDescribedForAScreenReader)
{
    StatisticsView view;
    view.wins.gameWins = {{QDateTime(QDate(2026, 3, 12), QTime(15, 0)).toSecsSinceEpoch(), 75, 14, false, true}};
    CStatisticsDlg dialog(view, [](const std::string&) { return Outcome(); });
    auto* chart = dialog.findChild<WinChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->accessibleName(), QStringLiteral("Chart of this game's wins"));
    // Uses the chart's own locale, because the short dates in the description depend on it.
    EXPECT_EQ(chart->accessibleDescription(), chartDescription(view.wins.gameWins, chart->locale()));
    // Checks a part without the date, which reads the same whatever the locale, and shows that the
    // win of the view reached the chart.
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("00:01:15, 14 moves, optimal")));
}

}  // namespace
