/*
 * A modal dialog shows the statistics of one game, its list and all games above a chart of wins,
 * and can export the history of wins. Data goes one way: statisticsTexts() turns the
 * StatisticsView into finished, translated strings, and the constructor lays these out through the
 * block helpers, which format little themselves. Only the chart takes its data straight from the
 * view. The export is left to the function the caller hands over; the dialog picks the path and
 * reports a failure.
 */
#include "dialogs/statistics_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <utility>

#include "dialogs/dialog_templates.h"
#include "dialogs/load_command.h"
#include "dialogs/template_widgets.h"
#include "dialogs/text_fit.h"
#include "dialogs/win_chart.h"
#include "library/time_text.h"
#include "platform/display_text.h"

namespace {

// The dialog's designed size, the least it opens at on a screen large enough: the blocks side
// by side above a chart as wide as they are.
constexpr QSize statisticsDesignedSize(640, 560);

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and the English text is shown. The default of -1 stands for a text without a count.
QString words(const char* english, int n = -1)
{
    return QCoreApplication::translate("CStatisticsDlg", english, nullptr, n);
}

// Qt's translate() takes the count as an int. Limiting it first keeps a larger number from
// wrapping round to a wrong or negative one.
int clampedCount(long long n) { return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX)); }

// "1 move", "14 moves": one text for one and one for many, each with %n, so that a language
// with more forms finds its own from the count.
QString counted(long long n, const char* one, const char* many)
{
    // Zero takes the text for many, as English does: "0 moves".
    return words(n == 1 ? one : many, clampedCount(n));
}

QString days(long long n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("CStatisticsDlg", "%n day"), QT_TRANSLATE_N_NOOP("CStatisticsDlg", "%n days"));
}

// QLocale() is the application's default locale, so digits are grouped its way: 1234 reads "1,234"
// in American English.
QString number(long long n) { return QLocale().toString(static_cast<qlonglong>(n)); }

QString timeText(std::int64_t seconds) { return QString::fromStdString(formatTime(seconds)); }

// Stands for a time or a number of moves in a place not yet taken; the name beside it is then left
// empty.
const QString emptyPlace = QStringLiteral("\u2014");

const QString appTitle = QStringLiteral("Tevrin");

// Beside a place of the fewest moves that no solution can beat, and before the note that says so.
const QString optimalMark = QStringLiteral("\u2605");

QLabel* valueLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // A QLabel otherwise guesses the format from its text, and a name that holds something like a
    // tag would be shown as markup instead of as written.
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The widest a name stands in the dialog, in average letters of its font: a long player's or
// game's name is elided there, the whole of it in the tooltip.
constexpr int playerNameLetters = 10;
constexpr int gameNameLetters = 28;

// Measures with the font the label has at the time of the call, so any change of font must come
// first. The tooltip is set only when the text was shortened.
void elideName(QLabel& label, int letters)
{
    const QString whole = label.text();
    const QString shown = elidedLines(whole, label.font(), label.fontMetrics().averageCharWidth() * letters);
    if (shown == whole)
        return;
    label.setText(shown);
    label.setToolTip(whole);
}

// Label and value in two columns from `row` on; returns the row after them.
int addRows(QGridLayout& grid, const std::vector<StatisticsRow>& rows, QWidget* parent, int row = 0)
{
    for (const StatisticsRow& each : rows) {
        grid.addWidget(plainLabel(each.label, parent), row, 0);
        grid.addWidget(valueLabel(each.value, parent), row, 1, Qt::AlignRight);
        ++row;
    }
    return row;
}

// The label column takes all the spare width, which puts the values at the right edge; the spacing
// is the least gap between a label and its value.
QGroupBox* rowsBlock(const QString& title, const std::vector<StatisticsRow>& rows, QWidget* parent)
{
    auto* block = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(block);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(24);
    addRows(*grid, rows, block);
    return block;
}

// The game's block: its name, its counts, then its three places as a small table (the time and
// its name, the moves and theirs, the optimal mark), then its shortest solution.
QGroupBox* gameBlock(const StatisticsTexts& texts, QWidget* parent)
{
    auto* block = new QGroupBox(words(QT_TRANSLATE_NOOP("CStatisticsDlg", "This game")), parent);
    auto* column = new QVBoxLayout(block);
    QLabel* name = valueLabel(texts.gameName, block);
    QFont larger = name->font();
    // A font of 10 points becomes 12.5. This comes before elideName(), which would otherwise allow
    // for narrower letters than those shown.
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    name->setFont(larger);
    name->setObjectName(QStringLiteral("gameName"));
    elideName(*name, gameNameLetters);
    column->addWidget(name);

    auto* counts = new QGridLayout;
    counts->setColumnStretch(0, 1);
    counts->setHorizontalSpacing(24);
    addRows(*counts, texts.game, block);
    column->addLayout(counts);

    // Six columns: the rank, the time and its player, the moves and their player, the mark. Each
    // of the two headings spans the columns of its own group, so a column added here moves the
    // spans and the indices below.
    auto* places = new QGridLayout;
    places->setHorizontalSpacing(12);
    places->addWidget(valueLabel(words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Best times")), block), 0, 1, 1, 2);
    places->addWidget(valueLabel(words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Fewest moves")), block), 0, 3, 1, 3);
    for (int r = 0; r < 3; ++r) {
        const StatisticsPlace& place = texts.places[static_cast<std::size_t>(r)];
        const int row = r + 1;
        places->addWidget(plainLabel(QStringLiteral("%1.").arg(number(r + 1)), block), row, 0);
        places->addWidget(plainLabel(place.time, block), row, 1);
        // Time and moves have separate names because the two rankings are independent: the best
        // time and the fewest moves in one row may belong to different players.
        for (const auto& [player, at] : {std::pair{place.timeName, 2}, std::pair{place.movesName, 4}}) {
            QLabel* playerLabel = plainLabel(player, block);
            elideName(*playerLabel, playerNameLetters);
            places->addWidget(playerLabel, row, at);
        }
        places->addWidget(plainLabel(place.moves, block), row, 3, Qt::AlignRight);
        if (place.optimal) {
            QLabel* mark = valueLabel(optimalMark, block);
            mark->setToolTip(texts.optimalNote);
            // The mark is a bare star, so a screen reader is given the sentence instead.
            mark->setAccessibleName(texts.optimalNote);
            places->addWidget(mark, row, 5);
        }
    }
    // Spare width goes to the two name columns; the numbers stay as narrow as their texts.
    places->setColumnStretch(2, 1);
    places->setColumnStretch(4, 1);
    column->addSpacing(6);
    column->addLayout(places);
    column->addSpacing(6);
    // Empty unless at least one place is optimal, so the star is not explained when none is shown.
    if (!texts.optimalNote.isEmpty()) {
        QLabel* note = plainLabel(optimalMark + QLatin1Char(' ') + texts.optimalNote, block);
        // A sentence: it may take two lines rather than widen the dialog.
        note->setWordWrap(true);
        column->addWidget(note);
    }
    column->addWidget(plainLabel(texts.shortest, block));
    // Takes up the height left over when the blocks on the right are taller, so that the rows stay
    // together at the top.
    column->addStretch(1);
    return block;
}

}  // namespace

// Builds every text without a widget, so the wording can be checked without opening the dialog.
// Fields not set here stay empty, and gameBlock() relies on that for optimalNote.
StatisticsTexts statisticsTexts(const StatisticsView& view)
{
    StatisticsTexts texts;
    const WinStatistics& wins = view.wins;
    texts.gameName = displayText(view.gameName);
    // These labels are used in more than one block; translating them once keeps the wording the
    // same in each.
    const QString plays = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Plays begun"));
    const QString won = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Won"));
    const QString helped = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Won with help"));
    const QString played = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Time played"));
    const QString optimal = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Optimal"));
    texts.game = {{plays, number(view.gamePlays.started)},
                  {won, number(wins.game.won)},
                  {helped, number(wins.game.helped)},
                  {played, timeText(view.gamePlays.seconds)}};
    for (std::size_t r = 0; r < 3; ++r) {
        StatisticsPlace& place = texts.places[r];
        // Times and moves are ranked apart, and zero or less means that the place is free. Each
        // decides for itself whether its value and name are shown, so a row can hold a time and no
        // moves.
        const int time = view.times.times[r];
        const int moves = view.moves.moves[r];
        place.time = time > 0 ? timeText(time) : emptyPlace;
        place.timeName = time > 0 ? displayText(view.times.names[r]) : QString();
        place.moves = moves > 0 ? number(moves) : emptyPlace;
        place.movesName = moves > 0 ? displayText(view.moves.names[r]) : QString();
        // With a shortest solution of 14 moves, places of 14, 16 and 20 mark only the first. A
        // negative shortest means that none is known, and as moves must be above 0 nothing is
        // marked then.
        place.optimal = moves > 0 && moves == view.shortest;
        if (place.optimal)
            //: Under the places of the fewest moves, beside the mark of those that are optimal.
            texts.optimalNote = words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Optimal: no solution is shorter."));
    }
    // Only a negative value counts as unknown; 0 would be shown as a length.
    texts.shortest = view.shortest < 0
                         ? words(QT_TRANSLATE_NOOP("CStatisticsDlg", "No solution known"))
                         : counted(view.shortest, QT_TRANSLATE_N_NOOP("CStatisticsDlg", "Shortest solution: %n move"),
                                   QT_TRANSLATE_N_NOOP("CStatisticsDlg", "Shortest solution: %n moves"));
    texts.list = {{words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Games")), number(static_cast<long long>(view.listGames))},
                  {words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Solved")), number(static_cast<long long>(view.listSolved))},
                  {optimal, number(static_cast<long long>(view.listOptimal))},
                  {plays, number(view.listPlays.started)},
                  {won, number(wins.list.won)},
                  {helped, number(wins.list.helped)},
                  {played, timeText(view.listPlays.seconds)}};
    texts.all = {{won, number(wins.all.won)},
                 {optimal, number(wins.all.optimal)},
                 {words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Total time")), timeText(wins.all.seconds)},
                 {words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Longest winning streak")), days(wins.longestDayRun)},
                 //: The daily games won without help on the days up to today or yesterday.
                 {words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Daily streak")), days(wins.currentDailyRun)},
                 {words(QT_TRANSLATE_NOOP("CStatisticsDlg", "Longest daily streak")), days(wins.longestDailyRun)}};
    // The three notes are independent and can appear together, in this order; with none of them
    // the dialog has no line under the chart.
    const WinHistoryReading& reading = wins.reading;
    if (!reading.read.ok())
        //: %1 is why, as the system tells it: "permission denied".
        texts.notes.push_back(words(QT_TRANSLATE_NOOP("CStatisticsDlg", "The history of wins could not be read: %1"))
                                  .arg(QString::fromStdString(reading.read.why())));
    // The count is unsigned and is limited before the cast, so that a huge one cannot turn
    // negative on its way to counted().
    if (reading.skipped > 0)
        texts.notes.push_back(counted(static_cast<long long>(std::min<std::size_t>(reading.skipped, INT_MAX)),
                                      QT_TRANSLATE_N_NOOP("CStatisticsDlg", "%n line of the history could not be read."),
                                      QT_TRANSLATE_N_NOOP("CStatisticsDlg", "%n lines of the history could not be read.")));
    if (reading.cutShort)
        texts.notes.push_back(
            words(QT_TRANSLATE_NOOP("CStatisticsDlg", "The history of wins is very long: only its newest part was read.")));
    return texts;
}

// A dialog without a parent is given mainWindowOwner() instead. m_texts is filled before the body
// runs, as the blocks and notes below are built from it.
CStatisticsDlg::CStatisticsDlg(const StatisticsView& view, ExportWins exportTo, QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()), m_texts(statisticsTexts(view)), m_exportTo(std::move(exportTo))
{
    setWindowTitle(tr("Statistics"));
    // Set before any label exists: the labels take their font from the dialog, and the bold,
    // enlarged and elided ones are worked out from it as they are made.
    setFont(plainSansFont());

    auto* blocks = new QHBoxLayout;
    // The game's block gets three fifths of the width and the two blocks on the right share the
    // rest, since the table of places has the most columns.
    blocks->addWidget(gameBlock(m_texts, this), 3);
    auto* right = new QVBoxLayout;
    right->addWidget(rowsBlock(tr("This list"), m_texts.list, this));
    right->addWidget(rowsBlock(tr("All games"), m_texts.all, this));
    right->addStretch(1);
    blocks->addLayout(right, 2);

    m_chart = new WinChart(view.wins.gameWins, view.blackAndWhite, this);
    m_chart->setObjectName(QStringLiteral("winChart"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blocks);
    // The only item with a stretch factor, so extra height goes to the chart when the dialog is
    // enlarged.
    layout->addWidget(m_chart, 1);
    for (const QString& note : m_texts.notes) {
        QLabel* label = plainLabel(note, this);
        label->setObjectName(QStringLiteral("note"));
        // A note can carry a long reason from the system; wrapping keeps it from setting the
        // dialog's width.
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role neither accepts nor rejects, so the dialog stays open after an export.
    QPushButton* exportButton = buttons->addButton(tr("&Export…"), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("export"));
    // A push button in a dialog becomes the default one while it has the focus. Turning that off
    // leaves Enter to Close.
    exportButton->setAutoDefault(false);
    connect(exportButton, &QPushButton::clicked, this, &CStatisticsDlg::OnExport);
    // Close has the reject role in a button box, so its click arrives here as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    layout->addWidget(buttons);

    // Designed, or what the texts of the player's language need when that is more.
    resize(fitResizableDialog(*this, statisticsDesignedSize.expandedTo(layout->totalSizeHint())).least);
}

// Asks for a file name, hands the path to m_exportTo and speaks up only on failure. Cancelling, or
// a choice for which localFilePath() gives no path, ends it with nothing exported.
void CStatisticsDlg::OnExport()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Only the name is the player's language: the pattern is what the dialog matches names with.
    dialog.setNameFilters({tr("CSV files") + QStringLiteral(" (*.csv)")});
    // Added when the name is typed without a suffix: "wins" is saved as "wins.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("tevrin-wins.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return;
    const std::optional<std::string> path = localFilePath(dialog.selectedUrls().front());
    if (!path)
        return;
    const Outcome exported = m_exportTo(*path);
    if (exported.ok())
        return;
    QMessageBox box(QMessageBox::Warning, appTitle, tr("The history of wins could not be exported."), QMessageBox::Ok, this);
    // The main text says what failed in the player's language; the reason is shown below it just
    // as the export function gave it.
    box.setInformativeText(QString::fromStdString(exported.why()));
    box.exec();
}

// The dialog is a local object, gone when the call returns. It keeps its own copy of exportTo, and
// having no parent here it is owned by mainWindowOwner().
void showStatistics(const StatisticsView& view, const ExportWins& exportTo)
{
    CStatisticsDlg dialog(view, exportTo);
    dialog.DoModal();
}
