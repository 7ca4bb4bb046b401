#pragma once
// The player's words for the texts of the layers that include no Qt (the game library): the
// text in the language the game's translators installed (platform/translations.h), English as
// written when none is. A text is a whole sentence with %1 … %9 where its parts go, so that a
// translator may put them in any order:
//     withParts(translate("GameFile", "cannot be read: %1"), {why})
// The call is named as Qt's own and takes the context and the text alone, so that lupdate
// finds both.

#include <initializer_list>
#include <string>
#include <string_view>

std::string translate(const char* context, const char* text);

// The text's %1 … %9 replaced by `parts` in their order. The parts are put in as they are and
// never read for markers of their own (a file's name may hold "%1"); a marker without its part,
// and every other %, stays as it stands.
std::string withParts(std::string_view text, std::initializer_list<std::string_view> parts);
