#include "dialogs/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

namespace {

// The whole text of a control whose shown text was elided, and the elided text it was given,
// so that a later fit starts from the whole text again.
constexpr const char* fullTextProperty = "tevrinFullText";
constexpr const char* elidedTextProperty = "tevrinElidedText";

// A push button counts as centred when its designed centre is this close to the dialog's,
// pixels. Labels are left-aligned: one that happens to be centred grows from its left edge.
constexpr int centreTolerance = 2;

QString shownText(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    return QString();
}

void setShownText(QWidget& widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(text);
}

// A text elided by an earlier fit gets its whole text back, unless the dialog has set another
// text since.
void restoreWholeText(QWidget& widget)
{
    const QVariant full = widget.property(fullTextProperty);
    if (!full.isValid())
        return;
    if (shownText(widget) == widget.property(elidedTextProperty).toString()) {
        setShownText(widget, full.toString());
        widget.setToolTip(QString());
    }
    widget.setProperty(fullTextProperty, QVariant());
    widget.setProperty(elidedTextProperty, QVariant());
}

// A button's text as drawn: "&&" is one ampersand, a single "&" marks the accelerator.
QString withoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an ampersand is drawn, the ampersand itself not ("&&" draws one).
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Pixels the style leaves for a button's text at its present size.
int buttonTextRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The size the widget needs at least for its whole text, from its present geometry.
QSize neededSize(const QWidget& widget)
{
    QSize size = widget.size();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || label->wordWrap())
            return size;
        return size.expandedTo(label->sizeHint());
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const int shortfall =
            textWidth(button->fontMetrics(), withoutMnemonics(button->text())) - buttonTextRoom(*button);
        if (shortfall > 0)
            size.rwidth() += shortfall;
    }
    return size;
}

// Pixels left for the text of a control at its present size.
int textRoom(const QWidget& widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonTextRoom(*button);
    return widget.contentsRect().width();
}

void elideToWidth(QWidget& widget)
{
    const QString full = shownText(widget);
    if (full.isEmpty())
        return;
    const bool button = qobject_cast<QAbstractButton*>(&widget) != nullptr;
    const QString drawn = button ? withoutMnemonics(full) : full;
    const int room = textRoom(widget);
    if (textWidth(widget.fontMetrics(), drawn) <= room)
        return;
    const QString elided = elidedLines(drawn, widget.font(), room);
    setShownText(widget, button ? QString(elided).replace(u'&', QStringLiteral("&&")) : elided);
    widget.setToolTip(drawn);
    widget.setProperty(fullTextProperty, full);
    widget.setProperty(elidedTextProperty, shownText(widget));
}

bool overlapsVertically(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }
bool overlapsHorizontally(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

}  // namespace

QFont titleBarFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

int captionWidthNeeded(const QString& caption)
{
    return QFontMetrics(titleBarFont()).horizontalAdvance(caption) + titleBarButtonsRoom;
}

int widestClientWidth(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() - windowFrameRoom : QWIDGETSIZE_MAX;
}

ClientLimits resizableClientLimits(QSize designedClient, int captionWidth, QSize available)
{
    const QSize most(std::max(1, available.width() - windowFrameRoom),
                     std::max(1, available.height() - windowTitleRoom));
    const QSize least(std::max(designedClient.width(), captionWidth), designedClient.height());
    return {least.boundedTo(most).expandedTo(QSize(1, 1)), most};
}

QSize keptSizeWithin(QSize kept, const ClientLimits& limits)
{
    if (kept.width() <= 0 || kept.height() <= 0 || kept.width() > keptSizeBeyondAnyScreen ||
        kept.height() > keptSizeBeyondAnyScreen)
        return limits.least;
    return kept.expandedTo(limits.least).boundedTo(limits.most);
}

ClientLimits fitResizableDialog(QDialog& dialog, QSize designedClient)
{
    const QScreen* screen = dialog.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const ClientLimits limits =
        resizableClientLimits(designedClient, captionWidthNeeded(dialog.windowTitle()), available);
    // The least first: a most below the present least would be raised to it.
    dialog.setMinimumSize(QSize(0, 0));
    dialog.setMaximumSize(limits.most);
    dialog.setMinimumSize(limits.least);
    return limits;
}

QString elidedLines(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(u'\n');
}

void fitDialogToTexts(QDialog& dialog, QSize designedClient, std::span<const FittedControl> controls)
{
    const std::size_t count = controls.size();
    std::vector<QRect> places(count);
    int designedRight = 0;
    int designedBottom = 0;
    for (std::size_t i = 0; i < count; ++i) {
        restoreWholeText(*controls[i].widget);
        places[i] = controls[i].designed;
        designedRight = std::max(designedRight, controls[i].designed.right() + 1);
        designedBottom = std::max(designedBottom, controls[i].designed.bottom() + 1);
    }
    const int rightMargin = std::max(0, designedClient.width() - designedRight);
    const int bottomMargin = std::max(0, designedClient.height() - designedBottom);
    // Hidden controls move with the others but take no room of their own (the win dialog's edit
    // boxes off the new row). isHidden, not isVisible: the dialog itself may not be shown yet.
    const auto shown = [&controls](std::size_t i) { return !controls[i].widget->isHidden(); };

    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;

    // Rightward, left to right: a control keeps its designed distance from every shown control
    // left of it on its band, which may have grown or moved.
    std::stable_sort(order.begin(), order.end(),
                     [&controls](std::size_t a, std::size_t b) { return controls[a].designed.x() < controls[b].designed.x(); });
    for (std::size_t at = 0; at < count; ++at) {
        const std::size_t i = order[at];
        const QRect& designed = controls[i].designed;
        int push = 0;
        for (std::size_t before = 0; before < at; ++before) {
            const std::size_t k = order[before];
            const QRect& left = controls[k].designed;
            if (shown(k) && left.right() < designed.left() && overlapsVertically(left, designed))
                push = std::max(push, places[k].right() - left.right());
        }
        places[i].moveLeft(designed.left() + push);
        controls[i].widget->setGeometry(places[i]);
        if (shown(i))
            places[i].setWidth(neededSize(*controls[i].widget).width());
    }

    // Downward, top to bottom, in the same way: a text that needs more lines than designed.
    std::stable_sort(order.begin(), order.end(),
                     [&controls](std::size_t a, std::size_t b) { return controls[a].designed.y() < controls[b].designed.y(); });
    for (std::size_t at = 0; at < count; ++at) {
        const std::size_t i = order[at];
        const QRect& designed = controls[i].designed;
        int push = 0;
        for (std::size_t before = 0; before < at; ++before) {
            const std::size_t k = order[before];
            const QRect& above = controls[k].designed;
            if (shown(k) && above.bottom() < designed.top() && overlapsHorizontally(above, designed))
                push = std::max(push, places[k].bottom() - above.bottom());
        }
        places[i].moveTop(designed.top() + push);
        controls[i].widget->setGeometry(places[i]);
        if (shown(i))
            places[i].setHeight(neededSize(*controls[i].widget).height());
    }

    int width = std::max(designedClient.width(), captionWidthNeeded(dialog.windowTitle()));
    int height = designedClient.height();
    for (std::size_t i = 0; i < count; ++i)
        if (shown(i)) {
            width = std::max(width, places[i].right() + 1 + rightMargin);
            height = std::max(height, places[i].bottom() + 1 + bottomMargin);
        }

    // Past the screen's width the dialog stops growing; the controls that reach beyond it are
    // cut back to it and their texts elided.
    const int widest = std::max(designedClient.width(), widestClientWidth(dialog));
    const bool tooWide = width > widest;
    width = std::min(width, widest);
    for (std::size_t i = 0; i < count; ++i) {
        QWidget& widget = *controls[i].widget;
        const QRect& designed = controls[i].designed;
        const int designedCentre = designed.left() + designed.width() / 2;
        if (qobject_cast<QPushButton*>(&widget) && std::abs(designedCentre - designedClient.width() / 2) <= centreTolerance)
            places[i].moveLeft((width - places[i].width()) / 2);
        if (tooWide && places[i].right() + 1 > width - rightMargin)
            places[i].setRight(std::max(places[i].left() + designed.width(), width - rightMargin) - 1);
        widget.setGeometry(places[i]);
        if (tooWide && shown(i))
            elideToWidth(widget);
    }
    dialog.setFixedSize(width, height);
}
