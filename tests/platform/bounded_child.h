#pragma once
// A piece of a test run in a child process of its own (forked, no new program), so that a
// profile call that never returns, or eats memory without end, fails the test within a bound
// instead of hanging the suite. The piece returns a text for the test to look at; gtest's
// assertions inside it would not reach the parent.

#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Sanitizers reserve far more address space than they use: no bound on it under them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TEVRIN_CHILD_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TEVRIN_CHILD_UNDER_SANITIZER 1
#endif
#endif

struct ChildRun {
    bool returned = false;  // the piece returned within the bound
    std::string text;       // what it returned
};

inline ChildRun runBounded(std::chrono::milliseconds bound, const std::function<std::string()>& piece)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return {};
    }
    if (child == 0) {
        ::close(ends[0]);
#ifndef TEVRIN_CHILD_UNDER_SANITIZER
        // A read without end grows by gigabytes a second: 4 GB of address space stop it long
        // before the machine notices.
        const rlimit memory{4ULL << 30, 4ULL << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        const std::string text = piece();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t wrote = ::write(ends[1], text.data() + done, text.size() - done);
            if (wrote <= 0)
                ::_exit(3);
            done += static_cast<std::size_t>(wrote);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    ChildRun run;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    bool ended = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{ends[0], POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;
            break;
        }
        run.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.returned = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
