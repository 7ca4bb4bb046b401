#pragma once
// The program's command line: --help, --version, --screenshot FILE, and the words of one game
// line; or one of the level authors' tools: --check FILE..., --solve LINE, --generate SIZE
// COUNT [--min-moves M] [--seed S]. It is read before any GUI exists, so --help, --version and
// the tools work without a display.

#include <QStringList>
#include <optional>
#include <string>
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

// Reads the command line. --help and --version (with the licence) print their text and end the
// program with 0, a
// malformed command line prints why and ends it with 1 (with 2 when it asks for a tool): all
// before this returns.
StartOptions readCommandLine(int& argc, char** argv);

// The scale of --scale F: a number from 1 to 4, fractions such as 1.25 too; nothing for any
// other text.
std::optional<double> readScreenshotScale(const QString& text);

// A window can be opened: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool graphicalSessionAvailable();
