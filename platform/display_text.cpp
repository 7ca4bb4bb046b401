/*
 * Tries UTF-8 first and, on any error, decodes the whole name again as Latin-1.
 */
#include "platform/display_text.h"

#include <QStringDecoder>

QString displayText(const std::string& bytes)
{
    // Stateless makes an incomplete sequence an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
