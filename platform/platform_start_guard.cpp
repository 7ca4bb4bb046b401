#include "platform/platform_start_guard.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A message as Qt logged it, with copies of its context's texts: the context's pointers need
// not outlive the call.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Guard {
    std::mutex mutex;
    bool up = false;
    std::string line;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Guard& guard()
{
    static Guard state;
    return state;
}

const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// Needs the guard's handler already taken down: each message goes to the handler now in place.
void passOn(std::vector<HeldMessage> messages)
{
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

// Takes the guard's handler down and gives back what it held; the caller passes it on.
std::vector<HeldMessage> takeDown(Guard& g)
{
    qInstallMessageHandler(g.previous);
    g.up = false;
    g.previous = nullptr;
    return std::exchange(g.held, {});
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Guard& g = guard();
    std::unique_lock lock(g.mutex);
    if (type != QtFatalMsg) {
        g.held.push_back({type, context.file ? context.file : "", context.line,
                          context.function ? context.function : "", context.category ? context.category : "",
                          text});
        return;
    }
    if (text.contains(QLatin1String(noPlatformMessage))) {
        // The program is in the middle of Qt's start: nothing of it is worth unwinding.
        std::fprintf(stderr, "%s\n", g.line.c_str());
        std::fflush(stderr);
        _exit(1);
    }
    // Another fatal error: what led to it first, then the error itself, then Qt's abort.
    std::vector<HeldMessage> messages = takeDown(g);
    lock.unlock();
    passOn(std::move(messages));
    qt_message_output(type, context, text);
}

}  // namespace

void raisePlatformStartGuard(std::string line)
{
    Guard& g = guard();
    std::lock_guard lock(g.mutex);
    g.line = std::move(line);
    if (g.up)
        return;
    g.up = true;
    g.previous = qInstallMessageHandler(handleMessage);
}

void lowerPlatformStartGuard()
{
    Guard& g = guard();
    std::unique_lock lock(g.mutex);
    if (!g.up)
        return;
    std::vector<HeldMessage> messages = takeDown(g);
    lock.unlock();
    passOn(std::move(messages));
}
