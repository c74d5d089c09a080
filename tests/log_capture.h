/*
 * The class installs its static record function as the log sink when constructed and removes the
 * sink when destroyed. Every captured line goes into one function-local static vector guarded by
 * one function-local static mutex, so all readers copy a snapshot under that lock. wait_for polls
 * those snapshots until the message shows up or the deadline passes.
 */
#pragma once

// Captures the program's log lines for the life of the object (one capture at a time).

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "support.h"

namespace orvane::test {

class LogCapture {
public:
    struct Line {
        log::Level level;
        std::string target;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    // Clearing before installing the sink drops lines kept from an earlier capture, so the new
    // capture starts empty.
    LogCapture() {
        clear();
        log::set_sink(&record);
    }
    // Only the sink is removed; the stored lines stay until the next clear.
    ~LogCapture() { log::set_sink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy taken under the lock, so callers can iterate while record keeps appending
    // from other threads.
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex());
        return store();
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const Line& line : lines()) out.push_back(line.message);
        return out;
    }

    // Waits until a line with exactly this message has been logged.
    bool wait_for(const std::string& message, std::chrono::milliseconds timeout = kWaitLimit) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // The do-while checks at least once, so a zero timeout still finds a line that was already
        // logged.
        do {
            for (const Line& line : lines())
                if (line.message == message) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    static void clear() {
        std::lock_guard lock(mutex());
        store().clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    // These are statics because record is passed as a plain function pointer and has no object to
    // reach.
    static std::vector<Line>& store() {
        static std::vector<Line> lines;
        return lines;
    }
    static void record(log::Level level, std::string_view target, std::string_view message) {
        std::lock_guard lock(mutex());
        store().push_back({level, std::string(target), std::string(message)});
    }
};

}  // namespace orvane::test
