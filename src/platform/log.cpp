#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace orvane::log {
namespace {

std::atomic<Sink> g_sink{nullptr};

void stderr_sink(Level level, std::string_view target, std::string_view message) {
    static const bool enabled = std::getenv("ORVANE_LOG") != nullptr;
    if (!enabled) return;
    static std::mutex mutex;
    const char* name = level == Level::Info ? "INFO" : level == Level::Warn ? "WARN" : "ERROR";
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %.*s: %.*s\n", name, int(target.size()), target.data(), int(message.size()),
                 message.data());
}

}  // namespace

void write(Level level, std::string_view target, std::string_view message) {
    Sink sink = g_sink.load();
    (sink ? sink : stderr_sink)(level, target, message);
}

void set_sink(Sink sink) { g_sink.store(sink); }

}  // namespace orvane::log
