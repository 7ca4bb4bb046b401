#include "platform/display_check.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// The X protocol library that Qt's own X platform uses, loaded for the one question: the game
// links nothing of X itself.
struct XcbLibrary {
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);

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
    bool usable() const { return connect && hasError && disconnect; }

    void* handle;
    Connect connect = nullptr;
    HasError hasError = nullptr;
    Disconnect disconnect = nullptr;
};

}  // namespace

std::optional<std::string> unreachableXDisplay()
{
    if (!isSet("DISPLAY"))
        return std::nullopt;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return std::nullopt;
    if ((!platform || !*platform) && isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    XcbLibrary xcb;
    // Without the library Qt's X platform cannot load either; Qt then says so itself.
    if (!xcb.usable())
        return std::nullopt;
    const std::string display = std::getenv("DISPLAY");
    void* connection = xcb.connect(display.c_str(), nullptr);
    const bool failed = !connection || xcb.hasError(connection) != 0;
    // A failed connection is still an object that must be given back.
    if (connection)
        xcb.disconnect(connection);
    if (failed)
        return display;
    return std::nullopt;
}
