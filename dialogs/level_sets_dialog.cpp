/*
 * Shows a list of level sets and lets the player choose one while a second thread is still working
 * out the figures. The constructor gives each row its provisional texts, then starts the reader,
 * which posts one summary after another to the dialog's thread. There OnSummary replaces the row's
 * texts in m_rows, from which the delegate paints. The widgets and m_rows are touched on the
 * dialog's thread only; the two threads share m_progress, through which the reading is cancelled.
 * Whichever way the dialog closes, the reader has to be joined before the members it uses go away.
 */
#include "dialogs/level_sets_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cassert>
#include <utility>

#include "dialogs/dialog_templates.h"
#include "dialogs/template_widgets.h"
#include "dialogs/text_fit.h"

namespace {

// The dialog's designed client size, the least it opens at on a screen large enough: six rows
// of a list as wide as a long title beside its figures.
constexpr QSize levelSetsDesignedSize(480, 420);

// Average letters of a title and of an author that a row shows beside its figures at the least
// width; a longer one is elided, the whole of it in the row's tooltip.
constexpr int titleLetters = 24;

// Takes the font by value, so the caller's stays as it was. Painting, row height and width all get
// their title font here, so what is measured is what is drawn.
QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// Paints a row from its texts: the title bold and the board size on the first line, the author
// and the progress on the second, the bar of the games solved below.
class LevelSetRowDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the rows, not a copy: a changed row shows at its next paint, and the
    // vector must outlive the painting.
    LevelSetRowDelegate(const std::vector<LevelSetRowTexts>& rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto row = static_cast<std::size_t>(index.row());
        if (row >= rows_.size())
            return;
        QStyleOptionViewItem panel = option;
        initStyleOption(&panel, index);
        panel.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Only the row's background and selection are drawn here; the texts follow, placed by
        // layOutLevelSetRow for the row's present width.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

        const LevelSetRowTexts& texts = rows_[row];
        const QFont font = option.font;
        const QFont titleFont = boldOf(font);
        const LevelSetRowLayout layout = layOutLevelSetRow(texts, titleFont, font, option.rect.width());
        const bool enabled = option.state & QStyle::State_Enabled;
        const QPalette::ColorGroup group =
            !enabled ? QPalette::Disabled : (option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
        const QPalette::ColorRole role = option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        // The layout counts from the row's own top left, so every rectangle is moved by this
        // before drawing.
        const QPoint origin = option.rect.topLeft();
        constexpr int lineFlags = Qt::AlignVCenter | Qt::TextSingleLine;

        // The view paints its rows with one painter, so the pen and font set here must not leak
        // into the next row.
        painter->save();
        painter->setPen(option.palette.color(group, role));
        painter->setFont(titleFont);
        painter->drawText(layout.titleRect.translated(origin), Qt::AlignLeft | lineFlags, layout.title);
        painter->setFont(font);
        painter->drawText(layout.sizeRect.translated(origin), Qt::AlignRight | lineFlags, layout.size);
        painter->drawText(layout.authorRect.translated(origin), Qt::AlignLeft | lineFlags, layout.author);
        painter->drawText(layout.progressRect.translated(origin), Qt::AlignRight | lineFlags, layout.progress);
        // Empty when the set has no games to count, as in a row still being read or one that
        // cannot be chosen.
        if (!layout.barRect.isEmpty()) {
            QStyleOptionProgressBar bar;
            bar.initFrom(widget);
            bar.rect = layout.barRect.translated(origin);
            bar.state = (enabled ? QStyle::State_Enabled : QStyle::State_None) | QStyle::State_Horizontal;
            bar.minimum = 0;
            bar.maximum = texts.games;
            bar.progress = texts.solved;
            bar.textVisible = false;
            style->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
        }
        painter->restore();
    }

    // The width is left at 0 because paint fits the texts to whatever width the row gets; only the
    // height matters.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(0, levelSetRowHeight(boldOf(option.font), option.font));
    }

private:
    const std::vector<LevelSetRowTexts>& rows_;
};

// The figures of a long set: the widest a row's size and progress will commonly be.
LevelSetRowTexts widestFigures()
{
    LevelSetSummary summary;
    summary.usable = true;
    // A withMoves above 0 brings in the optimal part, so the progress reads "999 of 999 solved,
    // 999 optimal" in the player's language.
    summary.games = summary.solved = summary.optimal = summary.withMoves = 999;
    return summaryRowTexts(summary);
}

}  // namespace

CLevelSetsDlg::CLevelSetsDlg(std::vector<LevelSetEntry> entries, LevelSetSummarizer summarize,
                             std::optional<std::size_t> current, QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()), m_entries(std::move(entries)), m_list(new QListWidget(this))
{
    assert(summarize);
    setWindowTitle(tr("Level sets"));
    setFont(plainSansFont());

    m_list->setObjectName(QStringLiteral("levelSets"));
    m_list->setAccessibleName(tr("Level sets"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setItemDelegate(new LevelSetRowDelegate(m_rows, m_list));
    // Every entry needs its slot before setRow writes to it by index.
    m_rows.resize(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_list->addItem(new QListWidgetItem);
        setRow(i, readingRowTexts(m_entries[i]));
    }

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &CLevelSetsDlg::OnSelectionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnDoubleClicked(static_cast<std::size_t>(m_list->row(item))); });
    // A missing or out-of-range `current` falls back to the first row: with 5 entries, 7 selects
    // row 0.
    if (!m_entries.empty())
        m_list->setCurrentRow(current && *current < m_entries.size() ? static_cast<int>(*current) : 0);
    // Called directly as well, since an empty list sends no selection signal and OK must still be
    // disabled.
    OnSelectionChanged();
    m_list->setFocus();

    // Designed, or what the figures and the start of the titles need in the player's language.
    const QFont titleFont = boldOf(m_list->font());
    // The real figures are not read yet, so wide ones stand in for them; otherwise the dialog
    // would be sized for the "Reading…" texts alone.
    int rowWidth = levelSetRowWidthNeeded(widestFigures(), titleFont, m_list->font(), titleLetters);
    for (const LevelSetRowTexts& row : m_rows)
        rowWidth = std::max(rowWidth, levelSetRowWidthNeeded(row, titleFont, m_list->font(), titleLetters));
    const QMargins margins = layout->contentsMargins();
    // The scroll bar's width is always included, so that its appearing does not cut into the room
    // for the figures.
    const int listWidth = rowWidth + 2 * m_list->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize needed(listWidth + margins.left() + margins.right(), layout->totalSizeHint().height());
    // The larger of each dimension counts: a need of 530 by 300 gives 530 by 420.
    resize(fitResizableDialog(*this, levelSetsDesignedSize.expandedTo(needed)).least);

    // Last: the thread posts to the rows, which are all in place now. It reads copies, so that
    // nothing it touches is the dialog's but the progress and the posting.
    m_reader = std::thread([this, entries = m_entries, summarize = std::move(summarize)] {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (m_progress.cancelled())
                return;
            LevelSetSummary summary = summarize(entries[i], m_progress);
            // Looked at again because a summary returned after a cancellation may be incomplete,
            // and the dialog no longer wants it.
            if (m_progress.cancelled())
                return;
            // Queued, so OnSummary runs in the dialog's event loop and the reader never waits for
            // it.
            QMetaObject::invokeMethod(
                this, [this, i, summary = std::move(summary)] { OnSummary(i, summary); }, Qt::QueuedConnection);
        }
    });
}

CLevelSetsDlg::~CLevelSetsDlg() { stopReading(); }

// Cancelling comes first, or the join would wait for all the remaining sets. The reader only
// queues its posts, so joining it from the dialog's thread cannot deadlock. A second call, from
// the destructor after done, finds nothing to join.
void CLevelSetsDlg::stopReading()
{
    m_progress.cancel();
    if (m_reader.joinable())
        m_reader.join();
}

std::optional<std::size_t> CLevelSetsDlg::selected() const
{
    const int row = m_list->currentRow();
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

// A row still being read counts as choosable, so the player need not wait for its figures.
bool CLevelSetsDlg::canChoose(std::size_t index) const
{
    return index < m_rows.size() && m_rows[index].state != LevelSetRowState::Unusable;
}

// The index must have both an item and a slot in m_rows. The slot is filled before the item
// changes, as the item's change is what makes the view repaint the row from m_rows.
void CLevelSetsDlg::setRow(std::size_t index, LevelSetRowTexts texts)
{
    QListWidgetItem* item = m_list->item(static_cast<int>(index));
    m_rows[index] = std::move(texts);
    const LevelSetRowTexts& row = m_rows[index];
    // The title as the item's text: typing its first letters finds it.
    item->setText(row.title);
    item->setData(Qt::AccessibleTextRole, row.accessibleName);
    item->setToolTip(row.toolTip);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (row.state == LevelSetRowState::Unusable)
        flags &= ~Qt::ItemIsEnabled;
    item->setFlags(flags);
}

void CLevelSetsDlg::OnSummary(std::size_t index, const LevelSetSummary& summary)
{
    if (index >= m_rows.size())
        return;
    setRow(index, summaryRowTexts(summary));
    // The reader posts each index at most once, so this count reaches the number of entries only
    // when every row is filled.
    ++m_rowsRead;
    // The selected row may just have turned out unusable, which changes OK without any change of
    // selection.
    OnSelectionChanged();
}

void CLevelSetsDlg::OnSelectionChanged()
{
    const std::optional<std::size_t> row = selected();
    m_ok->setEnabled(row && canChoose(*row));
}

void CLevelSetsDlg::OnDoubleClicked(std::size_t index)
{
    if (!canChoose(index))
        return;
    // The clicked row must be the current one before accepting: done checks the current row and
    // chooseLevelSet returns it.
    m_list->setCurrentRow(static_cast<int>(index));
    accept();
}

// Accepting, rejecting and closing all end here. An acceptance without a choosable row is ignored
// and the dialog stays open; this is checked before the reading is stopped, or the rows not yet
// read would stay unread in an open dialog.
void CLevelSetsDlg::done(int result)
{
    const std::optional<std::size_t> row = selected();
    if (result == QDialog::Accepted && !(row && canChoose(*row)))
        return;
    stopReading();
    QDialog::done(result);
}

std::optional<std::size_t> chooseLevelSet(QWidget* parent, const std::vector<LevelSetEntry>& entries,
                                          const LevelSetSummarizer& summarize, std::optional<std::size_t> current)
{
    CLevelSetsDlg dialog(entries, summarize, current, parent);
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    // The rows keep the order of `entries`, so the row's number is the index the caller needs.
    return dialog.selected();
}
