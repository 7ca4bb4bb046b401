/*
 * Checks the conversion of dialog units to pixels, first one axis at a time over a table, then for
 * a whole rectangle, and last with base units measured from the dialog font. The fixed cases pin
 * the rounding exactly, while the font cases give only ranges and comparisons, since the measured
 * size depends on the machine.
 */
#include <gtest/gtest.h>

#include <QFont>

#include "dialogs/dialog_templates.h"
#include "platform/dialog_units.h"

namespace {

struct UnitCase {
    DialogBaseUnits units;
    int du;
    int x;  // pixels across
    int y;  // pixels down
};

class DialogUnitsTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DialogUnitsTest, AQuarterOfTheCharacterWidthAndAnEighthOfItsHeight)
{
    const UnitCase& c = GetParam();
    EXPECT_EQ(dialogUnitsToPixelsX(c.units, c.du), c.x);
    EXPECT_EQ(dialogUnitsToPixelsY(c.units, c.du), c.y);
}

// Across, 95 units at width 6 are 95 * 6 / 4 = 142.5 and give 143, so a half rounds up; down, 95 *
// 13 / 8 = 154.375 gives 154.
INSTANTIATE_TEST_SUITE_P(Conversions, DialogUnitsTest,
                         ::testing::Values(UnitCase{{6, 13}, 4, 6, 7},      // 6.5 rounds up
                                           UnitCase{{6, 13}, 8, 12, 13},
                                           UnitCase{{6, 13}, 98, 147, 159},  // 159.25
                                           UnitCase{{6, 13}, 95, 143, 154},  // 142.5 and 154.375
                                           UnitCase{{7, 14}, 1, 2, 2},        // 1.75 and 1.75
                                           UnitCase{{7, 14}, 0, 0, 0},
                                           UnitCase{{8, 16}, 141, 282, 282}));

TEST(DialogUnits, ARectangleConvertsEachOfItsFourValues)
{
    // Left and width scale by 6 / 4, 67.5 to 68 and 75; top and height by 13 / 8, 112.125 to 112
    // and 22.75 to 23.
    const DialogBaseUnits units{6, 13};
    EXPECT_EQ(dialogRectToPixels(units, 45, 69, 50, 14), QRect(68, 112, 75, 23));
}

TEST(DialogUnits, TheDialogFontGivesUsableBaseUnits)
{
    const DialogBaseUnits units = dialogBaseUnits(dialogFont());
    // An 8-point face at the usual resolutions: a few pixels wide, about twice that high.
    EXPECT_GE(units.charWidth, 4);
    EXPECT_LE(units.charWidth, 12);
    EXPECT_GT(units.charHeight, units.charWidth);
    EXPECT_LE(units.charHeight, 24);
}

TEST(DialogUnits, AWiderFontGivesWiderUnits)
{
    QFont small = dialogFont();
    QFont large = dialogFont();
    large.setPointSize(16);
    EXPECT_GT(dialogBaseUnits(large).charWidth, dialogBaseUnits(small).charWidth);
    EXPECT_GT(dialogBaseUnits(large).charHeight, dialogBaseUnits(small).charHeight);
}

}  // namespace
