#pragma once
// A pseudo-language built from the English texts themselves, for the tests that every text
// fits: each text comes back about 40 % wider, its letters accented (a → á, e → ë, o → ö, …)
// and every second letter of a word doubled, each line padded with "~" where that is not
// enough. What Qt or the code reads in a text stays as it was: "%1" to "%9", "%L1", "%n",
// "&&", one "&" before the accelerator's letter (left unaccented), HTML tags and entities,
// newlines and tabs.

#include <QString>
#include <QTranslator>

// How much longer, at least, each line of a pseudo-translation is than its source, in letters
// of the line's own kind; the table test checks the rendered width.
inline constexpr double pseudoGrowth = 1.4;

// The pseudo-translation of one text.
QString pseudoTranslation(const QString& source);

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
