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

// A pool of worker threads running posted tasks in arrival order. Asynchronous commands run here; most
// of them spend their time waiting on the model server or a child process (a model call for minutes, a
// speech for as long as it plays), so a task never queues behind such waits: when every worker is busy,
// a new worker starts for it, up to kMaxThreads. Workers, once started, stay for the life of the pool.
// Destruction finishes the tasks already queued.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads = kDefaultThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> task);

    // Workers started now (for tests).
    std::size_t size();

    static constexpr std::size_t kDefaultThreads = 16;
    static constexpr std::size_t kMaxThreads = 256;

private:
    void work(std::stop_token stop);
    void start_worker();  // with mutex_ held

    std::mutex mutex_;
    std::condition_variable_any ready_;
    std::deque<std::function<void()>> tasks_;
    std::size_t idle_ = 0;  // workers not running a task
    std::vector<std::jthread> threads_;
};

}  // namespace orvane
