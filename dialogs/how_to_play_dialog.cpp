#include "dialogs/how_to_play_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialogs/dialog_templates.h"
#include "dialogs/template_widgets.h"

namespace {

// Pixels of the page: wide enough for the key table, high enough for most of it at once.
constexpr int pageWidth = 520;
constexpr int pageHeight = 560;

// The page as rich text.
QString pageText()
{
    return QStringLiteral(
        "<h2>How to play Tevrin</h2>"
        "<p><b>The goal.</b> The board holds three balls, red, green and blue, and three slots of "
        "the same colours. Bring each ball into the slot of its own colour.</p>"
        "<p><b>The moves.</b> Tilt the board and every ball rolls one cell that way at once. A "
        "ball stays where a wall stands in front of it, or where the ball in front of it has "
        "itself stopped; a row of balls moves as a whole when its front ball can move.</p>"
        "<h3>Keys and mouse</h3>"
        "<table cellspacing='0' cellpadding='3'>"
        "<tr><td>Arrow keys</td><td>tilt the board up, down, left or right</td></tr>"
        "<tr><td>A click on the board</td><td>tilts toward the side clicked: the diagonals cut "
        "the board into four triangles. The click that brings the window to the front only "
        "does that.</td></tr>"
        "<tr><td>Esc, Ctrl+Z</td><td>undo the last move; after Restart, the whole play before "
        "it</td></tr>"
        "<tr><td>Ctrl+Shift+Z, Ctrl+Y</td><td>redo what Undo took back</td></tr>"
        "<tr><td>F5</td><td>restart the game</td></tr>"
        "<tr><td>H</td><td>a hint: an arrow shows which way to tilt next</td></tr>"
        "<tr><td>P</td><td>pause; P again or an arrow key goes on</td></tr>"
        "<tr><td>N</td><td>the next game, once the list offers it</td></tr>"
        "<tr><td>Ctrl+N</td><td>choose a game from the thumbnails</td></tr>"
        "<tr><td>Ctrl+O</td><td>load a game file</td></tr>"
        "<tr><td>Ctrl+C, Ctrl+V</td><td>copy the game as a game line, play the game line "
        "pasted</td></tr>"
        "<tr><td>M</td><td>marks: a letter on each ball and slot</td></tr>"
        "<tr><td>F1</td><td>this page</td></tr>"
        "<tr><td>Ctrl+Q</td><td>quit</td></tr>"
        "</table>"
        "<h3>The clock and the best times</h3>"
        "<p>The clock at the bottom right runs from the start of a game until you win; paused "
        "spans do not count. The three best times of every game are kept with the players' "
        "names: a time among them asks for your name. A game won with Hint or Solve is won, but "
        "its time is not recorded. The status bar counts your moves against a shortest "
        "solution.</p>"
        "<p>Game &gt; New offers every game up to the first one you have not solved yet; a game "
        "that cannot be solved is marked and never holds the list back.</p>"
        "<h3>Options</h3>"
        "<p>X-flip mirrors the game top to bottom, Y-flip left to right, Rotate turns it a "
        "quarter turn, with every move you made. Color and Black &amp; white switch between "
        "coloured balls and grey ones; Marks (M) puts a letter R, G or B on each ball and in "
        "each slot, for anyone who tells the colours apart badly. Both choices are kept.</p>"
        "<h3>Where the records are kept</h3>"
        "<p>In the file <tt>~/.config/Marloq/Tevrin.conf</tt>. Deleting it forgets every "
        "record.</p>");
}

}  // namespace

CHowToPlayDlg::CHowToPlayDlg(QWidget* parent)
    : QDialog(parent ? parent : mainWindowOwner())
{
    setWindowTitle(QStringLiteral("How to play"));
    setFont(plainSansFont());
    auto* page = new QTextBrowser(this);
    page->setOpenLinks(false);
    page->setHtml(pageText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(pageWidth, pageHeight);
}
