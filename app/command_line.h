#pragma once
// The program's command line: --help, --version, --screenshot FILE, and the words of one game
// line. It is read before any GUI exists, so --help and --version work without a display.

#include <QStringList>
#include <string>

struct StartOptions {
    std::string gameLine;        // the positional words joined by single blanks; empty when none
    QString screenshotFile;      // empty unless --screenshot was given
};

// The positional words as one text, each pair of words joined by one blank.
std::string joinGameLineWords(const QStringList& words);

// Reads the command line. --help and --version print their text and end the program with 0, a
// malformed command line prints why and ends it with 1: all before this returns.
StartOptions readCommandLine(int& argc, char** argv);

// A window can be opened: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool graphicalSessionAvailable();
