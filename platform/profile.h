#pragma once
// The per-user profile: integers and strings by section and value name, under the company
// "Marloq" and the application "Tevrin" (on Linux the file ~/.config/Marloq/Tevrin.conf).
// Reads never fail: a value that is missing, or not a number where a number is asked for,
// reads as the default. Writes are not checked.

#include <string>
#include <string_view>

int profileReadInt(std::string_view section, std::string_view name, int defaultValue);
std::string profileReadString(std::string_view section, std::string_view name,
                              std::string_view defaultValue);
void profileWriteInt(std::string_view section, std::string_view name, int value);
void profileWriteString(std::string_view section, std::string_view name, std::string_view value);

// The user's own profile file: ~/.config/Marloq/Tevrin.conf, or below $XDG_CONFIG_HOME.
std::string standardProfileFile();

// Reads and writes the profile in `path` from now on, parsing it afresh (an INI file, the format
// of the user's own). Until it is called the profile is the standard file.
void useProfileFile(const std::string& path);
