#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "render/camera.h"
#include "tests/render/scene_math.h"

namespace {

// Logical pixels from the point's place on the 400 x 400 picture to the nearest edge; negative
// outside the picture.
double marginOf(Point eye)
{
    const PicturePoint at = pictureOf(eye);
    return std::min({at.column, 400 - at.column, at.row, 400 - at.row});
}

// The least margin of the board of size n seen from `distance`: the frame's corners at the
// floor and at the wall tops, and the surface of a ball in each corner of the field pressed
// against the frame, at every tilt a move draws (0, 1.5, 5, 8.5 and 10 degrees toward each edge).
double leastMargin(int n, double distance)
{
    const double half = n * 0.25 / 2;
    const double outer = half + 0.05;
    const double ballCentre = half - 0.01 - 0.108;
    struct Axis {
        double x, y;
    };
    double least = 400;
    for (const Axis axis : {Axis{-1, 0}, Axis{1, 0}, Axis{0, -1}, Axis{0, 1}})
        for (const double degrees : {0.0, 1.5, 5.0, 8.5, 10.0})
            for (const double sx : {-1.0, 1.0})
                for (const double sy : {-1.0, 1.0}) {
                    for (const double z : {0.0, 0.15})
                        least = std::min(least, marginOf(eyeOf({sx * outer, sy * outer, z}, degrees, axis.x,
                                                               axis.y, distance)));
                    // The sphere's surface in steps of 5 degrees of longitude and latitude.
                    for (int lon = 0; lon < 72; ++lon)
                        for (int lat = -17; lat <= 17; ++lat) {
                            const double a = lon * 5 * std::numbers::pi / 180, b = lat * 5 * std::numbers::pi / 180;
                            const Point p{sx * ballCentre + 0.108 * std::cos(b) * std::cos(a),
                                          sy * ballCentre + 0.108 * std::cos(b) * std::sin(a), 0.108 + 0.108 * std::sin(b)};
                            least = std::min(least, marginOf(eyeOf(p, degrees, axis.x, axis.y, distance)));
                        }
                }
    return least;
}

struct DistanceCase {
    int boardSize;
    double distance;   // board units, within 0.0005
    bool standsBack;   // farther than the nearest distance of 2
};
std::ostream& operator<<(std::ostream& out, const DistanceCase& c) { return out << c.boardSize << " x " << c.boardSize; }

class CameraDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CameraDistanceTest, StandsBackOnlyAsFarAsTheBoardNeeds)
{
    const DistanceCase& c = GetParam();
    const double distance = cameraDistance(c.boardSize);
    EXPECT_NEAR(distance, c.distance, 0.0005);
    if (!c.standsBack) {
        EXPECT_EQ(distance, nearestCameraDistance) << "exactly, so the picture stays what it was";
        return;
    }
    // The frame and the balls keep the margin, and not a pixel more: 0.01 units nearer, a corner
    // of the frame would come inside it.
    EXPECT_GE(leastMargin(c.boardSize, distance), boardMarginPixels - 1e-6);
    EXPECT_LE(leastMargin(c.boardSize, distance), boardMarginPixels + 1e-6);
    EXPECT_LT(leastMargin(c.boardSize, distance - 0.01), boardMarginPixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraDistanceTest,
                         ::testing::Values(DistanceCase{3, 2, false}, DistanceCase{5, 2, false},
                                           DistanceCase{7, 2.3325, true},
                                           // No board: nothing to stand back for.
                                           DistanceCase{0, 2, false}, DistanceCase{-7, 2, false}));

// The boards that keep the nearest distance do fit there, with room to spare.
TEST(CameraDistance, TheSmallerBoardsFitAtTheNearestDistance)
{
    EXPECT_GT(leastMargin(3, nearestCameraDistance), 90);
    EXPECT_GT(leastMargin(5, nearestCameraDistance), 30);
    EXPECT_LT(leastMargin(7, nearestCameraDistance), 0) << "the 7 x 7 frame leaves the picture at 2";
}

}  // namespace
