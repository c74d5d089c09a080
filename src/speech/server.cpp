#include "speech/server.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/log.h"
#include "platform/process.h"
#include "platform/test_hook.h"

namespace orvane::speech {
namespace {

using Clock = std::chrono::steady_clock;

// A cold start of the server with its output modules took 9.3 s on a loaded machine.
TestHook<std::chrono::milliseconds> server_start_limit{std::chrono::seconds(10)};

constexpr std::chrono::seconds kServerStopTimeout{3};

// The server's start, shared by every speech of the run. The thread that waits for a start holds it too,
// so that it stays valid for that thread however long the start takes, the program's exit included.
struct ServerStart {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = false;      // a start runs now
    Clock::time_point waited;  // until when speeches wait for it
};

std::shared_ptr<ServerStart> server_start() {
    static const auto instance = std::make_shared<ServerStart>();
    return instance;
}

}  // namespace

void set_server_start_limit(std::chrono::milliseconds limit) { server_start_limit.set(limit); }

// spd-say starts the speech server when none runs, from inside its own process group, and the server's
// output modules stay in that group for the server's life. Whatever is left in spd-say's group is ended
// once spd-say is done, so the server is started first, in a group of its own. Ending that group would
// end the modules too: a start is left to end by itself, and a thread of its own reaps it.
void start_speech_server(const SpeechTicket& ticket) {
    const std::shared_ptr<ServerStart> start = server_start();
    std::unique_lock lock(start->mutex);
    if (!start->running) {
        std::optional<process::Child> child;
        try {
            child = process::Child::spawn({.program = "speech-dispatcher", .args = {"--spawn"}});
        } catch (const process::Error&) {
            return;  // not installed: spd-say starts the server as it does
        }
        try {
            std::thread([start, child = std::move(*child)]() mutable {
                child.wait_for_exit();
                {
                    // Reaped under the lock: whoever sees it gone also sees that no start runs.
                    std::lock_guard ended(start->mutex);
                    child.wait();
                    start->running = false;
                }
                start->ended.notify_all();
            }).detach();
        } catch (const std::system_error& e) {
            log::warn(log::kApp, std::string("The speech server's start is not waited for: ") + e.what());
            return;
        }
        start->running = true;
        start->waited = Clock::now() + server_start_limit.get();
    }
    const Clock::time_point until = start->waited;
    start->ended.wait_until(lock, until, [&] { return !start->running || stopped(ticket); });
}

void wake_server_start_waiters() {
    const std::shared_ptr<ServerStart> start = server_start();
    // Taken and let go first, so that a speech that has just found itself not stopped is already waiting
    // when it is woken.
    { std::lock_guard lock(start->mutex); }
    start->ended.notify_all();
}

void stop_server_speech() {
    try {
        process::run({.program = "spd-say", .args = {"-S"}, .lifetime = process::Lifetime::EndsWithProgram},
                     kServerStopTimeout);
    } catch (const process::Error&) {
        // No spd-say: nothing of its own to stop.
    }
}

}  // namespace orvane::speech
