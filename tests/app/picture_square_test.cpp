/*
 * Checks the geometry between a view of any size and the fixed 400 x 400 layout: the square the
 * picture takes, the view pixels a layout rectangle covers, and the way back from a clicked pixel
 * to a layout point. The click tests chain pictureSquare, layoutPointOfView and moveForClick, so
 * an error in any of the three shows there.
 */
#include <gtest/gtest.h>

#include "app/mouse_rule.h"
#include "app/picture_square.h"

namespace {

struct SquareCase {
    QSize view;
    QRect square;
};

class PictureSquareTest : public ::testing::TestWithParam<SquareCase> {};

TEST_P(PictureSquareTest, TheLargestSquareCentredInTheView)
{
    EXPECT_EQ(pictureSquare(GetParam().view), GetParam().square) << GetParam().view.width() << "x" << GetParam().view.height();
}

// The side is the shorter edge and the spare length is halved, rounding down: 1916 x 983 leaves
// 933, so the square starts at 466. An empty view still gives a side of 1.
INSTANTIATE_TEST_SUITE_P(
    Views, PictureSquareTest,
    ::testing::Values(SquareCase{{400, 400}, {0, 0, 400, 400}}, SquareCase{{900, 900}, {0, 0, 900, 900}},
                      SquareCase{{896, 885}, {5, 0, 885, 885}}, SquareCase{{1916, 983}, {466, 0, 983, 983}},
                      SquareCase{{400, 1001}, {0, 300, 400, 400}}, SquareCase{{401, 400}, {0, 0, 400, 400}},
                      // Never empty, whatever a window manager does.
                      SquareCase{{1, 1}, {0, 0, 1, 1}}, SquareCase{{0, 0}, {0, 0, 1, 1}},
                      SquareCase{{10000, 10000}, {0, 0, 10000, 10000}}));

struct LayoutCase {
    QRect square;
    QRect layout;  // in the 400 x 400 layout
    QRect view;
};

class LayoutRectTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRectTest, CoversEveryViewPixelTheLayoutTouches)
{
    EXPECT_EQ(viewRectOfLayout(GetParam().layout, GetParam().square), GetParam().view);
}

// Edges round outward, so no touched pixel is missed. In the last row the scale is 600 / 400 =
// 1.5: layout 5 to 6 becomes 7.5 to 9, widened to 7 to 9, which gives x = 10 + 7 = 17 and a width
// of 2.
INSTANTIATE_TEST_SUITE_P(
    Rects, LayoutRectTest,
    ::testing::Values(LayoutCase{{0, 0, 400, 400}, {0, 360, 400, 40}, {0, 360, 400, 40}},
                      LayoutCase{{0, 0, 800, 800}, {0, 360, 400, 40}, {0, 720, 800, 80}},
                      LayoutCase{{466, 0, 983, 983}, {0, 360, 400, 40}, {466, 884, 983, 99}},
                      LayoutCase{{10, 20, 600, 600}, {5, 5, 1, 1}, {17, 27, 2, 2}}));

struct ClickCase {
    QSize view;
    QPoint at;
    MoveDirection move;
};

class ScaledClickTest : public ::testing::TestWithParam<ClickCase> {};

// The click rule on the layout of the square: a larger view, and the background beside the
// square too, tilts toward the triangle of the view's centre the click is in.
TEST_P(ScaledClickTest, TheTriangleAboutTheViewsCentre)
{
    const ClickCase& c = GetParam();
    const QPoint layout = layoutPointOfView(c.at, pictureSquare(c.view));
    EXPECT_EQ(moveForClick(layout.x(), layout.y()), c.move) << c.at.x() << "," << c.at.y();
}

// Beside the square the layout point leaves 0 to 399: in a 1600 x 800 view the square starts at x
// = 400 with scale 2, so a click at 20,400 becomes -190,200, which is still left of the centre.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ScaledClickTest,
    ::testing::Values(ClickCase{{400, 400}, {200, 50}, MoveUp}, ClickCase{{400, 400}, {200, 200}, MoveNone},
                      ClickCase{{900, 900}, {450, 100}, MoveUp}, ClickCase{{900, 900}, {800, 450}, MoveRight},
                      ClickCase{{900, 900}, {450, 850}, MoveDown}, ClickCase{{900, 900}, {450, 450}, MoveNone},
                      // Beside the square, in the background of a wide view.
                      ClickCase{{1600, 800}, {20, 400}, MoveLeft}, ClickCase{{1600, 800}, {1590, 400}, MoveRight},
                      ClickCase{{1600, 800}, {800, 10}, MoveUp}));

}  // namespace
