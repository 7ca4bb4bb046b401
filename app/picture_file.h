#pragma once
// Writing a picture the program made (--screenshot) to a file the user named, checked: the
// name must be a regular file or none yet, the whole PNG must reach the disk, and nothing may
// wait on a reader that never comes (a FIFO) or pour into a device.

#include "platform/outcome.h"

class QImage;
class QString;

// Writes `picture` as a PNG to `path` through a new file renamed over it; nothing is left
// behind when it fails, saying why in words.
Outcome writePictureFile(const QImage& picture, const QString& path);
