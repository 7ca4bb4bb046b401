#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <ostream>

#include <QCoreApplication>

#include "app/play_overlays.h"
#include "app/scene_texts.h"
#include "tests/support/pseudo_translator.h"
#include "platform/scene_context.h"
#include "tests/app/gui_test.h"

namespace {

struct ArrowCase {
    const char* name;
    MoveDirection direction;
    QPoint tip;      // the point of the arrow: at the edge toward which to tilt
    QPoint inward;   // a step from the tip into the picture, where the arrow's body lies
};

class HintArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(HintArrowTest, PointsAtTheEdgeTowardWhichToTilt)
{
    const ArrowCase& c = GetParam();
    const QPolygon arrow = hintArrow(c.direction);
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_TRUE(arrow.contains(c.tip)) << "the tip is a corner of the arrow";
    EXPECT_TRUE(arrow.containsPoint(c.tip + c.inward * 10, Qt::OddEvenFill));
    EXPECT_FALSE(arrow.containsPoint(c.tip - c.inward * 2, Qt::OddEvenFill)) << "nothing beyond the tip";
    EXPECT_TRUE(QRect(0, 0, scenePixels, scenePixels).contains(arrow.boundingRect()));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, HintArrowTest,
    ::testing::Values(ArrowCase{"Up", MoveUp, {200, hintArrowMargin}, {0, 1}},
                      ArrowCase{"Down", MoveDown, {200, 400 - hintArrowMargin}, {0, -1}},
                      ArrowCase{"Left", MoveLeft, {hintArrowMargin, 200}, {1, 0}},
                      ArrowCase{"Right", MoveRight, {400 - hintArrowMargin, 200}, {-1, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(HintArrow, NoHintDrawsNothing)
{
    EXPECT_TRUE(hintArrow(MoveNone).isEmpty());
    QImage picture(scenePixels, scenePixels, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QImage before = picture;
    drawHintArrow(picture, MoveNone, false);
    EXPECT_EQ(picture, before);
    drawHintArrow(picture, MoveLeft, false);
    EXPECT_NE(picture, before);
    EXPECT_EQ(picture.pixel(hintArrowMargin + 15, 200) & 0xFFFFFF, 0xFFFF80u) << "in the texts' colour";
}

using PausedPicture = GuiTest;

TEST_F(PausedPicture, ShowsNothingOfTheBoard)
{
    for (const bool bw : {false, true}) {
        QImage picture(scenePixels, scenePixels, QImage::Format_RGB32);
        // A stand-in for the board: whatever was in the picture must be gone.
        picture.fill(Qt::green);
        drawPausedPicture(picture, bw);
        const QRgb background = picture.pixel(5, 5);
        // The scene's own background as its clear colour reads back: 0.3 of full blue is 77.
        EXPECT_EQ(background & 0xFFFFFF, bw ? 0x000000u : 0x00004Du) << bw;
        int other = 0;
        for (int y = 0; y < scenePixels; ++y)
            for (int x = 0; x < scenePixels; ++x)
                if (picture.pixel(x, y) != background) {
                    ++other;
                    // Only the word, in the middle.
                    EXPECT_TRUE(QRect(100, 150, 200, 100).contains(x, y)) << x << "," << y;
                }
        EXPECT_GT(other, 100) << "the word \"Paused\" is written";
    }
}

}  // namespace

namespace {

struct OverlayScaleCase {
    double scale;
    int pixels;
};
std::ostream& operator<<(std::ostream& out, const OverlayScaleCase& c) { return out << c.scale; }

QImage pictureAt(const OverlayScaleCase& c, QColor fill)
{
    QImage picture(c.pixels, c.pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(c.pixels / double(scenePixels));
    picture.fill(fill);
    return picture;
}

class OverlayScaleTest : public GuiTest, public ::testing::WithParamInterface<OverlayScaleCase> {};

// The arrow keeps its place and size in logical pixels.
TEST_P(OverlayScaleTest, TheArrowAtItsScaledPlace)
{
    const OverlayScaleCase& c = GetParam();
    const double s = c.pixels / 400.0;
    QImage picture = pictureAt(c, Qt::darkBlue);
    drawHintArrow(picture, MoveLeft, false);
    EXPECT_EQ(picture.pixel(int((hintArrowMargin + 15) * s), int(200 * s)) & 0xFFFFFF, 0xFFFF80u) << "inside";
    EXPECT_EQ(picture.pixel(int((hintArrowMargin - 3) * s), int(200 * s)), QColor(Qt::darkBlue).rgb()) << "beyond the tip";
    EXPECT_EQ(picture.pixel(int((hintArrowMargin + 15) * s), int(150 * s)), QColor(Qt::darkBlue).rgb())
        << "above the head";
}

// The whole picture is the background, and the word stands in its middle.
TEST_P(OverlayScaleTest, ThePausedPictureCoversEveryPixel)
{
    const OverlayScaleCase& c = GetParam();
    const double s = c.pixels / 400.0;
    QImage picture = pictureAt(c, Qt::green);
    drawPausedPicture(picture, false);
    const QRgb background = picture.pixel(0, 0);
    EXPECT_EQ(background & 0xFFFFFF, 0x00004Du);
    const QRect middle(int(100 * s), int(150 * s), int(200 * s), int(100 * s));
    int word = 0;
    for (int y = 0; y < c.pixels; ++y)
        for (int x = 0; x < c.pixels; ++x)
            if (picture.pixel(x, y) != background) {
                ++word;
                EXPECT_TRUE(middle.contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(word, 100 * s * s);
}

INSTANTIATE_TEST_SUITE_P(Scales, OverlayScaleTest,
                         ::testing::Values(OverlayScaleCase{1, 400}, OverlayScaleCase{1.25, 500},
                                           OverlayScaleCase{1.5, 600}, OverlayScaleCase{2, 800},
                                           OverlayScaleCase{3, 1200}));

}  // namespace

namespace {

// The note over a play that came back stays inside the picture and above the name and the
// clock, also in a language 40 % wider than English, and draws only inside its band.
TEST_F(PausedPicture, TheResumeNoteStaysClearOfTheTextsInAnyLanguage)
{
    PseudoTranslator pseudo;
    for (const bool wider : {false, true}) {
        if (wider)
            QCoreApplication::installTranslator(&pseudo);
        const QRect band = resumeNoteBand();
        EXPECT_TRUE(QRect(0, 0, scenePixels, scenePixels).contains(band)) << wider;
        EXPECT_LT(band.bottom(), clockStrip().top() - 100) << "the board's middle shows below it";
        QImage picture(scenePixels, scenePixels, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QImage before = picture;
        drawResumeNote(picture, false);
        EXPECT_NE(picture.copy(band), before.copy(band));
        EXPECT_EQ(picture.copy(0, band.bottom() + 1, scenePixels, scenePixels - band.bottom() - 1),
                  before.copy(0, band.bottom() + 1, scenePixels, scenePixels - band.bottom() - 1));
    }
    QCoreApplication::removeTranslator(&pseudo);
}

}  // namespace
