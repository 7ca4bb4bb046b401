#pragma once
// The program's command line: --help, --version, --screenshot FILE, and the words of one game
// line; or one of the level authors' tools: --check FILE..., --solve LINE, --generate SIZE
// COUNT [--min-moves M] [--seed S]. It is read before any GUI exists, so --help, --version and
// the tools work without a display.

#include <QStringList>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class AuthorTool { None, Check, Solve, Generate };

struct StartOptions {
    std::string gameLine;        // the positional words joined by single blanks; empty when none
    std::string gameFile;        // a game file named as the one word, in the file system's bytes
    bool screenshotRequested = false;
    double screenshotScale = 1;  // --scale: the screen scale the picture is drawn for, 1 ... 4
    QString screenshotFile;      // as given after --screenshot; empty when none was

    AuthorTool tool = AuthorTool::None;
    std::vector<std::string> toolWords;  // Check: the files; Solve: one, the line's words joined
                                         // by single blanks; Generate: SIZE and COUNT as typed
    std::optional<std::string> minMoves;  // Generate only, as typed
    std::optional<std::string> seed;      // Generate only, as typed
};

// The positional words as one text, each pair of words joined by one blank.
std::string joinGameLineWords(const QStringList& words);

// Where the program ends instead of starting: --help and --version write their text on
// standard output and end with 0; a malformed command line says why on standard error and ends
// with 1, or with 2 for a wrong use of a tool or of --scale.
struct CommandLineExit {
    enum class Stream { Output, Error };
    int code = 0;
    std::string text;  // printed as it is, its newline included, in the terminal's encoding
    Stream stream = Stream::Output;
};

using CommandLineReading = std::variant<StartOptions, CommandLineExit>;

// Reads the program's arguments, the program's name first, as QCoreApplication::arguments()
// gives them; prints nothing. The help's usage line names the running program, so a
// QCoreApplication must exist, named by nameApplication(). One word naming something on disk is
// a game file, so the answer depends on the file system.
CommandLineReading parseCommandLine(const QStringList& arguments);

// The program's own reading, before any GUI exists: parseCommandLine over argv, inside a core
// application of its own that is gone when this returns.
CommandLineReading readCommandLine(int& argc, char** argv);

// The scale of --scale F: a number from 1 to 4, fractions such as 1.25 too; nothing for any
// other text.
std::optional<double> readScreenshotScale(const QString& text);

// A window can be opened: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool graphicalSessionAvailable();
