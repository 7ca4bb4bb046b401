// The limits of a dialog the player may resize: its designed size (or its caption's needs) the
// least, its screen the most, and the screen winning where it is the smaller.
#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <ostream>

#include "dialogs/text_fit.h"

namespace {

// Three groups of checks on how a resizable dialog is bounded. The first feeds plain sizes to
// resizableClientLimits, the second passes a remembered size through keptSizeWithin against fixed
// limits, and the last applies fitResizableDialog to a real QDialog and resizes it. The first two
// need no window, so their numbers hold on any screen, while the last works out what it expects
// from the screen it runs on.
struct LimitsCase {
    const char* what;
    QSize designed;
    // Bears on the width alone: 700 raises a least of 520 x 560 to 700 x 560.
    int captionWidth;
    QSize available;  // of the screen
    QSize least;
    QSize most;
};
// GoogleTest prints the parameter of a failing case through this; the generated test names carry
// only an index.
std::ostream& operator<<(std::ostream& out, const LimitsCase& c) { return out << c.what; }

class ResizableClientLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ResizableClientLimitsTest, TheDesignIsTheLeastAndTheScreenTheMost)
{
    const LimitsCase& c = GetParam();
    const ClientLimits limits = resizableClientLimits(c.designed, c.captionWidth, c.available);
    EXPECT_EQ(limits.least, c.least);
    EXPECT_EQ(limits.most, c.most);
}

// The frame takes 16 pixels across, the frame and the title bar 40 down.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResizableClientLimitsTest,
    ::testing::Values(
        LimitsCase{"a large screen", {520, 560}, 200, {1920, 1040}, {520, 560}, {1904, 1000}},
        LimitsCase{"a caption wider than the design", {520, 560}, 700, {1920, 1040}, {700, 560}, {1904, 1000}},
        LimitsCase{"a screen lower than the design", {520, 560}, 200, {800, 480}, {520, 440}, {784, 440}},
        LimitsCase{"a screen narrower than the caption", {520, 560}, 900, {640, 1040}, {624, 560}, {624, 1000}},
        LimitsCase{"a screen of one pixel", {558, 407}, 200, {1, 1}, {1, 1}, {1, 1}},
        LimitsCase{"a screen of no size at all", {558, 407}, 200, {0, -5}, {1, 1}, {1, 1}},
        LimitsCase{"a huge screen", {558, 407}, 200, {10000, 10000}, {558, 407}, {9984, 9960}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

struct KeptCase {
    QSize kept;
    QSize opens;
};

class KeptSizeWithinTest : public ::testing::TestWithParam<KeptCase> {};

// A side of zero or less, or above 32768, discards both sides: 32769 x 600 opens at 558 x 407, not
// at 1904 x 600. Otherwise each side is bounded by itself, so 3000 x 500 becomes 1904 x 500.
TEST_P(KeptSizeWithinTest, GarbageGivesTheLeastAndTheRestIsBounded)
{
    const ClientLimits limits{{558, 407}, {1904, 1000}};
    EXPECT_EQ(keptSizeWithin(GetParam().kept, limits), GetParam().opens)
        << GetParam().kept.width() << " x " << GetParam().kept.height();
}

INSTANTIATE_TEST_SUITE_P(
    Kept, KeptSizeWithinTest,
    ::testing::Values(KeptCase{{900, 600}, {900, 600}}, KeptCase{{100, 100}, {558, 407}},
                      KeptCase{{3000, 500}, {1904, 500}}, KeptCase{{32768, 32768}, {1904, 1000}},
                      KeptCase{{32769, 600}, {558, 407}}, KeptCase{{900, -1}, {558, 407}},
                      KeptCase{{0, 0}, {558, 407}}, KeptCase{QSize(), {558, 407}},
                      KeptCase{{-2147483647, 2147483647}, {558, 407}}),
    [](const auto& testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(FitResizableDialog, ADialogResizesOnlyWithinItsLimits)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Select game"));
    const ClientLimits limits = fitResizableDialog(dialog, QSize(300, 200));
    const QSize available = dialog.screen()->availableGeometry().size();
    EXPECT_EQ(limits.most, QSize(available.width() - windowFrameRoom, available.height() - windowTitleRoom));
    EXPECT_EQ(dialog.minimumSize(), limits.least);
    EXPECT_EQ(dialog.maximumSize(), limits.most);
    // Below the least, beyond a usual screen, not a valid size, and an ordinary one.
    for (const QSize& asked : {QSize(1, 1), QSize(10000, 10000), QSize(-3, 0), QSize(400, 300)}) {
        dialog.resize(asked);
        // The order matters: bounding last lets the most win on a screen too small for the least.
        EXPECT_EQ(dialog.size(), asked.expandedTo(limits.least).boundedTo(limits.most))
            << asked.width() << " x " << asked.height();
    }
    // Fitted again, on the same screen, it keeps the same limits.
    EXPECT_EQ(fitResizableDialog(dialog, QSize(300, 200)).most, limits.most);
    // The resizes above changed the dialog's current size, which must not leak into the least.
    EXPECT_EQ(dialog.minimumSize(), limits.least);
}

}  // namespace
