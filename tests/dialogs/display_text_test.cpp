/*
 * Checks that displayText decodes a name as UTF-8 and falls back to Latin-1 when the bytes are not
 * valid UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/display_text.h"

namespace {

struct TextCase {
    std::string bytes;
    QString text;
};

class DisplayTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DisplayTextTest, ReadsUtf8AndElseLatin1)
{
    EXPECT_EQ(displayText(GetParam().bytes), GetParam().text);
}

// The last case ends inside a three-byte character: the whole text is then read as Latin-1, with
// no byte dropped.
INSTANTIATE_TEST_SUITE_P(
    Names, DisplayTextTest,
    ::testing::Values(TextCase{"Level 1", QStringLiteral("Level 1")}, TextCase{"", QString()},
                      TextCase{"Zo\xc3\xab", QStringLiteral("Zoë")},
                      TextCase{"Zo\xeb", QStringLiteral("Zoë")},
                      TextCase{"\xe5\x90\x8d\xe5\x89\x8d", QStringLiteral("名前")},
                      TextCase{"cut \xe5\x90", QString::fromLatin1("cut \xe5\x90")}));

}  // namespace
