#pragma once
// The program's command line: --help, --version, --screenshot FILE, and the words of one game
// line; or one of the level authors' tools: --check FILE..., --solve LINE, --generate SIZE
// COUNT [--min-moves M] [--seed S], the first and the last with -j N (--jobs N). It is read before any GUI exists, so --help, --version and
// the tools work without a display. Every word is taken as the bytes the system gave: a file's
// name is opened as the system names it, whatever its encoding.

#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class AuthorTool { None, Check, Solve, Generate };

// Every text here holds the bytes of the words as given.
struct StartOptions {
    std::string gameLine;        // the positional words joined by single blanks; empty when none
    std::string gameFile;        // a game file named as the one word
    bool screenshotRequested = false;
    double screenshotScale = 1;  // --scale: the screen scale the picture is drawn for, 1 ... 4
    std::string screenshotFile;  // as given after --screenshot; empty when none was

    AuthorTool tool = AuthorTool::None;
    std::vector<std::string> toolWords;  // Check: the files; Solve: one, the line's words joined
                                         // by single blanks; Generate: SIZE and COUNT as typed
    std::optional<std::string> minMoves;  // Generate only, as typed
    std::optional<std::string> seed;      // Generate only, as typed
    unsigned jobs = 0;  // Check and Generate: -j N, 1 to jobsLimit (author_tools.h); 0 when not given
};

// The exit status of every wrong use of the options: an unknown option, a missing or bad value,
// an option without the one it goes with or beside one it does not go with, too many or too few
// words for --generate. The tools end with it as well when they refuse (author_tools.h).
inline constexpr int wrongUseExit = 2;

// Where the program ends instead of starting: --help and --version write their text on
// standard output and end with 0; a wrong use says why in one line on standard error,
// beginning "tevrin: ", and ends with wrongUseExit.
struct CommandLineExit {
    enum class Stream { Output, Error };
    int code = 0;
    // Printed as it is, its newline included. The words it echoes have their controls escaped
    // (terminal_text.h).
    std::string text;
    Stream stream = Stream::Output;
};

using CommandLineReading = std::variant<StartOptions, CommandLineExit>;

// Reads the program's arguments, the program's name first, as main() gets them; prints nothing.
// The help's usage line names the running program, so a QCoreApplication must exist, named by
// nameApplication(). One word naming something on disk is a game file, so the answer depends
// on the file system.
CommandLineReading parseCommandLine(const std::vector<std::string>& arguments);

// The program's own reading, before any GUI exists: parseCommandLine over argv, inside the core
// application that runs (main()'s, which carries the translators), or one of its own that is
// gone when this returns. Either is given the program's name alone, so no word is taken from
// argv as an option of Qt's (-qmljsdebugger).
CommandLineReading readCommandLine(int argc, char** argv);

// The scale of --scale F: a number from 1 to 4, fractions such as 1.25 too; nothing for any
// other text.
std::optional<double> readScreenshotScale(const QString& text);

// A window can be opened: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool graphicalSessionAvailable();
