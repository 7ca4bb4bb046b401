/*
 * Asks the displays Qt would try, before the application object exists, and keeps what must
 * outlive the question. checkDisplays takes its list from displaysToTry and probes entry by entry:
 * Wayland with a brief socket connection, X through functions looked up at run time. The first
 * answer ends the loop, and an X connection that answered stays open inside the returned
 * DisplayCheck. The caller then runs awaitQtConnection, makes the application object and calls
 * qtConnected, which lowers the start guard and lets the held connection go.
 */
#include "platform/display_check.h"

#include <cctype>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/plain_words.h"
#include "platform/platform_start_guard.h"

namespace {

std::optional<std::string> variable(const char* name)
{
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Keeps empty pieces, so "a;;b" gives "a", "" and "b", and an empty text gives one empty piece;
// the caller drops them.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type to = text.find(separator, from);
        parts.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos)
            return parts;
        from = to + 1;
    }
}

// The platforms Qt tries, each its lower-case name without arguments.
std::vector<std::string> platformOrder(const DisplayEnvironment& e)
{
    std::vector<std::string> names;
    if (e.qpaPlatform && !e.qpaPlatform->empty()) {
        for (const std::string& entry : split(*e.qpaPlatform, ';'))
            if (!entry.empty())
                names.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        // A value of separators alone, such as ";", leaves no names: nothing is asked, and the
        // check ends as reachable with an empty line.
        return names;
    }
    if (e.waylandDisplay || e.sessionType == "wayland")
        names.emplace_back("wayland");
    names.emplace_back("xcb");
    return names;
}

// Where the Wayland client library looks for the compositor.
DisplayTry waylandTry(const DisplayEnvironment& e)
{
    // Only an unset variable becomes "wayland-0"; one that is set but empty keeps its empty name.
    DisplayTry wayland{DisplayKind::Wayland, e.waylandDisplay.value_or("wayland-0"), {}};
    if (!wayland.name.empty() && wayland.name.front() == '/')
        wayland.socket = wayland.name;
    else if (e.runtimeDir)
        wayland.socket = *e.runtimeDir + "/" + wayland.name;
    return wayland;
}

bool socketAnswers(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that does not fit is one the compositor's clients cannot reach either.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    // The copy adds no terminator. The path is shorter than sun_path and the address starts
    // zeroed, so a zero byte still follows it.
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A listening compositor takes the connection into its backlog at once; a socket left by
    // one that is gone refuses it.
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

// The X protocol library that Qt's own X platform uses, loaded for the question: the game links
// nothing of X itself.
struct XcbLibrary {
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);

    // When the library does not load, the three function pointers stay null and usable() is false.
    XcbLibrary() : handle(dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle)
            return;
        connect = reinterpret_cast<Connect>(dlsym(handle, "xcb_connect"));
        hasError = reinterpret_cast<HasError>(dlsym(handle, "xcb_connection_has_error"));
        disconnect = reinterpret_cast<Disconnect>(dlsym(handle, "xcb_disconnect"));
    }
    ~XcbLibrary()
    {
        if (handle)
            dlclose(handle);
    }
    // A copy would close the same handle a second time.
    XcbLibrary(const XcbLibrary&) = delete;
    XcbLibrary& operator=(const XcbLibrary&) = delete;
    bool usable() const { return connect && hasError && disconnect; }

    void* handle;
    Connect connect = nullptr;
    HasError hasError = nullptr;
    Disconnect disconnect = nullptr;
};

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string described(const DisplayTry& display)
{
    switch (display.kind) {
    case DisplayKind::X:
        return display.name.empty() ? withParts(translate("DisplayCheck", "%1 (DISPLAY is not set)"), {quoted("")}) : quoted(display.name);
    case DisplayKind::Wayland:
        if (display.socket.empty())
            return withParts(translate("DisplayCheck", "%1 (XDG_RUNTIME_DIR is not set)"), {quoted(display.name)});
        if (display.socket == display.name)
            return quoted(display.name);
        return withParts(translate("DisplayCheck", "%1 (socket %2)"), {quoted(display.name), display.socket});
    case DisplayKind::Unasked: break;
    }
    return quoted(display.name);
}

}  // namespace

DisplayEnvironment processDisplayEnvironment()
{
    return {variable("QT_QPA_PLATFORM"), variable("XDG_SESSION_TYPE"), variable("WAYLAND_DISPLAY"),
            variable("WAYLAND_SOCKET"),  variable("XDG_RUNTIME_DIR"),  variable("DISPLAY")};
}

std::vector<DisplayTry> displaysToTry(const DisplayEnvironment& environment)
{
    std::vector<DisplayTry> displays;
    for (const std::string& platform : platformOrder(environment)) {
        if (platform == "xcb") {
            displays.push_back({DisplayKind::X, environment.xDisplay.value_or(""), {}});
        } else if (platform.starts_with("wayland") && !environment.waylandSocket) {
            displays.push_back(waylandTry(environment));
        } else {
            // The list stops here because Qt may succeed on this platform, whatever the later ones
            // would answer. With "offscreen;xcb" the X display is never listed.
            displays.push_back({DisplayKind::Unasked, platform, {}});
            break;
        }
    }
    return displays;
}

std::string unreachableDisplayLine(const std::vector<DisplayTry>& displays)
{
    std::string tried;
    // Each round wraps the text so far as the first part, so three displays read "'a' nor 'b' nor
    // 'c'".
    for (std::size_t i = 0; i < displays.size(); ++i)
        tried = i == 0 ? described(displays[i]) : withParts(translate("DisplayCheck", "%1 nor %2"), {tried, described(displays[i])});
    return "tevrin: " + withParts(translate("DisplayCheck", "cannot reach the display %1"), {tried});
}

// The X connection that answered, with the library it came from.
struct DisplayCheck::HeldConnection {
    // Members are destroyed after the destructor's body has run, so the library is still loaded
    // when disconnect is called through it.
    XcbLibrary xcb;
    void* connection = nullptr;

    ~HeldConnection()
    {
        if (connection)
            xcb.disconnect(connection);
    }
};

// These are defaulted here, not in the header, because unique_ptr needs the complete
// HeldConnection to delete it.
DisplayCheck::DisplayCheck() = default;
DisplayCheck::DisplayCheck(DisplayCheck&&) noexcept = default;
DisplayCheck& DisplayCheck::operator=(DisplayCheck&&) noexcept = default;

DisplayCheck::~DisplayCheck()
{
    // Covers a wait that qtConnected never ended, so the guard does not stay raised after its
    // check is gone.
    if (awaiting_)
        lowerPlatformStartGuard();
}

void DisplayCheck::awaitQtConnection()
{
    // There is nothing to wait for when no display answered or none was asked; a second call must
    // not raise the guard again.
    if (line_.empty() || !reachable_ || awaiting_)
        return;
    awaiting_ = true;
    raisePlatformStartGuard(line_);
}

void DisplayCheck::qtConnected()
{
    if (awaiting_)
        lowerPlatformStartGuard();
    awaiting_ = false;
    // Released only now, when Qt's own connection exists. It is also dropped when
    // awaitQtConnection was never called.
    held_.reset();
}

DisplayCheck checkDisplays(const DisplayEnvironment& environment)
{
    DisplayCheck check;
    std::vector<DisplayTry> failed;
    for (const DisplayTry& display : displaysToTry(environment)) {
        // Earlier failures are dropped: with "wayland;offscreen" and no compositor, the result is
        // still reachable with an empty line, as Qt can go on to offscreen.
        if (display.kind == DisplayKind::Unasked)
            return check;
        if (display.kind == DisplayKind::Wayland) {
            if (socketAnswers(display.socket)) {
                // Nothing is held for Wayland; socketAnswers has already closed its connection.
                // The line is kept for the guard to print if Qt itself fails to start.
                check.line_ = unreachableDisplayLine({display});
                return check;
            }
        } else if (!display.name.empty()) {
            // An X display without a name is not asked at all and goes straight to the failed
            // ones.
            auto held = std::make_unique<DisplayCheck::HeldConnection>();
            // Without the library Qt's X platform cannot load either; Qt then says so itself.
            if (!held->xcb.usable())
                return check;
            held->connection = held->xcb.connect(display.name.c_str(), nullptr);
            if (held->connection && held->xcb.hasError(held->connection) == 0) {
                check.line_ = unreachableDisplayLine({display});
                check.held_ = std::move(held);
                return check;
            }
            // A failed connection is still an object that the destructor gives back.
        }
        failed.push_back(display);
    }
    // Reached without a failure only when the list was empty, and then the check stays reachable.
    if (!failed.empty()) {
        check.reachable_ = false;
        check.line_ = unreachableDisplayLine(failed);
    }
    return check;
}
