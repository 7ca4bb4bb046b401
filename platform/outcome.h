#pragma once
// What an operation that can fail gives back: success, or the reason it failed, in words fit to
// show the player ("another copy of the game held the lock ... too long", "no such file"). A
// failure always has a reason; success has none. Dropping one unread is a warning: a caller that
// truly does not care says so with std::ignore.

#include <cassert>
#include <string>
#include <utility>

class [[nodiscard]] Outcome {
public:
    // Success.
    Outcome() = default;

    static Outcome failure(std::string why)
    {
        assert(!why.empty());
        Outcome failed;
        failed.failed_ = true;
        failed.why_ = std::move(why);
        return failed;
    }

    bool ok() const { return !failed_; }
    // Empty on success.
    const std::string& why() const { return why_; }

private:
    bool failed_ = false;
    std::string why_;
};
