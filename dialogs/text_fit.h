#pragma once
// Every text of a dialog fits its control, in any language: the dialog-unit layout of a table
// is the least a dialog takes, and where a text needs more, its control grows rightward (and
// down, for more lines), what stands right of it or below it moves along, and the dialog grows
// around them and around its caption. Never past the screen's available width: there a text is
// elided with "…" and its control's tooltip holds the whole text.

#include <QRect>
#include <QString>
#include <span>

class QDialog;
class QFont;
class QWidget;
class QPainter;

// Pixels a window manager's title bar takes beside the caption: its buttons (close, minimise,
// maximise, about 28 pixels each), the window menu's icon and the padding at either end.
inline constexpr int titleBarButtonsRoom = 120;

// Pixels of the frame a window manager draws around a window, both sides together.
inline constexpr int windowFrameRoom = 16;

// Pixels a window manager's title bar and frame take from a window's height, together.
inline constexpr int windowTitleRoom = 40;

// The font a window manager's title bar is taken to use: the application's font, bold.
QFont titleBarFont();

// The client width a dialog needs for its whole caption in the title bar.
int captionWidthNeeded(const QString& caption);

// The widest client area a dialog may take on the screen of `widget`: its available width less
// the window frame.
int widestClientWidth(const QWidget& widget);

struct FittedControl {
    QWidget* widget;
    QRect designed;  // pixels: its place in the dialog's table, the least it takes
};

// Places the controls at their designed places, then grows and moves them until every label,
// push button and radio button shows its whole text, and sets the dialog's fixed size to the
// designed client size or more: the controls' extent with the designed right and bottom
// margins, and the caption's needs. A push button whose centre stood at the dialog's centre
// stays centred. Hidden controls are placed but take no room of their own. May be called again when a
// text changed: it starts from the designed places and the whole texts each time.
void fitDialogToTexts(QDialog& dialog, QSize designedClient, std::span<const FittedControl> controls);

// The client sizes of a dialog the player may resize, on a screen whose available area is
// `available`: its designed client size, widened to `captionWidth` (what its caption needs),
// is the least, the screen less the window's frame and title bar the most. On a screen too small
// for the least the screen wins: the dialog is never larger than the screen, never under 1 x 1.
struct ClientLimits {
    QSize least;
    QSize most;
};
ClientLimits resizableClientLimits(QSize designedClient, int captionWidth, QSize available);

// Beyond any screen: a kept size past this many pixels is not a size the player gave.
inline constexpr int keptSizeBeyondAnyScreen = 32768;

// The size a resizable dialog opens at from the size kept of it: none, garbage (zero,
// negative or beyond any screen) gives the least; any other is brought within the limits, a
// size larger than today's screen shrunk to it.
QSize keptSizeWithin(QSize kept, const ClientLimits& limits);

// Makes the dialog resizable within those limits on its own screen (no screen: no most) and
// returns them; what the caption needs comes from its window title.
ClientLimits fitResizableDialog(QDialog& dialog, QSize designedClient);

// The text elided with "…" at the right to `width` pixels of `font`, each line on its own.
QString elidedLines(const QString& text, const QFont& font, int width);
