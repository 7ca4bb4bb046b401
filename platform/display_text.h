#pragma once
// Game and player names as text to draw, the one decoding of every place that shows a name:
// the 3D view, the thumbnails and the win dialog. Names typed into the win dialog are stored as
// UTF-8; game names come from game files, whose bytes may be in any 8-bit character set. A
// name that is valid UTF-8 is read as such, any other as Latin-1, so no byte is lost.

#include <QString>
#include <string>

QString displayText(const std::string& bytes);
