#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/process.h"

// Playing synthesised speech, and stopping it.
namespace orvane::speech {

// A stage of speaking failed (an engine, a player); the next stage is tried and the text is not shown.
class StageFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Taken when a speech call begins: once stop_speech() has run after that, the call is stopped and
// starts no further engine or player.
struct SpeechTicket {
    uint64_t stops_before;
};

SpeechTicket begin_speech();
bool stopped(const SpeechTicket& ticket);

// What became of a program that speaks.
struct SpeakerEnd {
    std::optional<int> status;  // its exit status; nothing when speech was stopped or time ran out
    bool timed_out = false;     // it was still speaking when its time ran out, and was killed
};

// Runs a program that speaks (a player, or spd-say), listed while it runs so that stop_speech() can
// end it, and ending with this program. With a time limit, a program still running when it runs out is
// killed. Throws process::Error when it cannot be started.
SpeakerEnd run_speaker(const process::Invocation& invocation, const SpeechTicket& ticket,
                       std::optional<std::chrono::milliseconds> limit = std::nullopt);

// Plays the WAV with the first player that starts and ends with success: "paplay", "aplay -q", then
// "ffplay -nodisp -autoexit -loglevel quiet", each found on PATH with the file as its last argument.
// Returns when the file has been played, or at once when stop_speech() ends the player (no further
// player is tried then). Throws StageFailed("No audio player available (paplay/aplay/ffplay).").
void play_wav(const std::filesystem::path& wav, const SpeechTicket& ticket);

// Stops all speech: kills every program speaking now, marks every speech call in progress as stopped
// (one that waits for the speech server's start returns at once, and speaks nothing), then runs
// "spd-say -S" for the speech server's own queue (given a few seconds: a speech server without a sound
// device may never answer). Never fails.
void stop_speech();

}  // namespace orvane::speech
