#pragma once
// Whether the display that the window would open on can be reached, asked before the GUI
// starts: Qt aborts the program when it cannot connect, with a message about reinstalling that
// helps nobody. The displays are asked in the order Qt tries its platforms, X servers over the
// X protocol library Qt itself uses, Wayland compositors at their socket.
//
// A bare X server (no window manager, no other client) resets when its last client leaves, and
// a client connecting meanwhile is turned away. So the X connection that answered is held open
// until Qt has made its own: see DisplayCheck::qtConnected.

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The variables that decide where the window opens, as the process has them; nothing for one
// that is not set (an empty value is set).
struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform;     // QT_QPA_PLATFORM
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> waylandSocket;   // WAYLAND_SOCKET: a connection the compositor handed over
    std::optional<std::string> runtimeDir;      // XDG_RUNTIME_DIR
    std::optional<std::string> xDisplay;        // DISPLAY
};

DisplayEnvironment processDisplayEnvironment();

enum class DisplayKind {
    X,
    Wayland,
    // A platform the check cannot ask (offscreen, eglfs, or Wayland over a handed-over
    // connection): Qt decides by itself from there on.
    Unasked,
};

// One display Qt would try.
struct DisplayTry {
    DisplayKind kind = DisplayKind::Unasked;
    // X: DISPLAY's value, "" when it is not set. Wayland: WAYLAND_DISPLAY's value, or "wayland-0".
    // Unasked: the platform's name.
    std::string name;
    // Wayland: the socket's path, the name itself when absolute, else under XDG_RUNTIME_DIR;
    // empty when a relative name has no XDG_RUNTIME_DIR to lie in.
    std::string socket;

    friend bool operator==(const DisplayTry&, const DisplayTry&) = default;
};

// The displays Qt 6.4 tries, in its order. QT_QPA_PLATFORM, when not empty, is a list split at
// ';', each entry a platform's name (any case) with its arguments after a ':'. Without it Qt
// tries Wayland first when WAYLAND_DISPLAY is set (even empty) or XDG_SESSION_TYPE is exactly
// "wayland", then X. "xcb" is X; every name that begins with "wayland" is Wayland. The list ends
// with the first display the check cannot ask.
std::vector<DisplayTry> displaysToTry(const DisplayEnvironment& environment);

// The player's line when none of the displays answers: "tevrin: cannot reach the display ':4'",
// several joined by " nor ", each Wayland display with its socket when that differs from the
// name.
std::string unreachableDisplayLine(const std::vector<DisplayTry>& displays);

// The answer of checkDisplays: reachable, with the X connection that answered held open, or not,
// with the line to print.
class DisplayCheck {
public:
    // Nothing was asked: reachable, nothing held, Qt decides.
    DisplayCheck();
    DisplayCheck(DisplayCheck&&) noexcept;
    DisplayCheck& operator=(DisplayCheck&&) noexcept;
    ~DisplayCheck();

    // False only when every display asked failed to answer, and no unasked one came first.
    bool reachable() const { return reachable_; }
    // The line naming the displays: those that failed when not reachable, else the one that
    // answered; empty when nothing was asked.
    const std::string& line() const { return line_; }

    // Call right before the application object is made. Until qtConnected, Qt's fatal error
    // that no platform could be started prints line() alone and ends the program with exit
    // status 1 instead of aborting it, and what Qt logs meanwhile is held back (and dropped with
    // that error). Any other fatal error aborts as before. Does nothing when nothing was asked.
    void awaitQtConnection();
    // Call once the application object exists: Qt's own connection now keeps the server up.
    // Ends the wait, passes on what was held back, and closes the X connection held.
    void qtConnected();

private:
    friend DisplayCheck checkDisplays(const DisplayEnvironment& environment);
    struct HeldConnection;

    bool reachable_ = true;
    std::string line_;
    std::unique_ptr<HeldConnection> held_;
    bool awaiting_ = false;
};

// Asks the displays of displaysToTry in order and stops at the first that answers, or at one it
// cannot ask.
DisplayCheck checkDisplays(const DisplayEnvironment& environment);
