/*
 * Loads one locale's translators, installs them on the application, then looks for the matching
 * qtbase file in Qt's folder.
 */
#include "tests/dialogs/installed_language.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <gtest/gtest.h>

InstalledLanguage::InstalledLanguage(const char* locale)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const std::vector<std::string> lines =
        translators_.load(QLocale(QString::fromLatin1(locale)), QStringLiteral(TEVRIN_BUILT_TRANSLATIONS), qtFolder);
    // The message is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    translators_.install();
    const QString language = translators_.language();
    hasQtTranslation_ = !language.isEmpty() && QFile::exists(QDir(qtFolder).filePath("qtbase_" + language + ".qm"));
}
