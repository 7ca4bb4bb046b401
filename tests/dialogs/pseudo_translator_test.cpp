/*
 * Checks that a pseudo-translated text keeps what Qt or the code reads in it, keeps its
 * accelerators, gains accented letters and grows wider in the dialogs' font. The parameterised
 * test extracts the same features from the source and from the result and compares them, then
 * measures both line by line. The last test goes through PseudoTranslator, first directly and then
 * installed in the application.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include "dialogs/dialog_templates.h"
#include "tests/support/pseudo_translator.h"

namespace {

// What Qt or the code reads in a text, in order: the pseudo-translation keeps every one.
QStringList markers(const QString& text)
{
    // A single ampersand is no marker here; accelerators() compares those. "Bring each ball home
    // &amp; rest.</p>" gives "&amp;" and "</p>", in that order.
    static const QRegularExpression marker(QStringLiteral("%L?[1-9]|%n|&&|&#?[A-Za-z0-9]+;|</?[A-Za-z][^>]*>|\\n|\\t"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

// The letters after the single ampersands: the accelerators.
QString accelerators(QString text)
{
    // A doubled ampersand is a literal one and "&amp;" an entity, so both go before the search:
    // "&Black && white" gives just "B".
    static const QRegularExpression notAccelerators(QStringLiteral("&&|&#?[A-Za-z0-9]+;"));
    text.remove(notAccelerators);
    QString keys;
    // The bound leaves out an ampersand at the very end, which has no letter after it, and holds
    // for an empty text too.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'&')
            keys += text[i + 1];
    return keys;
}

struct PseudoCase {
    const char* source;
};

class PseudoTranslationTest : public ::testing::TestWithParam<PseudoCase> {};

TEST_P(PseudoTranslationTest, KeepsWhatIsReadAndGrowsEachLine)
{
    const QString source = QString::fromUtf8(GetParam().source);
    const QString pseudo = pseudoTranslation(source);
    EXPECT_EQ(markers(pseudo), markers(source)) << pseudo.toStdString();
    EXPECT_EQ(accelerators(pseudo), accelerators(source)) << pseudo.toStdString();
    EXPECT_NE(pseudo, source);
    EXPECT_TRUE(pseudo.contains(QRegularExpression(QStringLiteral("[áëïöüýçñšžÅÉÎÖÜÝÇÑŠŽ]")))) << pseudo.toStdString();
    // Each line (and a menu item's key column) at least 40 % wider in the dialogs' font, what is
    // not drawn aside.
    const QFontMetrics metrics(dialogFont());
    // Of a doubled ampersand the lookahead spares the first and removes the second, so one is
    // measured, as one is drawn: "&Black && white" becomes "Black & white". Newlines and tabs stay
    // in, as the split below needs them: "E&xit\tCtrl+Q" is measured as "Exit" and "Ctrl+Q".
    static const QRegularExpression unseen(QStringLiteral("%L?[1-9]|%n|&#?[A-Za-z0-9]+;|&(?!&)|</?[A-Za-z][^>]*>"));
    const QStringList sourceLines = QString(source).remove(unseen).split(QRegularExpression(QStringLiteral("[\\n\\t]")));
    const QStringList pseudoLines = QString(pseudo).remove(unseen).split(QRegularExpression(QStringLiteral("[\\n\\t]")));
    // The loop indexes both lists by the source's count, so unequal counts must end the test here.
    ASSERT_EQ(pseudoLines.size(), sourceLines.size());
    for (qsizetype i = 0; i < sourceLines.size(); ++i) {
        const int before = metrics.horizontalAdvance(sourceLines[i]);
        // One pixel of tolerance; a piece of zero width passes whatever its translation.
        EXPECT_GE(metrics.horizontalAdvance(pseudoLines[i]), before * pseudoGrowth - 1)
            << sourceLines[i].toStdString() << " -> " << pseudoLines[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PseudoTranslationTest,
    ::testing::Values(PseudoCase{"Congratulations!"}, PseudoCase{"Game: %1"}, PseudoCase{"&Black && white"},
                      PseudoCase{"New random &game..."}, PseudoCase{"%1: %2 to %3 moves"},
                      PseudoCase{"%n moves"}, PseudoCase{"Roll the color balls\ninto the corresponding slots!"},
                      PseudoCase{"<p><b>The goal.</b> Bring each ball home &amp; rest.</p>"},
                      PseudoCase{"Moves %L1 \u00b7 Shortest %2"}, PseudoCase{"E&xit\tCtrl+Q"},
                      PseudoCase{"Illumination 1111 minimal"}));

TEST(PseudoTranslator, AnswersForEveryContextAndLeavesEmptyTextsAlone)
{
    PseudoTranslator translator;
    EXPECT_FALSE(translator.isEmpty());
    EXPECT_EQ(translator.translate("CWinDlg", "Congratulations!"), pseudoTranslation(QStringLiteral("Congratulations!")));
    EXPECT_EQ(translator.translate("QPlatformTheme", "OK"), pseudoTranslation(QStringLiteral("OK")));
    // To Qt a null string means that the translator has no answer, so the source text is used.
    EXPECT_TRUE(translator.translate("CWinDlg", "").isNull());
    QCoreApplication::installTranslator(&translator);
    // Qt puts the count in place of %n after the translator has answered, which works only if the
    // pseudo-text still holds the marker.
    EXPECT_EQ(QCoreApplication::translate("CAboutDlg", "%n moves", nullptr, 3),
              pseudoTranslation(QStringLiteral("%n moves")).replace(QStringLiteral("%n"), QStringLiteral("3")));
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
