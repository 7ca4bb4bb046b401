// Draws the three ball sprite sheets of the thumbnails into a folder:
//   draw_ball_sprites <folder>   writes balls_large.png (27 px frames), balls_medium.png (17)
//                                and balls_small.png (11)
// Each sheet is one row of seven square frames: red, green, blue, white, light grey and
// dark grey shaded balls on pure white, then the mask, the disc in white on black. The
// thumbnail ORs the mask into its picture and then ANDs a ball frame over it, so a frame must
// be pure white wherever the mask is black, and the mask must be exactly black or white.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "dialogs/ball_drawing.h"

namespace {

struct Sheet {
    const char* file;
    int frame;  // pixels, width and height of one frame
};
constexpr Sheet sheets[] = {{"balls_large.png", 27}, {"balls_medium.png", 17}, {"balls_small.png", 11}};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const Sheet& sheet : sheets) {
        const QString path = folder.filePath(QString::fromLatin1(sheet.file));
        if (!drawBallSheet(sheet.frame).save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
