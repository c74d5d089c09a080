#include "speech/player.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/process.h"
#include "speech/server.h"

namespace orvane::speech {
namespace {

struct Player {
    const char* program;
    std::vector<std::string> args;  // before the file
};

const Player kPlayers[] = {
    {"paplay", {}},
    {"aplay", {"-q"}},
    {"ffplay", {"-nodisp", "-autoexit", "-loglevel", "quiet"}},
};

constexpr const char* kNoPlayer = "No audio player available (paplay/aplay/ffplay).";

// The programs speaking now, and how often speech was stopped. A program is listed from its start until
// it ends, and it is not reaped before its own call has taken it off the list: so while it is listed its
// process id cannot belong to anyone else, and stop_speech(), which kills under the lock, never reaches a
// stranger. Each call takes off only its own program.
struct PlayerSlot {
    std::mutex mutex;
    uint64_t stops = 0;
    std::vector<process::Child*> playing;
};

PlayerSlot& slot() {
    static PlayerSlot instance;
    return instance;
}

// Lists the started player, or kills it at once when speech was stopped meanwhile. False when killed.
bool list_player(process::Child& player, const SpeechTicket& ticket) {
    std::lock_guard lock(slot().mutex);
    if (slot().stops != ticket.stops_before) {
        player.kill();
        return false;
    }
    slot().playing.push_back(&player);
    return true;
}

// Takes the player off the list. False when stop_speech() had already taken it (and killed it).
bool unlist_player(process::Child& player) {
    std::lock_guard lock(slot().mutex);
    auto& playing = slot().playing;
    const auto it = std::find(playing.begin(), playing.end(), &player);
    if (it == playing.end()) return false;
    playing.erase(it);
    return true;
}

}  // namespace

SpeechTicket begin_speech() {
    std::lock_guard lock(slot().mutex);
    return {slot().stops};
}

bool stopped(const SpeechTicket& ticket) {
    std::lock_guard lock(slot().mutex);
    return slot().stops != ticket.stops_before;
}

SpeakerEnd run_speaker(const process::Invocation& invocation, const SpeechTicket& ticket,
                       std::optional<std::chrono::milliseconds> limit) {
    if (stopped(ticket)) return {};
    process::Invocation speaker = invocation;
    speaker.lifetime = process::Lifetime::EndsWithProgram;
    process::Child child = process::Child::spawn(speaker);
    bool was_stopped = !list_player(child, ticket);
    bool timed_out = false;
    if (!was_stopped) {
        if (!child.wait_for_exit(limit)) {
            timed_out = true;
            child.kill();
            child.wait_for_exit();
        }
        was_stopped = !unlist_player(child);
    }
    const int status = child.wait();
    if (was_stopped) return {};
    if (timed_out) return {std::nullopt, true};
    return {status, false};
}

void play_wav(const std::filesystem::path& wav, const SpeechTicket& ticket) {
    for (const Player& player : kPlayers) {
        process::Invocation invocation{player.program, player.args, {}};
        invocation.args.push_back(wav.string());
        std::optional<int> status;
        try {
            status = run_speaker(invocation, ticket).status;
        } catch (const process::Error& e) {
            log::info(log::kApp, std::string(player.program) + " did not start: " + e.what());
            continue;
        }
        if (!status || *status == 0) return;  // stopped, or played
        log::info(log::kApp, std::string(player.program) + " ended with status " + std::to_string(*status));
    }
    throw StageFailed(kNoPlayer);
}

void stop_speech() {
    {
        std::lock_guard lock(slot().mutex);
        ++slot().stops;
        for (process::Child* player : slot().playing) player->kill();
        slot().playing.clear();
    }
    wake_server_start_waiters();
    stop_server_speech();
}

}  // namespace orvane::speech
