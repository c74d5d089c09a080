#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace orvane {

// A fixed pool of worker threads running posted tasks in arrival order. Asynchronous commands run here;
// most of them spend their time waiting on the model server or a child process, so the pool is sized
// for waiting, not for the number of cores. Destruction finishes the tasks already queued.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads = kDefaultThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> task);

    static constexpr std::size_t kDefaultThreads = 16;

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace orvane
