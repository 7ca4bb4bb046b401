/*
 * Measures the texts of a laid-out window or open menu and reports what does not fit as lines of
 * text; an empty result means no problem was found. textFitProblems walks the shown descendants
 * and checks each control by itself, then compares the controls under each parent in pairs, and
 * last looks at the caption and the screen. The helpers append to one shared list, so one run
 * reports several problems together. The language functions at the end are tied by the names
 * "English" and "pseudo", which stand for languages without a file.
 */
#include "tests/dialogs/fit_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTranslator>

#include "dialogs/text_fit.h"
#include "tests/support/pseudo_translator.h"

namespace {

// Drops the mnemonic marks, which take no width of their own: "&Open" gives "Open" and "A && B"
// gives "A & B". An ampersand at the very end has nothing to mark and stays.
QString drawnText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QString describe(const QWidget& widget, const QString& text)
{
    // The two-argument arg replaces both places in one pass, so a "%1" or "%2" inside the
    // control's text is left as it is.
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget.metaObject()->className()), text);
}

// With AutoText the label decides by its content, so the same test is made here.
bool isRich(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The size the label's text takes, as laid out in its contents.
QSize labelTextSize(const QLabel& label, int width)
{
    // Font metrics would count the tags as text, so rich text is laid out in a document of its
    // own.
    if (isRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        // The document's default margin would otherwise be added to the measured size.
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(width);
        // Rounded up, so that a part of a pixel counts as a whole one.
        return QSize(static_cast<int>(std::ceil(document.idealWidth())), static_cast<int>(std::ceil(document.size().height())));
    }
    const int flags = (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
    return label.fontMetrics().boundingRect(QRect(0, 0, label.wordWrap() ? width : 100000, 100000), flags, label.text()).size();
}

// The style knows how much of a button its frame takes, or the indicator of a radio button or
// check box, so the room is asked of it by the kind of button.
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

// Where a control's text is inked (a label) or the control itself stands (the others), in its
// parent's pixels.
QRect inkOf(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect contents = label->contentsRect();
        const QSize text = labelTextSize(*label, contents.width());
        // This comes to the text's own size even where the label is smaller: with 50 pixels of
        // contents and 80 of text, the larger is 80 and the bound leaves 80. A text that runs out
        // of its label can thus be found over a neighbour.
        return QRect(widget.mapToParent(contents.topLeft()), text.boundedTo(contents.size().expandedTo(text)));
    }
    return widget.geometry();
}

void checkControl(const QWidget& widget, std::vector<QString>& problems)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return;
        // The label's margin lies inside its contents rectangle, so it is taken off each side.
        const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QSize text = labelTextSize(*label, contents.width());
        // A wrapped label that is high enough still goes on to the size test below, which can
        // catch a single word wider than the label.
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            problems.push_back(describe(widget, label->text()) + QStringLiteral(": wrapped, it needs %1 pixels of height, has %2")
                                                                       .arg(label->heightForWidth(label->width())).arg(label->height()));
        else if (text.width() > contents.width() || text.height() > contents.height())
            problems.push_back(describe(widget, label->text()) + QStringLiteral(": needs %1 x %2 pixels, has %3 x %4")
                                                                       .arg(text.width()).arg(text.height())
                                                                       .arg(contents.width()).arg(contents.height()));
        return;
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->text().isEmpty())
            return;
        const int needed = button->fontMetrics().horizontalAdvance(drawnText(button->text()));
        const int room = buttonTextRoom(*button);
        if (needed > room)
            problems.push_back(describe(widget, button->text()) + QStringLiteral(": needs %1 pixels, has %2").arg(needed).arg(room));
        return;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        // Qt keeps two pixels on either side of an edit box's text.
        const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
        // Measured as it stands, without drawnText: an ampersand in an edit box is an ordinary
        // character.
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
        if (needed > room)
            problems.push_back(describe(widget, edit->text()) + QStringLiteral(": needs %1 pixels, has %2").arg(needed).arg(room));
    }
}

// Names the same kinds that checkControl can measure; a new kind has to be added in both. Other
// widgets are searched for children but not checked themselves.
bool isControl(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget);
}

// An edit box may stand over the name part of a row's label, as the win dialog's does: the text
// after a run of blanks. What stands before the blanks must stay clear of it.
QRect uncoveredInk(const QWidget& covered, const QWidget& cover)
{
    auto* label = qobject_cast<const QLabel*>(&covered);
    if (!label || !qobject_cast<const QLineEdit*>(&cover))
        return inkOf(covered);
    // For "1:07  ann" the gap is at 4, so only "1:07" has to stay clear of the edit box. A label
    // without two blanks in a row counts whole.
    const qsizetype gap = label->text().indexOf(QStringLiteral("  "));
    if (gap < 0)
        return inkOf(covered);
    QRect ink = inkOf(covered);
    ink.setWidth(label->fontMetrics().horizontalAdvance(label->text().left(gap)));
    return ink;
}

// Compares only direct children of one parent, because their rectangles share its coordinates.
void checkOverlaps(const QWidget& parent, std::vector<QString>& problems)
{
    std::vector<const QWidget*> shown;
    for (const QObject* child : parent.children())
        if (auto* widget = qobject_cast<const QWidget*>(child); widget && !widget->isWindow() && widget->isVisibleTo(&parent) && isControl(*widget))
            shown.push_back(widget);
    // Starting b after a takes each pair once and never a control with itself.
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            // Which part counts depends on the other control, so each is measured against its
            // partner. Rectangles that merely touch do not intersect: one of 10 pixels from 0 ends
            // at 9, and the next may start at 10.
            const QRect first = uncoveredInk(*shown[a], *shown[b]);
            const QRect second = uncoveredInk(*shown[b], *shown[a]);
            if (first.intersects(second))
                problems.push_back(describe(*shown[a], shown[a]->property("text").toString()) + QStringLiteral(" overlaps ") +
                                   describe(*shown[b], shown[b]->property("text").toString()));
        }
}

void checkMenuBar(const QMenuBar& bar, std::vector<QString>& problems)
{
    for (QAction* action : bar.actions()) {
        const QRect place = bar.actionGeometry(action);
        const int needed = bar.fontMetrics().horizontalAdvance(drawnText(action->text()));
        // A title without a place inside the bar is reported first, as its width would say
        // nothing.
        if (place.isEmpty() || !bar.rect().contains(place))
            problems.push_back(QStringLiteral("menu title \"%1\": not in the bar").arg(action->text()));
        else if (needed > place.width())
            problems.push_back(QStringLiteral("menu title \"%1\": needs %2 pixels, has %3").arg(action->text()).arg(needed).arg(place.width()));
    }
}

}  // namespace

std::vector<QString> textFitProblems(const QWidget& window)
{
    std::vector<QString> problems;
    // The window is not among its own descendants, so it is put in by hand to have its direct
    // children compared.
    std::vector<const QWidget*> parents{&window};
    // The search goes through all levels. Child windows are left out, since they do not stand in
    // this window's area.
    for (QWidget* each : window.findChildren<QWidget*>())
        if (!each->isWindow() && each->isVisibleTo(&window)) {
            if (isControl(*each))
                checkControl(*each, problems);
            parents.push_back(each);
            if (auto* bar = qobject_cast<const QMenuBar*>(each))
                checkMenuBar(*bar, problems);
        }
    for (const QWidget* parent : parents)
        checkOverlaps(*parent, problems);
    if (!window.windowTitle().isEmpty() && window.width() < captionWidthNeeded(window.windowTitle()))
        problems.push_back(QStringLiteral("caption \"%1\": needs %2 pixels, the window is %3")
                               .arg(window.windowTitle()).arg(captionWidthNeeded(window.windowTitle())).arg(window.width()));
    // The frame is measured here, not the client area, so that the window's borders count too.
    if (const QScreen* screen = window.screen(); screen && window.frameGeometry().width() > screen->availableGeometry().width())
        problems.push_back(QStringLiteral("window \"%1\": %2 pixels wide, the screen %3")
                               .arg(window.windowTitle()).arg(window.frameGeometry().width()).arg(screen->availableGeometry().width()));
    return problems;
}

std::vector<QString> menuFitProblems(QMenu& menu)
{
    std::vector<QString> problems;
    const QFontMetrics metrics(menu.font());
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // A tab parts the item's text from its shortcut: "&Open\tCtrl+O" is measured as "Open"
        // plus "Ctrl+O". Without a tab the list has one part, so front() is there in either case.
        const QStringList parts = action->text().split(u'\t');
        int needed = metrics.horizontalAdvance(drawnText(parts.front()));
        if (parts.size() > 1)
            needed += metrics.horizontalAdvance(parts.back());
        const QRect place = menu.actionGeometry(action);
        if (needed > place.width())
            problems.push_back(QStringLiteral("menu item \"%1\": needs %2 pixels, has %3").arg(action->text()).arg(needed).arg(place.width()));
    }
    if (const QScreen* screen = menu.screen(); screen && menu.width() > screen->availableGeometry().width())
        problems.push_back(QStringLiteral("menu \"%1\": wider than the screen").arg(menu.title()));
    return problems;
}

std::vector<FitLanguage> fitLanguages(const std::string& folder)
{
    std::vector<FitLanguage> languages{{"English", {}}};
    const QDir dir(QString::fromStdString(folder));
    // Sorted by name, so the languages come in the same order on each run.
    for (const QString& file : dir.entryList({QStringLiteral("tevrin_*.qm")}, QDir::Files, QDir::Name)) {
        // Cuts the 7 characters of "tevrin_" and the 3 of ".qm": "tevrin_de.qm" has 12, which
        // leaves 2, "de".
        const QString code = file.mid(7, file.size() - 7 - 3);
        languages.push_back({code.toStdString(), dir.filePath(file).toStdString()});
    }
    languages.push_back({"pseudo", {}});
    return languages;
}

std::unique_ptr<QTranslator> makeTranslator(const FitLanguage& language)
{
    if (language.name == "English")
        return nullptr;
    if (language.name == "pseudo")
        return std::make_unique<PseudoTranslator>();
    auto translator = std::make_unique<QTranslator>();
    // A file that cannot be loaded also gives null; a caller tells this from English by the qmFile
    // that is not empty.
    if (!translator->load(QString::fromStdString(language.qmFile)))
        return nullptr;
    return translator;
}
