#pragma once
// A language installed for the life of the object, as main() installs it: the game's
// translation from the build's .qm files and Qt's own from Qt's folder, on the running
// application. Gone with the object: the tests around it read English again.

#include <QString>

#include "platform/translations.h"

class InstalledLanguage {
public:
    // A locale's name as QLocale takes it ("de_DE"). A shipped language whose file the build did
    // not make fails the test that asked for it.
    explicit InstalledLanguage(const char* locale);

    // Whether Qt's own translation of that language is on this system: its dialogs' buttons
    // speak English without it.
    bool hasQtTranslation() const { return hasQtTranslation_; }

private:
    GameTranslators translators_;
    bool hasQtTranslation_ = false;
};
