#pragma once
// One row of Level sets: its words (the set's title, author, board size and the player's
// progress in it, or why it cannot be chosen) and where each stands in the row, elided to fit.
// Plain functions over a set's summary, so that a test reads what a row says and shows without
// painting it.

#include <QFont>
#include <QRect>
#include <QString>

#include "library/level_sets.h"

enum class LevelSetRowState {
    Reading,   // its figures are not known yet
    Usable,    // read, and it can be chosen
    Unusable,  // read, and it cannot be: `progress` says why
};

struct LevelSetRowTexts {
    LevelSetRowState state = LevelSetRowState::Reading;
    QString title;     // decoded as names are; before the reading the file's name
    QString author;    // "by Ann Smith"; empty without an author
    QString size;      // "5 × 5", "mixed sizes"; empty unless Usable
    QString progress;  // "12 of 30 solved, 5 optimal", "Reading…", "Cannot be chosen: no game in it"
    int solved = 0;    // the bar: solved of games; no bar without games
    int games = 0;
    QString accessibleName;  // what a screen reader says of the row: every text of it
    QString toolTip;         // every text of it whole, one to a line
    bool operator==(const LevelSetRowTexts&) const = default;
};

// The row of a set before its figures come: its title as far as it is known without reading.
LevelSetRowTexts readingRowTexts(const LevelSetEntry& entry);
// The row of a set whose reading gave `summary`.
LevelSetRowTexts summaryRowTexts(const LevelSetSummary& summary);

// The row's texts as painted at a width, in logical pixels from the row's top left: the title
// (bold) and the size on the first line, the author and the progress on the second, the bar
// below. The size and the progress are given their whole width first, the title and the
// author what is left; whatever does not fit is elided with "…".
struct LevelSetRowLayout {
    QString title, size, author, progress;  // as shown
    QRect titleRect, sizeRect, authorRect, progressRect, barRect;  // barRect empty: no bar
    bool elided = false;  // some text shows less than the whole of it
};
LevelSetRowLayout layOutLevelSetRow(const LevelSetRowTexts& texts, const QFont& titleFont, const QFont& font, int width);
// The height of every row in those fonts, logical pixels.
int levelSetRowHeight(const QFont& titleFont, const QFont& font);
// The width a row needs to show its size and progress whole beside `titleLetters` average
// letters of its title and author.
int levelSetRowWidthNeeded(const LevelSetRowTexts& texts, const QFont& titleFont, const QFont& font, int titleLetters);
