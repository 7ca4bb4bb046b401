#include "app/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/plain_words.h"
#include "platform/regular_file.h"

namespace {

std::string systemError(int number) { return std::strerror(number); }

// The folder a path names its file in: the new file is made there, so that renaming it over the
// path is one step of the file system.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of a name no one can guess beforehand, for writing only; -1 with errno set when
// none could be made. O_EXCL refuses a name that anything, a link included, already holds.
int createNewFile(const std::string& folder, std::string& name)
{
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "%08x%08x", entropy(), entropy());
        name = folder + "/.tevrin-" + suffix + ".png.part";
        // 0666: the umask decides, as for any new file.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

Outcome writePictureFile(const QImage& picture, const std::string& path)
{
    if (path.empty())
        return Outcome::failure(translate("PictureFile", "no file name was given"));
    // A FIFO would block the program until a reader came; a device or a folder is no picture.
    // What stands at the name is looked at, not what a link there points to. The new file is
    // renamed over the old, so nothing that appears there meanwhile is ever opened.
    struct stat target {};
    const bool exists = ::lstat(path.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode))
        return Outcome::failure(withParts(translate("PictureFile", "%1 is not a regular file"), {path}));

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return Outcome::failure(withParts(translate("PictureFile", "cannot make the picture for %1"), {path}));

    std::string newFile;
    const int fd = createNewFile(folderOf(path), newFile);
    if (fd < 0)
        return Outcome::failure(withParts(translate("PictureFile", "cannot write %1: %2"), {path, systemError(errno)}));
    int error = 0;
    if (writeEveryByte(fd, std::string_view(png.constData(), static_cast<std::size_t>(png.size()))) != 0)
        error = errno;
    else if (exists && S_ISREG(target.st_mode) && ::fchmod(fd, target.st_mode & 07777) != 0)
        error = errno;
    else if (::fsync(fd) != 0)  // the picture is on the disk before its name is
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(newFile.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(newFile.c_str());
    return Outcome::failure(withParts(translate("PictureFile", "cannot write the picture to %1: %2"), {path, systemError(error)}));
}
