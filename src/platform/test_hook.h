#pragma once

#include <mutex>
#include <utility>

namespace orvane {

// A value the program reads where a test may put its own: a file to read instead of the system's, a
// shorter time limit, a log sink. Set and read from any thread; the program itself never sets one.
template <class T>
class TestHook {
public:
    constexpr explicit TestHook(T value) : value_(std::move(value)) {}
    TestHook(const TestHook&) = delete;
    TestHook& operator=(const TestHook&) = delete;

    T get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void set(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

private:
    mutable std::mutex mutex_;
    T value_;
};

}  // namespace orvane
