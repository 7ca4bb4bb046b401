#pragma once
// The file of the play in progress, `play` in the game's state folder (platform/state_folder.h),
// apart from the profile: deleting it forgets only the play in progress. What it holds is the
// library's (library/kept_play.h); this is how it is written and read so that no copy of the
// game ever reads a record torn by a crash or by another copy.
//
// Each record is written whole to a new file beside it ("play.saving-XXXXXX"), synced, and
// renamed over the record. Every write and every read at a start hold the record's lock, an
// flock on `play.lock` in the same folder, from making the new file to renaming it; so a new
// file found under the lock is a dead writer's, and the read at a start removes every one.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/outcome.h"
#include "platform/regular_file.h"

// <state folder>/play.
std::string playRecordPath();

// At a start: removes the leftovers of killed writers, then reads the record. Nothing there is
// no failure (`missing`). Anything but a regular file, or a file over `maxBytes`, is a failure
// with its reason, unread. `stamp` is the version read, for PlayRecordWriter::knowRecord.
FileContent readPlayRecord(std::size_t maxBytes);

// What one write did.
struct PlayRecordWrite {
    Outcome outcome;          // a failure: the folder or the file could not be written, and why
    bool replaced = false;    // the record is now these bytes
    FileStamp stamp;          // of the record written, when it was
};

// Makes `bytes` the record under the lock. With `onlyIf`, only when the record is still that
// version (another copy's newer record is left as it is; replaced is false then, which is no
// failure). Makes the state folder when it is missing.
PlayRecordWrite writePlayRecord(std::string_view bytes, const FileStamp* onlyIf = nullptr);

// Writes the records of one copy of the game on a thread of its own, so that the window's
// thread only hands over what a record is made of. Only the newest record waiting is written:
// one handed over while another waits replaces it, and a change never waits for a write.
class PlayRecordWriter {
public:
    // Called on the writer's thread with the reason of a write that failed, each time one does.
    using FailureHandler = std::function<void(const std::string& why)>;

    // Writes in the state folder of the moment it is made.
    explicit PlayRecordWriter(FailureHandler failed);
    // Writes what waits, then ends its thread.
    ~PlayRecordWriter();
    PlayRecordWriter(const PlayRecordWriter&) = delete;
    PlayRecordWriter& operator=(const PlayRecordWriter&) = delete;

    // The record this copy found at its start (and played on): until this copy writes one of
    // its own, it is the one a last record (keepLast) may replace.
    void knowRecord(const FileStamp& stamp);

    // The record after a change of the play: `make` gives its bytes, run on the writer's
    // thread. It replaces the record whatever stands there: a change is the newest there is.
    void keep(std::function<std::string()> make);
    // The record at the end of a run (the clock's last second, nothing else changed): written
    // only when the record is still the last this copy wrote or knew, so that the copy that
    // changed its play last is the one the next start restores. One that replaces a waiting
    // keep is written as that keep would have been: the change it holds is the newest there is.
    void keepLast(std::function<std::string()> make);
    // Returns once nothing waits and nothing is being written.
    void flush();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
