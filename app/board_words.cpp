/*
 * Turns a play into spoken sentences in two steps. boardFactsOf copies what can be told out of the
 * PlayState into plain values, and boardDescription builds the text from those values and the
 * clock's text alone, so it never touches the play. Every sentence passes through words(), which
 * looks it up in the "BoardWords" context at the moment of the call.
 */
#include "app/board_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/play_state.h"
#include "platform/display_text.h"

namespace {

// One sentence per colour and case: a translator writes each colour's words as the language
// agrees them with "ball".
struct ColourWords {
    const char* away;    // %1, %2: the ball's row and column; %3, %4: its slot's
    const char* inSlot;
};

// Indexed by colour number, so the order must match the colours given to ballOfColor and the
// arrays of BoardFacts. QT_TRANSLATE_NOOP only marks the texts for extraction; they stay
// untranslated here.
constexpr ColourWords colourWords[3] = {
    {QT_TRANSLATE_NOOP("BoardWords", "Red ball row %1, column %2; its slot row %3, column %4."),
     QT_TRANSLATE_NOOP("BoardWords", "Red ball in its slot.")},
    {QT_TRANSLATE_NOOP("BoardWords", "Green ball row %1, column %2; its slot row %3, column %4."),
     QT_TRANSLATE_NOOP("BoardWords", "Green ball in its slot.")},
    {QT_TRANSLATE_NOOP("BoardWords", "Blue ball row %1, column %2; its slot row %3, column %4."),
     QT_TRANSLATE_NOOP("BoardWords", "Blue ball in its slot.")},
};

QString words(const char* text) { return QCoreApplication::translate("BoardWords", text); }

// y gives the row and x the column, both moved from 0-based to 1-based: x 2, y 0 becomes row 1,
// column 3.
BoardCell cellOf(const Ball& ball) { return {ball.y + 1, ball.x + 1}; }

// Empty for MoveNone and any other value, which boardDescription takes as no sentence to add.
QString hintWords(MoveDirection hint)
{
    switch (hint) {
    case MoveUp: return words(QT_TRANSLATE_NOOP("BoardWords", "Hint: tilt up."));
    case MoveDown: return words(QT_TRANSLATE_NOOP("BoardWords", "Hint: tilt down."));
    case MoveLeft: return words(QT_TRANSLATE_NOOP("BoardWords", "Hint: tilt left."));
    case MoveRight: return words(QT_TRANSLATE_NOOP("BoardWords", "Hint: tilt right."));
    default: return {};
    }
}

}  // namespace

BoardFacts boardFactsOf(const PlayState& play, int moves, bool paused, MoveDirection hint)
{
    // `resumed` is not filled in here and stays false.
    BoardFacts facts;
    facts.gameName = play.gameName;
    facts.boardSize = play.boardSize;
    for (int color = 0; color < 3; ++color) {
        const auto at = static_cast<std::size_t>(color);
        facts.ballCells[at] = cellOf(ballOfColor(play.liveBalls, color));
        facts.slotCells[at] = cellOf(ballOfColor(play.goalBalls, color));
    }
    facts.moves = moves;
    facts.paused = paused;
    facts.won = !play.playing;
    facts.hint = hint;
    return facts;
}

QString boardAccessibleName() { return words(QT_TRANSLATE_NOOP("BoardWords", "Board")); }

QString boardDescription(const BoardFacts& facts, const QString& clock)
{
    if (facts.boardSize <= 0)
        return {};
    QStringList sentences;
    // Made text once because the arg() that takes several values at once accepts strings only.
    // Each value fills every place with its number: size 3 gives "Board 3 by 3."
    const QString size = QString::number(facts.boardSize);
    const QString name = displayText(facts.gameName);
    // One arg() call with every value: a name holding "%2" stays as it is.
    sentences << (name.isEmpty() ? words(QT_TRANSLATE_NOOP("BoardWords", "Board %1 by %1.")).arg(size)
                                 : words(QT_TRANSLATE_NOOP("BoardWords", "%1, %2 by %2.")).arg(name, size));
    if (facts.paused) {
        sentences << words(QT_TRANSLATE_NOOP("BoardWords", "Paused: the board is hidden."));
    } else {
        // The hint belongs to this branch too, so a paused board gives away neither the balls nor
        // the next move.
        for (std::size_t color = 0; color < 3; ++color) {
            const BoardCell ball = facts.ballCells[color];
            const BoardCell slot = facts.slotCells[color];
            sentences << (ball == slot ? words(colourWords[color].inSlot)
                                       : words(colourWords[color].away)
                                             .arg(QString::number(ball.row), QString::number(ball.column),
                                                  QString::number(slot.row), QString::number(slot.column)));
        }
        if (const QString hint = hintWords(facts.hint); !hint.isEmpty())
            sentences << hint;
    }
    // Outside the pause test: a win, a resumed play, the time and the moves are told while paused
    // as well.
    if (facts.won)
        sentences << words(QT_TRANSLATE_NOOP("BoardWords", "Solved: the clock has stopped."));
    if (facts.resumed)
        sentences << words(QT_TRANSLATE_NOOP("BoardWords", "Your last play is back, its clock paused: press P or a move key to play on."));
    sentences << words(QT_TRANSLATE_NOOP("BoardWords", "Time %1. Moves: %2.")).arg(clock, QString::number(facts.moves));
    return sentences.join(u' ');
}
