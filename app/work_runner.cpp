#include "app/work_runner.h"

#include <atomic>

namespace {

// How often the status bar's progress is brought up to date while a work is shown.
constexpr int progressEveryMilliseconds = 100;

}  // namespace

struct WorkRunner::Job {
    WorkKind kind = WorkKind::ReadingGames;
    WorkProgress progress;
    std::thread thread;
    std::atomic<bool> over{false};  // the thread has nothing left to do
};

WorkRunner::WorkRunner(PlayScreen& screen) : screen_(screen)
{
    progressTimer_.setInterval(progressEveryMilliseconds);
    QObject::connect(&progressTimer_, &QTimer::timeout, &context_, [this] { showProgress(); });
}

WorkRunner::~WorkRunner()
{
    if (current_)
        current_->progress.cancel();
    for (const std::shared_ptr<Job>& job : threads_)
        if (job->thread.joinable())
            job->thread.join();
}

void WorkRunner::start(WorkKind kind, Work work)
{
    cancel();
    reap();
    auto job = std::make_shared<Job>();
    job->kind = kind;
    current_ = job;
    threads_.push_back(job);
    running_.start();
    progressTimer_.start();
    job->thread = std::thread([this, job, work = std::move(work)] {
        WorkDone done = work(job->progress);
        // A cancelled work's leavings (a whole list, maybe) go here, not on the window's thread.
        if (!job->progress.cancelled())
            QMetaObject::invokeMethod(
                &context_, [this, job, done = std::move(done)]() mutable { finish(job, std::move(done)); },
                Qt::QueuedConnection);
        done = nullptr;
        job->over.store(true, std::memory_order_release);
    });
}

void WorkRunner::cancel()
{
    if (!current_)
        return;
    current_->progress.cancel();
    current_.reset();
    endProgress();
}

void WorkRunner::finish(const std::shared_ptr<Job>& job, WorkDone done)
{
    // The answer of a work cancelled after it had ended, still on its way, is dropped.
    if (job != current_ || job->progress.cancelled()) {
        discard(std::move(done));
        return;
    }
    current_.reset();
    endProgress();
    if (done)
        done();
    discard(std::move(done));
    reap();
}

void WorkRunner::showProgress()
{
    if (!current_ || running_.elapsed() < workShownAfterMilliseconds)
        return;
    screen_.showStatus(workStatusText(current_->kind, current_->progress.percent()));
    progressShown_ = true;
}

void WorkRunner::endProgress()
{
    progressTimer_.stop();
    if (progressShown_)
        screen_.clearStatus();
    progressShown_ = false;
}

void WorkRunner::discard(std::function<void()> doomed)
{
    if (!doomed)
        return;
    auto job = std::make_shared<Job>();
    threads_.push_back(job);
    job->thread = std::thread([job, doomed = std::move(doomed)]() mutable {
        doomed = nullptr;
        job->over.store(true, std::memory_order_release);
    });
    reap();
}

void WorkRunner::reap()
{
    std::erase_if(threads_, [](const std::shared_ptr<Job>& job) {
        if (!job->over.load(std::memory_order_acquire))
            return false;
        job->thread.join();
        return true;
    });
}
