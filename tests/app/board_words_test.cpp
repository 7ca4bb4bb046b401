// The words a screen reader reads of the board: each ball's row and column as the player sees
// the board, counted from 1, after moves and the mirrors and the turn, and what a pause, a hint
// or a win shows.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "app/board_words.h"
#include "core/play_state.h"
#include "tests/app/play_fixture.h"

namespace {

// Every test here compares finished English text or the facts behind it. The fixture supplies the
// play state, the controller and a clock that moves only when a test moves it.
class BoardWordsTest : public PlayTest {
protected:
    // Builds the words from the live play state and the controller's move count, pause and hint.
    // The clock text is a separate argument that goes into the words as given, so a fixed default
    // keeps the expected sentences independent of time.
    QString description(const QString& clock = QStringLiteral("00:00:07"))
    {
        return boardDescription(
            boardFactsOf(playState, controller.history().moveCount(), controller.paused(), controller.hint()), clock);
    }
};

TEST_F(BoardWordsTest, TellsEveryBallAsThePlayerSeesTheBoard)
{
    struct Row {
        const char* what;
        std::function<void()> steps;
        const char* words;
    };
    // On the 3 by 3 diagonal, Right takes red from row 1, column 1 to column 2 and green from
    // column 2 to 3, while blue is already at the edge. Down then moves red to row 2, but green
    // stays in row 2 because blue lies below it. Rotate sends row r, column c to row c, column 4 -
    // r, so red at 1, 2 comes to 2, 3. Slots turn with the balls, and neither mirrors nor turns
    // add to the move count.
    const Row rows[] = {
        {"the start: red top left, blue bottom right, green in its slot", [] {},
         "Diagonal, 3 by 3. Red ball row 1, column 1; its slot row 3, column 3. Green ball in its slot. "
         "Blue ball row 3, column 3; its slot row 1, column 1. Time 00:00:07. Moves: 0."},
        {"after Right, the balls one column on where nothing holds them",
         [this] { move(MoveRight); },
         "Diagonal, 3 by 3. Red ball row 1, column 2; its slot row 3, column 3. Green ball row 2, column 3; "
         "its slot row 2, column 2. Blue ball row 3, column 3; its slot row 1, column 1. Time 00:00:07. Moves: 1."},
        {"after Right and Down", [this] { move(MoveRight); move(MoveDown); },
         "Diagonal, 3 by 3. Red ball row 2, column 2; its slot row 3, column 3. Green ball row 2, column 3; "
         "its slot row 2, column 2. Blue ball row 3, column 3; its slot row 1, column 1. Time 00:00:07. Moves: 2."},
        {"X-flip exchanges top and bottom", [this] { controller.transform(PlayTransform::FlipX); },
         "Diagonal, 3 by 3. Red ball row 3, column 1; its slot row 1, column 3. Green ball in its slot. "
         "Blue ball row 1, column 3; its slot row 3, column 1. Time 00:00:07. Moves: 0."},
        {"Y-flip exchanges left and right", [this] { move(MoveRight); controller.transform(PlayTransform::FlipY); },
         "Diagonal, 3 by 3. Red ball row 1, column 2; its slot row 3, column 1. Green ball row 2, column 1; "
         "its slot row 2, column 2. Blue ball row 3, column 1; its slot row 1, column 3. Time 00:00:07. Moves: 1."},
        {"Rotate turns a quarter clockwise: the top row becomes the right column",
         [this] { move(MoveRight); controller.transform(PlayTransform::Rotate); },
         "Diagonal, 3 by 3. Red ball row 2, column 3; its slot row 3, column 1. Green ball row 3, column 2; "
         "its slot row 2, column 2. Blue ball row 3, column 1; its slot row 1, column 3. Time 00:00:07. Moves: 1."},
        {"paused, the board hidden and so its balls", [this] { controller.togglePause(); },
         "Diagonal, 3 by 3. Paused: the board is hidden. Time 00:00:07. Moves: 0."},
        {"won: every ball in its slot and the clock stopped", [this] { play(oneMoveDown); move(MoveDown); },
         "One move, 3 by 3. Red ball in its slot. Green ball in its slot. Blue ball in its slot. "
         "Solved: the clock has stopped. Time 00:00:07. Moves: 1."},
    };
    for (const Row& row : rows) {
        // Afresh for each row: not paused, the clock running.
        controller.startNewGame(diagonal);
        // The steps act on the game just started. The winning row replaces it with another game,
        // which is why its words begin with "One move" instead of "Diagonal".
        row.steps();
        EXPECT_EQ(description().toStdString(), row.words) << row.what;
    }
}

TEST_F(BoardWordsTest, APlayThatCameBackTellsItsBallsAndHowItGoesOn)
{
    controller.startNewGame(diagonal);
    BoardFacts facts = boardFactsOf(playState, 0, false, MoveNone);
    // Set by hand on facts taken as not paused. The balls are therefore still told, unlike in an
    // ordinary pause, and the sentence about playing on comes between them and the time.
    facts.resumed = true;
    EXPECT_EQ(boardDescription(facts, QStringLiteral("00:00:07")).toStdString(),
              "Diagonal, 3 by 3. Red ball row 1, column 1; its slot row 3, column 3. Green ball in its slot. "
              "Blue ball row 3, column 3; its slot row 1, column 1. Your last play is back, its clock paused: "
              "press P or a move key to play on. Time 00:00:07. Moves: 0.");
}

TEST_F(BoardWordsTest, NamesTheHintArrowAndKeepsTheNameAsItIs)
{
    BoardFacts facts;
    facts.boardSize = 5;
    facts.ballCells = {BoardCell{1, 2}, BoardCell{3, 4}, BoardCell{5, 5}};
    // With each slot equal to its ball's cell, all three balls read "in its slot", so the rows
    // differ only in name and hint.
    facts.slotCells = facts.ballCells;
    facts.moves = 12;
    struct Row {
        const char* name;
        MoveDirection hint;
        const char* words;
    };
    // The names test how text is put together. "%2" and "%" must come through unchanged, although
    // chained QString::arg calls could take a marker inside an inserted name for their own. An
    // empty name gives "Board 5 by 5" with no comma, and the UTF-8 bytes of "K\xc3\xb6ln" must
    // survive the way through QString and back.
    const Row rows[] = {
        {"Level %2 of 100%", MoveUp,
         "Level %2 of 100%, 5 by 5. Red ball in its slot. Green ball in its slot. Blue ball in its slot. "
         "Hint: tilt up. Time 01:02:03. Moves: 12."},
        {"", MoveLeft,
         "Board 5 by 5. Red ball in its slot. Green ball in its slot. Blue ball in its slot. "
         "Hint: tilt left. Time 01:02:03. Moves: 12."},
        {"K\xc3\xb6ln", MoveDown,
         "K\xc3\xb6ln, 5 by 5. Red ball in its slot. Green ball in its slot. Blue ball in its slot. "
         "Hint: tilt down. Time 01:02:03. Moves: 12."},
        {"R", MoveRight,
         "R, 5 by 5. Red ball in its slot. Green ball in its slot. Blue ball in its slot. "
         "Hint: tilt right. Time 01:02:03. Moves: 12."},
    };
    for (const Row& row : rows) {
        facts.gameName = row.name;
        facts.hint = row.hint;
        EXPECT_EQ(boardDescription(facts, QStringLiteral("01:02:03")).toStdString(), row.words) << row.name;
    }
    // A clock text alone is not enough: default facts give an empty string, not a sentence full of
    // zeros.
    EXPECT_TRUE(boardDescription(BoardFacts{}, QStringLiteral("00:00:00")).isEmpty()) << "no game, no words";
}

TEST_F(BoardWordsTest, FactsChangeWithTheBoardNotWithTheClock)
{
    play(diagonal);
    const BoardFacts before = boardFactsOf(playState, 0, false, MoveNone);
    // The facts hold no clock, so five more seconds leave them equal. A move changes both a ball's
    // cell and the count passed in, and so makes them differ.
    playState.clockTime += 5;
    EXPECT_EQ(boardFactsOf(playState, 0, false, MoveNone), before);
    move(MoveRight);
    EXPECT_NE(boardFactsOf(playState, 1, false, MoveNone), before);
}

// The words carry the clock as readClock would show it, playing, paused or won, without taking
// a reading: the last paint's second stays what the clock's repaint is judged by.
TEST_F(BoardWordsTest, TheClockIsReadWithoutTakingAReading)
{
    frontEnd.clock = 1000;
    controller.startNewGame(diagonal);
    struct Row {
        const char* what;
        std::function<void()> step;
    };
    // Unlike the first table, these rows run on from one another with no fresh start. The pause
    // begins after the 75 seconds of play, and the last row must end that pause before it starts
    // and wins another game.
    const Row rows[] = {
        {"playing", [this] { frontEnd.clock += 75; }},
        {"paused", [this] { controller.togglePause(); frontEnd.clock += 30; }},
        {"won", [this] { controller.togglePause(); play(oneMoveDown); move(MoveDown); frontEnd.clock += 9; }},
    };
    for (const Row& row : rows) {
        row.step();
        const std::int64_t painted = playState.clockTime;
        // Must come before readClock, which takes a reading and may change clockTime. Asked in the
        // other order, a clockSeconds that took a reading itself could go unnoticed.
        const std::int64_t seconds = controller.clockSeconds();
        EXPECT_EQ(playState.clockTime, painted) << row.what;
        EXPECT_EQ(seconds, controller.readClock()) << row.what;
    }
}

}  // namespace
