#pragma once
// Game and player names as text to draw. Names typed into the win dialog are stored as UTF-8;
// game names come from files of single-byte characters, which may be in any 8-bit code page.
// A name that is valid UTF-8 is read as such, any other as Latin-1, so no byte is lost.

#include <QString>
#include <string>

QString displayText(const std::string& bytes);
