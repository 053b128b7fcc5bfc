#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace mw {

/// The renderer's own threads, which run work side by side with the drawing thread. They are started as the
/// work first needs them, no more than the queue's bound, and then wait for more until the queue goes.
class WorkerQueue {
public:
    explicit WorkerQueue(std::size_t mostThreads);
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;
    /// Runs what was posted and has not run yet, and then ends the threads.
    ~WorkerQueue();

    /// Runs `job` on one of the threads, once those posted before it have begun. It must not throw.
    void post(std::function<void()> job);

    /// The threads started so far.
    [[nodiscard]] std::size_t threads() const;

    template <class Made>
    class Round;

private:
    void work();

    std::size_t mostThreads_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    /// The threads that run no job.
    std::size_t free_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The jobs of one caller, each of which makes a result that takes its `bytes` of memory from the moment that
/// the job is sent to the queue until the caller has taken it. The jobs are sent in the order in which they
/// were added, as long as those sent and not yet taken hold no more than the budget together, or one alone
/// holds more. A job has begun once one of the queue's threads has called its function; one that is sent may
/// wait a while for a free thread. Each result comes back on the caller's thread as soon as it is made, with
/// its job's number, or what its job threw.
template <class Made>
class WorkerQueue::Round {
public:
    Round(WorkerQueue& queue, std::size_t budget) : queue_(queue), budget_(budget) {}
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    /// The jobs that have not begun are dropped, even those sent to the queue, and those that have begun are
    /// waited for: so a job may refer to what lives as long as the round.
    ~Round() {
        std::unique_lock lock(mutex_);
        dropping_ = true;
        changed_.wait(lock, [&] { return ended_ == sent_; });
    }

    /// Adds a job, numbered from 0 in the order of adding, which is sent as soon as the budget has room.
    void add(std::size_t bytes, std::function<Made()> make) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({.bytes = bytes, .make = std::move(make)});
        beginWhatFits();
    }

    /// Hands the next result to `take` once it is made, and only then lets its bytes go. What its job threw
    /// is thrown here instead, and ends the round: no further job begins, even one already sent, and no
    /// further result is handed on. False, without waiting, once every job's result has been taken or the
    /// round has ended.
    template <class Take>
    bool takeNext(Take&& take) {
        std::unique_lock lock(mutex_);
        if (dropping_ || taken_ == jobs_.size())
            return false;
        changed_.wait(lock, [&] { return !done_.empty(); });
        Done done = std::move(done_.front());
        done_.pop_front();
        ++taken_;
        lock.unlock();
        if (done.thrown) {
            lock.lock();
            dropping_ = true;
            std::rethrow_exception(done.thrown);
        }
        std::forward<Take>(take)(done.job, std::move(*done.made));
        lock.lock();
        held_ -= jobs_[done.job].bytes;
        beginWhatFits();
        return true;
    }

private:
    struct Job {
        std::size_t bytes = 0;
        std::function<Made()> make;
    };
    struct Done {
        std::size_t job = 0;
        std::optional<Made> made{};
        std::exception_ptr thrown{};
    };

    /// Called with the lock held.
    void beginWhatFits() {
        while (!dropping_ && sent_ < jobs_.size() && (held_ == 0 || held_ + jobs_[sent_].bytes <= budget_)) {
            queue_.post([this, job = sent_] { run(job); });
            held_ += jobs_[sent_].bytes;
            ++sent_;
        }
    }

    /// A job begins here, under the lock, unless the round has ended by then.
    void run(std::size_t job) {
        std::unique_lock lock(mutex_);
        std::function<Made()> make = dropping_ ? nullptr : std::move(jobs_[job].make);
        lock.unlock();
        Done done{.job = job};
        if (make) {
            try {
                done.made.emplace(make());
            } catch (...) {
                done.thrown = std::current_exception();
            }
            make = nullptr;
        }
        lock.lock();
        if (done.made || done.thrown)
            done_.push_back(std::move(done));
        ++ended_;
        changed_.notify_all();
    }

    WorkerQueue& queue_;
    const std::size_t budget_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::deque<Done> done_;
    std::size_t sent_ = 0;
    /// The jobs sent whose run has ended, whether they began or were dropped.
    std::size_t ended_ = 0;
    std::size_t taken_ = 0;
    std::size_t held_ = 0;
    bool dropping_ = false;
};

} // namespace mw
