#pragma once
// A lock file that is taken within a bounded wait, never without end. Whoever holds the lock
// is the only copy of the game that saves the profile.
//
// The lock is a regular file made exclusively (O_EXCL), holding the lines Qt's QLockFile
// writes (process number, program, host name, machine and boot ids), so that copies of the game
// that take it with QLockFile and copies that take it here keep out of each other's way. What
// stands at the path is only ever read when it is a regular file (regular_file.h): a link to
// /dev/zero, a FIFO or a folder makes the wait end at once, with the reason.
//
// A save holds the lock for moments, so a lock is stale, and is cleared inside the wait, when
// it is older than staleLockAge, whoever left it (another host's, another user's, a live
// process's); when it names a process of this host that is gone; or when it is a file that no
// lock-taker could have written (empty or garbage, and older than a moment). It is cleared under
// a second lock beside it (".rmlock", as QLockFile clears one), so that two copies never clear
// it at once, and such a second lock left behind is cleared the same way. A lock that is stale
// but cannot be removed, or that a holder keeps past the wait, ends the wait unsuccessfully,
// with a reason that names who left it ("host X, process N").

#include <chrono>
#include <string>
#include <sys/types.h>

#include "platform/outcome.h"

using LockClock = std::chrono::steady_clock;

// Milliseconds that a save may wait for the profile's lock at most.
inline constexpr std::chrono::milliseconds profileLockWait{1000};

// A lock at least this old was left behind, whoever left it: no save takes this long.
inline constexpr std::chrono::seconds staleLockAge{10};

// The lock is given back when the BoundedLock goes.
class BoundedLock {
public:
    explicit BoundedLock(const std::string& path);
    ~BoundedLock();
    BoundedLock(const BoundedLock&) = delete;
    BoundedLock& operator=(const BoundedLock&) = delete;

    // Takes the lock before `deadline`; the lock must not be held yet. A failure says why, e.g.
    // "another copy of the game (host h, process 12) held the lock /x/y.lock too long", "the
    // lock /x/y.lock is a FIFO, not a file" or "the lock /x/y.lock cannot be made: No space left
    // on device".
    Outcome take(LockClock::time_point deadline);

private:
    std::string path_;
    bool held_ = false;
    // The lock file this lock made: only that one is removed when it is given back.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// Waits, bounded as take does, until nobody holds the lock at `path`, clearing what was left
// behind, without keeping it: for a lock that another program takes itself while it writes.
// Fails when the path stayed taken or cannot be a lock. A path where nothing lies is free at
// once.
Outcome waitUntilFree(const std::string& path, LockClock::time_point deadline);
