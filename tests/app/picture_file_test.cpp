// Writing --screenshot's picture: what stands at the name gets the picture or a refusal, a link
// there is replaced and never followed, and nothing is left behind.
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "app/picture_file.h"

namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

enum class Before { Nothing, File, LinkToFile, LinkToNothing, Fifo, Folder };

struct PictureCase {
    const char* name;
    std::string fileName;  // the bytes of the name in the test's folder
    Before before;
    const char* refusal;  // a part of the reason, or null when it is written
};

class PictureFileTest : public ::testing::TestWithParam<PictureCase> {
protected:
    // Qt removes a folder by the names it can decode: a name that is not UTF-8 would stay behind
    // in /tmp with its folder. The folder goes by its bytes.
    void TearDown() override { std::filesystem::remove_all(folder()); }
    std::string folder() const { return folder_.path().toStdString(); }
    // How many names the folder holds, hidden ones and those that are not UTF-8 (which Qt's
    // listing leaves out) included.
    std::size_t entries() const
    {
        std::size_t count = 0;
        DIR* listing = ::opendir(folder().c_str());
        while (const dirent* entry = ::readdir(listing))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                ++count;
        ::closedir(listing);
        return count;
    }

private:
    QTemporaryDir folder_;
};

TEST_P(PictureFileTest, WritesTheNameItselfOrRefuses)
{
    const PictureCase& c = GetParam();
    const std::string path = folder() + "/" + c.fileName;
    const std::string target = folder() + "/target";
    switch (c.before) {
    case Before::Nothing: break;
    case Before::File:
        std::ofstream(path) << "old";
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        break;
    case Before::LinkToFile:
        std::ofstream(target) << "kept";
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        break;
    case Before::LinkToNothing: ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0); break;
    case Before::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
    case Before::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); break;
    }
    const std::size_t before = entries();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);

    const Outcome written = writePictureFile(picture, path);
    EXPECT_EQ(entries(), before + (c.before == Before::Nothing && !c.refusal ? 1 : 0)) << "nothing left behind";
    struct stat info {};
    if (c.refusal) {
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.why().find(c.refusal), std::string::npos) << written.why();
        return;
    }
    ASSERT_TRUE(written.ok()) << written.why();
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(contentsOf(path)), "PNG") == picture);
    if (c.before == Before::File) {
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "the file's permissions are kept";
    } else if (c.before == Before::LinkToFile) {
        EXPECT_EQ(contentsOf(target), "kept");
    } else if (c.before == Before::LinkToNothing) {
        EXPECT_NE(::lstat(target.c_str(), &info), 0) << "nothing was made where the link pointed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PictureFileTest,
    ::testing::Values(PictureCase{"ANewFile", "shot.png", Before::Nothing, nullptr},
                      PictureCase{"AnOldFile", "shot.png", Before::File, nullptr},
                      PictureCase{"ALinkToAFile", "shot.png", Before::LinkToFile, nullptr},
                      PictureCase{"ALinkToNothing", "shot.png", Before::LinkToNothing, nullptr},
                      PictureCase{"ANameThatIsNotUtf8", "caf\xe9 \xff.png", Before::Nothing, nullptr},
                      PictureCase{"AFifo", "shot.png", Before::Fifo, "is not a regular file"},
                      PictureCase{"AFolder", "shot.png", Before::Folder, "is not a regular file"},
                      PictureCase{"AMissingFolder", "no/such/shot.png", Before::Nothing, "cannot write"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PictureFile, ANameLessPictureIsRefused)
{
    const Outcome written = writePictureFile(QImage(8, 8, QImage::Format_RGB32), std::string());
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.why(), "no file name was given");
}

}  // namespace
