#pragma once
// The words of the command line are bytes, in whatever encoding the user's files and terminal
// use: a file made in a Latin-1 folder may be named "caf\xe9.tevrin", which is no UTF-8. Qt's
// parser reads QStrings, and Qt's own decoding turns such a byte into U+FFFD for good, so the
// file named would never be found. These two carry every byte through the parser and back:
// each valid UTF-8 sequence is its letter, and each other byte b is the lone surrogate
// U+DC00 + b (U+DC80 to U+DCFF), which no UTF-8 text can hold.

#include <QString>
#include <string>
#include <string_view>

// A word of the command line for the parser; argumentBytes gives back exactly `bytes`.
QString argumentText(std::string_view bytes);

// The bytes of a word, or of a part of one, that argumentText made; other text as UTF-8.
std::string argumentBytes(const QString& text);
