/*
 * Drives the new random game dialog through its own buttons: simulated clicks and keys go in, and
 * choice(), the button texts and the result of DoModal() are compared with what is expected.
 * Buttons are found by their visible text, so a change of wording in the dialog breaks the
 * lookups. The choice and layout tests need no modal run; the end test queues its action with
 * whenModal() and then blocks in DoModal().
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/new_random_game_dialog.h"
#include "tests/dialogs/modal.h"

namespace {

// A start of the text is enough because the difficulty buttons go on with their move range: "Hard"
// finds "Hard: ...". Null if no button matches.
QRadioButton* radio(const QDialog& dialog, const QString& textStart)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text().startsWith(textStart))
            return button;
    return nullptr;
}

QPushButton* button(const QDialog& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// Takes the numbers from difficultyRange() itself, so the tests check that the dialog shows the
// range of the right size, not what the range is. A range of 4 to 9 titled "Easy" gives "Easy: 4
// to 9 moves".
QString rangeText(const char* title, int size, Difficulty difficulty)
{
    const MoveRange range = difficultyRange(size, difficulty);
    return QStringLiteral("%1: %2 to %3 moves").arg(QString::fromLatin1(title)).arg(range.least).arg(range.most);
}

struct ChoiceCase {
    RandomGameChoice initial;
    const char* sizeClicked;        // text of the size button clicked, or null
    const char* difficultyClicked;  // start of the text of the difficulty button clicked, or null
    int size;
    Difficulty difficulty;
};

class NewRandomGameChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(NewRandomGameChoiceTest, GivesBackWhatIsChecked)
{
    const ChoiceCase& param = GetParam();
    CNewRandomGameDlg dialog(param.initial);
    // The size texts hold a multiplication sign, hence UTF-8 here and plain Latin-1 for the
    // difficulty below.
    if (param.sizeClicked)
        QTest::mouseClick(radio(dialog, QString::fromUtf8(param.sizeClicked)), Qt::LeftButton);
    if (param.difficultyClicked)
        QTest::mouseClick(radio(dialog, QString::fromLatin1(param.difficultyClicked)), Qt::LeftButton);
    EXPECT_EQ(dialog.choice().size, param.size);
    EXPECT_EQ(dialog.choice().difficulty, param.difficulty);
}

// A default choice is expected to come back as size 5 and Medium, and an initial size of 4 as 5
// with its Easy kept. The rows with one click check that the other group stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Clicks, NewRandomGameChoiceTest,
    ::testing::Values(ChoiceCase{{}, nullptr, nullptr, 5, Difficulty::Medium},
                      ChoiceCase{{3, Difficulty::Hard}, nullptr, nullptr, 3, Difficulty::Hard},
                      ChoiceCase{{7, Difficulty::Easy}, nullptr, nullptr, 7, Difficulty::Easy},
                      ChoiceCase{{4, Difficulty::Easy}, nullptr, nullptr, 5, Difficulty::Easy},
                      ChoiceCase{{}, "7 \u00d7 7", nullptr, 7, Difficulty::Medium},
                      ChoiceCase{{}, "3 \u00d7 3", "Hard", 3, Difficulty::Hard},
                      ChoiceCase{{7, Difficulty::Hard}, nullptr, "Easy", 7, Difficulty::Easy}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(NewRandomGameDialog, ShowsTheMoveRangesOfTheSizeCheckedNow)
{
    CNewRandomGameDlg dialog({3, Difficulty::Easy});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New random game"));
    for (int size : {3, 7, 5}) {
        // Again a start of the text: "7 ×" finds "7 × 7".
        QTest::mouseClick(radio(dialog, QStringLiteral("%1 \u00d7").arg(size)), Qt::LeftButton);
        // Stops here if the click did not take, since the range texts below are built for this
        // size.
        ASSERT_EQ(dialog.choice().size, size);
        // Finding the button is the check: radio() gives null when no text starts with the
        // expected range.
        EXPECT_TRUE(radio(dialog, rangeText("Easy", size, Difficulty::Easy))) << size;
        EXPECT_TRUE(radio(dialog, rangeText("Medium", size, Difficulty::Medium))) << size;
        EXPECT_TRUE(radio(dialog, rangeText("Hard", size, Difficulty::Hard))) << size;
    }
    EXPECT_EQ(dialog.choice().difficulty, Difficulty::Easy) << "a new size keeps the difficulty";
}

TEST(NewRandomGameDialog, EveryControlLiesInsideAndEveryTextFits)
{
    CNewRandomGameDlg dialog({7, Difficulty::Hard});
    // Direct children only, because geometry() is in the parent's coordinates; a deeper widget's
    // could not be compared with dialog.rect() or with the others.
    const auto children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 6);
    for (const QWidget* child : children)
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->metaObject()->className();
    // The size hint is the width the button wants for its whole text, so a wider hint than the
    // button means a cut text.
    for (const QRadioButton* choice : dialog.findChildren<QRadioButton*>())
        EXPECT_LE(choice->sizeHint().width(), choice->width()) << choice->text().toStdString();
    // No two controls overlap.
    for (qsizetype i = 0; i < children.size(); ++i)
        for (qsizetype j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                << children[i]->metaObject()->className() << " and " << children[j]->metaObject()->className();
}

struct EndCase {
    const char* what;
    std::function<void(QWidget*)> action;
    int result;
};

class NewRandomGameEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(NewRandomGameEndTest, EndsTheModalRun)
{
    CNewRandomGameDlg dialog;
    // Queued first, because DoModal() does not return until the dialog has ended.
    whenModal(GetParam().action);
    EXPECT_EQ(dialog.DoModal(), GetParam().result) << GetParam().what;
}

// The text in `what` also becomes the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Ends, NewRandomGameEndTest,
    ::testing::Values(
        EndCase{"Enter", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }, int(QDialog::Accepted)},
        EndCase{"Esc", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }, int(QDialog::Rejected)},
        EndCase{"OK",
                [](QWidget* modal) { QTest::mouseClick(button(*static_cast<QDialog*>(modal), "OK"), Qt::LeftButton); },
                int(QDialog::Accepted)},
        EndCase{"Cancel",
                [](QWidget* modal) {
                    QTest::mouseClick(button(*static_cast<QDialog*>(modal), "Cancel"), Qt::LeftButton);
                },
                int(QDialog::Rejected)}),
    [](const auto& row) { return std::string(row.param.what); });

TEST(NewRandomGameDialog, OkIsTheDefaultButton)
{
    CNewRandomGameDlg dialog;
    // button() gives null for a text it does not find, and the checks below dereference the
    // result.
    ASSERT_TRUE(button(dialog, "OK"));
    ASSERT_TRUE(button(dialog, "Cancel"));
    EXPECT_TRUE(button(dialog, "OK")->isDefault());
    EXPECT_FALSE(button(dialog, "Cancel")->isDefault());
}

}  // namespace
