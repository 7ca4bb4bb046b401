// The real program in the player's language: the command line's help and wrong uses and the
// tools' reports come in the language of the locale when the game ships it, in English
// otherwise, and in English with one line on standard error when its translation is broken.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LanguageRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` with the locale variables given and none of the test's own (the tests run
// under LC_ALL=C.UTF-8, which would outweigh LANG), without a display.
LanguageRun runIn(const QString& program, const QString& lang, const QString& language, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("LANG", lang);
    environment.insert("LANGUAGE", language);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    LanguageRun result;
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

const QString program = QStringLiteral(TEVRIN_EXECUTABLE);
const char* const englishHelp = "Tilt the maze so that every ball rolls into the slot of its own colour.";

struct HelpCase {
    const char* lang;
    const char* language;  // LANGUAGE, the list of languages that comes before LANG
    const char* firstLine;
};

class ProgramLanguageTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ProgramLanguageTest, TheHelpSpeaksTheLanguageOfTheLocale)
{
    const HelpCase& c = GetParam();
    const LanguageRun help = runIn(program, c.lang, c.language, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.firstLine))) << help.out.toStdString();
    // The example game line is a game line in every language.
    EXPECT_TRUE(help.out.contains("3001122202122fbe5")) << help.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ProgramLanguageTest,
    ::testing::Values(HelpCase{"de_DE.UTF-8", "", "Kippe das Labyrinth so, dass jede Kugel in die Mulde ihrer Farbe rollt."},
                      HelpCase{"fr_FR.UTF-8", "", "Inclinez le labyrinthe pour que chaque bille roule dans le trou de sa couleur."},
                      HelpCase{"es_ES.UTF-8", "", "Inclina el laberinto para que cada bola ruede al hoyo de su color."},
                      HelpCase{"pl_PL.UTF-8", "", "Przechylaj labirynt tak, by każda kula wtoczyła się do dołka swojego koloru."},
                      HelpCase{"C", "", englishHelp},
                      // The first shipped language of the list; a language not shipped is passed over.
                      HelpCase{"it_IT.UTF-8", "it:fr", "Inclinez le labyrinthe"},
                      HelpCase{"it_IT.UTF-8", "", englishHelp}));

TEST(ProgramLanguageWordsTest, AWrongUseIsOneGermanLine)
{
    const LanguageRun wrong = runIn(program, "de_DE.UTF-8", "", {"--scale", "2"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err.toStdString(), "tevrin: --scale gibt es nur mit --screenshot\n");
    EXPECT_TRUE(wrong.out.isEmpty());
}

TEST(ProgramLanguageWordsTest, CheckGivesItsReasonsInGermanAndKeepsItsVerdictWord)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("games.tevrin");
    QFile games(file);
    ASSERT_TRUE(games.open(QIODevice::WriteOnly));
    games.write("3001122202122fbe5 Open field\n4001122202122fbe5 Four\n");
    games.close();
    const LanguageRun check = runIn(program, "de_DE.UTF-8", "", {"--check", file});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out.toStdString(),
              (file + ":1: ok, kürzeste Lösung 2 Züge (Open field)\n" + file +
               ":2: kein Spiel: die Größenziffer ist '4', nicht 3, 5 oder 7\n"
               "1 Spiel, 1 lösbar, 0 ohne Lösung, 1 kein Spiel\n")
                  .toStdString());
}

// A copy of the program in a folder laid out as the build's (bin/, share/tevrin/translations/)
// whose German file is no translation at all.
TEST(ProgramLanguageWordsTest, ABrokenTranslationGivesEnglishAndOneLine)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(QDir(tree.path()).mkpath("bin") && QDir(tree.path()).mkpath("share/tevrin/translations"));
    const QString copy = tree.filePath("bin/tevrin");
    ASSERT_TRUE(QFile::copy(program, copy));
    ASSERT_TRUE(QFile(copy).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    QFile broken(tree.filePath("share/tevrin/translations/tevrin_de.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage, not a translation\n");
    broken.close();

    const LanguageRun help = runIn(copy, "de_DE.UTF-8", "", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(englishHelp)) << help.out.toStdString();
    EXPECT_EQ(help.err.count(u'\n'), 1) << help.err.toStdString();
    EXPECT_TRUE(help.err.contains("tevrin_de.qm cannot be read")) << help.err.toStdString();
}

}  // namespace
