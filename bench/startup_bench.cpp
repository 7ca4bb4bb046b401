// The game's start-up against a bare window's: the time from exec to the mapping of the
// program's top-level window on the X display in DISPLAY (Xvfb, with no window manager), for the
// game and for tevrin_bare_window, which makes the same scene context and shows a plain 400 x
// 400 window. Rounds alternate the two programs; each run gets a fresh, empty XDG_CONFIG_HOME,
// so the game starts on a new profile and never on the player's, and is killed once mapped. The
// window is known as the program's by its _NET_WM_PID, which Qt sets.
//
//   tevrin_startup_bench GAME BARE_WINDOW [rounds]      rounds: 15 unless given
//   e.g. xvfb-run -a build-r/bench/tevrin_startup_bench build-r/app/tevrin build-r/bench/tevrin_bare_window
#include <xcb/xcb.h>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Seconds that a program gets to map its window before the round counts as failed.
constexpr double mapTimeout = 20;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = 0;
};

std::optional<Display> connectDisplay()
{
    Display d;
    int screenNumber = 0;
    d.connection = xcb_connect(nullptr, &screenNumber);
    if (!d.connection || xcb_connection_has_error(d.connection))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    d.root = screens.data->root;
    // Without a window manager every top-level window is a child of the root, so its mapping
    // reaches whoever selected the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(d.connection, xcb_intern_atom(d.connection, 0, sizeof name - 1, name), nullptr);
    if (atom) {
        d.pidAtom = atom->atom;
        std::free(atom);
    }
    xcb_flush(d.connection);
    return d;
}

// The process that a window says it belongs to; 0 when it does not say.
pid_t windowPid(const Display& d, xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        d.connection, xcb_get_property(d.connection, 0, window, d.pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

int removeEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

// Seconds from just before exec to the MapNotify of the child's top-level window; nothing when
// it did not map in time.
std::optional<double> timeToMap(const Display& d, const char* program)
{
    char folder[] = "/tmp/tevrin-startup-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    // The child writes the moment just before its exec here; the pipe closes on the exec.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv("XDG_CONFIG_HOME", folder, 1);
        // Qt wants a runtime folder of its owner alone, and says so on every start without one.
        const std::string runtime = std::string(folder) + "/runtime";
        if (mkdir(runtime.c_str(), 0700) == 0)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const double start = now();
        if (write(ends[1], &start, sizeof start) != static_cast<ssize_t>(sizeof start))
            _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    double start = 0;
    const bool started = child > 0 && read(ends[0], &start, sizeof start) == static_cast<ssize_t>(sizeof start);
    close(ends[0]);

    std::optional<double> seconds;
    const int fd = xcb_get_file_descriptor(d.connection);
    while (started && !seconds && now() - start < mapTimeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(d.connection);
        if (!event) {
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 100);
            continue;
        }
        const double at = now();
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (windowPid(d, map->window) == child)
                seconds = at - start;
        }
        std::free(event);
    }
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    nftw(folder, removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    return seconds;
}

struct Runs {
    const char* label;
    const char* program;
    std::vector<double> seconds;
    int failed = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE_WINDOW [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const std::optional<Display> display = connectDisplay();
    if (!display) {
        std::fprintf(stderr, "%s: cannot reach the X display '%s'\n", argv[0],
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    Runs runs[] = {{"game", argv[1], {}, 0}, {"bare window", argv[2], {}, 0}};
    // One run of each first, unmeasured, so that both find the libraries in the page cache.
    for (Runs& r : runs)
        timeToMap(*display, r.program);
    for (int round = 0; round < rounds; ++round)
        for (Runs& r : runs) {
            if (const std::optional<double> s = timeToMap(*display, r.program))
                r.seconds.push_back(*s);
            else
                ++r.failed;
        }
    std::printf("exec to MapNotify of the top-level window, %d rounds, ms\n", rounds);
    std::printf("%-12s %9s %9s %7s\n", "program", "median", "min", "failed");
    for (const Runs& r : runs) {
        if (r.seconds.empty()) {
            std::printf("%-12s %9s %9s %7d\n", r.label, "-", "-", r.failed);
            continue;
        }
        std::printf("%-12s %9.1f %9.1f %7d\n", r.label, median(r.seconds) * 1e3,
                    *std::min_element(r.seconds.begin(), r.seconds.end()) * 1e3, r.failed);
    }
    if (!runs[0].seconds.empty() && !runs[1].seconds.empty())
        std::printf("ratio of medians game / bare window: %.2f (goal <= 1.1)\n",
                    median(runs[0].seconds) / median(runs[1].seconds));
    xcb_disconnect(display->connection);
    return 0;
}
