#pragma once
// Runs the play's background work (background_work.h) on threads of its own and brings what it
// leaves back to the window's thread through Qt's event loop. The status bar shows a work that
// runs longer than workShownAfterMilliseconds, and its progress, until it ends; a cancelled work
// is let run out on its thread (it looks at the cancellation between steps), and what it leaves
// is freed there. Whatever a work leaves, and every list discarded, is freed off the window's
// thread too, so that the window never waits for a million games to go.
//
// Lives on the window's thread and needs a running QCoreApplication for the results to arrive.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <thread>
#include <vector>

#include "app/background_work.h"
#include "app/play_front_end.h"

class WorkRunner {
public:
    // `screen` shows the progress; it must outlive the runner.
    explicit WorkRunner(PlayScreen& screen);
    // Cancels the work that runs and waits for every thread: at most one step of the work and
    // the freeing of what it left.
    ~WorkRunner();
    WorkRunner(const WorkRunner&) = delete;
    WorkRunner& operator=(const WorkRunner&) = delete;

    void start(WorkKind kind, Work work);
    void cancel();
    bool working() const { return current_ != nullptr; }
    // Frees `doomed` on a thread of its own.
    void discard(std::function<void()> doomed);

private:
    struct Job;

    void finish(const std::shared_ptr<Job>& job, WorkDone done);
    void showProgress();
    // Leaves the status bar as it was before the work showed there.
    void endProgress();
    // Joins the threads whose work is over.
    void reap();

    PlayScreen& screen_;
    QObject context_;  // where the results arrive, on the window's thread
    QTimer progressTimer_;
    QElapsedTimer running_;
    bool progressShown_ = false;
    std::shared_ptr<Job> current_;
    std::vector<std::shared_ptr<Job>> threads_;  // every job whose thread was not joined yet
};
