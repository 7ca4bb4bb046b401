#pragma once
// The program's window icon: the hicolor PNGs of org.marloq.Tevrin, embedded in the program,
// so a run from the build folder shows the same icon as an installed one.

#include <QIcon>

// Every embedded size, 16 to 256 pixels, in one icon; the window system picks the size it
// shows. Needs a QGuiApplication.
QIcon programIcon();
