#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <vector>

#include "library/best_times.h"
#include "library/game_file.h"
#include "library/level_check.h"
#include "platform/plain_words.h"
#include "platform/translations.h"
#include "tests/support/temp_profile.h"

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

namespace {

// ---- The words of the layers without Qt of their own, and the stored values under a language.

struct PartsCase {
    const char* text;
    std::vector<std::string> parts;
    const char* filled;
};

class WithPartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(WithPartsTest, PutsEachPartAtItsMarkerAsItIs)
{
    const PartsCase& c = GetParam();
    std::string filled;
    switch (c.parts.size()) {
    case 1: filled = withParts(c.text, {c.parts[0]}); break;
    case 2: filled = withParts(c.text, {c.parts[0], c.parts[1]}); break;
    default: filled = withParts(c.text, {c.parts[0], c.parts[1], c.parts[2]}); break;
    }
    EXPECT_EQ(filled, c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WithPartsTest,
    ::testing::Values(PartsCase{"cannot be read: %1", {"no such file"}, "cannot be read: no such file"},
                      // A translation may put the parts in another order.
                      PartsCase{"%2 (%1)", {"a", "b"}, "b (a)"},
                      // A part is never read for markers of its own.
                      PartsCase{"%1 and %2", {"%2", "x"}, "%2 and x"},
                      PartsCase{"%1 = %1", {"7"}, "7 = 7"},
                      // A marker without its part, and a lone %, stay.
                      PartsCase{"%1 of %3 at 50%", {"a", "b"}, "a of %3 at 50%"},
                      PartsCase{"%1%2%3", {"\xff", "", "\xc3\x97"}, "\xff\xc3\x97"}));

// Installed German: the words of the library's reasons, the file reader's and the platform's
// come German; English again once English is loaded.
TEST(TranslatedReasonTest, TheLibraryAndPlatformWordsAreGermanWhenGermanIsInstalled)
{
    GameTranslators translators;
    ASSERT_TRUE(translators.load(QLocale("de_DE"), builtFolder, qtFolder).empty());
    translators.install();
    struct Row {
        std::string got;
        const char* german;
    };
    const Row rows[] = {
        {findLineProblem("4001122202122fbe5 X")->reason, "die Größenziffer ist '4', nicht 3, 5 oder 7"},
        {findLineProblem("3003122202122fbe5 X")->reason,
         "die Startzeile der grünen Kugel ist 3, das Brett hat die Zeilen 0 bis 2"},
        {findLineProblem("3000022202122fbe5 X")->reason,
         "die rote und die grüne Kugel beginnen auf demselben Feld, Zeile 0, Spalte 0"},
        {GameFileReader("/no/such/file.tevrin").opening().why(), "die Datei gibt es nicht"},
        {unreadFileReason(Outcome::failure("x")), "nicht lesbar: x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.german);
    std::ignore = translators.load(QLocale("en_US"), builtFolder, qtFolder);
    EXPECT_EQ(findLineProblem("4001122202122fbe5 X")->reason, "the size digit is '4', not 3, 5 or 7");
}

class StoredUnderALanguageTest : public TempProfileTest {};

// The profile's keys and values are the game's, not the player's words: a best time stored
// while the game speaks German is the same entry, read back the same, when it speaks English.
TEST_F(StoredUnderALanguageTest, ARecordStoredUnderGermanIsReadUnderEnglish)
{
    GameTranslators translators;
    ASSERT_TRUE(translators.load(QLocale("de_DE"), builtFolder, qtFolder).empty());
    translators.install();
    ASSERT_NE(QCoreApplication::translate("GameFile", "no such file"), QStringLiteral("no such file"))
        << "German is not installed";
    const std::string key = "3001122202122fbe5";
    BestTable table;
    table.times = {12, 0, 0};
    table.names = {"Zoë", "...", "..."};
    ASSERT_TRUE(writeBestTable(key, table, 0).ok());
    std::ignore = translators.load(QLocale("en_US"), builtFolder, qtFolder);
    EXPECT_TRUE(sameTable(readBestTable(key), table));
    QFile profile(QString::fromStdString(profileFilePath()));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    const QByteArray text = profile.readAll();
    EXPECT_TRUE(text.contains("[score]")) << text.toStdString();
    EXPECT_TRUE(text.contains(QByteArray::fromStdString(key + "s0=12"))) << text.toStdString();
}

}  // namespace
