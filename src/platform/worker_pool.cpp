#include "platform/worker_pool.h"

namespace orvane {

WorkerPool::WorkerPool(std::size_t threads) {
    std::lock_guard lock(mutex_);
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) start_worker();
}

WorkerPool::~WorkerPool() {
    for (auto& t : threads_) t.request_stop();
    ready_.notify_all();
    threads_.clear();  // joins
}

void WorkerPool::start_worker() {
    ++idle_;
    threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void WorkerPool::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Every queued task needs a worker that is free to take it.
        if (tasks_.size() > idle_ && threads_.size() < kMaxThreads) start_worker();
    }
    ready_.notify_one();
}

std::size_t WorkerPool::size() {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void WorkerPool::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        ready_.wait(lock, stop, [this] { return !tasks_.empty(); });
        if (tasks_.empty()) return;  // stop requested and nothing left to do
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        --idle_;
        lock.unlock();
        task();
        task = nullptr;  // whatever the task holds goes before the worker waits again
        lock.lock();
        ++idle_;
    }
}

}  // namespace orvane
