#include "dialogs/select_game_dialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/levels.h"
#include "dialogs/dialog_templates.h"
#include "dialogs/line_cursor.h"
#include "dialogs/template_widgets.h"
#include "dialogs/thumbnail.h"
#include "library/solvability.h"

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

// The keys the dialog keeps for itself, as the navigation's key numbers; 0 for every other key.
int navigationKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

}  // namespace

CSelectGameDlg::CSelectGameDlg(bool blackAndWhite, QWidget* parent, bool marks)
    : QDialog(parent ? parent : mainWindowOwner()),
      m_memDC(clientWidth, clientHeight, QImage::Format_RGB32),
      m_listFont(listFont()),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)),
      m_solvabilityTimer(new QTimer(this)),
      m_blackAndWhite(blackAndWhite),
      m_marks(marks)
{
    const DialogTemplate& layout = selectGameTemplate();
    setWindowTitle(QString::fromUtf8(layout.caption));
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

    m_solvabilityTimer->setInterval(solvabilityPollMilliseconds);
    connect(m_solvabilityTimer, &QTimer::timeout, this, &CSelectGameDlg::OnSolvabilityTimer);
}

bool CSelectGameDlg::OnInitDialog()
{
    // Read before the rule is: a verdict that comes in between is taken at the first look.
    m_solvabilityGeneration = solvabilityGeneration();
    m_navigation.start();
    m_solvabilityTimer->start();
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
    setFixedSize(clientWidth + barWidth, clientHeight);
    m_scrollBar->setGeometry(clientWidth, 0, barWidth, clientHeight);
    updateScrollBar();
    setFocus();
    return true;
}

void CSelectGameDlg::OnSolvabilityTimer()
{
    const std::uint64_t generation = solvabilityGeneration();
    if (generation == m_solvabilityGeneration) {
        if (solvabilityScanDone())
            m_solvabilityTimer->stop();
        return;
    }
    m_solvabilityGeneration = generation;
    apply(m_navigation.reoffer(static_cast<int>(gameList.size()), firstUnsolvedSolvableGame()));
    // A verdict on a game shown changes its "No solution" line even when the grid stays.
    update(0, 0, clientWidth, clientHeight);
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
    const QSize pixels(static_cast<int>(std::lround(clientWidth * scale)),
                       static_cast<int>(std::lround(clientHeight * scale)));
    if (m_memDC.size() != pixels) {
        m_memDC = QImage(pixels, QImage::Format_RGB32);
        m_memDC.setDevicePixelRatio(static_cast<double>(pixels.width()) / clientWidth);
    }
    QPainter dc(&m_memDC);
    dc.fillRect(0, 0, clientWidth, clientHeight, dialogBackground);

    const int selected = m_navigation.selected();
    const int x = (selected % selectGameColumns) * selectGameCellPixels + selectGameGridOrigin;
    const int y = (selected / selectGameColumns - m_navigation.topRow()) * selectGameCellPixels +
                  selectGameGridOrigin;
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

    // The highlight lies under the thumbnail of the selected game. Only the twelve cells shown
    // are drawn, however long the list.
    dc.setPen(QPen(Qt::black, 1));
    dc.setFont(m_listFont);
    for (int k = 0; k < selectGamePage; ++k) {
        const int index = m_navigation.topRow() * selectGameColumns + k;
        if (index >= m_navigation.itemCount() || index >= static_cast<int>(gameList.size()))
            break;
        drawThumbnail(*gameList[static_cast<std::size_t>(index)], dc,
                      (k % selectGameColumns) * selectGameCellPixels + selectGameGridOrigin,
                      (k / selectGameColumns) * selectGameCellPixels + selectGameGridOrigin, m_blackAndWhite,
                      solvabilityOf(static_cast<std::size_t>(index)) == Solvability::Unsolvable, m_marks);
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
        update(0, 0, clientWidth, clientHeight);
}

void CSelectGameDlg::keyPressEvent(QKeyEvent* event)
{
    // Page Up to Down arrow are the grid's, whether or not they move anything.
    if (const int key = navigationKey(event->key())) {
        apply(m_navigation.key(key));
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
    int code = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: break;
    }
    apply(m_navigation.scroll(code, m_scrollBar->sliderPosition()));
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

int chooseNewGame(bool blackAndWhite, bool marks)
{
    CSelectGameDlg dialog(blackAndWhite, nullptr, marks);
    if (dialog.DoModal() != QDialog::Accepted)
        return -1;
    const int chosen = dialog.selected();
    return chosen >= 0 && chosen < static_cast<int>(gameList.size()) ? chosen : -1;
}
