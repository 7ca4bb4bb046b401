#pragma once
// Qt ends the program with a fatal error, an abort and a core dump, when none of its platforms
// could be started, and logs a line for each one that failed before that. While the guard is
// up, that one fatal error prints the given line alone and ends the program with exit status 1;
// the messages Qt logs meanwhile are held back, dropped with that error and passed on, in their
// order, when the guard ends. Any other fatal error passes on what was held back and aborts as
// before. Meant for the making of the application object alone, from one thread; messages from
// other threads are held too.

#include <string>

// The text of Qt's fatal error when no platform could be started, or the start of it.
inline constexpr const char* noPlatformMessage = "no Qt platform plugin could be initialized";

// line: printed as it is, with a newline. Raises the guard; a second call replaces the line.
void raisePlatformStartGuard(std::string line);
// Puts back the message handler that was before and passes on what was held. Does nothing when
// the guard is not up.
void lowerPlatformStartGuard();
