#pragma once
// How far a piece of work that runs off the window's thread has come, and whether it is still
// wanted. The work writes its progress and reads the cancellation between its steps; the window's
// thread reads the progress for the status bar and cancels when the player moves on. Both sides
// only ever touch these atomics, so neither waits for the other.

#include <algorithm>
#include <atomic>
#include <cstdint>

class WorkProgress {
public:
    // The steps reported from now on make up the share from `fromPermille` to `toPermille` of
    // the whole work: a work of several stages (a file, then its best times) names each in turn,
    // and a step of one stage need not know the others.
    void stage(int fromPermille, int toPermille)
    {
        from_ = fromPermille;
        to_ = toPermille;
    }
    // `done` of `total` steps of the stage; a total of 0 says nothing. Never goes back.
    void report(std::uint64_t done, std::uint64_t total)
    {
        if (total == 0)
            return;
        const auto share = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
        const int permille = from_ + static_cast<int>(share * (to_ - from_));
        int seen = permille_.load(std::memory_order_relaxed);
        while (permille > seen && !permille_.compare_exchange_weak(seen, permille, std::memory_order_relaxed)) {
        }
    }
    // Whole per cent reached, 0 to 100.
    int percent() const { return permille_.load(std::memory_order_relaxed) / 10; }

    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    // Written and read by the work's own thread only.
    int from_ = 0;
    int to_ = 1000;
    std::atomic<int> permille_{0};
    std::atomic<bool> cancelled_{false};
};
