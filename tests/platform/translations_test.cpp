#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <tuple>

#include "platform/translations.h"

namespace {

// The .qm files the build made from translations/.
const QString builtFolder = QStringLiteral(TEVRIN_BUILT_TRANSLATIONS);
const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

struct LocaleCase {
    const char* locale;
    const char* language;  // what load() finds; "" for English
};

class TranslationChoiceTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(TranslationChoiceTest, FindsTheShippedLanguageOrSpeaksEnglish)
{
    GameTranslators translators;
    const std::vector<std::string> lines = translators.load(QLocale(GetParam().locale), builtFolder, qtFolder);
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(translators.language().toStdString(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslationChoiceTest,
                         ::testing::Values(LocaleCase{"de_DE", "de"}, LocaleCase{"de_AT", "de"},
                                           LocaleCase{"fr_CA", "fr"}, LocaleCase{"es_MX", "es"},
                                           LocaleCase{"pl_PL", "pl"}, LocaleCase{"en_GB", ""},
                                           LocaleCase{"it_IT", ""}, LocaleCase{"C", ""}));

TEST(TranslationFileTest, EveryShippedLanguageHasItsFile)
{
    const QStringList languages = shippedLanguages();
    ASSERT_EQ(languages, QStringList({"de", "fr", "es", "pl"}));
    for (const QString& language : languages)
        EXPECT_TRUE(QFile::exists(QDir(builtFolder).filePath("tevrin_" + language + ".qm"))) << language.toStdString();
}

// A missing or broken file of a shipped language leaves the game English, with one line that
// names the file.
TEST(TranslationFileTest, MissingOrBrokenFileGivesEnglishAndOneLine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GameTranslators translators;

    std::vector<std::string> lines = translators.load(QLocale("de_DE"), folder.path(), qtFolder);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("tevrin_de.qm is missing"), std::string::npos) << lines[0];
    EXPECT_EQ(translators.language(), QString());

    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a translation at all\n"), QByteArray(4096, '\xff')}) {
        QFile broken(folder.filePath("tevrin_de.qm"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(bytes);
        broken.close();
        lines = translators.load(QLocale("de_DE"), folder.path(), qtFolder);
        ASSERT_EQ(lines.size(), 1u) << bytes.size();
        EXPECT_NE(lines[0].find("tevrin_de.qm cannot be read"), std::string::npos) << lines[0];
        EXPECT_EQ(translators.language(), QString());
    }
    // A locale the game has no translation for needs no file and says nothing.
    EXPECT_TRUE(translators.load(QLocale("it_IT"), folder.path(), qtFolder).empty());
}

// Installed, a German translation changes what Qt's own buttons say, and what the game says;
// a second load of English takes it all back.
TEST(TranslationFileTest, InstalledTranslatorsSpeakTheLanguage)
{
    GameTranslators translators;
    ASSERT_TRUE(translators.load(QLocale("de_DE"), builtFolder, qtFolder).empty());
    translators.install();
    if (QFile::exists(QDir(qtFolder).filePath("qtbase_de.qm"))) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
    std::ignore = translators.load(QLocale("en_US"), builtFolder, qtFolder);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
