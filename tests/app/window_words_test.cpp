// The main window in each language the game ships: its menus keep one accelerator per item and
// no letter twice within a menu or on the bar, and its words are the language's.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/play_state.h"
#include "platform/translations.h"
#include "res/menus.h"
#include "tests/app/window_fixture.h"

namespace {

const QString builtFolder = QStringLiteral(TEVRIN_BUILT_TRANSLATIONS);
const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

// The letters a label marks with "&", lower case; "&&" shows one "&" and marks none.
std::vector<QChar> acceleratorsOf(const QString& label)
{
    std::vector<QChar> letters;
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&')
            continue;
        if (label[i + 1] != u'&')
            letters.push_back(label[i + 1].toLower());
        ++i;
    }
    return letters;
}

// The label of a menu's item without the key's name shown after the tab.
QString labelOf(const QAction* action) { return action->text().section(u'\t', 0, 0); }

// Every label has exactly one accelerator, and no two labels of the group share it.
void expectOwnAccelerators(const std::string& group, const std::vector<QString>& labels)
{
    std::map<QChar, QString> taken;
    for (const QString& label : labels) {
        const std::vector<QChar> letters = acceleratorsOf(label);
        ASSERT_EQ(letters.size(), 1u) << group << ": \"" << label.toStdString() << "\"";
        const auto [where, isNew] = taken.emplace(letters.front(), label);
        EXPECT_TRUE(isNew) << group << ": \"" << label.toStdString() << "\" and \"" << where->second.toStdString()
                           << "\" share the letter " << QString(letters.front()).toStdString();
    }
}

// The window is built once its language's translators are installed, as main() installs them.
class WindowLanguageTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(translators_.load(QLocale(GetParam()), builtFolder, qtFolder).empty());
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // Destroyed, the translators leave the application: the next test speaks English.
        std::ignore = translators_.load(QLocale("en_US"), builtFolder, qtFolder);
    }
    void install() { translators_.install(); }
    QString language() const { return translators_.language(); }

private:
    GameTranslators translators_;
};

TEST_P(WindowLanguageTest, EveryMenuItemHasOneAcceleratorOfItsOwn)
{
    install();
    CMainFrame& f = makeFrame();
    std::vector<QString> bar;
    for (QAction* title : f.menuBar()->actions()) {
        bar.push_back(title->text());
        if (QMenu* menu = title->menu()) {
            std::vector<QString> items;
            for (const QAction* item : menu->actions())
                if (!item->isSeparator())
                    items.push_back(labelOf(item));
            EXPECT_FALSE(items.empty()) << title->text().toStdString();
            expectOwnAccelerators(GetParam() + (" " + title->text().toStdString()), items);
        }
    }
    // Game, Options, Help and the maker's site.
    EXPECT_EQ(bar.size(), 4u);
    expectOwnAccelerators(GetParam() + std::string(" menu bar"), bar);
}

// Each shipped language has words of its own for the menus; English is the source.
TEST_P(WindowLanguageTest, TheMenusSpeakTheLanguage)
{
    install();
    CMainFrame& f = makeFrame();
    const QString first = f.menuBar()->actions().front()->text();
    if (language().isEmpty())
        EXPECT_EQ(first, "&Game");
    else
        EXPECT_NE(first, "&Game") << language().toStdString();
    // The maker's name is a name in every language.
    EXPECT_EQ(f.menuBar()->actions().back()->text(), "&Marloq");
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::Values("en_US", "de_DE", "fr_FR", "es_ES", "pl_PL"));

using GermanWindowTest = WindowLanguageTest;

QAction* itemFor(CMainFrame& frame, int command)
{
    for (QAction* title : frame.menuBar()->actions())
        if (title->menu())
            for (QAction* item : title->menu()->actions())
                if (item->data().toInt() == command)
                    return item;
    return nullptr;
}

TEST_P(GermanWindowTest, MenusStatusBarAndKeyNamesAreGerman)
{
    install();
    CMainFrame& f = makeFrame(openFieldLine);
    ASSERT_EQ(language(), "de");
    std::vector<QString> bar;
    for (QAction* title : f.menuBar()->actions())
        bar.push_back(title->text());
    EXPECT_EQ(bar, (std::vector<QString>{"&Spiel", "&Optionen", "&Hilfe", "&Marloq"}));
    QAction* newGame = itemFor(f, ID_GAME_NEW);
    ASSERT_NE(newGame, nullptr);
    // Qt's own translation names the keys, where the system has it.
    if (QFile::exists(QDir(qtFolder).filePath("qtbase_de.qm")))
        EXPECT_EQ(newGame->text(), "&Neu\tStrg+N");
    else
        EXPECT_EQ(newGame->text(), "&Neu\tCtrl+N");
    QAction* blackAndWhite = itemFor(f, ID_OPTIONS_BW);
    ASSERT_NE(blackAndWhite, nullptr);
    EXPECT_EQ(blackAndWhite->text(), "S&chwarzwei\u00df");

    const auto* progress = f.statusBar()->findChild<QLabel*>(QStringLiteral("progress"));
    ASSERT_NE(progress, nullptr);
    // The open field's slots cannot be reached.
    EXPECT_EQ(progress->text(), "Z\u00fcge 0 \u00b7 Keine L\u00f6sung");
    EXPECT_EQ(f.statusBar()->currentMessage(), "Dieses Spiel hat keine L\u00f6sung");
    // The game's name is the game line's, whatever the language.
    EXPECT_EQ(playState.gameName, "Open field");
}

INSTANTIATE_TEST_SUITE_P(German, GermanWindowTest, ::testing::Values("de_DE"));

}  // namespace
