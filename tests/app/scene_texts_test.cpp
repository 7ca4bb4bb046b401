#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>
#include <ostream>
#include <string>

#include "app/scene_texts.h"
#include "tests/app/gui_test.h"
#include "platform/scene_context.h"

namespace {

// --- where the texts stand -----------------------------------------------------------------

struct OriginCase {
    QSize extent;  // width and height of the text, pixels
    QPoint name;   // top-left corner of the name
    QPoint clock;  // top-left corner of the clock
};
std::ostream& operator<<(std::ostream& out, const OriginCase& c)
{
    return out << c.extent.width() << " x " << c.extent.height();
}

class SceneTextOriginTest : public ::testing::TestWithParam<OriginCase> {};

// The name starts 5 pixels from the left edge, the clock ends 5 from the right edge, and both
// end 2 pixels above the bottom edge of the 400 x 400 picture: y = 398 - height.
TEST_P(SceneTextOriginTest, NameFromTheLeftClockToTheRightBothOnTheBottomLine)
{
    const OriginCase& c = GetParam();
    EXPECT_EQ(nameTextOrigin(c.extent), c.name);
    EXPECT_EQ(clockTextOrigin(c.extent), c.clock);
}

INSTANTIATE_TEST_SUITE_P(
    Extents, SceneTextOriginTest,
    ::testing::Values(
        // No text at all: both corners on the margins themselves.
        OriginCase{{0, 0}, {5, 398}, {395, 398}},
        // Width and height apart, so that a swap of the two shows.
        OriginCase{{50, 13}, {5, 385}, {345, 385}},
        OriginCase{{61, 17}, {5, 381}, {334, 381}},
        // A name nearly as wide as the picture: the name's corner stays at the margin, the
        // clock's moves left by the whole width.
        OriginCase{{390, 20}, {5, 378}, {5, 378}},
        // Taller than wide.
        OriginCase{{7, 30}, {5, 368}, {388, 368}}));

struct ColorCase {
    bool blackAndWhite;
    unsigned rgb;
};

class SceneTextColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(SceneTextColorTest, PaleYellowInColourWhiteInGreys)
{
    EXPECT_EQ(textColor(GetParam().blackAndWhite), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneTextColorTest,
                         ::testing::Values(ColorCase{false, 0xFFFF80u}, ColorCase{true, 0xFFFFFFu}));

// --- how the name is read ------------------------------------------------------------------

class SceneTextPictureTest : public GuiTest {
protected:
    // The texts over a plain dark picture, as they stand over the scene's background.
    static QImage withTexts(const std::string& gameName)
    {
        QImage picture(scenePixels, scenePixels, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 76));
        drawSceneTexts(picture, gameName, "00:00:00", false);
        return picture;
    }
};

struct NameCase {
    const char* what;
    std::string bytes;  // as a game file gives the name
    std::string utf8;   // the same name in UTF-8
};
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.what; }

class SceneTextNameTest : public SceneTextPictureTest, public ::testing::WithParamInterface<NameCase> {};

// A name that is not UTF-8 is read as Latin-1, as the thumbnails and the win dialog read it:
// its picture is the one of the same name in UTF-8, not one with replacement characters.
TEST_P(SceneTextNameTest, ALatin1NameShowsAsItsLetters)
{
    const NameCase& c = GetParam();
    const QImage latin1 = withTexts(c.bytes);
    EXPECT_TRUE(latin1 == withTexts(c.utf8)) << c.what;
    EXPECT_FALSE(latin1 == withTexts("")) << c.what << ": the name must show";
}

INSTANTIATE_TEST_SUITE_P(
    Names, SceneTextNameTest,
    ::testing::Values(NameCase{"e acute at the end", "Caf\xE9", "Caf\xC3\xA9"},
                      NameCase{"e diaeresis", "Zo\xEB", "Zo\xC3\xAB"},
                      NameCase{"A ring at the start", "\xC5land", "\xC3\x85land"},
                      NameCase{"sharp s inside", "Stra\xDF" "e", "Stra\xC3\x9F" "e"}));

// The rows above can tell the decodings apart: the replacement character that a UTF-8 reading
// of "Caf\xE9" gives draws other pixels than the e acute.
TEST_F(SceneTextPictureTest, AReplacementCharacterDrawsOtherPixelsThanTheLetter)
{
    EXPECT_FALSE(withTexts("Caf\xC3\xA9") == withTexts("Caf\xEF\xBF\xBD"));
}

}  // namespace

namespace {

// --- the texts at the scale of the screen --------------------------------------------------

constexpr QRgb sceneBackground = qRgb(0, 0, 76);

// The texts over a plain picture of the scene's background at a screen scale.
QImage textsAt(double scale)
{
    const int pixels = sceneDevicePixelsFor(scale);
    QImage picture(pixels, pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixels / double(scenePixels));
    picture.fill(sceneBackground);
    drawSceneTexts(picture, "Level 12", "01:02:03", false);
    return picture;
}

// The smallest rectangle around the pixels that are not the background, within `area`.
QRect inkIn(const QImage& picture, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != sceneBackground)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

struct TextScaleCase {
    double scale;
    int pixels;
};
std::ostream& operator<<(std::ostream& out, const TextScaleCase& c) { return out << c.scale; }

class SceneTextScaleTest : public SceneTextPictureTest, public ::testing::WithParamInterface<TextScaleCase> {};

// The same layout in finer pixels: each text's ink stands where the 1 x ink stands, scaled, to
// within a pixel of glyph fitting per unit of scale; and it is drawn in those pixels, not blown up.
TEST_P(SceneTextScaleTest, TheLayoutOfScaleOneInFinerPixels)
{
    const TextScaleCase& c = GetParam();
    const QImage one = textsAt(1);
    const QImage scaled = textsAt(c.scale);
    ASSERT_EQ(scaled.size(), QSize(c.pixels, c.pixels));
    EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), c.pixels / 400.0) << "left as it was given";

    const double s = c.pixels / 400.0;
    const double slack = s + 1;
    for (const bool name : {true, false}) {
        const QRect half = name ? QRect(0, 300, 200, 100) : QRect(200, 300, 200, 100);
        const QRect small = inkIn(one, half);
        const QRect large = inkIn(scaled, QRect(QPoint(int(half.left() * s), int(half.top() * s)),
                                                QSize(int(half.width() * s), int(half.height() * s))));
        ASSERT_FALSE(small.isEmpty());
        ASSERT_FALSE(large.isEmpty());
        const char* what = name ? "name" : "clock";
        EXPECT_NEAR(large.left(), small.left() * s, slack) << what;
        EXPECT_NEAR(large.right() + 1, (small.right() + 1) * s, slack) << what;
        EXPECT_NEAR(large.top(), small.top() * s, slack) << what;
        EXPECT_NEAR(large.bottom() + 1, (small.bottom() + 1) * s, slack) << what;
    }
    // Bottom line and side margins, scaled: the clock still ends 5 logical pixels from the right.
    const QRect clock = inkIn(scaled, QRect(c.pixels / 2, c.pixels * 3 / 4, c.pixels / 2, c.pixels / 4));
    EXPECT_LE(clock.right() + 1, c.pixels - 5 * s + 1);
    EXPECT_LE(clock.bottom() + 1, c.pixels - 2 * s + 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneTextScaleTest,
                         ::testing::Values(TextScaleCase{1.25, 500}, TextScaleCase{1.5, 600}, TextScaleCase{2, 800},
                                           TextScaleCase{3, 1200}));

// At a scale of 2 the glyphs' edges run through blocks of 2 x 2 pixels, which a picture drawn at
// 400 x 400 and blown up could not do.
TEST_F(SceneTextPictureTest, AtScaleTwoTheLettersAreDrawnInTheFinerPixels)
{
    const QImage two = textsAt(2);
    int split = 0;
    for (int y = 700; y < 800; y += 2)
        for (int x = 0; x < 800; x += 2) {
            const QRgb p = two.pixel(x, y);
            split += two.pixel(x + 1, y) != p || two.pixel(x, y + 1) != p || two.pixel(x + 1, y + 1) != p;
        }
    EXPECT_GT(split, 100);
}

}  // namespace
