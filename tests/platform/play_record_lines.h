#pragma once
// The records the play record child writes, one per serial, and how to tell a whole one.

#include <cstdlib>
#include <string>
#include <string_view>

// "serial N", then some KB of filler that differ with N (so that the records differ in size and
// a torn one shows anywhere), then the check line: the serial and the size of what came before.
inline std::string childPlayRecord(long serial)
{
    std::string record = "serial " + std::to_string(serial) + "\n";
    const long lines = 40 + serial % 60;
    for (long line = 0; line < lines; ++line)
        record += "filler " + std::to_string(serial) + " " + std::to_string(line) + " " +
                  std::string(48, static_cast<char>('a' + (serial + line) % 26)) + "\n";
    record += "check " + std::to_string(serial) + " " + std::to_string(record.size()) + "\n";
    return record;
}

// The serial of a whole record the child wrote; -1 for anything else.
inline long childPlayRecordSerial(std::string_view bytes)
{
    constexpr std::string_view head = "serial ";
    if (bytes.substr(0, head.size()) != head)
        return -1;
    const std::string number(bytes.substr(head.size(), 19));
    char* end = nullptr;
    const long serial = std::strtol(number.c_str(), &end, 10);
    if (end == number.c_str() || *end != '\n' || serial <= 0)
        return -1;
    return bytes == childPlayRecord(serial) ? serial : -1;
}
