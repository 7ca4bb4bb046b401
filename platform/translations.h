#pragma once
// The game's words in the player's language. The game ships its own translation for a few
// languages (tevrin_de.qm, …, in share/tevrin/translations beside the program's folder) and
// takes Qt's own for the standard dialogs (the file dialog, the buttons of a message box) from
// Qt's translations folder. English is the language of the source: it needs no file.
//
// Qt translates only through a running application object, and the command line and the tools
// run before the window's is made: the translations are read once and installed on each
// application object in turn.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

// The languages the game has a translation for, as the files name them ("de").
QStringList shippedLanguages();

// Where the installed game keeps its .qm files: share/tevrin/translations beside the folder of
// the program (/usr/bin/tevrin: /usr/share/tevrin/translations; the build tree lays its files
// out the same way). Needs an application object.
QString installedTranslationsFolder();

class GameTranslators {
public:
    // Finds the first of the locale's languages (QLocale::uiLanguages, which follows LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG) that is English or a shipped one, and reads the game's
    // translation for it from gameFolder and Qt's from qtFolder. A language the game does not
    // ship is passed over; English, or none at all, leaves the texts as they are. Returns the
    // lines for standard error: one when the game's file for a shipped language is missing or
    // cannot be read (the game then speaks English). Qt's own file is optional: the system may
    // lack it, and its dialogs then speak English.
    [[nodiscard]] std::vector<std::string> load(const QLocale& locale, const QString& gameFolder, const QString& qtFolder);

    // The shipped language load() found and read ("de"), or empty for English.
    QString language() const;

    // Installs what load() read on the application object that runs now; call it again for the
    // next one. Without an application object it does nothing.
    void install() const;

private:
    QString language_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};
