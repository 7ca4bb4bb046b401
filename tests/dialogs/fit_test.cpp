// Every dialog in every language: English, each translation the build makes and the
// pseudo-language whose texts are 40 % wider, with long game and player names where a dialog
// shows them. One table over languages and dialogs; each problem names the language, the
// dialog, the control and its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStyle>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "dialogs/about_dialog.h"
#include "dialogs/how_to_play_dialog.h"
#include "dialogs/level_sets_dialog.h"
#include "dialogs/load_command.h"
#include "dialogs/new_random_game_dialog.h"
#include "dialogs/dialog_templates.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/select_game_progress.h"
#include "dialogs/text_fit.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/win_dialog.h"
#include "library/game_line.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/dialogs/fit_check.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"

namespace {

const std::string longPlayer = "Maximilian Alexander von Humboldt-Wartenberg";

WinReport winReport(const std::string& gameName, const std::string& stored, bool helped = false)
{
    WinReport report;
    report.key = "3001122221100fbe5";
    report.gameName = gameName;
    report.seconds = 67;
    report.table.times = {60, 67, 127};
    report.table.names = {stored, "...", "Zoë"};
    report.place = helped ? -1 : 1;
    report.helped = helped;
    report.moves = 31;
    report.shortest = 29;
    report.movesTable.moves = {29, 31, 0};
    report.movesTable.names = {stored, "...", "..."};
    report.movesPlace = helped ? -1 : 1;
    return report;
}

// A win whose time is not among the best but whose moves are the fewest: the box on the moves'
// row, and the word on an optimal solve.
WinReport optimalMovesReport(const std::string& stored)
{
    WinReport report = winReport("Open field", stored);
    report.table.times = {10, 11, 12};
    report.table.names = {stored, stored, stored};
    report.place = -1;
    report.moves = 29;
    report.movesTable.moves = {29, 31, 40};
    report.movesTable.names = {"...", stored, stored};
    report.movesPlace = 0;
    return report;
}

// Twelve games with long names and long players' names, every third one without solution.
std::vector<std::unique_ptr<Game>> longNamedGames()
{
    std::vector<std::unique_ptr<Game>> games;
    for (int i = 0; i < 12; ++i) {
        auto game = parseGameLine("3001122221100fbe5 Random 5 \u00d7 5, hard (54 moves) number " + std::to_string(i));
        game->bestTime = 67 + i;
        game->bestName = longPlayer;
        // Every fourth solved in the fewest moves: the label's moves and both badges.
        game->bestMoves = 54 + i;
        game->bestOptimal = i % 4 == 0;
        games.push_back(std::move(game));
    }
    return games;
}

// A game with a long name won by a long-named player, every place and note filled, and a
// chart of twelve wins.
StatisticsView longStatistics()
{
    StatisticsView view;
    view.gameName = "Random 5 \u00d7 5, hard (54 moves) number 11";
    view.times = {{62, 3661, 360000}, {longPlayer, longPlayer, longPlayer}};
    view.moves.moves = {54, 54, 999999};
    view.moves.names = {longPlayer, longPlayer, longPlayer};
    view.shortest = 54;
    view.gamePlays = {123456, 3600000};
    view.listPlays = {1234567, 36000000};
    view.listGames = 1000000;
    view.listSolved = 999999;
    view.listOptimal = 999998;
    for (int i = 0; i < 12; ++i)
        view.wins.gameWins.push_back({1780000000 + i * 86400, 60 + 7 * i, 54 + i % 4, i == 3, i % 4 == 0});
    view.wins.game = {1234, 56, 789, 3600000};
    view.wins.list = {123456, 5678, 78901, 36000000};
    view.wins.all = {1234567, 56789, 789012, 360000000};
    view.wins.longestDayRun = 365;
    view.wins.currentDailyRun = 365;
    view.wins.longestDailyRun = 1234;
    view.wins.reading.read = Outcome::failure("cannot be read: permission denied");
    view.wins.reading.skipped = 123456;
    view.wins.reading.cutShort = true;
    return view;
}

void openStatistics(const StatisticsView& view)
{
    showStatistics(view, [](const std::string&) { return Outcome(); });
}

// Level sets over sets with long titles and authors, of the longest figures, one that cannot be
// chosen and one whose reading never ends while the dialog is open.
const std::vector<LevelSetEntry>& longLevelSets()
{
    static const std::vector<LevelSetEntry> entries = [] {
        std::vector<LevelSetEntry> sets{{LevelSetKind::BuiltIn, "", ""}};
        for (const char* name : {"first", "mixed", "broken", "slow"})
            sets.push_back({LevelSetKind::File, std::string("/home/player/levels/") + name + ".tevrin", name});
        return sets;
    }();
    return entries;
}

LevelSetSummary longSummary(const LevelSetEntry& entry, WorkProgress& progress)
{
    LevelSetSummary summary;
    summary.title = entry.name.empty() ? "Built-in levels" : "Random 5 \u00d7 5, hard (54 moves), the " + entry.name + " of a long series";
    summary.author = "Maximilian Alexander von Humboldt-Wartenberg";
    if (entry.name == "broken") {
        summary.why = "cannot be read: too large: 2048.0 MB, more than the 256 MB a game file may hold";
        return summary;
    }
    if (entry.name == "slow") {
        while (!progress.cancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return summary;
    }
    summary.usable = true;
    summary.size = entry.name == "mixed" ? 0 : 5;
    summary.games = summary.solved = summary.optimal = summary.withMoves = 100000;
    return summary;
}

std::size_t rowsRead(const CLevelSetsDlg& dialog)
{
    const std::vector<LevelSetRowTexts>& rows = LevelSetsDlgTestAccess::rows(dialog);
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.state != LevelSetRowState::Reading; }));
}

// Opened once every set but the slow one is read: the figures come through the event loop,
// which the check inside the modal run cannot wait on.
void openLevelSets()
{
    CLevelSetsDlg dialog(longLevelSets(), longSummary, 1);
    QElapsedTimer clock;
    clock.start();
    while (rowsRead(dialog) + 1 < longLevelSets().size() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    dialog.DoModal();
}

// The rows of Level sets are painted, not labels: each row's board size and progress must show
// whole at the width it has; the title and author may be elided, each whole in the tooltip.
void checkLevelSetRows(QWidget* modal, std::vector<QString>& problems)
{
    auto* dialog = qobject_cast<CLevelSetsDlg*>(modal);
    if (!dialog) {
        problems.push_back(QStringLiteral("not the Level sets dialog"));
        return;
    }
    const std::vector<LevelSetRowTexts>& rows = LevelSetsDlgTestAccess::rows(*dialog);
    if (rowsRead(*dialog) + 1 != rows.size())
        problems.push_back(QStringLiteral("%1 of %2 sets read").arg(rowsRead(*dialog)).arg(rows.size()));
    QListWidget* list = LevelSetsDlgTestAccess::list(*dialog);
    QFont titleFont = list->font();
    titleFont.setBold(true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelSetRowTexts& row = rows[i];
        const int width = list->visualItemRect(list->item(static_cast<int>(i))).width();
        const LevelSetRowLayout shown = layOutLevelSetRow(row, titleFont, list->font(), width);
        if (row.state != LevelSetRowState::Unusable && (shown.size != row.size || shown.progress != row.progress))
            problems.push_back(QStringLiteral("row %1: \"%2\", \"%3\" elided in %4 pixels").arg(i).arg(row.size, row.progress).arg(width));
        for (const QString& whole : {row.title, row.author, row.progress})
            if (!row.toolTip.contains(whole))
                problems.push_back(QStringLiteral("row %1: \"%2\" not in its tooltip").arg(i).arg(whole));
    }
}

struct DialogCase {
    const char* name;
    // Opens the dialog modally; the check runs inside its loop.
    std::function<void()> open;
    // A size the player gives it before the check (a resizable dialog); none: as it opens.
    QSize resizedTo = QSize();
    // What the dialog paints itself and the check of its controls cannot see.
    std::function<void(QWidget*, std::vector<QString>&)> paintedTexts = {};
};

const std::vector<DialogCase>& dialogCases()
{
    static const std::vector<DialogCase> cases = {
        {"About", [] { CAboutDlg().DoModal(); }},
        {"HowToPlay", [] { CHowToPlayDlg().DoModal(); }},
        {"HowToPlayLarge", [] { CHowToPlayDlg().DoModal(); }, QSize(10000, 10000)},
        {"NewRandomGame", [] { CNewRandomGameDlg().DoModal(); }},
        {"NewRandomGame7x7Hard", [] { CNewRandomGameDlg({7, Difficulty::Hard}).DoModal(); }},
        {"WinOpenField", [] { runWinDialog(winReport("Open field", "ann")); }},
        {"WinGeneratedName", [] { runWinDialog(winReport("Random 5 \u00d7 5, hard (54 moves)", longPlayer)); }},
        {"WinHelped", [] { runWinDialog(winReport("Random 7 \u00d7 7, medium (31 moves)", "ann", true)); }},
        {"WinOptimalMoves", [] { runWinDialog(optimalMovesReport(longPlayer)); }},
        {"SelectGame",
         [] {
             const auto games = longNamedGames();
             chooseNewGame(games, GameVerdicts{[](std::size_t i) { return i % 3 == 2 ? Solvability::Unsolvable : Solvability::Solvable; }},
                           false);
         }},
        {"SelectGameLarge",
         [] {
             const auto games = longNamedGames();
             chooseNewGame(games, GameVerdicts{[](std::size_t i) { return i % 3 == 2 ? Solvability::Unsolvable : Solvability::Solvable; }},
                           false);
         },
         QSize(10000, 10000)},
        {"Statistics", [] { openStatistics(longStatistics()); }},
        {"StatisticsLarge", [] { openStatistics(longStatistics()); }, QSize(10000, 10000)},
        {"StatisticsEmpty", [] { openStatistics(StatisticsView{}); }},
        {"LevelSets", openLevelSets, QSize(), checkLevelSetRows},
        {"LevelSetsLarge", openLevelSets, QSize(10000, 10000), checkLevelSetRows},
        {"BadFile", [] { showBadFileMessage("/home/player/levels/a rather long folder name/random games.tevrin", "no game in it"); }},
        {"RecordNotSaved", [] { showRecordNotSavedMessage("Your time could not be stored: the profile is locked."); }},
    };
    return cases;
}

struct FitCase {
    FitLanguage language;
    std::size_t dialog;  // in dialogCases()
};

std::vector<FitCase> fitCases()
{
    std::vector<FitCase> cases;
    for (const FitLanguage& language : fitLanguages(TEVRIN_TRANSLATIONS_DIR))
        for (std::size_t dialog = 0; dialog < dialogCases().size(); ++dialog)
            cases.push_back({language, dialog});
    return cases;
}

class DialogFitTest : public TempProfileTest, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override
    {
        TempProfileTest::SetUp();
        translator_ = makeTranslator(GetParam().language);
        if (!GetParam().language.qmFile.empty()) {
            ASSERT_NE(translator_, nullptr) << "cannot load " << GetParam().language.qmFile;
        }
        if (translator_)
            QCoreApplication::installTranslator(translator_.get());
    }
    void TearDown() override
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        TempProfileTest::TearDown();
    }

private:
    std::unique_ptr<QTranslator> translator_;
};

TEST_P(DialogFitTest, EveryTextFits)
{
    const FitCase& c = GetParam();
    const DialogCase& dialog = dialogCases()[c.dialog];
    std::vector<QString> problems;
    bool opened = false;
    whenModal([&problems, &opened, &dialog](QWidget* modal) {
        opened = true;
        if (dialog.resizedTo.isValid()) {
            modal->resize(dialog.resizedTo);
            QCoreApplication::processEvents();
        }
        problems = textFitProblems(*modal);
        if (dialog.paintedTexts)
            dialog.paintedTexts(modal, problems);
        if (auto* shown = qobject_cast<QDialog*>(modal))
            shown->reject();
    });
    dialog.open();
    EXPECT_TRUE(opened);
    for (const QString& problem : problems)
        ADD_FAILURE() << c.language.name << ", " << dialog.name << ": " << problem.toStdString();
}

class SelectGameCaptionFitTest : public DialogFitTest {};

// A list of a million games, all solved: Select game's caption with its longest counts. Where
// it needs more than the designed width the dialog grows to it, as every dialog grows to its
// caption; the grid stays at its corner and keeps its designed four columns in every shipped
// language.
TEST_P(SelectGameCaptionFitTest, TheCountsOfAMillionGamesKeepTheDesignedGrid)
{
    const QString caption =
        progressCaption(templateText(selectGameTemplate().caption), GameProgress{1000000, 1000000, 1000000, 1000000});
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize designed(CSelectGameDlg::clientWidth + bar, CSelectGameDlg::clientHeight);
    const ClientLimits limits = resizableClientLimits(designed, captionWidthNeeded(caption), QSize(1920, 1040));
    EXPECT_EQ(gridShapeFor(limits.least.width() - bar, limits.least.height()), designedGridShape)
        << GetParam().language.name << ": " << caption.toStdString() << " needs " << captionWidthNeeded(caption);
}

// English and the shipped languages. Not the pseudo-language, which widens the title past any
// of them; DialogFitTest checks that in it too the window holds its whole caption.
std::vector<FitCase> shippedLanguageCases()
{
    std::vector<FitCase> cases;
    for (const FitLanguage& language : fitLanguages(TEVRIN_TRANSLATIONS_DIR))
        if (language.name != "pseudo")
            cases.push_back({language, 0});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, SelectGameCaptionFitTest, ::testing::ValuesIn(shippedLanguageCases()),
                         [](const ::testing::TestParamInfo<FitCase>& row) { return row.param.language.name; });

INSTANTIATE_TEST_SUITE_P(LanguagesAndDialogs, DialogFitTest, ::testing::ValuesIn(fitCases()),
                         [](const ::testing::TestParamInfo<FitCase>& row) {
                             return row.param.language.name + "_" + dialogCases()[row.param.dialog].name;
                         });

}  // namespace
