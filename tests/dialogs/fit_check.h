#pragma once
// The check that every text of a window fits, by the font metrics of each control's own font:
// each label, button and edit box shows its whole text inside its contents, no two shown
// controls beside each other overlap, every menu item fits its menu and every menu title its
// bar, the caption fits the title bar, and the window is no wider than its screen. Each problem
// is one line naming the control, its text and what is wrong.
//
// The languages of the fit tests: English (no translator), each tevrin_XX.qm of the build and
// the pseudo-language of tests/support/pseudo_translator.h.

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QTranslator;
class QWidget;

std::vector<QString> textFitProblems(const QWidget& window);

// A menu is checked while it is open: its items' places are laid out then.
std::vector<QString> menuFitProblems(QMenu& menu);

struct FitLanguage {
    std::string name;  // "English", "de", ..., "pseudo"
    std::string qmFile;  // the translation's file; empty for English and the pseudo-language
};

// English first, then the languages whose .qm files lie in `folder` (none when it is missing),
// then the pseudo-language.
std::vector<FitLanguage> fitLanguages(const std::string& folder);

// The translator of the language, loaded; null for English.
std::unique_ptr<QTranslator> makeTranslator(const FitLanguage& language);
