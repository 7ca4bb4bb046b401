/*
 * Checks that the motion choices survive whatever the profile holds, and that choosing a value
 * writes it only when it differs from the current one. Tests put text under the "game" section or
 * leave it absent, build a MotionOptions with stored(), and read the raw keys back with
 * profileReadInt to see what was written. The profile is the state shared between the steps, so
 * stored() has to come after the writes a test wants it to see.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/motion_options.h"
#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

// Passed as the default to profileReadInt, so getting it back means the key is absent. It has to
// stay outside the values the tests store, which are 0 and 1 for smooth and 0 to 2 for speed.
constexpr int notStored = -99;

using MotionOptionsTest = TempProfileTest;

TEST_F(MotionOptionsTest, AFreshProfileIsSmoothAtNormalSpeed)
{
    const MotionOptions options = MotionOptions::stored();
    EXPECT_TRUE(options.smooth());
    EXPECT_EQ(options.speed(), MoveSpeed::Normal);
    EXPECT_EQ(profileReadInt("game", "smooth", notStored), notStored) << "reading writes nothing";
    EXPECT_EQ(profileReadInt("game", "speed", notStored), notStored) << "reading writes nothing";
}

// Whatever the profile holds gives a sound choice.
struct StoredCase {
    const char* name;
    const char* smoothText;  // null: nothing stored
    const char* speedText;
    bool smooth;
    MoveSpeed speed;
};
// Lets GoogleTest name the case in a failure instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const StoredCase& c) { return out << c.name; }

class StoredMotionTest : public TempProfileTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredMotionTest, ReadsASoundChoiceFromAnyValue)
{
    const StoredCase& c = GetParam();
    if (c.smoothText) {
        ASSERT_TRUE(profileWriteString("game", "smooth", c.smoothText).ok());
    }
    if (c.speedText) {
        ASSERT_TRUE(profileWriteString("game", "speed", c.speedText).ok());
    }
    const MotionOptions options = MotionOptions::stored();
    EXPECT_EQ(options.smooth(), c.smooth);
    EXPECT_EQ(options.speed(), c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredMotionTest,
    ::testing::Values(StoredCase{"Off", "0", "0", false, MoveSpeed::Normal},
                      StoredCase{"OnFast", "1", "1", true, MoveSpeed::Fast},
                      StoredCase{"Instant", nullptr, "2", true, MoveSpeed::Instant},
                      StoredCase{"SpeedTooHigh", nullptr, "3", true, MoveSpeed::Normal},
                      StoredCase{"SpeedNegative", nullptr, "-1", true, MoveSpeed::Normal},
                      StoredCase{"SpeedHuge", nullptr, "99999999999999999999", true, MoveSpeed::Normal},
                      StoredCase{"Garbage", "yes", "fast", true, MoveSpeed::Normal},
                      StoredCase{"Empty", "", "", true, MoveSpeed::Normal}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(MotionOptionsTest, AChoiceIsStoredOnlyWhenItChanges)
{
    // Starts from the defaults, smooth and Normal, so choosing either again is no change: it
    // returns false and leaves the key absent.
    MotionOptions options = MotionOptions::stored();
    EXPECT_FALSE(options.chooseSmooth(true));
    EXPECT_EQ(profileReadInt("game", "smooth", notStored), notStored);
    EXPECT_TRUE(options.chooseSmooth(false));
    EXPECT_FALSE(options.smooth());
    EXPECT_EQ(profileReadInt("game", "smooth", notStored), 0);

    EXPECT_FALSE(options.chooseSpeed(MoveSpeed::Normal));
    EXPECT_EQ(profileReadInt("game", "speed", notStored), notStored);
    // The order matters: starting from Normal, each speed differs from the one before, so each
    // call must return true. Ending on Normal leaves that speed stored for the second reading
    // below.
    for (const MoveSpeed speed : {MoveSpeed::Instant, MoveSpeed::Fast, MoveSpeed::Normal}) {
        EXPECT_TRUE(options.chooseSpeed(speed));
        EXPECT_EQ(options.speed(), speed);
        EXPECT_EQ(moveSpeedOf(profileReadInt("game", "speed", notStored)), speed);
    }
    EXPECT_FALSE(options.smooth()) << "the speed leaves Smooth motion alone";

    const MotionOptions again = MotionOptions::stored();
    EXPECT_FALSE(again.smooth());
    EXPECT_EQ(again.speed(), MoveSpeed::Normal);
}

TEST(MoveMilliseconds, NormalFastInstant)
{
    EXPECT_EQ(moveMilliseconds(MoveSpeed::Normal), 800);
    EXPECT_EQ(moveMilliseconds(MoveSpeed::Fast), 400);
    EXPECT_EQ(moveMilliseconds(MoveSpeed::Instant), 0);
}

}  // namespace
