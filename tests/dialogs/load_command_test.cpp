#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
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

const std::string a = "3001122221100fbe5 A";
const std::string b = "5001122334400" + std::string(12, '0') + " B";

// The two dialogs of Game > Load, and the Select game dialog that it opens on the games read.
class LoadCommandTest : public TempProfileTest {
protected:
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
    QTemporaryDir folder_;
};

TEST_F(LoadCommandTest, NewOpensOnTheLoadedGames)
{
    ASSERT_EQ(useGameFile(write(b + "\n" + a + "\n")), GameFileStatus::Loaded);
    int chosen = -2;
    int offered = 0;
    whenModal([&offered](QWidget* modal) {
        offered = SelectGameDlgTestAccess::navigation(*static_cast<CSelectGameDlg*>(modal)).itemCount();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    chosen = chooseNewGame(gameList, scanVerdicts(), false);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(offered, 1);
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
        dialog->selectFile(QStringLiteral("typed"));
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

TEST_F(LoadCommandTest, TheStandardMessageSaysBadFileWithOneOkButton)
{
    QString title, text;
    int buttons = 0;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        QTest::keyClick(modal, Qt::Key_Return);
    });
    showBadFileMessage();
    EXPECT_EQ(title, QStringLiteral("Tevrin"));
    EXPECT_EQ(text, QStringLiteral("Bad file!"));
    EXPECT_EQ(buttons, 1);
}

}  // namespace
