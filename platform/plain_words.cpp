/*
 * Looks up translated text and fills its numbered places, %1 to %9, in a single pass.
 */
#include "platform/plain_words.h"

#include <QCoreApplication>

std::string translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

std::string withParts(std::string_view text, std::initializer_list<std::string_view> parts)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool marker = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        // A number without a part is copied as it stands: given two parts, "%3" stays "%3".
        const auto index = marker ? static_cast<std::size_t>(text[at + 1] - '1') : parts.size();
        if (index < parts.size()) {
            // Inserted text is not scanned again, so a "%1" inside a part survives.
            filled += parts.begin()[index];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}
