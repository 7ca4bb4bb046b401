// What the tools and main() print of text from outside: controls and bytes that are not UTF-8
// escaped, everything else as it is.
#include <gtest/gtest.h>

#include "app/terminal_text.h"

namespace {

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits and underscores. The two texts are std::string because a row may hold a NUL.
struct TerminalCase {
    const char* name;
    std::string bytes;
    std::string printed;
};

class TerminalTextTest : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalTextTest, EscapesWhatCouldSteerTheTerminal)
{
    EXPECT_EQ(terminalText(GetParam().bytes), GetParam().printed);
}

// In the title row only the first and last of ten bytes are escaped, each to four printed
// characters. NulAndDel gives its length, 4, since a plain literal would end at the NUL. A
// backslash is left alone, so a printed \x1b may stand for an ESC byte or for those four
// characters. When adding rows, note that \x in a literal swallows every hex digit after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalTextTest,
    ::testing::Values(
        TerminalCase{"Empty", "", ""},
        TerminalCase{"PlainAscii", "Open field #1 (a-b_c) ~", "Open field #1 (a-b_c) ~"},
        TerminalCase{"LettersOfOtherScripts", "caf\xc3\xa9 5 \xc3\x97 5 \xe6\x97\xa5 \xf0\x9f\x8e\xb2",
                     "caf\xc3\xa9 5 \xc3\x97 5 \xe6\x97\xa5 \xf0\x9f\x8e\xb2"},
        TerminalCase{"ATitleSequence", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        TerminalCase{"LineFeedTabAndCarriageReturn", "a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},
        TerminalCase{"NulAndDel", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        TerminalCase{"TheC1Controls", "\xc2\x80 \xc2\x9b[2J \xc2\x9f", "\\xc2\\x80 \\xc2\\x9b[2J \\xc2\\x9f"},
        TerminalCase{"FirstLetterAfterC1", "\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},
        TerminalCase{"ALatin1Byte", "caf\xe9.tevrin", "caf\\xe9.tevrin"},
        TerminalCase{"ALoneC1ByteIsNoUtf8", "\x9b[2J", "\\x9b[2J"},
        TerminalCase{"ACutSequence", "\xe6\x97", "\\xe6\\x97"},
        TerminalCase{"AnOverlongForm", "\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},
        TerminalCase{"ASurrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        TerminalCase{"BeyondTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        TerminalCase{"TheLastCodePoint", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        TerminalCase{"ABackslashStays", "a\\x1b", "a\\x1b"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
