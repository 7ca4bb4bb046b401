/*
 * Drives the load dialogs and the handling of file names with real files in a temporary folder. A
 * test that opens a modal dialog first registers a handler with whenModal, then makes the blocking
 * call; the handler inspects the dialog and closes it, and the checks follow. File names are
 * compared as bytes, since a name need not be valid UTF-8. The list of games is global, so the
 * fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "core/levels.h"
#include "dialogs/load_command.h"
#include "dialogs/select_game_dialog.h"
#include "library/game_file.h"
#include "library/solvability.h"
#include "tests/dialogs/dialog_test_access.h"
#include "tests/dialogs/modal.h"
#include "tests/support/temp_profile.h"
#include "tests/support/game_list.h"

namespace {

// Two lines of a game file, each ending in the game's name; names() gives "B|A" when b is loaded
// before a.
const std::string a = "3001122221100fbe5 A";
const std::string b = "5001122334400" + std::string(12, '0') + " B";

// The two dialogs of Game > Load, and the Select game dialog that it opens on the games read.
class LoadCommandTest : public TempProfileTest {
protected:
    // The list may still hold games from an earlier test, so it is freed before it is built again.
    void SetUp() override
    {
        TempProfileTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        freeGameList();
        buildLevelList();
    }
    void TearDown() override
    {
        freeGameList();
        TempProfileTest::TearDown();
    }

    // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of
    // its statement, so the file is complete when its path is returned.
    std::string write(const std::string& bytes, const std::string& name = "games.tevrin")
    {
        const std::string path = folder() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string folder() const { return folder_.path().toStdString(); }

    static std::string names()
    {
        std::string text;
        for (const auto& game : gameList)
            text += (text.empty() ? "" : "|") + game->name;
        return text;
    }

private:
    // Removes the folder and the files written into it when the fixture goes.
    QTemporaryDir folder_;
};

TEST_F(LoadCommandTest, NewOpensOnTheLoadedGames)
{
    ASSERT_EQ(useGameFile(write(b + "\n" + a + "\n")), GameFileStatus::Loaded);
    int chosen = -2;
    int offered = 0;
    whenModal([&offered](QWidget* modal) {
        // Counted before the key press, because the dialog has ended by the time chooseNewGame()
        // returns.
        offered = SelectGameDlgTestAccess::navigation(*static_cast<CSelectGameDlg*>(modal)).itemCount();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    chosen = chooseNewGame(gameList, scanVerdicts(), false);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(offered, 1);
    // The games keep the order of the file, so the index 0 returned above is B.
    EXPECT_EQ(names(), "B|A");
}

TEST_F(LoadCommandTest, TheStandardFileDialogOffersTevrinFilesFirst)
{
    const std::string path = write(a + "\n", "typed.tevrin");
    std::optional<std::string> chosen;
    whenModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{QStringLiteral("Tevrin files (*.tevrin)"), QStringLiteral("All files (*)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Tevrin files (*.tevrin)"));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("tevrin"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // A name typed without its extension.
        dialog->setDirectory(QString::fromStdString(folder()));
        // The default suffix completes "typed" to "typed.tevrin". That file must exist, since the
        // dialog accepts only an existing file.
        dialog->selectFile(QStringLiteral("typed"));
        // QFileDialog declares accept() protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    chosen = chooseGameFile();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, path);
}

TEST_F(LoadCommandTest, TheStandardFileDialogCancelledGivesNoPath)
{
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_FALSE(chooseGameFile());
}

TEST_F(LoadCommandTest, TheStandardFileDialogGivesTheBytesOfANameWithOtherLetters)
{
    const std::string path = write(a + "\n", "caf\xc3\xa9 \xe6\x97\xa5.tevrin");
    whenModal([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(folder()));
        // The dialog takes a QString, so the bytes are decoded here; the path that comes back must
        // have been encoded to the same bytes again.
        dialog->selectFile(QFile::decodeName("caf\xc3\xa9 \xe6\x97\xa5.tevrin"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<std::string> chosen = chooseGameFile();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, path);
}

struct UrlCase {
    const char* name;
    // Percent-encoded, so it can carry bytes that are no UTF-8: "%E9" stands for the single byte
    // 0xE9.
    QByteArray url;  // as a text/uri-list holds it
    std::optional<std::string> path;
};

class LocalFilePathTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(LocalFilePathTest, IsThePathByteForByte)
{
    EXPECT_EQ(localFilePath(QUrl::fromEncoded(GetParam().url)), GetParam().path);
}

// Decoding happens once and byte by byte: "100%25%20%231%3F" becomes "100% #1?", where the decoded
// "#" and "?" belong to the name and start no fragment or query. A host goes in front of the path
// as "//server", and a URL that is no file gives no path.
INSTANTIATE_TEST_SUITE_P(
    Urls, LocalFilePathTest,
    ::testing::Values(UrlCase{"Plain", "file:///tmp/games.tevrin", "/tmp/games.tevrin"},
                      UrlCase{"Utf8", "file:///tmp/caf%C3%A9.tevrin", "/tmp/caf\xc3\xa9.tevrin"},
                      UrlCase{"Latin1Byte", "file:///tmp/caf%E9.tevrin", "/tmp/caf\xe9.tevrin"},
                      UrlCase{"ByteOfAFolder", "file:///tmp/%FF%FE/x.tevrin", "/tmp/\xff\xfe/x.tevrin"},
                      UrlCase{"SignsOfUrls", "file:///tmp/100%25%20%231%3F.tevrin", "/tmp/100% #1?.tevrin"},
                      UrlCase{"AnotherHost", "file://server/share/x.tevrin", "//server/share/x.tevrin"},
                      UrlCase{"NoFile", "https://www.marloq.example/x.tevrin", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LoadCommandTest, AFileNamedWithAByteThatIsNotUtf8OpensFromItsUrl)
{
    const std::string path = folder() + "/caf\xe9.tevrin";
    std::ofstream(path, std::ios::binary) << a << "\n";
    // The slashes are exempted from the encoding so that the folders stay separate, while the byte
    // 0xE9 becomes "%E9".
    const QUrl url = QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
    const std::optional<std::string> opened = localFilePath(url);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, path);
    EXPECT_EQ(readGameFile(*opened).status, GameFileStatus::Loaded);
    // Qt's own names of the file decode the byte as U+FFFD, and so name another file.
    EXPECT_NE(QFile::encodeName(url.toLocalFile()).toStdString(), path);
}

struct BadFileBoxCase {
    const char* name;
    std::string file;
    std::string why;
    QString told;  // under "Bad file!"
};

class BadFileBoxTest : public LoadCommandTest, public ::testing::WithParamInterface<BadFileBoxCase> {};

TEST_P(BadFileBoxTest, SaysBadFileAndUnderItTheFileAndWhyWithOneOkButton)
{
    QString title, text, told;
    int buttons = 0;
    // The texts are copied out while the box is open, since they are checked only after
    // showBadFileMessage() has returned.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        told = box->informativeText();
        buttons = static_cast<int>(box->buttons().size());
        QTest::keyClick(modal, Qt::Key_Return);
    });
    showBadFileMessage(GetParam().file, GetParam().why);
    EXPECT_EQ(title, QStringLiteral("Tevrin"));
    EXPECT_EQ(text, QStringLiteral("Bad file!"));
    EXPECT_EQ(told, GetParam().told);
    EXPECT_EQ(buttons, 1);
}

// The text under "Bad file!" is the path, a colon and the reason. The bytes C3 A9 are valid UTF-8
// and appear as "é", while E9 alone becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileBoxTest,
    ::testing::Values(BadFileBoxCase{"NoGame", "/home/me/junk.tevrin", "no game in it",
                                     QStringLiteral("/home/me/junk.tevrin: no game in it")},
                      BadFileBoxCase{"OtherLetters", "/home/me/caf\xc3\xa9", "cannot be read: a folder",
                                     QStringLiteral("/home/me/caf\u00e9: cannot be read: a folder")},
                      // A byte that is no letter is shown as the replacement character.
                      BadFileBoxCase{"NotUtf8", "/home/me/caf\xe9.tevrin", "cannot be read: permission denied",
                                     QStringLiteral("/home/me/caf\ufffd.tevrin: cannot be read: permission denied")}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
