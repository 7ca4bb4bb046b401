#include "dialogs/select_game_dialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "dialogs/dialog_templates.h"
#include "dialogs/line_cursor.h"
#include "dialogs/select_game_accessible.h"
#include "dialogs/select_game_progress.h"
#include "dialogs/template_widgets.h"
#include "dialogs/text_fit.h"
#include "dialogs/thumbnail.h"
#include "platform/profile.h"

namespace {

// How often the open dialog looks for new verdicts of the solvability scan, milliseconds: often
// enough that "No solution" appears as good as at once, rarely enough to cost nothing.
constexpr int solvabilityPollMilliseconds = 150;

const QColor dialogBackground(192, 192, 192);
const QColor selectedTile(225, 225, 225);

// The font of the names and times under the thumbnails: 10 pixels high, normal weight, a plain
// sans-serif face.
QFont listFont()
{
    QFont font = plainSansFont();
    font.setPixelSize(10);
    return font;
}

// The keys the dialog keeps for itself; none for every other key.
std::optional<NavigationKey> navigationKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp: return NavigationKey::PageUp;
    case Qt::Key_PageDown: return NavigationKey::PageDown;
    case Qt::Key_End: return NavigationKey::End;
    case Qt::Key_Home: return NavigationKey::Home;
    case Qt::Key_Left: return NavigationKey::Left;
    case Qt::Key_Up: return NavigationKey::Up;
    case Qt::Key_Right: return NavigationKey::Right;
    case Qt::Key_Down: return NavigationKey::Down;
    default: return std::nullopt;
    }
}

// The scroll bar's actions that move the grid; none for the others (to the top or the bottom).
std::optional<ScrollCode> scrollCode(int sliderAction)
{
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return std::nullopt;
    }
}

Solvability unknownVerdict(std::size_t) { return Solvability::Unknown; }

// The size the player last gave the dialog, in the profile's group "game"; 0 when none was.
constexpr const char* keptWidthValue = "sgw";
constexpr const char* keptHeightValue = "sgh";

}  // namespace

CSelectGameDlg::CSelectGameDlg(GameSpan games, GameVerdicts verdicts, bool blackAndWhite, bool marks, QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner()),
      m_games(games),
      m_verdicts(std::move(verdicts)),
      m_memDC(clientWidth, clientHeight, QImage::Format_RGB32),
      m_listFont(listFont()),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)),
      m_solvabilityTimer(new QTimer(this)),
      m_blackAndWhite(blackAndWhite),
      m_marks(marks)
{
    // Before the title: a screen reader that hears of it asks for the dialog's interface.
    installSelectGameAccessibility();
    const DialogTemplate& layout = selectGameTemplate();
    // Counted once here: the records do not change while the dialog is open, and a paint never
    // walks the list.
    setWindowTitle(progressCaption(templateText(layout.caption), countProgress(m_games)));
    setFont(dialogFont());
    setFocusPolicy(Qt::StrongFocus);
    // The client area is painted whole from m_memDC; nothing is to be erased under it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The grid's scroll bar, a child at the right edge of the client area: it takes no focus, so
    // the keys stay with the dialog, and the wheel over it scrolls the grid as over the thumbnails.
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->installEventFilter(this);
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, &CSelectGameDlg::OnVScroll);

    if (!m_verdicts.of)
        m_verdicts.of = unknownVerdict;
    m_solvabilityTimer->setInterval(solvabilityPollMilliseconds);
    connect(m_solvabilityTimer, &QTimer::timeout, this, &CSelectGameDlg::OnSolvabilityTimer);
}

bool CSelectGameDlg::OnInitDialog()
{
    // Read before the rule is: a verdict that comes in between is taken at the first look.
    if (m_verdicts.generation) {
        m_solvabilityGeneration = m_verdicts.generation();
        m_solvabilityTimer->start();
    }
    // The grid first, so that the selection is placed in the rows it shows.
    const ClientLimits limits = fitResizableDialog(*this, QSize(clientWidth + barWidth(), clientHeight));
    resize(keptSizeWithin(QSize(profileReadInt("game", keptWidthValue, 0), profileReadInt("game", keptHeightValue, 0)),
                          limits));
    m_resizedByPlayer = false;
    layOutGrid();
    m_navigation.start(gameCount(), firstUnsolvedSolvableGame(m_games, m_verdicts.of));
    wantVerdictsOfShownGames();
    updateScrollBar();
    setFocus();
    m_selectionAnnouncements += announceSelectedGame(*this);
    return true;
}

void CSelectGameDlg::OnSolvabilityTimer()
{
    const std::uint64_t generation = m_verdicts.generation();
    if (generation == m_solvabilityGeneration) {
        if (m_verdicts.complete && m_verdicts.complete())
            m_solvabilityTimer->stop();
        return;
    }
    m_solvabilityGeneration = generation;
    apply(m_navigation.reoffer(gameCount(), firstUnsolvedSolvableGame(m_games, m_verdicts.of)));
    // A verdict on a game shown changes its "No solution" line even when the grid stays.
    update(QRect(QPoint(0, 0), clientSize()));
}

int CSelectGameDlg::barWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar); }

QSize CSelectGameDlg::clientSize() const { return QSize(std::max(1, width() - barWidth()), std::max(1, height())); }

NavigationChange CSelectGameDlg::layOutGrid()
{
    const QSize client = clientSize();
    m_scrollBar->setGeometry(client.width(), 0, barWidth(), client.height());
    return m_navigation.reshape(gridShapeFor(client.width(), client.height()));
}

void CSelectGameDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes the dialog took before it opened are its own, not the player's.
    if (isVisible())
        m_resizedByPlayer = true;
    apply(layOutGrid());
}

void CSelectGameDlg::done(int result)
{
    if (m_resizedByPlayer) {
        m_resizedByPlayer = false;
        // A size that cannot be stored still holds for this opening.
        std::ignore = profileWriteInt("game", keptWidthValue, width());
        std::ignore = profileWriteInt("game", keptHeightValue, height());
    }
    QDialog::done(result);
}

int CSelectGameDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CSelectGameDlg::updateScrollBar()
{
    const ScrollInfo info = m_navigation.scrollInfo();
    // Qt's range is that of the thumb's position: a window bar's maximum less its page, plus one.
    m_scrollBar->setRange(info.minimum, std::max(info.minimum, info.maximum - info.page + 1));
    m_scrollBar->setPageStep(info.page);
    m_scrollBar->setValue(info.position);
    m_scrollBar->setEnabled(!info.disabled());
}

const QImage& CSelectGameDlg::paintPicture() { return paintPicture(devicePixelRatioF()); }

const QImage& CSelectGameDlg::paintPicture(double scale)
{
    const QSize client = clientSize();
    const QSize pixels(static_cast<int>(std::lround(client.width() * scale)),
                       static_cast<int>(std::lround(client.height() * scale)));
    if (m_memDC.size() != pixels) {
        m_memDC = QImage(pixels, QImage::Format_RGB32);
        m_memDC.setDevicePixelRatio(static_cast<double>(pixels.width()) / client.width());
    }
    QPainter dc(&m_memDC);
    dc.fillRect(0, 0, client.width(), client.height(), dialogBackground);

    const GridShape& shape = m_navigation.shape();
    const auto [x, y] = cellCorner(shape, m_navigation.selected() - m_navigation.firstShown());
    dc.fillRect(x, y, selectGameCellPixels, selectGameCellPixels, selectedTile);
    const int far = selectGameCellPixels - 1;  // the last pixel row and column of the cell
    // Sunk in: dark at the top and left, light at the right and bottom.
    LineCursor line(dc);
    dc.setPen(QPen(Qt::black, 1));
    line.moveTo(x, y + far);
    line.lineTo(x, y);
    line.lineTo(x + far, y);
    dc.setPen(QPen(Qt::white, 1));
    line.lineTo(x + far, y + far);
    line.lineTo(x, y + far);

    // The highlight lies under the thumbnail of the selected game. Only the cells shown are
    // drawn, however long the list, and only whole ones: the grid holds no cut row or column.
    dc.setPen(QPen(Qt::black, 1));
    dc.setFont(m_listFont);
    for (int k = 0; k < shape.page(); ++k) {
        const int index = m_navigation.firstShown() + k;
        if (index >= m_navigation.itemCount() || index >= gameCount())
            break;
        const auto game = static_cast<std::size_t>(index);
        const CellCorner corner = cellCorner(shape, k);
        drawThumbnail(*m_games[game], dc, corner.x, corner.y, m_blackAndWhite,
                      m_verdicts.of(game) == Solvability::Unsolvable, m_marks);
    }
    return m_memDC;
}

void CSelectGameDlg::paintEvent(QPaintEvent*)
{
    paintPicture();
    QPainter(this).drawImage(0, 0, m_memDC);
}

void CSelectGameDlg::apply(const NavigationChange& change)
{
    if (change.scrollBar)
        updateScrollBar();
    if (change.repaint)
        update(QRect(QPoint(0, 0), clientSize()));
    wantVerdictsOfShownGames();
    m_selectionAnnouncements += announceSelectedGame(*this);
}

void CSelectGameDlg::wantVerdictsOfShownGames()
{
    if (!m_verdicts.want)
        return;
    // The rows shown and a page below them, so that a page key or the wheel finds its verdicts.
    const GridShape& shape = m_navigation.shape();
    const auto end = static_cast<std::size_t>((m_navigation.topRow() + shape.rows) * shape.columns + shape.page());
    if (end <= m_verdictsWanted)
        return;
    m_verdictsWanted = end;
    m_verdicts.want(end);
    // Verdicts may come again where the last look found them complete.
    if (m_verdicts.generation && !m_solvabilityTimer->isActive())
        m_solvabilityTimer->start();
}

void CSelectGameDlg::keyPressEvent(QKeyEvent* event)
{
    // Page Up to Down arrow are the grid's, whether or not they move anything.
    if (const std::optional<NavigationKey> key = navigationKey(event->key())) {
        apply(m_navigation.key(*key));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CSelectGameDlg::OnVScroll(int action)
{
    if (const std::optional<ScrollCode> code = scrollCode(action))
        apply(m_navigation.scroll(*code, m_scrollBar->sliderPosition()));
    // The bar has moved itself already; the grid decides where it stands.
    m_scrollBar->setSliderPosition(m_navigation.topRow());
}

void CSelectGameDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        apply(m_navigation.click(at.x(), at.y()));
    }
}

void CSelectGameDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_navigation.doubleClickChooses(at.x(), at.y()))
        accept();
}

void CSelectGameDlg::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        apply(m_navigation.wheel(delta));
    event->accept();
}

bool CSelectGameDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollBar && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int chooseNewGame(GameSpan games, GameVerdicts verdicts, bool blackAndWhite, bool marks)
{
    CSelectGameDlg dialog(games, std::move(verdicts), blackAndWhite, marks);
    if (dialog.DoModal() != QDialog::Accepted)
        return -1;
    const int chosen = dialog.selected();
    return chosen >= 0 && chosen < static_cast<int>(games.size()) ? chosen : -1;
}
