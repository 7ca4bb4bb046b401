/*
 * Tests how the two display options, black and white and the marks, are read from the profile and
 * written to it, how the view's turn adds up, and when a start counts as the first. The
 * parameterized tests build on a fixture for a temporary profile and take one table row each. A
 * row's profile content has to be written before the code under test reads it, so every body seeds
 * first and then acts and compares. The last two tests work on default-constructed options alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ostream>
#include <string>

#include "app/display_options.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

// Passed as the default when a value is read back, so getting it means no number was found. It
// must differ from everything the choice tests store: 0, 1 and storedOn.
constexpr int notStored = -99;

// Anything but BlackAndWhite maps to "marks" here and to BlackAndWhite in otherOption(), so both
// helpers hold for exactly two options; a third would need its own case in each.
const char* profileValue(DisplayOption option) { return option == DisplayOption::BlackAndWhite ? "bw" : "marks"; }

DisplayOption otherOption(DisplayOption option)
{
    return option == DisplayOption::BlackAndWhite ? DisplayOption::Marks : DisplayOption::BlackAndWhite;
}

int storedValue(DisplayOption option) { return profileReadInt("game", profileValue(option), notStored); }

// ---- Choosing an option and its profile value.

// An option on before the command was read from this value, so that a value written again
// shows: the command writes 0 or 1.
constexpr int storedOn = 7;

struct ChoiceCase {
    const char* name;
    DisplayOption option;
    bool before;  // the option before the command: on as read from storedOn, or off with nothing stored
    bool wanted;  // Black && white or Color; Marks on or off
    // The result expected of choose(): true just when before and wanted differ.
    bool changes;
    // notStored or storedOn when nothing changes, since no write may happen; otherwise the 0 or 1
    // written for wanted.
    int stored;  // the option's profile value afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.name; }

class ChoiceTest : public TempProfileTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, ChangesAndStoresOnlyOnAChangeAndLeavesTheRestAlone)
{
    const ChoiceCase& c = GetParam();
    if (c.before) {
        // Rows that start off skip this, so a needless write of 0 would show as 0 instead of
        // notStored.
        ASSERT_TRUE(profileWriteInt("game", profileValue(c.option), storedOn).ok());
    }
    DisplayOptions options = DisplayOptions::stored();
    ASSERT_EQ(options.isOn(c.option), c.before);
    // Moves the angle off its default of 0, so that a choice that reset the turn would be noticed
    // below.
    options.turnView();

    EXPECT_EQ(options.choose(c.option, c.wanted), c.changes);
    EXPECT_EQ(options.isOn(c.option), c.wanted);
    EXPECT_EQ(storedValue(c.option), c.stored);
    EXPECT_FALSE(options.isOn(otherOption(c.option))) << "the other option is left alone";
    EXPECT_EQ(storedValue(otherOption(c.option)), notStored) << "the other option's value is left alone";
    EXPECT_FLOAT_EQ(options.viewAngle(), viewTurnStep) << "the turn is left alone";
}

// Each option gets all four pairs of before and wanted. For example, BwInBw starts from 7 and must
// still read 7, while ColorInBw starts from 7 and must read 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceTest,
    ::testing::Values(ChoiceCase{"ColorInColor", DisplayOption::BlackAndWhite, false, false, false, notStored},
                      ChoiceCase{"BwInBw", DisplayOption::BlackAndWhite, true, true, false, storedOn},
                      ChoiceCase{"BwInColor", DisplayOption::BlackAndWhite, false, true, true, 1},
                      ChoiceCase{"ColorInBw", DisplayOption::BlackAndWhite, true, false, true, 0},
                      ChoiceCase{"MarksOffWhenOff", DisplayOption::Marks, false, false, false, notStored},
                      ChoiceCase{"MarksOnWhenOn", DisplayOption::Marks, true, true, false, storedOn},
                      ChoiceCase{"MarksOnWhenOff", DisplayOption::Marks, false, true, true, 1},
                      ChoiceCase{"MarksOffWhenOn", DisplayOption::Marks, true, false, true, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- What the profile holds.

struct StoredCase {
    const char* name;
    DisplayOption option;
    const char* text;  // the option's profile value; null when nothing is stored
    bool on;
};
std::ostream& operator<<(std::ostream& out, const StoredCase& c) { return out << c.name; }

class StoredOptionTest : public TempProfileTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredOptionTest, OnWhenANumberButZeroIsStored)
{
    const StoredCase& c = GetParam();
    if (c.text) {
        // Written as text because some rows hold no number, which profileWriteInt could not store.
        ASSERT_TRUE(profileWriteString("game", profileValue(c.option), c.text).ok());
    }
    // The other option's value on, so that an option read from the other's value shows.
    ASSERT_TRUE(profileWriteInt("game", profileValue(otherOption(c.option)), 1).ok());
    // The free function and the object built by stored() are checked against the same row, so the
    // two ways of reading cannot drift apart.
    EXPECT_EQ(storedOption(c.option), c.on);
    const DisplayOptions options = DisplayOptions::stored();
    EXPECT_EQ(options.isOn(c.option), c.on);
    EXPECT_TRUE(options.isOn(otherOption(c.option)));
    EXPECT_EQ(options.viewAngle(), 0.0f) << "the turn is never stored";
}

// The -1 rows tell "not zero" from "greater than zero", and the rows with letters must read as
// off.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredOptionTest,
    ::testing::Values(StoredCase{"BwNothing", DisplayOption::BlackAndWhite, nullptr, false},
                      StoredCase{"BwZero", DisplayOption::BlackAndWhite, "0", false},
                      StoredCase{"BwOne", DisplayOption::BlackAndWhite, "1", true},
                      StoredCase{"BwFive", DisplayOption::BlackAndWhite, "5", true},
                      StoredCase{"BwMinusOne", DisplayOption::BlackAndWhite, "-1", true},
                      StoredCase{"BwNoNumber", DisplayOption::BlackAndWhite, "abc", false},
                      StoredCase{"BwEmpty", DisplayOption::BlackAndWhite, "", false},
                      StoredCase{"MarksNothing", DisplayOption::Marks, nullptr, false},
                      StoredCase{"MarksZero", DisplayOption::Marks, "0", false},
                      StoredCase{"MarksOne", DisplayOption::Marks, "1", true},
                      StoredCase{"MarksSeven", DisplayOption::Marks, "7", true},
                      StoredCase{"MarksMinusOne", DisplayOption::Marks, "-1", true},
                      StoredCase{"MarksNoNumber", DisplayOption::Marks, "yes", false},
                      StoredCase{"MarksEmpty", DisplayOption::Marks, "", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- The first start.

struct FirstStartCase {
    const char* name;
    const char* profile;  // the profile's bytes before the start
    bool first;           // the first start's greeting is due
};
std::ostream& operator<<(std::ostream& out, const FirstStartCase& c) { return out << c.name; }

class FirstStartTest : public TempProfileTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, IsToldOnceAndTheProfileIsLeftByteForByte)
{
    const FirstStartCase& c = GetParam();
    const QString path = QString::fromStdString(profileFilePath());
    // Opening a QFile for writing creates the file but not its folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // The inner scope closes the file, which flushes its buffered bytes before the profile is
        // pointed at it.
        QFile file(path);
        // Without QIODevice::Text no line ends are translated, here or in the read below, so the
        // comparison is of exact bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.profile);
    }
    useProfileFile(profileFilePath());

    // Asking uses up the answer: the same call must give false right afterwards, so this check has
    // to come first.
    EXPECT_EQ(firstStartOfProfile(), c.first);
    EXPECT_FALSE(firstStartOfProfile()) << "a second start is no first one";
    useProfileFile(profileFilePath());  // and a later run's
    EXPECT_FALSE(firstStartOfProfile());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // With the bytes unchanged, the false answers above cannot come from a note written into this
    // file.
    EXPECT_EQ(file.readAll(), QByteArray(c.profile)) << "a start writes nothing to the profile";
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, FirstStartTest,
    ::testing::Values(
        FirstStartCase{"NewProfileWithACommentAndAnOrderOfItsOwn",
                       "; written by hand\n[score]\nbs0=5\nas0=7\n[game]\nmarks=1\nbw=0\n", true},
        // Runs before this one noted the first start in the profile itself.
        FirstStartCase{"StartedBefore", "[game]\nstarted=1\n; after the note\n", false},
        FirstStartCase{"EmptyProfile", "", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DisplayOptionsByDefault, ColourWithoutMarksUnturned)
{
    // A plain TEST has no temporary profile behind it, so the options are default-constructed here
    // rather than read with stored().
    const DisplayOptions options;
    EXPECT_FALSE(options.blackAndWhite());
    EXPECT_FALSE(options.marks());
    EXPECT_EQ(options.viewAngle(), 0.0f);
}

TEST(ViewTurn, AddsFifteenDegreesWithoutWrapping)
{
    DisplayOptions options;
    // 25 steps of 15 degrees make 375, just past a full circle; an angle that wrapped at 360 would
    // give 15.
    for (int i = 0; i < 25; ++i)
        options.turnView();
    EXPECT_FLOAT_EQ(options.viewAngle(), 375.0f);
}

}  // namespace
