#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/typed_values.h"

namespace {

// A typed value that is harmless to decode: the integer 5. QSettings reading it yields an int,
// not a string: that is how a test sees that a form of it would be decoded.
const QByteArray five = QByteArrayLiteral("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");

struct TypedCase {
    const char* name;
    QByteArray value;  // what stands after "k=" in the file
    bool typed;        // QSettings decodes it (or an element of it) as it stands
};

class TypedValueTest : public ::testing::TestWithParam<TypedCase> {
protected:
    // What QSettings reads for [s] k from a file of these bytes: every element's type.
    std::vector<int> typesRead(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("p.conf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const QVariant value = QSettings(path, QSettings::IniFormat).value(QStringLiteral("s/k"));
        std::vector<int> types;
        if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
            for (const QVariant& element : value.toList())
                types.push_back(element.typeId());
        } else {
            types.push_back(value.typeId());
        }
        return types;
    }
    static bool anyDecoded(const std::vector<int>& types)
    {
        for (int type : types)
            if (type != QMetaType::QString)
                return true;
        return false;
    }

    QTemporaryDir folder;
};

TEST_P(TypedValueTest, IsMadePlainTextAndNothingElseChanges)
{
    const TypedCase& c = GetParam();
    const QByteArray original = "[s]\nk=" + c.value + "\nother=plain, text\n";
    // The row says the truth about QSettings: this form is decoded, or it is not.
    ASSERT_EQ(anyDecoded(typesRead(original)), c.typed);

    QByteArray bytes = original;
    EXPECT_EQ(neutralizeTypedValues(bytes), c.typed);
    EXPECT_FALSE(anyDecoded(typesRead(bytes))) << bytes.toStdString();
    if (!c.typed)
        EXPECT_EQ(bytes, original) << "plain text stays as it is";
    else
        EXPECT_TRUE(bytes.endsWith("\nother=plain, text\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TypedValueTest,
    ::testing::Values(TypedCase{"Plain", five, true},
                      TypedCase{"AfterBlanks", "   " + five, true},
                      TypedCase{"Quoted", "\"" + five + "\"", true},
                      TypedCase{"AfterEmptyQuotes", "\"\"" + five, true},
                      TypedCase{"EscapedHex", "\\x40" + five.mid(1), true},
                      TypedCase{"EscapedOctal", "\\100" + five.mid(1), true},
                      TypedCase{"ListElement", "a, " + five, true},
                      TypedCase{"ContinuedLine", "a,\\\n" + five, true},
                      TypedCase{"TwoElements", five + "," + five, true},
                      TypedCase{"AfterAnUnknownEscape", "\\q" + five, true},
                      TypedCase{"QuotesAcrossLines", "\"a\n\", " + five, true},
                      TypedCase{"SplitByQuotes", "\"@Var\"iant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", true},
                      TypedCase{"AlreadyPlain", "@" + five, false},
                      TypedCase{"InsideText", "=" + five, false},
                      TypedCase{"QuotedComma", "\"a, " + five + "\"", false},
                      TypedCase{"QuotedBlankFirst", "\" " + five + "\"", false},
                      TypedCase{"MidWord", "x" + five, false},
                      TypedCase{"NoTypedValue", "Ann", false},
                      TypedCase{"AfterAComment", "a ;" + five, false},
                      TypedCase{"EscapedQuote", "\\\"" + five, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Every value of a file, whatever its key: whether QSettings decodes any of them.
bool anyValueDecoded(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.conf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::QVariantList) {
            for (const QVariant& element : value.toList())
                if (element.typeId() != QMetaType::QString)
                    return true;
        } else if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QStringList) {
            return true;
        }
    }
    return false;
}

TEST(TypedValues, AnEqualsSignInsideQuotesBelongsToTheKey)
{
    // The key is everything up to the "=" outside quotes, which the value then follows.
    for (const QByteArray& line : {QByteArray("\"k=1\"=") + five, QByteArray("a\"b\nc=d\"e=") + five}) {
        QByteArray bytes = "[s]\n" + line + "\n";
        ASSERT_TRUE(anyValueDecoded(bytes)) << line.toStdString();
        EXPECT_TRUE(neutralizeTypedValues(bytes));
        EXPECT_FALSE(anyValueDecoded(bytes)) << bytes.toStdString();
    }
}

TEST(TypedValues, AFileWithoutAnyAtIsLeftAloneAtOnce)
{
    QByteArray bytes("[score]\nk=Ann\nl=12\n");
    EXPECT_FALSE(neutralizeTypedValues(bytes));
    EXPECT_EQ(bytes, QByteArray("[score]\nk=Ann\nl=12\n"));
}

}  // namespace
