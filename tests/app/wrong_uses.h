#pragma once
// Every kind of wrong use of the options, each with the one line it gets on standard error; each
// ends the program with status 2 (wrongUseExit). The command line's own table runs the rows
// that parseCommandLine refuses in-process; the program's table runs every row in the real
// program, the tools' refusals included.

#include <string>
#include <vector>

struct WrongUse {
    std::vector<std::string> words;  // after the program's name
    std::string line;                // on standard error, without its newline
    bool toolRefuses = false;        // the command line hands it to a tool, which refuses it
};

namespace wrong_use_lines {

inline const std::string notWithGenerate = "tevrin: --min-moves and --seed go with --generate only";
inline const std::string oneTool = "tevrin: --check, --solve and --generate go one at a time";
inline const std::string sizeAndCount = "tevrin: --generate takes SIZE and COUNT, e.g. --generate 5 10";
inline const std::string scaleRange = "tevrin: --scale takes a number from 1 to 4, such as 2 or 1.5, not ";
inline const std::string jobsRange = "tevrin: -j (--jobs) takes a whole number from 1 to 1024, not ";
inline const std::string jobsNotHere = "tevrin: -j (--jobs) goes with --check and --generate only";

}  // namespace wrong_use_lines

inline const std::vector<WrongUse>& wrongUses()
{
    using namespace wrong_use_lines;
    static const std::vector<WrongUse> rows = {
        // An unknown option, wherever it stands; the words it echoes have their controls escaped.
        {{"--bogus"}, "tevrin: Unknown option 'bogus'."},
        {{"-?"}, "tevrin: Unknown option '?'."},
        {{"--help-all"}, "tevrin: Unknown option 'help-all'."},
        {{"--bogus", "3001122202122fbe5"}, "tevrin: Unknown option 'bogus'."},
        {{"--version", "--bogus"}, "tevrin: Unknown option 'bogus'."},
        {{"--help", "--bogus"}, "tevrin: Unknown option 'bogus'."},
        {{"--check", "--no-such-option", "a.tevrin"}, "tevrin: Unknown option 'no-such-option'."},
        {{"--generate", "5", "--bogus"}, "tevrin: Unknown option 'bogus'."},
        {{"--check=a.tevrin"}, "tevrin: Unexpected value after '--check'."},
        {{"--\x1b]0;owned\x07"}, "tevrin: Unknown option '\\x1b]0;owned\\x07'."},
        {{"--caf\xe9"}, "tevrin: Unknown option 'caf\\xe9'."},
        // A value missing.
        {{"--screenshot"}, "tevrin: Missing value after '--screenshot'."},
        {{"--screenshot", ""}, "tevrin: --screenshot needs the name of the PNG file to write"},
        {{"--screenshot", "x.png", "--scale"}, "tevrin: Missing value after '--scale'."},
        {{"--scale"}, "tevrin: Missing value after '--scale'."},
        {{"--min-moves"}, "tevrin: Missing value after '--min-moves'."},
        {{"--seed"}, "tevrin: Missing value after '--seed'."},
        {{"--generate", "5", "2", "--min-moves"}, "tevrin: Missing value after '--min-moves'."},
        {{"--generate", "5", "2", "--seed"}, "tevrin: Missing value after '--seed'."},
        {{"--check", "a.tevrin", "-j"}, "tevrin: Missing value after '-j'."},
        {{"--generate", "5", "2", "--jobs"}, "tevrin: Missing value after '--jobs'."},
        // Too few or too many words.
        {{"--check"}, "tevrin: --check needs at least one game file", true},
        {{"--solve"}, "tevrin: --solve needs a game line", true},
        {{"--generate"}, sizeAndCount},
        {{"--generate", "5"}, sizeAndCount},
        {{"--generate", "5", "10", "11"}, sizeAndCount},
        // A bad value.
        {{"--screenshot", "x.png", "--scale", "0.5"}, scaleRange + "'0.5'"},
        {{"--screenshot", "x.png", "--scale", "4.01"}, scaleRange + "'4.01'"},
        {{"--scale", "nan", "--screenshot", "x.png"}, scaleRange + "'nan'"},
        {{"--scale", "abc", "--screenshot", "x.png"}, scaleRange + "'abc'"},
        {{"--scale", "\xc2\x9b" "2", "--screenshot", "x.png"}, scaleRange + "'\\xc2\\x9b2'"},
        {{"--generate", "4", "10"}, "tevrin: the size of --generate must be 3, 5 or 7, not '4'", true},
        {{"--generate", "5", "-3"}, "tevrin: the count of --generate must be a whole number from 1 to 100000, not '-3'"},
        {{"--generate", "5", "ten"}, "tevrin: the count of --generate must be a whole number from 1 to 100000, not 'ten'",
         true},
        {{"--generate", "5", "1", "--min-moves", "0"}, "tevrin: --min-moves must be a whole number of at least 1, not '0'",
         true},
        {{"--generate", "5", "1", "--seed", "x"},
         "tevrin: --seed must be a whole number from 0 to 18446744073709551615, not 'x'", true},
        {{"--check", "-j", "0", "a.tevrin"}, jobsRange + "'0'"},
        {{"--check", "a.tevrin", "-j", "1025"}, jobsRange + "'1025'"},
        {{"--check", "a.tevrin", "-j", "-3"}, jobsRange + "'-3'"},
        {{"--check", "a.tevrin", "-j", "+4"}, jobsRange + "'+4'"},
        {{"--check", "a.tevrin", "-j", " 4"}, jobsRange + "' 4'"},
        {{"--check", "a.tevrin", "-j", "4x"}, jobsRange + "'4x'"},
        {{"--check", "a.tevrin", "-j", ""}, jobsRange + "''"},
        {{"--check", "a.tevrin", "-j", "99999999999"}, jobsRange + "'99999999999'"},
        {{"--check", "a.tevrin", "-j2.5"}, jobsRange + "'2.5'"},
        {{"--check", "a.tevrin", "--jobs=all"}, jobsRange + "'all'"},
        {{"--generate", "5", "1", "--jobs", "0"}, jobsRange + "'0'"},
        {{"--check", "a.tevrin", "-j", "\x1b[2J"}, jobsRange + "'\\x1b[2J'"},
        // The range is read before the tool looks at its words.
        {{"--check", "-j", "0"}, jobsRange + "'0'"},
        // An option without the one it goes with, or beside one it does not go with.
        {{"--scale", "2"}, "tevrin: --scale goes with --screenshot only"},
        {{"--min-moves", "3"}, notWithGenerate},
        {{"--seed", "3"}, notWithGenerate},
        {{"--min-moves", "3", "3001122202122fbe5"}, notWithGenerate},
        {{"--check", "--seed", "3", "a.tevrin"}, notWithGenerate},
        {{"--seed", "3", "--solve", "3001122202122fbe5"}, notWithGenerate},
        {{"--screenshot", "x.png", "--check", "a.tevrin"},
         "tevrin: --screenshot does not go with the tools for level authors"},
        {{"--check", "a.tevrin", "--scale", "2"}, "tevrin: --scale does not go with the tools for level authors"},
        {{"-j", "2"}, jobsNotHere},
        {{"--jobs", "2", "3001122202122fbe5"}, jobsNotHere},
        {{"-j", "0"}, jobsNotHere},
        {{"--screenshot", "x.png", "-j", "2"}, jobsNotHere},
        {{"--solve", "-j", "2", "3001122202122fbe5"}, jobsNotHere},
        {{"--check", "--solve", "x"}, oneTool},
        {{"--solve", "--generate", "5", "1"}, oneTool},
        {{"--check", "--solve", "--generate"}, oneTool},
    };
    return rows;
}
