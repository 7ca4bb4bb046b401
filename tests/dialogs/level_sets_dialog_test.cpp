// Game > Level sets: what each row says of its set's summary and how it is laid out, the rows
// filling in as the summarizer's answers come, the rows that cannot be chosen, the keys and the
// mouse, and the reading's thread ending with the dialog.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "dialogs/dialog_templates.h"
#include "dialogs/level_set_row.h"
#include "dialogs/level_sets_dialog.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"

namespace {

// Fills a summary that can be chosen. A size of 0 is shown as "mixed sizes". The row mentions
// optimal solutions only when withMoves is above 0: in the cases below, 3 solved with 3 kept gives
// "3 of 30 solved, 0 optimal", while 12 solved with none kept gives "12 of 20 solved".
LevelSetSummary usable(const std::string& title, int size, int games, int solved, int optimal, int withMoves,
                       const std::string& author = "")
{
    LevelSetSummary summary;
    summary.usable = true;
    summary.title = title;
    summary.author = author;
    summary.size = size;
    summary.games = games;
    summary.solved = solved;
    summary.optimal = optimal;
    summary.withMoves = withMoves;
    return summary;
}

// Leaves `usable` and the figures at their defaults; the rows expected below rely on that flag
// defaulting to false.
LevelSetSummary unusable(const std::string& title, const std::string& why)
{
    LevelSetSummary summary;
    summary.title = title;
    summary.why = why;
    return summary;
}

// ---- The words of a row.

struct RowCase {
    // Printed with a failure, and reduced to its letters and digits to name the test, so two cases
    // must still differ after that.
    const char* what;
    LevelSetSummary summary;
    LevelSetRowTexts texts;  // the tooltip: the texts one to a line
};

class LevelSetRowTextsTest : public ::testing::TestWithParam<RowCase> {};

// The expected tooltip is worked out here from the other expected texts, which is why the cases
// leave their last field empty.
TEST_P(LevelSetRowTextsTest, SayTheSetSFiguresOrWhyItCannotBeChosen)
{
    const RowCase& c = GetParam();
    // A copy, because the parameter is const and the tooltip has still to be filled in.
    LevelSetRowTexts expected = c.texts;
    QStringList lines{expected.title};
    // An empty text gives no line at all: "Deep" has no author, so its tooltip is three lines, the
    // title, "5 × 5" and "3 of 30 solved, 0 optimal".
    for (const QString& line : {expected.author, expected.size, expected.progress})
        if (!line.isEmpty())
            lines.push_back(line);
    expected.toolTip = lines.join(QLatin1Char('\n'));
    const LevelSetRowTexts texts = summaryRowTexts(c.summary);
    EXPECT_EQ(texts.title, expected.title) << c.what;
    EXPECT_EQ(texts.author, expected.author) << c.what;
    EXPECT_EQ(texts.size, expected.size) << c.what;
    EXPECT_EQ(texts.progress, expected.progress) << c.what;
    EXPECT_EQ(texts.accessibleName, expected.accessibleName) << c.what;
    // The checks above tell which text differs; the tooltip, the state and the two counts have no
    // check of their own and rest on this one.
    EXPECT_EQ(texts, expected) << c.what;
}

using State = LevelSetRowState;

// The expected fields stand in the order state, title, author, size, progress, solved, games,
// spoken name, tooltip. The spoken name joins the texts that are not empty with commas. Thousands
// are grouped in the words ("1,000 of 1,000") while the counts beside them stay plain numbers.
INSTANTIATE_TEST_SUITE_P(
    Summaries, LevelSetRowTextsTest,
    ::testing::Values(
        RowCase{"with fewest moves kept",
                usable("Seven by Seven", 7, 30, 12, 5, 9),
                {State::Usable, "Seven by Seven", "", "7 \u00d7 7", "12 of 30 solved, 5 optimal", 12, 30,
                 "Seven by Seven, 7 \u00d7 7, 12 of 30 solved, 5 optimal", ""}},
        RowCase{"fewest moves kept, none optimal",
                usable("Deep", 5, 30, 3, 0, 3),
                {State::Usable, "Deep", "", "5 \u00d7 5", "3 of 30 solved, 0 optimal", 3, 30, "Deep, 5 \u00d7 5, 3 of 30 solved, 0 optimal", ""}},
        RowCase{"times from before moves were kept",
                usable("Old", 3, 20, 12, 0, 0),
                {State::Usable, "Old", "", "3 \u00d7 3", "12 of 20 solved", 12, 20, "Old, 3 \u00d7 3, 12 of 20 solved", ""}},
        RowCase{"fresh, with an author",
                usable("Mine", 5, 8, 0, 0, 0, "Ann Smith"),
                {State::Usable, "Mine", "by Ann Smith", "5 \u00d7 5", "0 of 8 solved", 0, 8,
                 "Mine, by Ann Smith, 5 \u00d7 5, 0 of 8 solved", ""}},
        RowCase{"games of several sizes",
                usable("Mixed", 0, 1000, 1000, 1000, 1000),
                {State::Usable, "Mixed", "", "mixed sizes", "1,000 of 1,000 solved, 1,000 optimal", 1000, 1000,
                 "Mixed, mixed sizes, 1,000 of 1,000 solved, 1,000 optimal", ""}},
        // Bytes that are no UTF-8 read as Latin-1, as names do; a "%2" in them stays.
        RowCase{"a title and author in Latin-1",
                usable("\xe9t\xe9 %2", 3, 1, 1, 1, 1, "Zo\xeb"),
                {State::Usable, "\u00e9t\u00e9 %2", "by Zo\u00eb", "3 \u00d7 3", "1 of 1 solved, 1 optimal", 1, 1,
                 "\u00e9t\u00e9 %2, by Zo\u00eb, 3 \u00d7 3, 1 of 1 solved, 1 optimal", ""}},
        RowCase{"no game in it",
                unusable("broken", "no game in it"),
                {State::Unusable, "broken", "", "", "Cannot be chosen: no game in it", 0, 0,
                 "broken, Cannot be chosen: no game in it", ""}},
        RowCase{"unreadable, with the author of its title lines",
                [] {
                    // unusable() takes no author, so a lambda called on the spot adds one. The row
                    // must still show it although the set cannot be chosen.
                    LevelSetSummary summary = unusable("Locked", "cannot be read: permission denied");
                    summary.author = "Ann";
                    return summary;
                }(),
                {State::Unusable, "Locked", "by Ann", "", "Cannot be chosen: cannot be read: permission denied", 0, 0,
                 "Locked, by Ann, Cannot be chosen: cannot be read: permission denied", ""}}),
    [](const auto& row) {
        std::string name = row.param.what;
        // gtest takes only letters, digits and underscores in a parameter's name, so "fewest moves
        // kept, none optimal" becomes "fewestmoveskeptnoneoptimal". The cast is needed because
        // isalnum() is undefined for a negative char.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

TEST(LevelSetReadingRowTest, ShowsWhatIsKnownBeforeTheReading)
{
    // The entry holds the kind, the id (here the path) and the name. The row's title comes from
    // the name, not from the path.
    const LevelSetRowTexts file = readingRowTexts({LevelSetKind::File, "/home/p/levels/my sets.tevrin", "my sets"});
    EXPECT_EQ(file.state, LevelSetRowState::Reading);
    EXPECT_EQ(file.title, QStringLiteral("my sets"));
    EXPECT_EQ(file.progress, QStringLiteral("Reading\u2026"));
    EXPECT_EQ(file.accessibleName, QStringLiteral("my sets, reading"));
    EXPECT_EQ(file.games, 0);
    EXPECT_EQ(readingRowTexts({LevelSetKind::BuiltIn, "", ""}).title, QStringLiteral("Built-in levels"));
    // A file name that is no UTF-8 is decoded as names are.
    EXPECT_EQ(readingRowTexts({LevelSetKind::File, "/l/\xe9t\xe9.tevrin", "\xe9t\xe9"}).title, QStringLiteral("\u00e9t\u00e9"));
}

// ---- Where the texts stand.

TEST(LevelSetRowLayoutTest, TheFiguresKeepTheirWholeWidthAndTheTitleIsElided)
{
    // The title is measured in bold and the other texts in the plain font, so the layout must be
    // given both.
    const QFont font = plainSansFont();
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetrics metrics(font);
    LevelSetRowTexts texts = summaryRowTexts(usable(std::string(200, 'W'), 5, 30, 12, 5, 9, std::string(200, 'a')));

    // 400 pixels leave at most 2 for each of the 200 letters, so neither the title nor the author
    // can fit whole beside the figures.
    const LevelSetRowLayout narrow = layOutLevelSetRow(texts, titleFont, font, 400);
    EXPECT_TRUE(narrow.elided);
    EXPECT_EQ(narrow.size, texts.size);
    EXPECT_EQ(narrow.progress, texts.progress);
    EXPECT_TRUE(narrow.title.endsWith(QChar(0x2026))) << narrow.title.toStdString();
    EXPECT_TRUE(narrow.author.endsWith(QChar(0x2026))) << narrow.author.toStdString();
    // Side by side on each line, inside the row, nothing over anything.
    for (const QRect& rect : {narrow.titleRect, narrow.sizeRect, narrow.authorRect, narrow.progressRect, narrow.barRect})
        EXPECT_TRUE(QRect(0, 0, 400, levelSetRowHeight(titleFont, font)).contains(rect)) << rect.x() << "," << rect.y();
    // QRect::right() and bottom() are the last column and row inside a rectangle, so rectangles
    // that merely touch meet these conditions.
    EXPECT_LE(narrow.titleRect.right(), narrow.sizeRect.left());
    EXPECT_LE(narrow.authorRect.right(), narrow.progressRect.left());
    EXPECT_LE(narrow.titleRect.bottom(), narrow.authorRect.top());
    EXPECT_LE(narrow.authorRect.bottom(), narrow.barRect.top());
    // Exactly the advance of the text: the figures are neither cut nor given width that the author
    // could use.
    EXPECT_EQ(narrow.progressRect.width(), metrics.horizontalAdvance(texts.progress));

    // Wide enough: everything whole.
    texts = summaryRowTexts(usable("Deep", 5, 30, 12, 5, 9, "Ann"));
    // The row is given the very width that levelSetRowWidthNeeded() asks for, so this holds the
    // two functions together: if one counts a gap the other leaves out, a text is elided here.
    const LevelSetRowLayout wide = layOutLevelSetRow(texts, titleFont, font, levelSetRowWidthNeeded(texts, titleFont, font, 12));
    EXPECT_FALSE(wide.elided);
    EXPECT_EQ(wide.title, texts.title);
    EXPECT_EQ(wide.author, texts.author);

    // Narrower than the figures: they are elided too.
    const LevelSetRowLayout tiny = layOutLevelSetRow(texts, titleFont, font, 60);
    EXPECT_TRUE(tiny.elided);
    EXPECT_NE(tiny.progress, texts.progress);

    // A title of 64 KB is measured no further than a row could ever show of it.
    texts = summaryRowTexts(usable(std::string(65527, 'i'), 5, 30, 12, 5, 9));
    // A million pixels give each of the 65,527 letters about 15, more than an "i" takes in an
    // ordinary font. The elision must therefore come from a limit on the number of characters, and
    // the result stays below 1,100 of them.
    const LevelSetRowLayout endless = layOutLevelSetRow(texts, titleFont, font, 1000000);
    EXPECT_TRUE(endless.elided);
    EXPECT_LT(endless.title.size(), 1100);
    EXPECT_TRUE(endless.title.endsWith(QChar(0x2026)));

    // No games, no bar.
    EXPECT_TRUE(layOutLevelSetRow(summaryRowTexts(unusable("x", "no game in it")), titleFont, font, 400).barRect.isEmpty());
    // A row still being read has a games count of 0 as well, so its bar is missing until a summary
    // brings one.
    EXPECT_TRUE(layOutLevelSetRow(readingRowTexts({LevelSetKind::BuiltIn, "", ""}), titleFont, font, 400).barRect.isEmpty());
}

// ---- The dialog.

// A summarizer that answers a set only when the test lets it, and otherwise waits for the
// dialog's cancellation (a minute at most: a dialog that never cancelled fails by the clock).
class FakeSummarizer {
public:
    // Called on the test's thread while the summarizer may be waiting on the dialog's. An answer
    // given before the dialog opens is kept, and the summarizer then finds it without waiting.
    void answer(const std::string& id, LevelSetSummary summary)
    {
        std::lock_guard lock(mutex_);
        answers_[id] = std::move(summary);
        changed_.notify_all();
    }
    // The function returned holds a pointer to this object, so the fake must outlive the dialog
    // that is given it.
    LevelSetSummarizer summarizer()
    {
        return [this](const LevelSetEntry& entry, WorkProgress& progress) {
            // Held for the whole call except inside wait_for(), which releases it while sleeping;
            // that is when answer() can get in.
            std::unique_lock lock(mutex_);
            // Counted before the wait, so a test can tell that a reading has begun while it is
            // still unanswered.
            ++entered_;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            // Cancelling sets the progress object and does not notify changed_, so the wait is cut
            // into steps of 1 ms to notice it soon.
            while (!answers_.contains(entry.id) && !progress.cancelled() && std::chrono::steady_clock::now() < deadline)
                changed_.wait_for(lock, std::chrono::milliseconds(1));
            // Cancellation wins even if an answer is there. When the minute runs out with neither,
            // operator[] yields a default summary, which is not usable.
            LevelSetSummary summary = progress.cancelled() ? unusable("", "cancelled") : answers_[entry.id];
            sawCancel_ = sawCancel_ || progress.cancelled();
            // Raised after sawCancel_ is set, so a test that sees the return counted can rely on
            // that flag.
            ++returned_;
            return summary;
        };
    }
    // These three are read without the mutex while the reading thread may be writing, which is why
    // the fields are atomic.
    int entered() const { return entered_; }
    int returned() const { return returned_; }
    bool sawCancel() const { return sawCancel_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, LevelSetSummary> answers_;
    std::atomic<int> entered_{0};
    std::atomic<int> returned_{0};
    std::atomic<bool> sawCancel_{false};
};

// Runs the event loop until `done` holds, five seconds at most.
bool waitFor(const std::function<bool()>& done)
{
    // The dialog lives on this thread, so merely sleeping would leave its events undelivered. The
    // last value of `done` is returned: a timeout shows as false, and the caller has to check it.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// As a player's double click comes: a click, then the second press, which is the double click.
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The path serves as the id under which the fake's answers are kept: file("a") is answered by
// answer("/sets/a.tevrin", ...). The fake opens nothing, so the path need not exist.
LevelSetEntry file(const std::string& name) { return {LevelSetKind::File, "/sets/" + name + ".tevrin", name}; }

// The tests name rows by their index here: 0 is a, 1 is b, 2 is c.
const std::vector<LevelSetEntry> threeSets{file("a"), file("b"), file("c")};

class LevelSetsDialogTest : public TempProfileTest {
protected:
    void TearDown() override
    {
        // The dialog, and its reading thread with it, must be gone before the base class takes the
        // profile down.
        dialog.reset();
        TempProfileTest::TearDown();
    }
    // Uses show(), not a modal run, so the test goes on while the sets are being read. Without a
    // `current` the first row is selected.
    void open(const std::vector<LevelSetEntry>& entries, std::optional<std::size_t> current = std::nullopt)
    {
        dialog = std::make_unique<CLevelSetsDlg>(entries, fake.summarizer(), current);
        dialog->show();
    }
    // A reference to the dialog's own rows, so it has to be fetched from a dialog that still
    // exists and shows later changes.
    const std::vector<LevelSetRowTexts>& rows() const { return LevelSetsDlgTestAccess::rows(*dialog); }
    QListWidget* list() const { return LevelSetsDlgTestAccess::list(*dialog); }
    QPushButton* ok() const { return dialog->findChild<QPushButton*>(QStringLiteral("ok")); }
    std::vector<LevelSetRowState> states() const
    {
        std::vector<LevelSetRowState> states;
        for (const LevelSetRowTexts& row : rows())
            states.push_back(row.state);
        return states;
    }
    // What a screen reader hears of each row.
    std::vector<std::string> spokenRows() const
    {
        std::vector<std::string> names;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list());
        // With no accessible interface the result is empty, and the comparison in the test fails
        // instead of a null pointer being followed.
        if (!view)
            return names;
        // A view may have children that are not rows, such as headers, so those with another role
        // are passed over.
        for (int i = 0; i < view->childCount(); ++i)
            if (QAccessibleInterface* child = view->child(i); child && child->role() == QAccessible::ListItem)
                names.push_back(child->text(QAccessible::Name).toStdString());
        return names;
    }

    // Declared before the dialog, and so destroyed after it: the dialog's thread may be inside the
    // fake's summarizer until the dialog has ended.
    FakeSummarizer fake;
    std::unique_ptr<CLevelSetsDlg> dialog;
};

TEST_F(LevelSetsDialogTest, RowsFillInOneByOneAsTheirFiguresCome)
{
    open(threeSets);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Level sets"));
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(states(), (std::vector<State>{State::Reading, State::Reading, State::Reading}));
    EXPECT_EQ(spokenRows(), (std::vector<std::string>{"a, reading", "b, reading", "c, reading"}));
    // A set still being read can be chosen.
    EXPECT_EQ(dialog->selected(), 0u);
    EXPECT_TRUE(ok()->isEnabled());

    fake.answer("/sets/a.tevrin", usable("Alpha", 5, 30, 12, 5, 9, "Ann"));
    ASSERT_TRUE(waitFor([this] { return rows()[0].state != State::Reading; }));
    EXPECT_EQ(states(), (std::vector<State>{State::Usable, State::Reading, State::Reading}));
    EXPECT_EQ(rows()[0].progress, QStringLiteral("12 of 30 solved, 5 optimal"));
    // The reading goes in order: c waits behind b.
    fake.answer("/sets/c.tevrin", usable("Gamma", 7, 30, 0, 0, 0));
    // There is no condition to wait for when nothing should happen, so the events run for a fixed
    // 50 ms in which a wrong update of c would show.
    QTest::qWait(50);
    EXPECT_EQ(states(), (std::vector<State>{State::Usable, State::Reading, State::Reading}));
    // This answer frees the thread from b; it then finds c's answer already stored, so both rows
    // fill in and the reading is done.
    fake.answer("/sets/b.tevrin", unusable("b", "no game in it"));
    ASSERT_TRUE(waitFor([this] { return dialog->readingDone(); }));
    EXPECT_EQ(states(), (std::vector<State>{State::Usable, State::Unusable, State::Usable}));
    EXPECT_EQ(spokenRows(), (std::vector<std::string>{"Alpha, by Ann, 5 \u00d7 5, 12 of 30 solved, 5 optimal",
                                                      "b, Cannot be chosen: no game in it",
                                                      "Gamma, 7 \u00d7 7, 0 of 30 solved"}));
    EXPECT_EQ(list()->item(0)->toolTip(), rows()[0].toolTip);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("Alpha"));
    // Three sets, three calls: no set was read twice.
    EXPECT_EQ(fake.entered(), 3);
}

TEST_F(LevelSetsDialogTest, AnUnusableRowCannotBeChosen)
{
    fake.answer("/sets/a.tevrin", usable("Alpha", 5, 30, 12, 5, 9));
    fake.answer("/sets/b.tevrin", unusable("b", "no game in it"));
    fake.answer("/sets/c.tevrin", usable("Gamma", 7, 30, 0, 0, 0));
    // The middle row is selected while it still counts as being read; that it is unusable turns up
    // afterwards.
    open(threeSets, 1);
    ASSERT_TRUE(waitFor([this] { return dialog->readingDone(); }));
    // The selection stands where it was put; the row is disabled, and so is OK.
    EXPECT_EQ(dialog->selected(), 1u);
    EXPECT_FALSE(list()->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(ok()->isEnabled());
    // Return, Enter, a double click and a direct accept() are tried in turn, since each could end
    // the dialog by a path of its own.
    QTest::keyClick(list(), Qt::Key_Return);
    QTest::keyClick(list(), Qt::Key_Enter);
    const QRect second = list()->visualItemRect(list()->item(1));
    doubleClick(list()->viewport(), second.center());
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    // 0 is also the result of a dialog that has not ended, so it is the visibility above that
    // shows the dialog is still open.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(dialog->selected(), 1u);
    // The keys step over it.
    list()->setCurrentRow(0);
    EXPECT_TRUE(ok()->isEnabled());
    // From row 0 the key lands on row 2, because the disabled row 1 cannot become current; Up goes
    // back the same way.
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(dialog->selected(), 2u);
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(dialog->selected(), 0u);
    // A row that can be chosen is chosen by a double click.
    doubleClick(list()->viewport(), list()->visualItemRect(list()->item(2)).center());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selected(), 2u);
}

TEST_F(LevelSetsDialogTest, ARowThatTurnsOutUnusableUnderTheSelectionDisablesOk)
{
    // Nothing is answered yet, so OK starts enabled. The selection does not move afterwards, so
    // the arriving summary itself must bring OK up to date.
    open(threeSets, 0);
    EXPECT_TRUE(ok()->isEnabled());
    fake.answer("/sets/a.tevrin", unusable("a", "cannot be read: a folder"));
    ASSERT_TRUE(waitFor([this] { return rows()[0].state == State::Unusable; }));
    EXPECT_FALSE(ok()->isEnabled());
}

// `act` is what the player does in the open dialog, and `chosen` the index into threeSets that
// must come back, or nothing when the choice is given up.
struct ChoiceCase {
    const char* what;
    std::function<void(QWidget* dialog, QListWidget* list)> act;
    std::optional<std::size_t> chosen;
};

// LevelSetsDialogTest already derives from testing::Test, so the parameter is added through the
// interface class and not through TestWithParam.
class LevelSetsChoiceTest : public LevelSetsDialogTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The modal run as the game makes it, with the current set selected.
TEST_P(LevelSetsChoiceTest, EndsWithTheSetChosenOrNone)
{
    // The answers are in place before the dialog opens, so no row can turn out unusable while the
    // case acts on it.
    for (const char* name : {"a", "b", "c"})
        fake.answer("/sets/" + std::string(name) + ".tevrin", usable(name, 5, 30, 1, 0, 0));
    const auto act = GetParam().act;
    bool opened = false;
    // Set up before chooseLevelSet(), which does not return until the dialog has ended; the
    // handler has to act from within that call.
    whenModal([&opened, act](QWidget* modal) {
        opened = true;
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("levelSets"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentRow(), 1) << "the current set selected";
        EXPECT_EQ(modal->focusWidget(), list);
        act(modal, list);
    });
    const std::optional<std::size_t> chosen = chooseLevelSet(nullptr, threeSets, fake.summarizer(), 1);
    // Without this, the cases that expect no choice would pass even if no dialog had appeared.
    EXPECT_TRUE(opened);
    EXPECT_EQ(chosen, GetParam().chosen) << GetParam().what;
}

// The run starts on row 1, so Enter and OK give 1, Down then Enter gives 2, and a double click on
// the first row gives 0.
INSTANTIATE_TEST_SUITE_P(
    Ways, LevelSetsChoiceTest,
    ::testing::Values(
        ChoiceCase{"Enter", [](QWidget*, QListWidget* list) { QTest::keyClick(list, Qt::Key_Return); }, 1},
        ChoiceCase{"Down, then Enter",
                   [](QWidget*, QListWidget* list) {
                       QTest::keyClick(list, Qt::Key_Down);
                       QTest::keyClick(list, Qt::Key_Enter);
                   },
                   2},
        ChoiceCase{"Esc", [](QWidget*, QListWidget* list) { QTest::keyClick(list, Qt::Key_Escape); }, std::nullopt},
        ChoiceCase{"a double click",
                   [](QWidget*, QListWidget* list) {
                       doubleClick(list->viewport(), list->visualItemRect(list->item(0)).center());
                   },
                   0},
        ChoiceCase{"OK",
                   [](QWidget* modal, QListWidget*) { modal->findChild<QPushButton*>(QStringLiteral("ok"))->click(); }, 1},
        ChoiceCase{"Cancel",
                   [](QWidget* modal, QListWidget*) { modal->findChild<QPushButton*>(QStringLiteral("cancel"))->click(); },
                   std::nullopt}),
    [](const auto& row) {
        std::string name = row.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The fake would wait a minute for an answer; the dialog's end cancels it and joins its thread.
TEST_F(LevelSetsDialogTest, ClosingMidReadingEndsTheThreadWithoutWaitingForTheReading)
{
    // The dialog can end by being rejected while the object lives on, or by being destroyed
    // outright. The thread must be stopped in both cases.
    for (const bool destroyed : {false, true}) {
        // A fresh fake for each round, so its counts start at 0. It is declared before the dialog
        // because the thread uses it until the dialog has ended.
        FakeSummarizer waiting;
        auto opened = std::make_unique<CLevelSetsDlg>(threeSets, waiting.summarizer(), std::nullopt);
        opened->show();
        // Makes sure that the thread is inside the first reading, which has no answer; otherwise
        // the dialog might end before there was anything to cancel.
        ASSERT_TRUE(waitFor([&waiting] { return waiting.entered() == 1; }));
        QElapsedTimer clock;
        clock.start();
        if (destroyed)
            opened.reset();
        else
            opened->reject();
        // Two seconds are far below the fake's minute, so only a cancelled reading can return in
        // time.
        EXPECT_LT(clock.elapsed(), 2000) << (destroyed ? "destroyed" : "rejected");
        // Joined: the summarizer has returned, and no other set was begun.
        EXPECT_EQ(waiting.returned(), 1);
        EXPECT_TRUE(waiting.sawCancel());
        // Delivers whatever the thread may have posted before it ended, so that a late update
        // would show in the checks that follow.
        QCoreApplication::processEvents();
        EXPECT_EQ(waiting.entered(), 1);
        // The cancelled answer is no figure of the set.
        if (opened) {
            // Only the rejected dialog is still there to be looked at. Its first row must not have
            // turned into the "cancelled" summary that the fake returned.
            EXPECT_EQ(LevelSetsDlgTestAccess::rows(*opened)[0].state, State::Reading);
        }
    }
}

}  // namespace
