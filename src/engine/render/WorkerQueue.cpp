#include "engine/render/WorkerQueue.h"

#include "base/Error.h"

#include <SDL_thread.h>

namespace mw {

WorkerQueue::WorkerQueue(std::size_t mostThreads) : mostThreads_(mostThreads) {
    if (mostThreads_ == 0)
        throw Error("A worker queue needs a thread");
}

WorkerQueue::~WorkerQueue() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerQueue::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        // A thread more only when every one that is free has a job waiting for it already.
        if (free_ <= jobs_.size() && threads_.size() < mostThreads_) {
            threads_.emplace_back([this] { work(); });
            ++free_;
        }
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

std::size_t WorkerQueue::threads() const {
    const std::scoped_lock lock(mutex_);
    return threads_.size();
}

void WorkerQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            break;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        --free_;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        ++free_;
    }
    lock.unlock();
    // The picture library keeps the text of a thread's last error until the thread frees it.
    SDL_TLSCleanup();
}

} // namespace mw
