// Another copy of the game, as far as its play record goes.
//   tevrin_play_record_child STATE_FOLDER FIRST_SERIAL
//     keeps one record of a play after another through PlayRecordWriter (childPlayRecord of
//     play_record_lines.h, serials from FIRST_SERIAL on), as fast as a play could change, until
//     it is killed. It prints "ready" once its writer runs, "asked N" before it hands over
//     record N, and "kept N" once the write of N is over, so that a test knows which records may
//     stand after a kill.
// Exits 1 with the reason on standard error when a record could not be written.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/play_record_file.h"
#include "platform/state_folder.h"
#include "tests/platform/play_record_lines.h"

namespace {

std::mutex printing;

void say(const char* word, long serial)
{
    const std::lock_guard hold(printing);
    std::printf("%s %ld\n", word, serial);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    useStateFolder(argv[1]);
    const long first = std::strtol(argv[2], nullptr, 10);
    PlayRecordWriter writer([](const std::string& why) {
        const std::lock_guard hold(printing);
        std::fprintf(stderr, "not written: %s\n", why.c_str());
        std::fflush(stderr);
        ::_exit(1);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    // The writer makes one record after the other on its thread: when it makes a record, the
    // write of the one it made before is over (a failed one would have ended the program).
    long made = 0;
    for (long serial = first;; ++serial) {
        say("asked", serial);
        writer.keep([serial, &made] {
            if (made > 0)
                say("kept", made);
            made = serial;
            return childPlayRecord(serial);
        });
        // Faster than a write with its sync: most records wait and are replaced by a newer one.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
