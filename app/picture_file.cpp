#include "app/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <string>

Outcome writePictureFile(const QImage& picture, const QString& path)
{
    if (path.isEmpty())
        return Outcome::failure("no file name was given");
    const QFileInfo target(path);
    const std::string name = path.toStdString();
    // A FIFO would block the program until a reader came; a device or a folder is no picture.
    // (The file info follows a symbolic link to what it names.) The new file is renamed over
    // the old, so nothing that appears there meanwhile is ever opened.
    if (target.exists() && !target.isFile())
        return Outcome::failure(name + " is not a regular file");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failure("cannot write " + name + ": " + file.errorString().toStdString());
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return Outcome::failure("cannot write the picture to " + name + ": " + file.errorString().toStdString());
    }
    if (!file.commit())
        return Outcome::failure("cannot write the picture to " + name + ": " + file.errorString().toStdString());
    return {};
}
