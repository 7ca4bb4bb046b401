/*
 * Checks that the dialogs speak the language installed at the moment they are built. Each test
 * creates an InstalledLanguage first and keeps it to its end, then builds a dialog and compares
 * its words with the expected ones. Dialogs that need no modal run are read through said(); the
 * message box, the file dialog and the win dialog's name field are read from a whenModal callback,
 * which also closes them. Words that come from Qt's own translation are compared only where that
 * translation is installed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBrowser>
#include <functional>

#include "dialogs/about_dialog.h"
#include "dialogs/how_to_play_dialog.h"
#include "dialogs/load_command.h"
#include "dialogs/new_random_game_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/win_dialog.h"
#include "tests/dialogs/installed_language.h"
#include "tests/dialogs/modal.h"

namespace {

// What a dialog says: its caption and every text of its controls, one a line.
struct Said {
    QString caption;
    QString texts;
};

// Gathers labels first, then buttons, then the text browser's page if there is one. The page is
// taken as plain text, so a search in it does not stumble over markup.
Said said(const QDialog& dialog)
{
    Said words{dialog.windowTitle(), {}};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        words.texts += label->text() + u'\n';
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        words.texts += button->text() + u'\n';
    if (const auto* page = dialog.findChild<QTextBrowser*>())
        words.texts += page->toPlainText();
    return words;
}

// A win of 75 seconds on the first place of an empty table.
WinReport firstWin()
{
    // 75 seconds is shown as 00:01:15, which the French row below looks for. The same 75 stands in
    // the table at place 0, as the report describes a table that already holds the win.
    WinReport report;
    report.key = "3001122221100fbe5";
    report.gameName = "Open field";
    report.seconds = 75;
    report.table.names = {"...", "...", "..."};
    report.table.times = {75, 0, 0};
    report.place = 0;
    return report;
}

// These are functions, not ready dialogs, because a dialog has to be built after the test has
// installed its language, and not while the program's static objects are being set up.
const std::function<Said()> aboutBox = [] { return said(CAboutDlg()); };
const std::function<Said()> winDialog = [] {
    CWinDlg dialog;
    dialog.showReport(firstWin());
    // Called by hand, since the dialog is never run here; the report has to be handed over before
    // it.
    dialog.OnInitDialog();
    return said(dialog);
};
// The same win in 16 moves, two more than the shortest solution takes.
const std::function<Said()> winInMoreMoves = [] {
    WinReport report = firstWin();
    // More than the shortest 14, so the dialog has a reason to name the shortest solution as well
    // as the fewest moves.
    report.moves = 16;
    report.shortest = 14;
    report.movesTable.moves = {16, 0, 0};
    report.movesTable.names = {"...", "...", "..."};
    report.movesPlace = 0;
    CWinDlg dialog;
    dialog.showReport(report);
    dialog.OnInitDialog();
    return said(dialog);
};
const std::function<Said()> newRandomGame = [] { return said(CNewRandomGameDlg()); };
// Built on an empty span and empty verdicts, as the rows for this dialog are about its caption and
// need no games.
const std::function<Said()> selectGame = [] { return said(CSelectGameDlg(GameSpan(), GameVerdicts(), false)); };
const std::function<Said()> howToPlay = [] { return said(CHowToPlayDlg()); };

struct DialogLanguageCase {
    const char* name;
    const char* locale;
    // A pointer to one of the functions above, called only inside the test body.
    const std::function<Said()>* dialog;
    QString caption;
    QString text;  // one of the texts it shows
};

class DialogLanguageTest : public ::testing::TestWithParam<DialogLanguageCase> {};

TEST_P(DialogLanguageTest, SpeaksTheInstalledLanguage)
{
    // Must come before the dialog is built and outlive it, so it is a named local and not a
    // temporary.
    const InstalledLanguage language(GetParam().locale);
    const Said words = (*GetParam().dialog)();
    EXPECT_EQ(words.caption, GetParam().caption);
    // One known text is enough, hence contains; on a failure everything the dialog said is
    // printed.
    EXPECT_TRUE(words.texts.contains(GetParam().text)) << words.texts.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLanguageTest,
    ::testing::Values(
        DialogLanguageCase{"AboutEnglish", "C", &aboutBox, "About", "Roll the color balls\ninto the corresponding slots!"},
        DialogLanguageCase{"AboutGerman", "de_DE", &aboutBox, "Über Tevrin", "Rolle die farbigen Kugeln\nin die passenden Mulden!"},
        DialogLanguageCase{"WinEnglish", "C", &winDialog, "Congratulations!", "Game: Open field"},
        // The game's name is game data: it stays as the game line has it.
        DialogLanguageCase{"WinGerman", "de_DE", &winDialog, "Glückwunsch!", "Spiel: Open field"},
        DialogLanguageCase{"WinFrench", "fr_FR", &winDialog, "Félicitations\u00a0!", "Votre temps\u00a0: 00:01:15"},
        DialogLanguageCase{"WinGermanBestTimes", "de_DE", &winDialog, "Glückwunsch!", "Bestzeiten:"},
        DialogLanguageCase{"WinEnglishShortest", "C", &winInMoreMoves, "Congratulations!",
                           "A shortest solution takes 14 moves."},
        DialogLanguageCase{"WinPolishShortest", "pl_PL", &winInMoreMoves, "Gratulacje!",
                           "Najkrótsze rozwiązanie wymaga 14 ruchów."},
        DialogLanguageCase{"WinGermanFewestMoves", "de_DE", &winInMoreMoves, "Glückwunsch!", "Wenigste Züge:"},
        DialogLanguageCase{"NewRandomGameEnglish", "C", &newRandomGame, "New random game", "Cancel"},
        DialogLanguageCase{"NewRandomGameGerman", "de_DE", &newRandomGame, "Neues Zufallsspiel", "Abbrechen"},
        DialogLanguageCase{"NewRandomGameSpanish", "es_ES", &newRandomGame, "Nueva partida aleatoria", "Fácil: de "},
        DialogLanguageCase{"SelectGameEnglish", "C", &selectGame, "Select game", ""},
        DialogLanguageCase{"SelectGameGerman", "de_DE", &selectGame, "Spiel wählen", ""},
        DialogLanguageCase{"SelectGamePolish", "pl_PL", &selectGame, "Wybierz grę", ""},
        DialogLanguageCase{"HowToPlayEnglish", "C", &howToPlay, "How to play", "Keys and mouse"},
        DialogLanguageCase{"HowToPlayGerman", "de_DE", &howToPlay, "Spielanleitung", "Tasten und Maus"},
        DialogLanguageCase{"HowToPlayPolish", "pl_PL", &howToPlay, "Jak grać", "Klawisze i mysz"}),
    [](const auto& row) { return std::string(row.param.name); });

// Redo has two shortcuts, and the page lists both, separated by a comma, with the modifier names
// translated: Ctrl+Shift+Z becomes Strg+Umschalt+Z in German.
struct KeyNamesCase {
    const char* locale;
    QString keys;  // the keys of Redo as the page names them
};

class HowToPlayKeyNamesTest : public ::testing::TestWithParam<KeyNamesCase> {};

// The page names the keys in Qt's words, the menus' own: "Strg" under German.
TEST_P(HowToPlayKeyNamesTest, NameTheKeysAsTheMenusDo)
{
    const InstalledLanguage language(GetParam().locale);
    // English key names are built into Qt and need no translation. Under any other locale they
    // would stay English if Qt's translation is absent, so the test is skipped and does not fail.
    if (QString::fromLatin1(GetParam().locale) != u"C" && !language.hasQtTranslation())
        GTEST_SKIP() << "Qt's own translation for " << GetParam().locale << " is not installed";
    EXPECT_TRUE(said(CHowToPlayDlg()).texts.contains(GetParam().keys)) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Languages, HowToPlayKeyNamesTest,
                         ::testing::Values(KeyNamesCase{"C", "Ctrl+Shift+Z, Ctrl+Y"},
                                           KeyNamesCase{"de_DE", "Strg+Umschalt+Z, Strg+Y"},
                                           KeyNamesCase{"fr_FR", "Ctrl+Maj+Z, Ctrl+Y"}));

struct BadFileCase {
    const char* locale;
    QString text;
    QString told;
    QString ok;  // Qt's own word for the box's one button
};

class BadFileLanguageTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileLanguageTest, SaysBadFileInTheLanguageAndQtsButtonToo)
{
    const InstalledLanguage language(GetParam().locale);
    QString text, told, ok;
    // The texts are copied out while the box exists; accept() then ends the modal run so that
    // showBadFileMessage can return. The callback fills local variables by reference, which is
    // fine because they outlive the call.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        told = box->informativeText();
        ok = box->button(QMessageBox::Ok)->text();
        box->accept();
    });
    showBadFileMessage("/home/me/junk.tevrin", "no game in it");
    EXPECT_EQ(text, GetParam().text);
    // The reason is the caller's, handed over as it is.
    EXPECT_EQ(told, GetParam().told);
    // Only the button's word depends on Qt's translation. The two texts above are the program's
    // own and are checked in any case.
    if (language.hasQtTranslation()) {
        EXPECT_EQ(ok, GetParam().ok);
    }
}

// The path and the reason stay as given in each language, but the colon between them is
// translated: French puts a no-break space before it. The Spanish row is the one whose button
// differs from OK.
INSTANTIATE_TEST_SUITE_P(
    Languages, BadFileLanguageTest,
    ::testing::Values(BadFileCase{"C", "Bad file!", "/home/me/junk.tevrin: no game in it", "OK"},
                      BadFileCase{"de_DE", "Ungültige Datei!", "/home/me/junk.tevrin: no game in it", "OK"},
                      BadFileCase{"fr_FR", "Fichier invalide\u00a0!", "/home/me/junk.tevrin\u00a0: no game in it", "OK"},
                      BadFileCase{"es_ES", "¡Archivo no válido!", "/home/me/junk.tevrin: no game in it", "Aceptar"}));

// The filters name the files in German and match them as before; the dialog's buttons are
// Qt's, in German too.
TEST(LoadDialogLanguage, GermanNamesTheFiltersAndTheButtons)
{
    const InstalledLanguage german("de_DE");
    QStringList filters, buttons;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        // Buttons that are hidden or carry only an icon are left out, so the list holds just the
        // words a user can read.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                buttons << button->text();
        // Ends the dialog with no file chosen, which chooseGameFile reports as a false result.
        dialog->reject();
    });
    EXPECT_FALSE(chooseGameFile());
    // Only the descriptions are translated; the patterns in brackets must stay the same, or the
    // dialog would list other files.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Tevrin-Dateien (*.tevrin)"), QStringLiteral("Alle Dateien (*)")}));
    if (german.hasQtTranslation()) {
        EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(u'|').toStdString();
        // The ampersand marks the shortcut letter and is part of the button's text.
        EXPECT_TRUE(buttons.contains(QStringLiteral("&Öffnen"))) << buttons.join(u'|').toStdString();
    }
}

// The name of an empty place is stored as "..." in every language: the win dialog offers it
// and, closed with Esc, gives it back unchanged for the profile.
TEST(WinDialogLanguage, TheEmptyPlacesNameIsTheSameInGerman)
{
    const InstalledLanguage german("de_DE");
    QString offered;
    whenModal([&offered](QWidget* modal) {
        // The name field is found as the widget with the focus, so this also relies on the dialog
        // putting the focus there. With no focus at all the text stays empty and the last check
        // fails.
        offered = modal->focusWidget() ? static_cast<QLineEdit*>(modal->focusWidget())->text() : QString();
        // The same way out as Esc. The result must still be the stored name, not an empty or a
        // translated one.
        static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_EQ(runWinDialog(firstWin()), "...");
    EXPECT_EQ(offered, QStringLiteral("..."));
}

}  // namespace
