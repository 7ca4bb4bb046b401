#include "dialogs/how_to_play_dialog.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialogs/dialog_templates.h"
#include "dialogs/template_widgets.h"
#include "dialogs/text_fit.h"

namespace {

// The words of the page in the player's language, made safe for rich text: "Game > New" and
// "Black & white" are written plainly in every language.
QString words(const char* english) { return CHowToPlayDlg::tr(english).toHtmlEscaped(); }

// A row of the table of keys and the mouse: the keys, or the words for what stands in their
// place, and what they do.
struct KeyRow {
    const char* keys;  // a key sequence in Qt's portable form, shown as the menus show it; or null
    const char* place;  // English, when keys is null
    const char* does;   // English
};

constexpr KeyRow keyRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "Arrow keys"),
     QT_TRANSLATE_NOOP("CHowToPlayDlg", "tilt the board up, down, left or right")},
    {nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "A click on the board"),
     QT_TRANSLATE_NOOP("CHowToPlayDlg", "tilts toward the side clicked: the diagonals cut the board into four "
                                        "triangles. The click that brings the window to the front only does that.")},
    {"Esc, Ctrl+Z", nullptr,
     QT_TRANSLATE_NOOP("CHowToPlayDlg", "undo the last move; after Restart, the whole play before it")},
    {"Ctrl+Shift+Z, Ctrl+Y", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "redo what Undo took back")},
    {"F5", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "restart the game")},
    {"H", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "a hint: an arrow shows which way to tilt next")},
    {"P", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "pause; P again or an arrow key goes on")},
    {"N", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "the next game, once the list offers it")},
    {"Ctrl+N", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "choose a game from the thumbnails")},
    {"Ctrl+O", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "load a game file")},
    {"Ctrl+I", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "statistics of this game, this list and every game")},
    {"Ctrl+C, Ctrl+V", nullptr,
     QT_TRANSLATE_NOOP("CHowToPlayDlg", "copy the game as a game line, play the game line pasted")},
    {"M", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "marks: a letter on each ball and slot")},
    {"F11", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "full screen; F11 again leaves it")},
    {"F1", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "this page")},
    {"Ctrl+Q", nullptr, QT_TRANSLATE_NOOP("CHowToPlayDlg", "quit")},
};

QString keyCell(const KeyRow& row)
{
    if (!row.keys)
        return words(row.place);
    // Qt's own names of the keys, as in the menus: "Strg+Z" under German.
    return QKeySequence(QString::fromLatin1(row.keys), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText)
        .toHtmlEscaped();
}

QString heading(const char* tag, const char* english)
{
    return QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(tag), words(english));
}

QString paragraph(const QString& html) { return QStringLiteral("<p>") + html + QStringLiteral("</p>"); }

QString titledParagraph(const char* title, const char* english)
{
    return paragraph(QStringLiteral("<b>") + words(title) + QStringLiteral("</b> ") + words(english));
}

// The page as rich text. Its markup is the same in every language; only the words change.
QString pageText()
{
    QString page = heading("h2", QT_TRANSLATE_NOOP("CHowToPlayDlg", "How to play Tevrin"));
    page += titledParagraph(QT_TRANSLATE_NOOP("CHowToPlayDlg", "The goal."),
                            QT_TRANSLATE_NOOP("CHowToPlayDlg", "The board holds three balls, red, green and blue, and "
                                                               "three slots of the same colours. Bring each ball into "
                                                               "the slot of its own colour."));
    page += titledParagraph(
        QT_TRANSLATE_NOOP("CHowToPlayDlg", "The moves."),
        QT_TRANSLATE_NOOP("CHowToPlayDlg", "Tilt the board and every ball rolls one cell that way at once. A ball stays "
                                           "where a wall stands in front of it, or where the ball in front of it has "
                                           "itself stopped; a row of balls moves as a whole when its front ball can "
                                           "move."));
    page += heading("h3", QT_TRANSLATE_NOOP("CHowToPlayDlg", "Keys and mouse"));
    page += QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    for (const KeyRow& row : keyRows)
        page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(keyCell(row), words(row.does));
    page += QStringLiteral("</table>");
    page += heading("h3", QT_TRANSLATE_NOOP("CHowToPlayDlg", "The clock and the best times"));
    page += paragraph(words(QT_TRANSLATE_NOOP(
        "CHowToPlayDlg", "The clock at the bottom right runs from the start of a game until you win; paused spans do "
                         "not count. The three best times of every game are kept with the players' names: a time "
                         "among them asks for your name. A game won with Hint or Solve is won, but its time is not "
                         "recorded. The status bar counts your moves against a shortest solution.")));
    page += paragraph(words(QT_TRANSLATE_NOOP(
        "CHowToPlayDlg", "Game > New offers every game up to the first one you have not solved yet; a game that "
                         "cannot be solved is marked and never holds the list back.")));
    page += heading("h3", QT_TRANSLATE_NOOP("CHowToPlayDlg", "Options"));
    //: R, G and B are the letters the game draws on the balls and slots in every language.
    page += paragraph(words(QT_TRANSLATE_NOOP(
        "CHowToPlayDlg", "X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a quarter "
                         "turn, with every move you made. Color and Black & white switch between coloured balls and "
                         "grey ones; Marks (M) puts a letter R, G or B on each ball and in each slot, for anyone who "
                         "tells the colours apart badly. Both choices are kept.")));
    page += paragraph(words(QT_TRANSLATE_NOOP(
        "CHowToPlayDlg", "Smooth motion draws every move at the screen's pace; Move speed makes it Fast or Instant. "
                         "A key pressed while the balls still roll is played as soon as they stop. The window, Select "
                         "game and this page can be made larger; the window and Select game open again at the size "
                         "you gave them. Minimised, the game pauses.")));
    page += heading("h3", QT_TRANSLATE_NOOP("CHowToPlayDlg", "Where the records are kept"));
    //: %1 is the profile's path, the same in every language.
    page += paragraph(words(QT_TRANSLATE_NOOP("CHowToPlayDlg", "In the file %1. Deleting it forgets every record."))
                          .arg(QStringLiteral("<tt>~/.config/Marloq/Tevrin.conf</tt>")));
    return page;
}

}  // namespace

CHowToPlayDlg::CHowToPlayDlg(QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner())
{
    setWindowTitle(tr("How to play"));
    setFont(plainSansFont());
    auto* page = new QTextBrowser(this);
    page->setOpenLinks(false);
    // Wider or narrower, the lines break at the page's edge: no sideways scrolling.
    page->setLineWrapMode(QTextEdit::WidgetWidth);
    page->setHtml(pageText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // Designed: wide enough for the key table, high enough for most of it at once; on a smaller
    // screen, the screen.
    resize(fitResizableDialog(*this, howToPlayDesignedSize).least);
}
