#include <gtest/gtest.h>

#include "app/display_options.h"
#include "platform/profile.h"
#include "render/render_state.h"
#include "tests/support/temp_profile.h"

namespace {

constexpr int notStored = -99;

int storedBw() { return profileReadInt("game", "bw", notStored); }

// ---- The colour mode and its profile value.

struct ColorChoiceCase {
    const char* name;
    bool before;     // blackAndWhite before the command
    bool wanted;     // false Color, true Black && white
    bool changes;
    int stored;      // "game"/"bw" afterwards
};

class ColorChoiceTest : public TempProfileTest,
                        public ::testing::WithParamInterface<ColorChoiceCase> {};

TEST_P(ColorChoiceTest, ChangesStoresAndRecompilesOnlyOnAChange)
{
    const ColorChoiceCase& c = GetParam();
    blackAndWhite = c.before;
    int recompiles = 0;
    EXPECT_EQ(chooseColorMode(c.wanted, [&] { ++recompiles; }), c.changes);
    EXPECT_EQ(blackAndWhite, c.wanted);
    EXPECT_EQ(recompiles, c.changes ? 1 : 0);
    EXPECT_EQ(storedBw(), c.stored);
    blackAndWhite = false;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ColorChoiceTest,
    ::testing::Values(ColorChoiceCase{"ColorInColor", false, false, false, notStored},
                      ColorChoiceCase{"BwInBw", true, true, false, notStored},
                      ColorChoiceCase{"BwInColor", false, true, true, 1},
                      ColorChoiceCase{"ColorInBw", true, false, true, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class StoredColorModeTest : public TempProfileTest {};

TEST_F(StoredColorModeTest, AnyNumberButZeroMeansBlackAndWhite)
{
    EXPECT_FALSE(storedBlackAndWhite()) << "nothing stored";
    const struct {
        const char* text;
        bool bw;
    } rows[] = {{"0", false}, {"1", true}, {"5", true}, {"-1", true}, {"abc", false}, {"", false}};
    for (const auto& row : rows) {
        ASSERT_TRUE(profileWriteString("game", "bw", row.text).ok());
        EXPECT_EQ(storedBlackAndWhite(), row.bw) << "stored \"" << row.text << "\"";
    }
}

// ---- The marks and their profile value.

int storedMarksValue() { return profileReadInt("game", "marks", notStored); }

struct MarksChoiceCase {
    const char* name;
    bool before;  // showMarks before the command
    bool wanted;
    bool changes;
    int stored;  // "game"/"marks" afterwards
};

class MarksChoiceTest : public TempProfileTest, public ::testing::WithParamInterface<MarksChoiceCase> {};

// The board list holds the slots' marks, so a change compiles it again.
TEST_P(MarksChoiceTest, ChangesStoresAndRecompilesOnlyOnAChange)
{
    const MarksChoiceCase& c = GetParam();
    showMarks = c.before;
    int recompiles = 0;
    EXPECT_EQ(chooseMarks(c.wanted, [&] { ++recompiles; }), c.changes);
    EXPECT_EQ(showMarks, c.wanted);
    EXPECT_EQ(recompiles, c.changes ? 1 : 0);
    EXPECT_EQ(storedMarksValue(), c.stored);
    EXPECT_EQ(storedBw(), notStored) << "the colour mode is left alone";
    showMarks = false;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MarksChoiceTest,
    ::testing::Values(MarksChoiceCase{"OffWhenOff", false, false, false, notStored},
                      MarksChoiceCase{"OnWhenOn", true, true, false, notStored},
                      MarksChoiceCase{"OnWhenOff", false, true, true, 1},
                      MarksChoiceCase{"OffWhenOn", true, false, true, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class StoredMarksTest : public TempProfileTest {};

TEST_F(StoredMarksTest, OffUnlessANumberButZeroIsStored)
{
    EXPECT_FALSE(storedMarks()) << "nothing stored: off";
    const struct {
        const char* text;
        bool marks;
    } rows[] = {{"0", false}, {"1", true}, {"7", true}, {"-1", true}, {"yes", false}, {"", false}};
    for (const auto& row : rows) {
        ASSERT_TRUE(profileWriteString("game", "marks", row.text).ok());
        EXPECT_EQ(storedMarks(), row.marks) << "stored \"" << row.text << "\"";
    }
    ASSERT_TRUE(profileWriteInt("game", "bw", 1).ok());
    ASSERT_TRUE(profileWriteString("game", "marks", "0").ok());
    EXPECT_FALSE(storedMarks()) << "a value of its own, beside the colour mode's";
}

TEST(ViewTurn, AddsFifteenDegreesWithoutWrapping)
{
    viewAngle = 0;
    for (int i = 0; i < 25; ++i)
        turnView();
    EXPECT_FLOAT_EQ(viewAngle, 375.0f);
    viewAngle = 0;
}

}  // namespace
