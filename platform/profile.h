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

// Puts the profile file below `folder` for the rest of the run (tests, benchmarks); every later
// access reads and writes <folder>/Marloq/Tevrin.conf.
void setProfileFolder(const std::string& folder);
