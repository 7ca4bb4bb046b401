#include "platform/scene_context.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QtGlobal>

#include "platform/plain_words.h"
#include "platform/shader_cache.h"

// No X11 types in the EGL headers: the context never needs a display server.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// Holds one of the driver's variables at the game's choice while displays are initialised,
// when the player has not set it (a value means the game's choice); then takes it away again.
class VariableForDisplays {
public:
    VariableForDisplays(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (value) {
            qputenv(name_, QByteArray::fromStdString(*value));
            placed_ = true;
        }
    }
    ~VariableForDisplays()
    {
        if (placed_)
            qunsetenv(name_);
    }
    VariableForDisplays(const VariableForDisplays&) = delete;
    VariableForDisplays& operator=(const VariableForDisplays&) = delete;

private:
    const char* name_;
    bool placed_ = false;
};

// The renderer's threads, and the shader cache in the game's own folder (platform/shader_cache.h).
struct DriverVariablesForDisplays {
    VariableForDisplays threads{rendererThreadVariable, rendererThreadSetting(std::getenv(rendererThreadVariable))};
    VariableForDisplays shaderCache{shaderCacheVariable, shaderCacheSettingHere()};
};

// Everything below is made once by createSceneContext and kept until the program ends; the
// context is never destroyed, the display never terminated once a context lives on it.
struct SceneContext {
    bool tried = false;
    // Written by createSceneContext alone, on the thread that calls it; every call below that
    // reads the rest first checks it, so nothing made on the starting thread is read before
    // that thread has been waited for.
    bool ready = false;
    // What createSceneContext gave, kept for its later calls; it reads as success before the
    // first, so the code below asks ready.
    Outcome made;
    // The making of the context begun by startSceneContext, while it has not been waited for.
    std::future<const char*> pending;
    // From the start of the making to its end, wherever it runs.
    std::optional<DriverVariablesForDisplays> variables;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    int storagePixels = 0;  // side of both render buffers as last allocated
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
};

SceneContext& scene()
{
    static SceneContext state;
    return state;
}

bool hasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

template <typename Function>
Function eglFunction(const char* name)
{
    return reinterpret_cast<Function>(eglGetProcAddress(name));
}

EGLDisplay initialised(EGLDisplay display)
{
    if (display == EGL_NO_DISPLAY)
        return EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE)
        return EGL_NO_DISPLAY;
    return display;
}

// The displays worth trying, best first: the surfaceless platform needs neither a window system
// nor a device node; the device platform reaches a GPU (or the software device) directly; the
// default display is whatever the EGL library makes of no display at all. None is initialised
// here: initialising one loads its driver, which is most of the start-up's time, so only the
// one that is used is, and the next only when one fails.
std::vector<EGLDisplay> candidateDisplays()
{
    std::vector<EGLDisplay> displays;
    auto add = [&](EGLDisplay display) {
        if (display != EGL_NO_DISPLAY && std::find(displays.begin(), displays.end(), display) == displays.end())
            displays.push_back(display);
    };

    // Without client extensions (EGL 1.4 without EGL_EXT_client_extensions) the query fails
    // and only the default display is left.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    PFNEGLGETPLATFORMDISPLAYEXTPROC getPlatformDisplay = nullptr;
    if (hasExtension(client, "EGL_EXT_platform_base"))
        getPlatformDisplay = eglFunction<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");

    if (getPlatformDisplay && hasExtension(client, "EGL_MESA_platform_surfaceless"))
        add(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));

    auto queryDevices = eglFunction<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
    if (getPlatformDisplay && queryDevices && hasExtension(client, "EGL_EXT_platform_device")) {
        EGLDeviceEXT devices[16];
        EGLint count = 0;
        if (queryDevices(16, devices, &count) == EGL_TRUE)
            for (EGLint i = 0; i < count; ++i)
                add(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr));
    }

    add(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    return displays;
}

// A desktop compatibility context: the game draws with display lists, glBegin and the fixed
// lighting, all of which a core profile lacks. The profile attribute needs EGL 1.5 or
// EGL_KHR_create_context; without it the driver's default context is a compatibility one.
EGLContext createCompatibilityContext(EGLDisplay display)
{
    EGLConfig config = EGL_NO_CONFIG_KHR;
    // The surface type is a mask that a config must cover; 0 accepts configs that have no
    // window or pbuffer support, since the context draws only into its framebuffer object.
    const EGLint configAttributes[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_SURFACE_TYPE, 0,
        EGL_NONE,
    };
    EGLint configCount = 0;
    const bool haveConfig = eglChooseConfig(display, configAttributes, &config, 1, &configCount) == EGL_TRUE
        && configCount > 0;
    if (!haveConfig) {
        if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context"))
            return EGL_NO_CONTEXT;
        config = EGL_NO_CONFIG_KHR;
    }

    const EGLint compatibility[] = {
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
        EGL_NONE,
    };
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, compatibility);
    if (context == EGL_NO_CONTEXT)
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    return context;
}

int glMajorVersion()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version)
        return 0;
    int major = 0;
    for (const char* p = version; *p >= '0' && *p <= '9'; ++p)
        major = major * 10 + (*p - '0');
    return major;
}

// Needs the context current. The attachments keep their names, so the framebuffer object
// stays complete across a change of size.
void allocateStorage(SceneContext& s, int pixels)
{
    s.bindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    s.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels, pixels);
    s.bindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    s.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, pixels, pixels);
    s.bindRenderbuffer(GL_RENDERBUFFER, 0);
    s.storagePixels = pixels;
}

// Framebuffer objects are core from OpenGL 3.0 and the ARB extension before; the 1.1 headers
// declare no entry point for them, so they are fetched by name.
bool createFramebuffer(SceneContext& s)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (glMajorVersion() < 3 && !hasExtension(extensions, "GL_ARB_framebuffer_object"))
        return false;
    auto genFramebuffers = eglFunction<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    auto genRenderbuffers = eglFunction<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers");
    s.bindRenderbuffer = eglFunction<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
    s.renderbufferStorage = eglFunction<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage");
    auto framebufferRenderbuffer = eglFunction<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
    auto checkFramebufferStatus = eglFunction<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    s.bindFramebuffer = eglFunction<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    if (!genFramebuffers || !genRenderbuffers || !s.bindRenderbuffer || !s.renderbufferStorage
        || !framebufferRenderbuffer || !checkFramebufferStatus || !s.bindFramebuffer)
        return false;

    genRenderbuffers(1, &s.colorBuffer);
    genRenderbuffers(1, &s.depthBuffer);
    allocateStorage(s, scenePixels);

    genFramebuffers(1, &s.framebuffer);
    s.bindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    // Drawing and reading both go to the one colour attachment; a context without a surface
    // has no default framebuffer to fall back on.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Null when the display gave a context with its framebuffer, left current; else why not, in
// English (the words are the player's only where the making is waited for: madeOutcome).
const char* contextOn(SceneContext& s, EGLDisplay display)
{
    s.display = display;
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
        return QT_TRANSLATE_NOOP("SceneContext", "the EGL driver offers no desktop OpenGL.");
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
        return QT_TRANSLATE_NOOP("SceneContext", "the EGL driver cannot make a context current without a surface.");
    s.context = createCompatibilityContext(display);
    if (s.context == EGL_NO_CONTEXT)
        return QT_TRANSLATE_NOOP("SceneContext", "no desktop OpenGL compatibility context could be created.");
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context) != EGL_TRUE)
        return QT_TRANSLATE_NOOP("SceneContext", "the OpenGL context could not be made current.");
    if (!createFramebuffer(s))
        return QT_TRANSLATE_NOOP("SceneContext", "the OpenGL driver has no usable 400 x 400 framebuffer object.");
    return nullptr;
}

void abandon(SceneContext& s)
{
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (s.context != EGL_NO_CONTEXT)
        eglDestroyContext(s.display, s.context);
    eglTerminate(s.display);
    s.display = EGL_NO_DISPLAY;
    s.context = EGL_NO_CONTEXT;
}

// llvmpipe reads its thread variable when a display is initialised, so DriverVariablesForDisplays
// must stand from before the first display is even looked up until the last one was tried.
// Null when the context was made; else the reason of the best display that was tried, in English.
const char* createContext(SceneContext& s)
{
    const char* reason = QT_TRANSLATE_NOOP("SceneContext", "no EGL display could be initialised (is an EGL driver installed?).");
    const std::vector<EGLDisplay> displays = candidateDisplays();
    bool anyInitialised = false;
    for (EGLDisplay display : displays) {
        if (initialised(display) == EGL_NO_DISPLAY)
            continue;
        const char* failure = contextOn(s, display);
        if (!failure) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            return nullptr;
        }
        if (!anyInitialised)
            reason = failure;
        anyInitialised = true;
        abandon(s);
    }
    return reason;
}

// What a making of the context gave, in the player's words. Translated on the thread that waits
// for it: the making's own thread runs while the application objects change.
Outcome madeOutcome(const char* reason)
{
    if (!reason)
        return {};
    return Outcome::failure(withParts(translate("SceneContext", "No OpenGL context for the 3D view: %1"), {QCoreApplication::translate("SceneContext", reason).toStdString()}));
}

}  // namespace

std::optional<std::string> rendererThreadSetting(const char* current)
{
    if (current)
        return std::nullopt;
    return std::string(rendererThreadChoice);
}

void startSceneContext()
{
    SceneContext& s = scene();
    if (s.tried || s.pending.valid())
        return;
    // The environment is changed here, on the calling thread, never beside Mesa's reading of it.
    s.variables.emplace();
    s.pending = std::async(std::launch::async, [&s] { return createContext(s); });
}

Outcome createSceneContext()
{
    SceneContext& s = scene();
    if (!s.tried) {
        s.tried = true;
        sceneDC();
        if (s.pending.valid()) {
            s.made = madeOutcome(s.pending.get());
            // The bound client API is the thread's own: without this the brackets here would
            // make current and release OpenGL ES contexts, and see none.
            if (s.made.ok())
                eglBindAPI(EGL_OPENGL_API);
        } else {
            s.variables.emplace();
            s.made = madeOutcome(createContext(s));
        }
        s.ready = s.made.ok();
        s.variables.reset();
    }
    return s.made;
}

bool sceneContextReady() { return scene().ready; }

void makeSceneCurrent()
{
    SceneContext& s = scene();
    if (!s.ready)
        return;
    // Brackets do not nest: the inner one's release would leave the outer one without context.
    assert(eglGetCurrentContext() != s.context);
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context);
    s.bindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    // A change of scale outside a bracket resizes only the picture; the buffers follow here.
    if (s.storagePixels != sceneDevicePixels())
        allocateStorage(s, sceneDevicePixels());
}

void releaseSceneContext()
{
    SceneContext& s = scene();
    if (!s.ready)
        return;
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void readScenePixels()
{
    if (!scene().ready || eglGetCurrentContext() != scene().context)
        return;
    // BGRA as 8_8_8_8_REV packs each pixel into one 32-bit word as 0xAARRGGBB, the word layout
    // of QImage::Format_RGB32 on either byte order. OpenGL's rows run bottom up, the
    // picture's top down.
    const int pixels = sceneDevicePixels();
    if (scene().storagePixels != pixels)
        return;
    static std::vector<std::uint32_t> rows;
    rows.resize(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixels, pixels, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    QImage& picture = sceneDC();
    for (int y = 0; y < pixels; ++y) {
        const std::uint32_t* from = rows.data() + static_cast<std::size_t>(pixels - 1 - y) * static_cast<std::size_t>(pixels);
        auto* to = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        // The clear colour leaves alpha 0 in the background; the picture is opaque.
        for (int x = 0; x < pixels; ++x)
            to[x] = from[x] | 0xFF000000u;
    }
}

namespace {

QImage blackPicture(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    // So that the picture covers exactly scenePixels logical pixels wherever it is drawn.
    image.setDevicePixelRatio(static_cast<double>(pixels) / scenePixels);
    return image;
}

}  // namespace

QImage& sceneDC()
{
    static QImage picture = blackPicture(scenePixels);
    return picture;
}

int sceneDevicePixelsFor(double scale)
{
    // NaN compares false both ways and is taken as 1.
    const double within = scale >= sceneScaleMin ? std::min(scale, sceneScaleMax) : sceneScaleMin;
    return static_cast<int>(std::lround(scenePixels * within));
}

int sceneDevicePixelsForSquare(int side, double scale)
{
    const double within = scale >= sceneScaleMin ? std::min(scale, sceneScaleMax) : sceneScaleMin;
    const long pixels = std::lround(std::max(side, 1) * within);
    return static_cast<int>(std::clamp<long>(pixels, scenePixels, sceneDevicePixelsMax));
}

int sceneDevicePixels() { return sceneDC().width(); }

void setSceneScale(double scale) { setSceneDevicePixels(sceneDevicePixelsFor(scale)); }

void setSceneDevicePixels(int wanted)
{
    const int pixels = std::clamp(wanted, scenePixels, sceneDevicePixelsMax);
    if (pixels == sceneDevicePixels())
        return;
    sceneDC() = blackPicture(pixels);
    SceneContext& s = scene();
    if (s.ready && eglGetCurrentContext() == s.context)
        allocateStorage(s, pixels);
}
