/*
 * Checks the three ball sheets, which differ only in frame size, pixel by pixel. A sheet is one
 * row of seven square frames: six balls and a mask that is white on the disc and black around it.
 * The parameterised tests run over each sheet and check layout, mask, colours and shading in turn;
 * the last test checks which frame ballFrame picks for a colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogs/ball_sprites.h"

namespace {

struct SheetCase {
    const char* name;
    const QImage* sheet;
    int frame;
};

class BallSpritesTest : public ::testing::TestWithParam<SheetCase> {};

// qRgb sets the alpha to 255, as pixel() does for an RGB32 image, so whole pixel values can be
// compared.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

TEST_P(BallSpritesTest, IsARowOfSevenFramesInTheTransferFormat)
{
    const SheetCase& c = GetParam();
    EXPECT_EQ(c.sheet->width(), 7 * c.frame);
    EXPECT_EQ(c.sheet->height(), c.frame);
    EXPECT_EQ(c.sheet->format(), QImage::Format_RGB32);
}

TEST_P(BallSpritesTest, EveryBallIsPureWhiteWhereTheMaskIsBlack)
{
    // The AND of a ball frame must leave the picture alone outside the disc, and the OR of the
    // mask must leave it alone there too: the mask is exactly black or white.
    const SheetCase& c = GetParam();
    const QImage& sheet = *c.sheet;
    // Counts the white mask pixels. The bound below is 70 percent in whole numbers: for frame 27
    // it is 729 * 7 / 10 = 510, while a full circle would cover about 78 percent.
    int disc = 0;
    for (int y = 0; y < c.frame; ++y)
        for (int x = 0; x < c.frame; ++x) {
            const QRgb mask = sheet.pixel(ballMaskFrame * c.frame + x, y);
            ASSERT_TRUE(mask == white || mask == black) << c.name << " mask at " << x << "," << y;
            if (mask == white) {
                ++disc;
                // Inside the disc a ball may have any colour here; the tests below look at those
                // pixels.
                continue;
            }
            for (int f = 0; f < 6; ++f)
                ASSERT_EQ(sheet.pixel(f * c.frame + x, y), white) << c.name << " frame " << f << " at " << x << "," << y;
        }
    // A disc that fills most of its square, its corners outside.
    EXPECT_GT(disc, c.frame * c.frame * 7 / 10) << c.name;
    EXPECT_EQ(sheet.pixel(ballMaskFrame * c.frame, 0), black) << c.name;
    EXPECT_EQ(sheet.pixel(ballMaskFrame * c.frame + c.frame / 2, c.frame / 2), white) << c.name;
}

// Frames 0 to 2 are the red, green and blue balls, 3 to 5 the greys from light to dark. A channel
// may be off by up to 8, so small changes in the drawing do not fail the test.
TEST_P(BallSpritesTest, TheCentresHaveTheBallsColours)
{
    const int centres[6][3] = {
        {255, 148, 148}, {148, 247, 148}, {148, 148, 255}, {247, 247, 247}, {173, 173, 173}, {74, 74, 74},
    };
    const SheetCase& c = GetParam();
    for (int f = 0; f < 6; ++f) {
        const QRgb pixel = c.sheet->pixel(f * c.frame + c.frame / 2, c.frame / 2);
        const int channel[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(channel[i] - centres[f][i]), 8) << c.name << " frame " << f << " channel " << i;
    }
}

TEST_P(BallSpritesTest, TheBallsAreShaded)
{
    // Lighter toward the upper left than toward the lower right, inside the disc.
    const SheetCase& c = GetParam();
    // For frame 27 the two points are (9, 9) and (20, 20), for frame 11 (3, 3) and (8, 8): on the
    // diagonal, on either side of the centre and within the disc at each size.
    const int near = c.frame / 3;
    const int far = c.frame - 1 - c.frame / 4;
    for (int f = 0; f < 6; ++f) {
        const QRgb lit = c.sheet->pixel(f * c.frame + near, near);
        const QRgb shaded = c.sheet->pixel(f * c.frame + far, far);
        EXPECT_GT(qGray(lit), qGray(shaded)) << c.name << " frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, BallSpritesTest,
                         ::testing::Values(SheetCase{"large", &ballSpritesLarge, 27},
                                           SheetCase{"medium", &ballSpritesMedium, 17},
                                           SheetCase{"small", &ballSpritesSmall, 11}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The second argument selects black and white, which moves the frame on by three: colour 2 goes
// from frame 2 to frame 5.
TEST(BallFrame, ColourModeUsesTheColouredBallsAndBlackAndWhiteTheGreys)
{
    EXPECT_EQ(ballFrame(0, false), 0);
    EXPECT_EQ(ballFrame(2, false), 2);
    EXPECT_EQ(ballFrame(0, true), 3);
    EXPECT_EQ(ballFrame(2, true), 5);
}

}  // namespace
