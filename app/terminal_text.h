#pragma once
// Text that comes from outside the program (file names, game names, words of the command line)
// as the tools and main() print it on a terminal. Such text may hold anything: a game named
// "\e]0;...\a" printed raw would retitle the author's terminal, a stray ESC [ would move its
// cursor. Printed through terminalText it cannot steer the terminal.

#include <cstddef>
#include <string>
#include <string_view>

// The length in bytes of the valid UTF-8 sequence that starts at text[at], 1 to 4; 0 when the
// byte there starts none: a continuation byte, an overlong form, a surrogate (U+D800-U+DFFF),
// a code point above U+10FFFF, or a sequence cut short. `at` must be inside the text.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// `bytes` with every control character written as the escape \xNN of each of its bytes: the C0
// controls (0x00-0x1f, line feeds and tabs too), DEL (0x7f) and the C1 controls (U+0080-U+009F,
// the UTF-8 pairs c2 80 to c2 9f); every byte that is not part of valid UTF-8 likewise. All else,
// other letters and signs of any script included, is copied as it is.
std::string terminalText(std::string_view bytes);
