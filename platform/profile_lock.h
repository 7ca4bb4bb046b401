#pragma once
// A lock file that is taken within a bounded wait, never without end. Whoever holds the lock
// is the only copy of the game that saves the profile. A lock left behind is dealt with inside
// the wait: one whose process is gone, or a file that no lock-taker could have written (empty
// or garbage, and older than a moment), is removed, and so is such a file where Qt keeps its
// second lock while it clears a first; a live holder or a path that cannot be a lock (a folder)
// makes the wait end unsuccessfully, with a reason in words.

#include <QLockFile>
#include <chrono>
#include <string>

#include "platform/outcome.h"

using LockClock = std::chrono::steady_clock;

// Milliseconds that a save or a start may wait for the profile's lock at most.
inline constexpr std::chrono::milliseconds profileLockWait{1000};

// The lock is given back when the BoundedLock goes.
class BoundedLock {
public:
    explicit BoundedLock(const std::string& path);
    ~BoundedLock();
    BoundedLock(const BoundedLock&) = delete;
    BoundedLock& operator=(const BoundedLock&) = delete;

    // Takes the lock before `deadline`; the lock must not be held yet. A failure says why, e.g.
    // "another copy of the game held the lock /x/y.lock too long" or "the lock /x/y.lock is a
    // folder, not a file".
    Outcome take(LockClock::time_point deadline);

private:
    // Removes a lock file that nobody can be holding and sets `cleared` when it did; leaves
    // one that a holder may still have alone. Fails when the path cannot be a lock or the file
    // left behind cannot be removed.
    Outcome clearAbandoned(bool& cleared);

    std::string path_;
    QLockFile lock_;
    bool held_ = false;
};

// Waits, bounded as take does, until nobody holds the lock at `path`, removing what was left
// behind, without keeping it: for a lock that another part of the program takes itself at once
// afterwards. Fails when the path stayed taken or cannot be a lock. A path where nothing lies is
// free at once.
Outcome waitUntilFree(const std::string& path, LockClock::time_point deadline);
