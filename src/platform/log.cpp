/*
 * Sends each log line to a sink: the one a test set through set_sink, or else a default that
 * prints to standard error only when ORVANE_LOG exists.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/environment.h"
#include "platform/test_hook.h"

namespace orvane::log {
namespace {

constinit TestHook<Sink> g_sink{nullptr};  // ready before any other static object logs

void stderr_sink(Level level, std::string_view target, std::string_view message) {
    // Read once, at the first line logged, so later changes to the variable have no effect.
    static const bool enabled = env::get("ORVANE_LOG").has_value();
    if (!enabled) return;
    static std::mutex mutex;
    const char* name = level == Level::Info ? "INFO" : level == Level::Warn ? "WARN" : "ERROR";
    // The lock keeps lines written from several threads from mixing.
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %.*s: %.*s\n", name, int(target.size()), target.data(), int(message.size()),
                 message.data());
}

}  // namespace

void write(Level level, std::string_view target, std::string_view message) {
    Sink sink = g_sink.get();
    (sink ? sink : stderr_sink)(level, target, message);
}

void set_sink(Sink sink) { g_sink.set(sink); }

}  // namespace orvane::log
