// Which display the window would open on and whether it answers, asked before Qt starts; and
// the guard that turns Qt's own failure to start a platform into the same line.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtGlobal>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/display_check.h"
#include "platform/platform_start_guard.h"

namespace {

using Kind = DisplayKind;

// The runtime folder of the decision table; nothing is there.
const std::string runtime = "/run/user/7";

// One row of the decision table: the environment given and the exact list of tries expected for
// it. The lists are compared whole, so a missing, extra or swapped entry fails the row.
struct TryCase {
    const char* name;
    DisplayEnvironment environment;
    std::vector<DisplayTry> tried;
};

class DisplaysToTryTest : public ::testing::TestWithParam<TryCase> {};

TEST_P(DisplaysToTryTest, FollowQtsOrderOfPlatforms)
{
    EXPECT_EQ(displaysToTry(GetParam().environment), GetParam().tried);
}

// Members in the order of DisplayEnvironment: platform, session, WAYLAND_DISPLAY, WAYLAND_SOCKET,
// XDG_RUNTIME_DIR, DISPLAY.
const DisplayTry xOne{Kind::X, ":1", {}};
// X chosen while DISPLAY is unset is still a try, with an empty name. The list "wayland;xcb"
// without DISPLAY therefore ends in this entry instead of dropping X.
const DisplayTry xUnset{Kind::X, "", {}};
// The third member is the socket's path, the runtime folder joined with the name:
// "/run/user/7/wayland-0". X entries leave it empty.
const DisplayTry waylandZero{Kind::Wayland, "wayland-0", runtime + "/wayland-0"};
const DisplayTry waylandNine{Kind::Wayland, "wayland-9", runtime + "/wayland-9"};

// {} is a variable that is unset and "" one that is set but empty, and the two differ by variable:
// an empty WAYLAND_DISPLAY still gives a Wayland try, with the bare folder "/run/user/7/" as its
// path, while an empty platform counts as unset. An Unasked entry closes the list:
// "xcb;eglfs;wayland" gives X and then eglfs, and wayland is not reached.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplaysToTryTest,
    ::testing::Values(
        TryCase{"XAlone", {{}, {}, {}, {}, runtime, ":1"}, {xOne}},
        TryCase{"AWaylandDisplayComesBeforeX", {{}, {}, "wayland-9", {}, runtime, ":1"}, {waylandNine, xOne}},
        TryCase{"AnEmptyWaylandDisplayIsSetAndNamesTheFolder", {{}, {}, "", {}, runtime, ":1"},
                {{Kind::Wayland, "", runtime + "/"}, xOne}},
        TryCase{"AWaylandSessionTriesTheDefaultSocket", {{}, "wayland", {}, {}, runtime, ":1"}, {waylandZero, xOne}},
        TryCase{"TheSessionTypeIsMatchedExactly", {{}, "Wayland", {}, {}, runtime, ":1"}, {xOne}},
        TryCase{"AnX11SessionStillTriesAWaylandDisplayFirst", {{}, "x11", "wayland-9", {}, runtime, ":1"},
                {waylandNine, xOne}},
        TryCase{"AnEmptyPlatformIsUnset", {"", {}, {}, {}, runtime, ":1"}, {xOne}},
        TryCase{"ThePlatformAloneWithoutFallback", {"wayland", {}, "wayland-9", {}, runtime, ":1"}, {waylandNine}},
        TryCase{"AListOfPlatformsInItsOrder", {"wayland;xcb", {}, {}, {}, runtime, {}}, {waylandZero, xUnset}},
        TryCase{"XNamedOverAWaylandDisplay", {"xcb", {}, "wayland-9", {}, runtime, ":1"}, {xOne}},
        TryCase{"NamesInAnyCaseWithArguments", {"XCB:argument=1", {}, {}, {}, runtime, ":1"}, {xOne}},
        TryCase{"EveryWaylandPlugin", {"wayland-egl", {}, {}, {}, runtime, ":1"}, {waylandZero}},
        TryCase{"EmptyEntriesAreSkipped", {";;xcb;", {}, {}, {}, runtime, ":1"}, {xOne}},
        TryCase{"AnotherPlatformEndsTheList", {"offscreen;xcb", {}, {}, {}, runtime, ":1"},
                {{Kind::Unasked, "offscreen", {}}}},
        TryCase{"AfterXAnotherPlatformIsTriedByQt", {"xcb;eglfs;wayland", {}, {}, {}, runtime, ":1"},
                {xOne, {Kind::Unasked, "eglfs", {}}}},
        TryCase{"AHandedOverConnectionIsNotAsked", {"wayland", {}, "wayland-9", "5", runtime, ":1"},
                {{Kind::Unasked, "wayland", {}}}},
        TryCase{"AnAbsoluteSocketNeedsNoRuntimeFolder", {{}, {}, "/tmp/w/sock", {}, {}, {}},
                {{Kind::Wayland, "/tmp/w/sock", "/tmp/w/sock"}, xUnset}},
        TryCase{"ARelativeSocketWithoutRuntimeFolderHasNoPath", {{}, {}, "wayland-9", {}, {}, ":1"},
                {{Kind::Wayland, "wayland-9", ""}, xOne}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A runtime folder with a compositor's socket that listens ("live"), one left by a compositor
// that is gone ("stale"), and none of the name "missing".
class SocketFolder {
public:
    SocketFolder()
    {
        listening_ = bound("live");
        // Closing a bound Unix socket does not remove its file, so "stale" stays in the folder
        // with nobody behind it. That makes it a different case from "missing", where there is no
        // file at all.
        close(bound("stale"));
        // Nothing ever accepts here. A client's connect succeeds as soon as the connection waits
        // in the backlog, so listening is enough to count as an answer.
        listen(listening_, 4);
    }
    // The body runs before folder_ is destroyed, so the socket is closed before its folder is
    // removed.
    ~SocketFolder() { close(listening_); }
    // A copy would hold the same descriptor and close it a second time.
    SocketFolder(const SocketFolder&) = delete;
    SocketFolder& operator=(const SocketFolder&) = delete;

    std::string path() const { return folder_.path().toStdString(); }

private:
    // Returns an open descriptor that is bound but not yet listening; the caller has to close it.
    // A failed bind is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value.
    int bound(const char* name) const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = this->path() + "/" + name;
        // copy() writes no terminator. The address starts zeroed and the last byte is left out of
        // the copy, so the path always ends in a zero; a longer path would be cut.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        return fd;
    }

    QTemporaryDir folder_;
    int listening_ = -1;
};

// No X server answers there on a test machine: X displays from 4242 on are not used.
const char* const silentX = ":4242";

// One row for checkDisplays. An empty optional leaves its variable unset, which is not the same as
// setting it to "".
struct CheckCase {
    const char* name;
    std::optional<std::string> platform;
    std::optional<std::string> waylandDisplay;  // "@/" stands for the socket folder
    bool withRuntimeFolder;
    std::optional<std::string> xDisplay;
    // What the line says, "@" for the socket folder; empty when the display answers.
    std::string unreachableLine;
};

class CheckDisplaysTest : public ::testing::TestWithParam<CheckCase> {
protected:
    SocketFolder sockets;

    // Turns "@/missing" into the folder's path followed by "/missing". Each round searches from
    // the start again, so the folder's own path must not contain "@".
    std::string inFolder(std::string text) const
    {
        for (std::string::size_type at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, sockets.path());
        return text;
    }
};

TEST_P(CheckDisplaysTest, AnswersOrNamesWhatDidNot)
{
    const CheckCase& c = GetParam();
    DisplayEnvironment environment;
    environment.qpaPlatform = c.platform;
    // Left unset when the row has none, so that the default name wayland-0 comes into play.
    if (c.waylandDisplay)
        environment.waylandDisplay = inFolder(*c.waylandDisplay);
    if (c.withRuntimeFolder)
        environment.runtimeDir = sockets.path();
    environment.xDisplay = c.xDisplay;
    const DisplayCheck check = checkDisplays(environment);
    if (c.unreachableLine.empty()) {
        EXPECT_TRUE(check.reachable()) << check.line();
    } else {
        EXPECT_FALSE(check.reachable());
        EXPECT_EQ(check.line(), inFolder(c.unreachableLine));
    }
}

// When every try fails, the line names them in order, joined by "nor". A platform that is not
// asked counts as reachable: "offscreen" passes although its Wayland socket is missing, and
// "xcb;offscreen" passes although X is silent, because Qt may still start the second.
INSTANTIATE_TEST_SUITE_P(
    Displays, CheckDisplaysTest,
    ::testing::Values(
        CheckCase{"AMissingSocket", "wayland", "missing", true, {},
                  "tevrin: cannot reach the display 'missing' (socket @/missing)"},
        CheckCase{"ASocketLeftBehind", "wayland", "stale", true, {},
                  "tevrin: cannot reach the display 'stale' (socket @/stale)"},
        CheckCase{"AListeningCompositor", "wayland", "live", true, {}, ""},
        CheckCase{"TheDefaultSocketUnderTheRuntimeFolder", "wayland", {}, true, {},
                  "tevrin: cannot reach the display 'wayland-0' (socket @/wayland-0)"},
        CheckCase{"AnAbsoluteSocketPath", "wayland", "@/live", false, {}, ""},
        CheckCase{"NoRuntimeFolderForARelativeName", "wayland", "live", false, {},
                  "tevrin: cannot reach the display 'live' (XDG_RUNTIME_DIR is not set)"},
        CheckCase{"WaylandFirstThenX", {}, "missing", true, silentX,
                  "tevrin: cannot reach the display 'missing' (socket @/missing) nor ':4242'"},
        CheckCase{"WaylandAnswersBeforeX", {}, "live", true, silentX, ""},
        CheckCase{"XNobodyAnswers", {}, {}, true, silentX, "tevrin: cannot reach the display ':4242'"},
        CheckCase{"XWithoutDisplay", "xcb", {}, true, {},
                  "tevrin: cannot reach the display '' (DISPLAY is not set)"},
        CheckCase{"APlatformThatIsNotAsked", "offscreen", "missing", true, silentX, ""},
        CheckCase{"XFailsAndQtGoesOnToAnother", "xcb;offscreen", {}, true, silentX, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A display that answers: a compositor's socket in a folder of the test's own.
class QtConnectionTest : public ::testing::Test {
protected:
    // The threadsafe style starts the test program anew for each death test instead of only
    // forking, as a fork carries over just the calling thread.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Naming the platform keeps X out of the check, and the absolute socket path needs no runtime
    // folder, so the result depends on the listening socket alone.
    DisplayCheck answered()
    {
        DisplayEnvironment environment;
        environment.qpaPlatform = "wayland";
        environment.waylandDisplay = sockets.path() + "/live";
        DisplayCheck check = checkDisplays(environment);
        EXPECT_TRUE(check.reachable());
        return check;
    }

    SocketFolder sockets;
};

// These are the category names Qt itself logs under, so a message handler sees the same context as
// with a real Qt message.
Q_LOGGING_CATEGORY(pluginLog, "qt.qpa.plugin")
Q_LOGGING_CATEGORY(xcbLog, "qt.qpa.xcb")

// Qt's words when none of its platforms could be started.
void qtFailsToStartAPlatform()
{
    qCWarning(pluginLog) << "Could not load the Qt platform plugin \"wayland\"";
    // The abort tests below look for "Reinstalling" from this format, which shows that Qt's own
    // text came through.
    qFatal("This application failed to start because %s. Reinstalling the application may fix this problem.",
           noPlatformMessage);
}

// The pattern is anchored at both ends, so stderr must hold that single line: the plugin warning
// or Qt's fatal text beside it would fail the test.
TEST_F(QtConnectionTest, QtFailingToConnectMeanwhileIsTheLineAndExitStatusOne)
{
    DisplayCheck check = answered();
    EXPECT_EXIT(
        {
            check.awaitQtConnection();
            qtFailsToStartAPlatform();
        },
        // The death test runs again in a process of its own, with a socket folder of its own.
        ::testing::ExitedWithCode(1), "^tevrin: cannot reach the display '/[^']*/live'\n$");
}

// The guard is active here too, but the message is not the one about platforms, so it must reach
// stderr and end in SIGABRT rather than in exit status 1.
TEST_F(QtConnectionTest, AnyOtherFatalErrorStillAborts)
{
    DisplayCheck check = answered();
    EXPECT_EXIT(
        {
            check.awaitQtConnection();
            qFatal("something else went wrong");
        },
        ::testing::KilledBySignal(SIGABRT), "something else went wrong");
}

// The same failure as in the first test, with qtConnected() called before it: from then on it must
// abort with Qt's own words.
TEST_F(QtConnectionTest, OnceQtConnectedItsFailureAbortsAsBefore)
{
    DisplayCheck check = answered();
    EXPECT_EXIT(
        {
            check.awaitQtConnection();
            check.qtConnected();
            qtFailsToStartAPlatform();
        },
        ::testing::KilledBySignal(SIGABRT), "Reinstalling");
}

// A default-made check has asked no display, so there is none to name, and awaitQtConnection()
// must leave Qt's failure as it is.
TEST_F(QtConnectionTest, WithoutADisplayAskedNothingIsGuarded)
{
    DisplayCheck check;
    EXPECT_EXIT(
        {
            check.awaitQtConnection();
            qtFailsToStartAPlatform();
        },
        ::testing::KilledBySignal(SIGABRT), "Reinstalling");
}

// Global because a Qt message handler is a plain function and can carry no state of its own.
std::vector<std::string> recorded;

void record(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    recorded.push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

TEST_F(QtConnectionTest, WhatQtLogsMeanwhileIsPassedOnInOrderOnceConnected)
{
    recorded.clear();
    // Installed before awaitQtConnection(), so that this is the handler which gets the held
    // messages and is put back afterwards.
    const QtMessageHandler before = qInstallMessageHandler(record);
    DisplayCheck check = answered();
    check.awaitQtConnection();
    qCWarning(xcbLog) << "first";
    qWarning("second");
    EXPECT_TRUE(recorded.empty()) << "held back while Qt connects";
    check.qtConnected();
    // The categories must survive the wait along with the order; "default" is the one qWarning
    // logs under.
    EXPECT_EQ(recorded, (std::vector<std::string>{"qt.qpa.xcb: first", "default: second"}));
    qWarning("third");
    EXPECT_EQ(recorded.size(), 3U) << "the handler before is back";
    // Handlers are set for the whole process, so without this later tests would go on logging into
    // recorded.
    qInstallMessageHandler(before);
}

}  // namespace
