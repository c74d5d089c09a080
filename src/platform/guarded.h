#pragma once

#include <mutex>
#include <utility>

#include "platform/error.h"

namespace orvane {

inline constexpr const char* kPoisonedLock = "poisoned lock: another task failed inside";

// A value behind a mutex that marks itself poisoned. Work on the value runs inside with(); when a failure
// that is not a CommandError escapes it (a programming fault, not a message for the user), the value may
// be half-changed, so every later use fails with kPoisonedLock for the rest of the run.
template <class T>
class Guarded {
public:
    template <class... Args>
    explicit Guarded(Args&&... args) : value_(std::forward<Args>(args)...) {}
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    template <class F>
    decltype(auto) with(F&& work) {
        std::lock_guard lock(mutex_);
        if (poisoned_) throw CommandError(kPoisonedLock);
        try {
            return std::forward<F>(work)(value_);
        } catch (const CommandError&) {
            throw;
        } catch (...) {
            poisoned_ = true;
            throw;
        }
    }

    bool poisoned() const {
        std::lock_guard lock(mutex_);
        return poisoned_;
    }

private:
    mutable std::mutex mutex_;
    bool poisoned_ = false;
    T value_;
};

}  // namespace orvane
