// Every translation in the .ts files keeps what the program fills in or looks for in its source:
// the %1 … %9 and %n markers, the number of accelerators, a leading or trailing ellipsis and the
// tab before a key's name. A translator's slip there shows a wrong number, steals a menu's
// letter or loses the "…" that says a dialog follows.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

namespace {

QStringList markersOf(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// "&&" shows one "&" and marks no letter.
int acceleratorsOf(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (i + 1 < text.size() && text[i + 1] == u'&')
            ++i;
        // "Black & white" in a sentence of the help marks no letter.
        else if (i + 1 < text.size() && !text[i + 1].isSpace())
            ++count;
    }
    return count;
}

QString leadingEllipsis(const QString& text)
{
    for (const QString& ellipsis : {QStringLiteral("\u2026"), QStringLiteral("...")})
        if (text.startsWith(ellipsis))
            return ellipsis;
    return {};
}

QString trailingEllipsis(const QString& text)
{
    for (const QString& ellipsis : {QStringLiteral("\u2026"), QStringLiteral("...")})
        if (text.endsWith(ellipsis))
            return ellipsis;
    return {};
}

// What a translation lost of its source, one line per slip; empty when it kept everything.
std::vector<std::string> slipsOf(const QString& source, const QString& translation)
{
    std::vector<std::string> slips;
    if (markersOf(source) != markersOf(translation))
        slips.push_back("markers " + markersOf(source).join(u' ').toStdString() + " became " +
                        markersOf(translation).join(u' ').toStdString());
    if (acceleratorsOf(source) != acceleratorsOf(translation))
        slips.push_back("accelerators " + std::to_string(acceleratorsOf(source)) + " became " +
                        std::to_string(acceleratorsOf(translation)));
    if (leadingEllipsis(source) != leadingEllipsis(translation))
        slips.emplace_back("the leading ellipsis changed");
    if (trailingEllipsis(source) != trailingEllipsis(translation))
        slips.emplace_back("the trailing ellipsis changed");
    if (source.count(u'\t') != translation.count(u'\t'))
        slips.emplace_back("the tabs changed");
    return slips;
}

struct SlipCase {
    const char* source;
    const char* translation;
    bool slipped;
};

class TranslationSlipTest : public ::testing::TestWithParam<SlipCase> {};

TEST_P(TranslationSlipTest, FindsWhatATranslationLost)
{
    const SlipCase& row = GetParam();
    const std::vector<std::string> slips = slipsOf(QString::fromUtf8(row.source), QString::fromUtf8(row.translation));
    EXPECT_EQ(!slips.empty(), row.slipped) << row.translation << (slips.empty() ? "" : ": " + slips.front());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranslationSlipTest,
    ::testing::Values(
        SlipCase{"Moves %1 \u00b7 Shortest %2", "Z\u00fcge %1 \u00b7 Minimum %2", false},
        SlipCase{"Moves %1 \u00b7 Shortest %2", "Minimum %2 \u00b7 Z\u00fcge %1", false},  // order is free
        SlipCase{"Moves %1 \u00b7 Shortest %2", "Z\u00fcge %1 \u00b7 Minimum %1", true},
        SlipCase{"Moves %1 \u00b7 Shortest %2", "Z\u00fcge %1", true},
        SlipCase{"%n moves", "%n Z\u00fcge", false},
        SlipCase{"%n moves", "viele Z\u00fcge", true},
        SlipCase{"&Black && white", "S&chwarzwei\u00df", false},
        SlipCase{"&Black && white", "Schwarz && wei\u00df", true},
        SlipCase{"Re&do", "&Wieder&holen", true},
        SlipCase{"Color and Black & white switch", "Farbe und Schwarzwei\u00df wechseln", false},
        SlipCase{"Color and Black & white switch", "Farbe und &Schwarzwei\u00df wechseln", true},
        SlipCase{"New random &game...", "Neues &Zufallsspiel...", false},
        SlipCase{"New random &game...", "Neues &Zufallsspiel", true},
        SlipCase{"New random &game...", "Neues &Zufallsspiel\u2026", true},
        SlipCase{"Searching for a hint\u2026", "Tipp wird gesucht\u2026", false},
        SlipCase{"Searching for a hint\u2026", "Tipp wird gesucht", true},
        SlipCase{"\u2026and more", "und mehr\u2026", true},
        SlipCase{"&New\tCtrl+N", "&Neu\tStrg+N", false},
        SlipCase{"&New\tCtrl+N", "&Neu Strg+N", true}));

struct TsEntry {
    QString context;
    QString source;
    QStringList translations;  // one per plural form
};

// The translated entries of a .ts file; an unfinished one with no text yet is the other check's.
std::vector<TsEntry> entriesOf(const QString& file, QString& error)
{
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly)) {
        error = ts.errorString();
        return {};
    }
    std::vector<TsEntry> entries;
    QXmlStreamReader xml(&ts);
    QString context;
    TsEntry entry;
    // A plural message (<message numerus="yes">) holds one <numerusform> per form in its
    // <translation>; any other holds its text there.
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message") {
                entry = TsEntry{context, {}, {}};
                plural = xml.attributes().value("numerus") == u"yes";
            }
            else if (xml.name() == u"source")
                entry.source = xml.readElementText();
            else if (xml.name() == u"numerusform")
                entry.translations << xml.readElementText();
            else if (xml.name() == u"translation" && !plural)
                entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == u"message") {
            entry.translations.removeAll(QString());
            if (!entry.translations.isEmpty())
                entries.push_back(entry);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return entries;
}

class TranslationFileSlipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFileSlipTest, EveryTranslationKeepsItsMarkersAcceleratorsAndEllipses)
{
    const QString file = QStringLiteral(TEVRIN_SOURCE_DIR "/translations/tevrin_%1.ts").arg(GetParam());
    QString error;
    const std::vector<TsEntry> entries = entriesOf(file, error);
    ASSERT_TRUE(error.isEmpty()) << file.toStdString() << ": " << error.toStdString();
    ASSERT_FALSE(entries.empty()) << file.toStdString();
    for (const TsEntry& entry : entries)
        for (const QString& translation : entry.translations)
            for (const std::string& slip : slipsOf(entry.source, translation))
                ADD_FAILURE() << GetParam() << ", " << entry.context.toStdString() << ": \""
                              << entry.source.toStdString() << "\" as \"" << translation.toStdString()
                              << "\": " << slip;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFileSlipTest, ::testing::Values("de", "fr", "es", "pl"));

}  // namespace
