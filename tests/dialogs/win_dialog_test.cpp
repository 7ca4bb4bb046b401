/*
 * Runs the dialog that follows a won game and checks both what it displays and what ends up in the
 * profile. In the fixture, win() drives one whole win: it builds a report, lets a modal handler
 * copy the dialog's state into Shown and answer it, then stores the name the dialog returned. The
 * parameterized suites seed stored places, send tables of cases along that path and compare first
 * the copy, then the profile entries. The layout and accessibility tests work on a CWinDlg of
 * their own; where its rows must be filled, they set its members or pass it a report before
 * calling OnInitDialog.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <array>
#include <climits>
#include <ostream>
#include <vector>

#include "core/levels.h"
#include "dialogs/win_dialog.h"
#include "library/best_times.h"
#include "library/game_key.h"
#include "library/time_text.h"
#include "library/win_record.h"
#include "platform/dialog_units.h"
#include "platform/profile.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"

namespace {

// The game used wherever a test names no other. The helpers below build the profile's entry names
// from it, so the second best time is stored under key + "s1" and its name under key + "n1".
const std::string key = "3001122221100fbe5";

// What the dialog showed when it came up.
struct Shown {
    QString game;
    QString time;
    QString rows[3];
    QString moves;
    QString movesRows[3];
    QString shortest;  // the line on the shortest solution; empty when hidden
    int editRow = 0;  // the visible edit box, 0 for none
    int editMovesRow = 0;  // the visible edit box on a row of the fewest moves, 0 for none
    // The text, selection and focus belong to whichever box look() found, on a time's row or on a
    // moves' row; they stay empty or false when no box was up.
    QString editText;
    QString selectedText;
    bool editFocused = false;
};

// The helpers count places from 0, as the profile's entries do, while editRow and editMovesRow in
// Shown count rows from 1 so that 0 can mean no box. Place 0 is therefore row 1.
class WinDialogTest : public TempProfileTest {
protected:
    void SetUp() override
    {
        TempProfileTest::SetUp();
    }

    // Fills one place of the fewest moves. Times and moves use the same "n" suffix for names and
    // are kept apart only by the section, "score" or "moves". A failed ASSERT leaves just this
    // helper: the test is marked as failed but runs on.
    void storeMoves(int place, int moves, const std::string& name)
    {
        ASSERT_TRUE(profileWriteInt("moves", key + "m" + std::to_string(place), moves).ok());
        ASSERT_TRUE(profileWriteString("moves", key + "n" + std::to_string(place), name).ok());
    }
    // A missing entry reads as 0, so a test can compare an unused place with 0.
    int movesAt(int place) const { return profileReadInt("moves", key + "m" + std::to_string(place), 0); }
    // The default "(none)" tells a name that was never written from one stored as an empty string.
    std::string movesNameAt(int place) const
    {
        return profileReadString("moves", key + "n" + std::to_string(place), "(none)");
    }
    void store(int place, int seconds, const std::string& name)
    {
        ASSERT_TRUE(profileWriteInt("score", key + "s" + std::to_string(place), seconds).ok());
        ASSERT_TRUE(profileWriteString("score", key + "n" + std::to_string(place), name).ok());
    }
    // Asks with -1 as the default because timeAt() gives 0 both for a missing entry and for a
    // stored zero; only this check proves that nothing was written.
    bool stored(int place) const
    {
        return profileReadInt("score", key + "s" + std::to_string(place), -1) != -1;
    }
    int timeAt(int place) const { return profileReadInt("score", key + "s" + std::to_string(place), 0); }
    std::string nameAt(int place) const { return profileReadString("score", key + "n" + std::to_string(place), "(none)"); }
    // The whole file, for proving that a win wrote nothing at all. A file that cannot be opened
    // gives an empty array, so a profile that is absent both before and after compares as
    // unchanged.
    QByteArray profileBytes() const
    {
        QFile file(QString::fromStdString(profileFilePath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reads the profile file afresh, as the next run of the program would.
    void reopenProfile()
    {
        useProfileFile(profileFilePath());
    }

    // A win after `seconds`, with `act` typed into the dialog, reported and stored as the play
    // controller does; returns what the dialog showed.
    Shown win(int seconds, std::function<void(CWinDlg&)> act, const std::string& gameKey = key, int moves = 0,
              int shortest = -1)
    {
        Shown shown;
        // The handler has to be set up before runWinDialog, which returns only once the dialog is
        // closed; act must therefore end by closing it. Capturing shown by reference works because
        // the handler runs while win() is still waiting for the dialog.
        whenModal([&shown, act](QWidget* modal) {
            auto* dialog = qobject_cast<CWinDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Copied before act types anything, so Shown holds the dialog as it came up, with the
            // name proposed in the box and not the one typed.
            shown = look(*dialog);
            act(*dialog);
        });
        // From two clock readings, as the play's clock gives the time.
        const std::int64_t start = 1'000'000;
        // With seconds = 75 the readings are 1000000 and 1000075. A negative value puts the end
        // before the start, which is how a clock that was set back is played through.
        const WinReport report = reportWin(gameKey, "Open field", winSeconds(start, start + seconds), moves, shortest);
        // The dialog runs as an argument of storeWin, so nothing is stored until it has closed and
        // given its name.
        storeWin(report, runWinDialog(report));
        return shown;
    }

    static Shown look(CWinDlg& dialog)
    {
        Shown shown;
        const auto text = [&dialog](int id) { return WinDlgTestAccess::controlText(dialog, id); };
        shown.game = text(IDC_WIN_GAME);
        shown.time = text(IDC_WIN_TIME);
        shown.rows[0] = text(IDC_BEST1);
        shown.rows[1] = text(IDC_BEST2);
        shown.rows[2] = text(IDC_BEST3);
        shown.moves = text(IDC_WIN_MOVES);
        shown.movesRows[0] = text(IDC_MOVES1);
        shown.movesRows[1] = text(IDC_MOVES2);
        shown.movesRows[2] = text(IDC_MOVES3);
        // Left empty for a hidden line, whatever text the control still holds, so a test can
        // expect an empty string where nothing should be said.
        if (!WinDlgTestAccess::control(dialog, IDC_WIN_SHORTEST)->isHidden())
            shown.shortest = text(IDC_WIN_SHORTEST);
        // At most one box may be up in each group: the row found is still 0 at the first box, and
        // a second one fails the check. The times' boxes are read after these and would overwrite
        // the text fields, so the tests compare both row numbers as well.
        for (int row = 1; row <= 3; ++row) {
            QLineEdit* edit = WinDlgTestAccess::movesNameEdits(dialog)[static_cast<std::size_t>(row - 1)];
            if (!edit->isHidden()) {
                EXPECT_EQ(shown.editMovesRow, 0) << "two edit boxes on the moves' rows";
                shown.editMovesRow = row;
                shown.editText = edit->text();
                shown.selectedText = edit->selectedText();
                shown.editFocused = dialog.focusWidget() == edit;
            }
        }
        for (int row = 1; row <= 3; ++row) {
            QLineEdit* edit = WinDlgTestAccess::nameEdits(dialog)[static_cast<std::size_t>(row - 1)];
            // isVisible() also needs the dialog itself to be on the screen, whereas isHidden()
            // above asks only about the widget's own state.
            if (edit->isVisible()) {
                EXPECT_EQ(shown.editRow, 0) << "two edit boxes visible";
                shown.editRow = row;
                shown.editText = edit->text();
                shown.selectedText = edit->selectedText();
                shown.editFocused = dialog.focusWidget() == edit;
            }
        }
        return shown;
    }
};

// Types text as a keyboard would, one character per key press (a character beyond 16 bits is
// one press with both halves); QTest::keyClicks takes only ASCII, and the names here hold any
// letter.
void typeText(QWidget* target, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // In "🎲 dice" the first two units form one character and go out as a single press; the
        // blank after them has length 1. A high surrogate at the very end of the text is sent
        // alone, so mid() never reaches past the end.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // The loop adds the other 1 itself; together they step over the whole character.
        i += length - 1;
        // A line edit inserts the text carried by the event, so the key code can stay unknown for
        // letters that have no key of their own. sendEvent delivers at once, which lets both
        // events live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &release);
    }
}

// Types into whatever has the focus, so it relies on the dialog having put the focus on the name
// box. The old text is selected there and the first character replaces it. Return then goes to the
// box, as from a player who has just typed.
void typeName(CWinDlg& dialog, const QString& name)
{
    QWidget* edit = dialog.focusWidget();
    ASSERT_NE(edit, nullptr);
    typeText(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}
// Accepts the box as it stands: the dots on a first win, or the last name given in a later one.
void pressEnter(CWinDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }
// Gives no name, whatever was typed: a placed result is then stored with "...".
void pressEsc(CWinDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

// --- where a new time is placed ------------------------------------------------------------

struct Place {
    int seconds;
    std::string name;
    // Lets whole vectors of places be compared, which the placement test uses to decide whether
    // the profile file should have changed.
    bool operator==(const Place&) const = default;
};

// How the winner leaves the dialog.
enum class Answer { TypeName, Enter, Esc };

struct PlacementCase {
    const char* what;
    std::vector<Place> before;  // the stored places, best first
    int seconds;
    Answer answer;
    const char* name;  // typed with TypeName
    const char* time;  // the time line shown
    std::array<const char*, 3> rows;  // the best rows shown, with the new time placed
    int editRow;       // the row of the one visible edit box, 0 for none
    std::vector<Place> after;  // the stored places; the profile is written only when they change
};
// GoogleTest prints a parameter through this operator, so a failing case is reported by its
// description and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.what; }

class WinPlacementTest : public WinDialogTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WinPlacementTest, ShowsAndStoresTheTimeInItsPlace)
{
    const PlacementCase& c = GetParam();
    for (std::size_t place = 0; place < c.before.size(); ++place)
        store(static_cast<int>(place), c.before[place].seconds, c.before[place].name);
    // Taken after the places are seeded, so any difference found later comes from the win itself.
    const QByteArray before = profileBytes();
    const Shown shown = win(c.seconds, [&c](CWinDlg& d) {
        switch (c.answer) {
        case Answer::TypeName: typeName(d, QString::fromUtf8(c.name)); break;
        case Answer::Enter: pressEnter(d); break;
        case Answer::Esc: pressEsc(d); break;
        }
    });
    EXPECT_EQ(shown.game, QStringLiteral("Game: Open field"));
    EXPECT_EQ(shown.time, QString::fromUtf8(c.time));
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(shown.rows[row], QString::fromUtf8(c.rows[row])) << "row " << row + 1;
    EXPECT_EQ(shown.editRow, c.editRow);
    EXPECT_EQ(shown.editMovesRow, 0) << "no moves counted, none placed";
    EXPECT_EQ(shown.moves, QStringLiteral("Your moves: 0"));
    EXPECT_EQ(shown.shortest, QString()) << "no shortest known, nothing said of it";
    // With no row placed there is no box, and these fields of Shown were never filled.
    if (c.editRow != 0) {
        // The dots selected, so that typing replaces them.
        EXPECT_EQ(shown.editText, QStringLiteral("..."));
        EXPECT_EQ(shown.selectedText, QStringLiteral("..."));
        EXPECT_TRUE(shown.editFocused);
    }
    // Places beyond the expected ones must have no entry at all; a stored zero would fail here
    // too.
    for (std::size_t place = 0; place < 3; ++place) {
        const int p = static_cast<int>(place);
        if (place < c.after.size()) {
            EXPECT_EQ(timeAt(p), c.after[place].seconds) << "place " << p;
            EXPECT_EQ(nameAt(p), c.after[place].name) << "place " << p;
        } else {
            EXPECT_FALSE(stored(p)) << "place " << p;
        }
    }
    // Checks both directions at once: the file must stay the same byte for byte when the places
    // do, and must differ when a time was placed.
    EXPECT_EQ(profileBytes() == before, c.after == c.before);
}

// A full table, so a new time either pushes the last one out or is not placed at all. The rows
// read 00:01:05, 00:01:30 and 00:02:00.
const std::vector<Place> threeStored = {{65, "ann"}, {90, "bob"}, {120, "cy"}};

// A win of 70 seconds fits between 65 and 90: ann stays, the new time takes row 2 with dots, bob
// moves to row 3 and cy drops out. The dialog already shows that order before a name is given. An
// equal time goes below the earlier one, and 121 is worse than the 120 in the last row, so no box
// appears. The tests are named by index since GoogleTest allows no blanks or punctuation in a
// name.
INSTANTIATE_TEST_SUITE_P(
    Places, WinPlacementTest,
    ::testing::Values(
        PlacementCase{"the first win takes row one", {}, 75, Answer::TypeName, "abc", "Your time: 00:01:15",
                      {"00:01:15    ...", "00:00:00    ...", "00:00:00    ..."}, 1, {{75, "abc"}}},
        PlacementCase{"a tie with the first place goes below it", {{75, "abc"}}, 75, Answer::TypeName, "kim",
                      "Your time: 00:01:15", {"00:01:15    abc", "00:01:15    ...", "00:00:00    ..."}, 2,
                      {{75, "abc"}, {75, "kim"}}},
        PlacementCase{"a new second place moves the others down", threeStored, 70, Answer::TypeName, "dee",
                      "Your time: 00:01:10", {"00:01:05    ann", "00:01:10    ...", "00:01:30    bob"}, 2,
                      {{65, "ann"}, {70, "dee"}, {90, "bob"}}},
        PlacementCase{"worse than three, closed with Enter", threeStored, 121, Answer::Enter, "",
                      "Your time: 00:02:01", {"00:01:05    ann", "00:01:30    bob", "00:02:00    cy"}, 0, threeStored},
        PlacementCase{"worse than three, closed with Esc", threeStored, 121, Answer::Esc, "", "Your time: 00:02:01",
                      {"00:01:05    ann", "00:01:30    bob", "00:02:00    cy"}, 0, threeStored}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// 40 beats the stored 65, so ann moves from place 0 to place 1. Text is typed before Esc to show
// that it is dropped and the dots are stored in its stead.
TEST_F(WinDialogTest, EscStoresThePlacedTimeWithDots)
{
    store(0, 65, "ann");
    const Shown shown = win(40, [](CWinDlg& d) {
        QTest::keyClicks(d.focusWidget(), QStringLiteral("never stored"));
        pressEsc(d);
    });
    EXPECT_EQ(shown.editRow, 1);
    EXPECT_EQ(timeAt(0), 40);
    EXPECT_EQ(nameAt(0), "...");
    EXPECT_EQ(timeAt(1), 65);
    EXPECT_EQ(nameAt(1), "ann");
}

// The times fall from 90 to 80 to 70, so each win takes row 1 and nameAt(0) is always the newest
// entry. The last name given is kept apart from the places: after Esc the place holds dots, yet
// the box still offers the earlier name.
TEST_F(WinDialogTest, TheBoxHoldsTheNameOfTheLastWinSelectedAlsoInTheNextRun)
{
    win(90, [](CWinDlg& d) { typeName(d, QString::fromUtf8("Zoë")); });
    // Without this the name might come from memory; now it has to come from the file.
    reopenProfile();
    const Shown next = win(80, [](CWinDlg& d) { pressEsc(d); });
    EXPECT_EQ(next.editRow, 1);
    EXPECT_EQ(next.editText, QString::fromUtf8("Zoë"));
    EXPECT_EQ(next.selectedText, QString::fromUtf8("Zoë")) << "typing replaces it";
    EXPECT_EQ(nameAt(0), "...") << "Esc stores the dots, as ever";

    const Shown third = win(70, [](CWinDlg& d) { pressEnter(d); });
    EXPECT_EQ(third.editText, QString::fromUtf8("Zoë")) << "Esc gave no name: the last one given stays";
    EXPECT_EQ(nameAt(0), "Zoë") << "Enter stores the name the box holds";
}

// An empty name is a real answer and differs from the dots: it is stored as an empty string and
// its row ends after the four blanks that follow the time.
TEST_F(WinDialogTest, AnEmptyNameIsStoredAndShownAsNothing)
{
    win(75, [](CWinDlg& d) {
        // The three dots are selected, so one Backspace clears the box.
        QTest::keyClick(d.focusWidget(), Qt::Key_Backspace);  // the selected dots
        pressEnter(d);
    });
    EXPECT_EQ(nameAt(0), "");
    reopenProfile();
    // 80 is slower than 75, so the unnamed time keeps row 1 and the box opens on row 2.
    const Shown next = win(80, [](CWinDlg& d) { pressEsc(d); });
    EXPECT_EQ(next.rows[0], QStringLiteral("00:01:15    "));
    EXPECT_EQ(next.editRow, 2);
}

// On the screen zero is placed like any other time: it takes row 1 with a box and moves ann to row
// 2. The comparison of the file's bytes shows that neither the time nor the typed name was
// written.
TEST_F(WinDialogTest, ATimeOfZeroIsShownButNeverStored)
{
    store(0, 65, "ann");
    const QByteArray before = profileBytes();
    const Shown shown = win(0, [](CWinDlg& d) { typeName(d, QStringLiteral("zero")); });
    EXPECT_EQ(shown.time, QStringLiteral("Your time: 00:00:00"));
    EXPECT_EQ(shown.editRow, 1);
    EXPECT_EQ(shown.rows[1], QStringLiteral("00:01:05    ann"));
    EXPECT_EQ(profileBytes(), before);
}

// The clock runs from 1000000 back to 999970. The result is held at zero, not shown as negative,
// and falls under the same rule that a zero is not stored.
TEST_F(WinDialogTest, AClockSetBackCountsAsZero)
{
    const QByteArray before = profileBytes();
    const Shown shown = win(-30, [](CWinDlg& d) { pressEnter(d); });
    EXPECT_EQ(shown.time, QStringLiteral("Your time: 00:00:00"));
    EXPECT_EQ(profileBytes(), before);
    EXPECT_FALSE(stored(0));
}

TEST_F(WinDialogTest, TheTimeIsTheLastClockReadingLessTheStart)
{
    const Shown shown = win(83, [](CWinDlg& d) { pressEsc(d); });
    EXPECT_EQ(shown.time, QStringLiteral("Your time: 00:01:23"));
    EXPECT_EQ(timeAt(0), 83);
}

TEST_F(WinDialogTest, TheWinDoesNotTouchTheGameRecords)
{
    // The game list is shared by the whole program, so it is emptied before it is built here and
    // freed again at the end.
    freeGameList();
    buildLevelList();
    readBestTimes();
    // The key must be that of a listed game, or readBestTimes() would not find the new entry for
    // it. The win reaches only the profile: bestTime stays 0 until the times are read again, then
    // becomes 50.
    win(50, [](CWinDlg& d) { pressEnter(d); }, buildGameKey(*gameList[0]));
    EXPECT_EQ(gameList[0]->bestTime, 0);
    readBestTimes();
    EXPECT_EQ(gameList[0]->bestTime, 50);
    freeGameList();
}

// Names are the player's own text: every character must come back as typed, from the profile
// file as the next run reads it.
class WinDialogNameTest : public WinDialogTest, public ::testing::WithParamInterface<QString> {};

TEST_P(WinDialogNameTest, IsStoredAndReadBackUnchanged)
{
    const QString name = GetParam();
    win(75, [name](CWinDlg& d) { typeName(d, name); });
    reopenProfile();
    EXPECT_EQ(QString::fromStdString(nameAt(0)), name);
    EXPECT_EQ(timeAt(0), 75);
    // A slower second win leaves the name in row 1, where it must appear character for character:
    // "<b>bold</b>" with its tags and "&amp" with its ampersand.
    const Shown next = win(76, [](CWinDlg& d) { pressEsc(d); });
    EXPECT_EQ(next.rows[0], QStringLiteral("00:01:15    ") + name);
}

// Characters to which text files, rich text or keyboard shortcuts often give a meaning, blanks at
// both ends that trimming would lose, letters of several scripts, and one character beyond 16
// bits.
INSTANTIATE_TEST_SUITE_P(
    Characters, WinDialogNameTest,
    ::testing::Values(QStringLiteral("a=b"), QStringLiteral("x;y"), QStringLiteral("a/b"), QStringLiteral("back\\slash"),
                      QStringLiteral("a,b"), QStringLiteral("a, b,"), QStringLiteral("\"quoted\""),
                      QStringLiteral(" blanks around "), QStringLiteral("@at"), QStringLiteral("#hash"),
                      QStringLiteral("[score]"), QStringLiteral("100%"), QStringLiteral("Zoë"),
                      QStringLiteral("名前"), QStringLiteral("Ёлка"), QStringLiteral("<b>bold</b>"),
                      QStringLiteral("&amp"), QStringLiteral("🎲 dice")),
    [](const auto& testInfo) { return "name" + std::to_string(testInfo.index); });

// --- the dialog's own layout ---------------------------------------------------------------

TEST(WinDialogLayout, EveryTimeStaysVisibleLeftOfItsEditBox)
{
    CWinDlg dialog;
    const QFontMetrics metrics(dialog.font());
    // The times below 100 hours have these eight characters. A box must start to the right of that
    // width, counted from a margin of 7 dialog units turned into pixels for the dialog's own font.
    const int timeWidth = metrics.horizontalAdvance(QStringLiteral("00:00:00"));
    for (QLineEdit* edit : WinDlgTestAccess::nameEdits(dialog)) {
        EXPECT_GT(edit->x(), dialogUnitsToPixelsX(dialogBaseUnits(dialog.font()), 7) + timeWidth);
        EXPECT_LE(edit->geometry().right(), dialog.width());
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Congratulations!"));
}

TEST(WinDialogLayout, TheTimesFitTheirControls)
{
    // The longest times below 100 hours on every row, and the empty places' dots.
    CWinDlg dialog;
    // This is 356400 + 3540 + 59 = 359999 seconds, the same 99:59:59 that the rows get below.
    dialog.m_yourTime = 99 * 3600 + 59 * 60 + 59;
    dialog.m_times = {359999, 359999, 359999};
    dialog.m_names = {"...", "...", "..."};
    // The controls take their text from the members here, so the members have to be set first.
    dialog.OnInitDialog();
    for (int id : {IDC_WIN_TIME, IDC_BEST1, IDC_BEST2, IDC_BEST3}) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : dialog.findChildren<QLabel*>())
            if (candidate->text() == WinDlgTestAccess::controlText(dialog, id))
                label = candidate;
        ASSERT_NE(label, nullptr) << id;
        // The ink of the glyphs, which is what a clipped control would cut.
        const int needed = label->fontMetrics().tightBoundingRect(label->text()).right() + 1;
        EXPECT_LE(needed, label->width()) << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
    }
}

// A name of any length never makes the dialog wider than its screen: past it the name is elided
// and its tooltip holds the whole row.
TEST(WinDialogLayout, AnEndlessNameIsElidedAtTheScreensWidth)
{
    CWinDlg dialog;
    const std::string endless(3000, 'm');
    dialog.m_strGame = QStringLiteral("Game: ") + QString::fromStdString(endless);
    dialog.m_names = {endless, "...", "..."};
    dialog.m_times = {60, 0, 0};
    dialog.OnInitDialog();
    // Unlike a modal run, show() returns at once, so the test can measure the open dialog;
    // reject() at the end closes it.
    dialog.show();
    // The frame counts as well, since the window as a whole has to fit on the screen.
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
    for (int id : {IDC_WIN_GAME, IDC_BEST1}) {
        const QString shown = WinDlgTestAccess::controlText(dialog, id);
        // The ellipsis character at the end shows that the text was cut.
        EXPECT_TRUE(shown.endsWith(u'\u2026')) << id;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == shown) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width()) << id;
                EXPECT_LE(label->geometry().right(), dialog.width()) << id;
                EXPECT_TRUE(label->toolTip().endsWith(QString::fromStdString(endless))) << id;
            }
    }
    dialog.reject();
}

TEST(WinDialogLayout, OnlyTheEditBoxOfTheNewRowIsShown)
{
    // 0 means that no row is new, so no box may show. For the others m_newRow counts from 1: row 2
    // must open the box with index 1 and no other. Each round takes a fresh dialog.
    for (int row = 0; row <= 3; ++row) {
        CWinDlg dialog;
        dialog.m_newRow = row;
        dialog.OnInitDialog();
        dialog.show();
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(WinDlgTestAccess::nameEdits(dialog)[static_cast<std::size_t>(place)]->isVisible(), row == place + 1) << row;
        dialog.reject();
    }
}

}  // namespace

namespace {

// The stored table is shown as it was, with ann's 60 seconds in row 1, but the player's own time
// gives way to a sentence and no box opens.
TEST(WinDialogLayout, AHelpedWinSaysItsTimeIsNotRecordedAndTakesNoName)
{
    WinReport report;
    report.key = key;
    report.gameName = "Open field";
    report.seconds = 83;
    report.table.times = {60, 0, 0};
    report.table.names = {"ann", "...", "..."};
    report.helped = true;
    CWinDlg dialog;
    dialog.showReport(report);
    dialog.OnInitDialog();
    dialog.show();
    const QString line = WinDlgTestAccess::controlText(dialog, IDC_WIN_TIME);
    EXPECT_EQ(line, QStringLiteral("Solved with help: the time is not recorded."));
    EXPECT_EQ(WinDlgTestAccess::controlText(dialog, IDC_BEST1), QStringLiteral("00:01:00    ann"));
    for (QLineEdit* edit : WinDlgTestAccess::nameEdits(dialog))
        EXPECT_FALSE(edit->isVisible());
    // The whole line can be read.
    int lines = 0;
    // That sentence is longer than a time, so its label must be wide enough for all of it and
    // still end inside the dialog. The count makes sure that exactly one label was measured.
    for (QLabel* each : dialog.findChildren<QLabel*>())
        if (each->text() == line) {
            ++lines;
            EXPECT_GE(each->width(), each->fontMetrics().horizontalAdvance(line));
            EXPECT_LE(each->geometry().right(), dialog.width());
        }
    EXPECT_EQ(lines, 1);
    dialog.reject();
}

}  // namespace

namespace {

// A screen reader reads each row of the best times by its place, and the name box by what it
// is for, whatever the rows show in their columns.
TEST(WinDialogAccessibility, TheRowsAndTheNameBoxHaveNames)
{
    struct Row {
        const char* what;
        int place;    // of the new time, -1 none
        bool helped;
        const char* names[3];
    };
    const Row rows[] = {
        {"the new time second", 1, false,
         {"Best time 1: 00:01:07, Maximilian", "Best time 2: 00:01:23, your time", "Best time 3: empty"}},
        {"a helped win places nothing", -1, true,
         {"Best time 1: 00:01:07, Maximilian", "Best time 2: empty", "Best time 3: empty"}},
    };
    for (const Row& row : rows) {
        WinReport report;
        report.key = key;
        report.gameName = "Open field";
        report.seconds = 83;
        // The report's table already contains the new time: with place 1 the 83 seconds stand in
        // the second row, read as 00:01:23. Otherwise the row is 0 and is read as empty.
        report.table.times = {67, row.place == 1 ? 83 : 0, 0};
        report.table.names = {"Maximilian", "...", "..."};
        // Counted from 0 with -1 for none, unlike m_newRow in the dialog, which counts from 1 with
        // 0 for none.
        report.place = row.place;
        report.helped = row.helped;
        CWinDlg dialog;
        dialog.showReport(report);
        dialog.OnInitDialog();
        dialog.show();
        const int ids[3] = {IDC_BEST1, IDC_BEST2, IDC_BEST3};
        for (std::size_t place = 0; place < 3; ++place) {
            QAccessibleInterface* iface =
                QAccessible::queryAccessibleInterface(WinDlgTestAccess::control(dialog, ids[place]));
            ASSERT_NE(iface, nullptr);
            // The row being placed is called "your time" and not by its dots, as it has no name
            // yet.
            EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), row.names[place]) << row.what;
        }
        for (QLineEdit* edit : WinDlgTestAccess::nameEdits(dialog)) {
            // Boxes that are not on the screen are passed over; in the helped case this leaves
            // none to check.
            if (edit->isVisible()) {
                EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name).toStdString(), "Your name")
                    << row.what;
            }
        }
        dialog.reject();
    }
}

}  // namespace

namespace {

// --- the fewest moves beside the times ---------------------------------------------------

struct MovesCase {
    const char* what;
    std::vector<Place> before;       // the stored best times
    std::vector<Place> movesBefore;  // the stored fewest moves, as seconds = moves
    int seconds;
    int moves;
    int shortest;
    Answer answer;
    const char* name;
    const char* movesLine;
    std::array<const char*, 3> movesRows;  // as shown when the dialog came up
    const char* shortestLine;
    int editRow;       // the box on a time's row
    int editMovesRow;  // the box on a moves' row
    std::vector<Place> after;       // the stored best times
    std::vector<Place> movesAfter;  // the stored fewest moves
};
std::ostream& operator<<(std::ostream& out, const MovesCase& c) { return out << c.what; }

class WinMovesTest : public WinDialogTest, public ::testing::WithParamInterface<MovesCase> {};

// Seeds both tables, plays one win and checks both again. Time and moves are ranked separately, so
// a win may enter either table or both, and the one name given must reach each table it entered.
TEST_P(WinMovesTest, ShowsTheMovesBesideTheTimesAndTheNameGoesToEveryTablePlaced)
{
    const MovesCase& c = GetParam();
    for (std::size_t place = 0; place < c.before.size(); ++place)
        store(static_cast<int>(place), c.before[place].seconds, c.before[place].name);
    for (std::size_t place = 0; place < c.movesBefore.size(); ++place)
        storeMoves(static_cast<int>(place), c.movesBefore[place].seconds, c.movesBefore[place].name);
    const Shown shown = win(
        c.seconds,
        [&c](CWinDlg& d) {
            switch (c.answer) {
            case Answer::TypeName: typeName(d, QString::fromUtf8(c.name)); break;
            case Answer::Enter: pressEnter(d); break;
            case Answer::Esc: pressEsc(d); break;
            }
        },
        key, c.moves, c.shortest);
    EXPECT_EQ(shown.moves, QString::fromUtf8(c.movesLine));
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(shown.movesRows[row], QString::fromUtf8(c.movesRows[row])) << "row " << row + 1;
    EXPECT_EQ(shown.shortest, QString::fromUtf8(c.shortestLine));
    EXPECT_EQ(shown.editRow, c.editRow);
    EXPECT_EQ(shown.editMovesRow, c.editMovesRow);
    // The same is asked of the box on either kind of row: dots selected and focus set, ready for
    // typing.
    if (c.editRow != 0 || c.editMovesRow != 0) {
        EXPECT_EQ(shown.selectedText, QStringLiteral("..."));
        EXPECT_TRUE(shown.editFocused);
    }
    for (std::size_t place = 0; place < 3; ++place) {
        const int p = static_cast<int>(place);
        // Unused places are expected to read 0, the default for a missing entry; their names are
        // not compared.
        EXPECT_EQ(timeAt(p), place < c.after.size() ? c.after[place].seconds : 0) << "time " << p;
        if (place < c.after.size()) {
            EXPECT_EQ(nameAt(p), c.after[place].name) << "time " << p;
        }
        EXPECT_EQ(movesAt(p), place < c.movesAfter.size() ? c.movesAfter[place].seconds : 0) << "moves " << p;
        if (place < c.movesAfter.size()) {
            EXPECT_EQ(movesNameAt(p), c.movesAfter[place].name) << "moves " << p;
        }
    }
}

// When the time is placed, the box stands on its row and the new moves' row shows the dots. When
// only the moves are placed, as with 90 seconds against 10, 11 and 12, the box moves to their row
// and the label ends after the blanks: "15    ". A count equal to the shortest reads as optimal,
// while 16 against 14 names the shorter count. A tie at 14 goes below ann, as with times.
INSTANTIATE_TEST_SUITE_P(
    Places, WinMovesTest,
    ::testing::Values(
        MovesCase{"an optimal first win takes both first rows under one name",
                  {}, {}, 75, 14, 14, Answer::TypeName, "abc", "Your moves: 14",
                  {"14    ...", "-    ...", "-    ..."}, "Optimal: no solution is shorter.", 1, 0,
                  {{75, "abc"}}, {{14, "abc"}}},
        MovesCase{"more moves than the shortest say how many it takes",
                  {{60, "ann"}}, {{14, "ann"}}, 75, 16, 14, Answer::TypeName, "bo", "Your moves: 16",
                  {"14    ann", "16    ...", "-    ..."}, "A shortest solution takes 14 moves.", 2, 0,
                  {{60, "ann"}, {75, "bo"}}, {{14, "ann"}, {16, "bo"}}},
        MovesCase{"a shortest solution of one move reads as one",
                  {}, {}, 5, 3, 1, Answer::Enter, "", "Your moves: 3",
                  {"3    ...", "-    ...", "-    ..."}, "A shortest solution takes one move.", 1, 0,
                  {{5, "..."}}, {{3, "..."}}},
        MovesCase{"only the moves placed: the box is on their row",
                  {{10, "a"}, {11, "b"}, {12, "c"}}, {{20, "a"}}, 90, 15, 15, Answer::TypeName, "dee",
                  "Your moves: 15", {"15    ", "20    a", "-    ..."}, "Optimal: no solution is shorter.", 0, 1,
                  {{10, "a"}, {11, "b"}, {12, "c"}}, {{15, "dee"}, {20, "a"}}},
        MovesCase{"only the moves placed, Esc stores the dots",
                  {{10, "a"}, {11, "b"}, {12, "c"}}, {}, 90, 15, 12, Answer::Esc, "", "Your moves: 15",
                  {"15    ", "-    ...", "-    ..."}, "A shortest solution takes 12 moves.", 0, 1,
                  {{10, "a"}, {11, "b"}, {12, "c"}}, {{15, "..."}}},
        MovesCase{"only the time placed: no row of moves changes",
                  {}, {{12, "a"}, {13, "b"}, {14, "c"}}, 90, 30, 12, Answer::TypeName, "dee", "Your moves: 30",
                  {"12    a", "13    b", "14    c"}, "A shortest solution takes 12 moves.", 1, 0,
                  {{90, "dee"}}, {{12, "a"}, {13, "b"}, {14, "c"}}},
        MovesCase{"an equal count goes below the earlier",
                  {}, {{14, "ann"}}, 75, 14, 14, Answer::TypeName, "bo", "Your moves: 14",
                  {"14    ann", "14    ...", "-    ..."}, "Optimal: no solution is shorter.", 1, 0,
                  {{75, "bo"}}, {{14, "ann"}, {14, "bo"}}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

// While the box stands on the time's row, the new moves' row shows the name as it is typed.
TEST_F(WinDialogTest, TheRowOfTheNewMovesShowsTheNameTypedOnTheTimesRow)
{
    QString movesRow;
    win(
        75,
        [&movesRow](CWinDlg& d) {
            typeText(d.focusWidget(), QStringLiteral("kim"));
            // Read between typing and Enter, while nothing is stored yet, so the row can only have
            // followed the box.
            movesRow = WinDlgTestAccess::controlText(d, IDC_MOVES1);
            pressEnter(d);
        },
        key, 14, 14);
    EXPECT_EQ(movesRow, QStringLiteral("14    kim"));
    EXPECT_EQ(movesNameAt(0), "kim");
}

// The 14 moves equal the shortest and beat ann's 20, so an unaided win would be placed first and
// called optimal. With help the count is still shown, but the table stays as it was and the line
// on the shortest solution is hidden.
TEST(WinDialogLayout, AHelpedWinPlacesNoMovesAndSaysNothingOfTheShortest)
{
    WinReport report;
    report.gameName = "Open field";
    report.seconds = 83;
    report.helped = true;
    report.moves = 14;
    report.shortest = 14;
    report.movesTable.moves = {20, 0, 0};
    report.movesTable.names = {"ann", "...", "..."};
    CWinDlg dialog;
    dialog.showReport(report);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(WinDlgTestAccess::controlText(dialog, IDC_WIN_MOVES), QStringLiteral("Your moves: 14"));
    EXPECT_EQ(WinDlgTestAccess::controlText(dialog, IDC_MOVES1), QStringLiteral("20    ann"));
    EXPECT_FALSE(WinDlgTestAccess::control(dialog, IDC_WIN_SHORTEST)->isVisible());
    for (QLineEdit* edit : WinDlgTestAccess::movesNameEdits(dialog))
        EXPECT_FALSE(edit->isVisible());
    dialog.reject();
    // Must be set up before runWinDialog, which waits for the dialog to close. The name it returns
    // falls back to the dots, since no box was there to type in.
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(runWinDialog(report), "...") << "Enter gives no name where nothing was placed";
}

TEST(WinDialogAccessibility, TheRowsOfTheFewestMovesHaveNames)
{
    WinReport report;
    report.gameName = "Open field";
    report.seconds = 83;
    report.moves = 16;
    report.shortest = 14;
    report.movesTable.moves = {14, 16, 0};
    report.movesTable.names = {"Maximilian", "...", "..."};
    // Counted from 0, so the 16 moves are in row 2. Only the moves are placed in this report,
    // which is why the box is expected among the moves' boxes, at index 1, with the same spoken
    // name as a box on a time's row.
    report.movesPlace = 1;
    CWinDlg dialog;
    dialog.showReport(report);
    dialog.OnInitDialog();
    dialog.show();
    const char* names[3] = {"Fewest moves 1: 14, Maximilian", "Fewest moves 2: 16, your moves", "Fewest moves 3: empty"};
    const int ids[3] = {IDC_MOVES1, IDC_MOVES2, IDC_MOVES3};
    for (std::size_t place = 0; place < 3; ++place) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WinDlgTestAccess::control(dialog, ids[place]));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), names[place]);
    }
    QLineEdit* box = WinDlgTestAccess::movesNameEdits(dialog)[1];
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString(), "Your name");
    dialog.reject();
}

}  // namespace
