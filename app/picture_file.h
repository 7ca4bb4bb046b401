#pragma once
// Writing a picture the program made (--screenshot) to a file the user named, checked: the
// name must be a regular file, a symbolic link or none yet; the whole PNG must reach the disk,
// and nothing may wait on a reader that never comes (a FIFO) or pour into a device. The name
// itself gets the picture: a link standing there is replaced, never followed, so a link planted
// at the name cannot make the program overwrite the file it points to.

#include <string>

#include "platform/outcome.h"

class QImage;

// Writes `picture` as a PNG to `path`, the bytes by which the system names the file, through a
// new file in the same folder renamed over it. An existing file's permissions are kept; a new
// one gets those the umask leaves. Nothing is left behind when it fails, saying why in words.
Outcome writePictureFile(const QImage& picture, const std::string& path);
