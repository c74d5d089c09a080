#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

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

// Plays the WAV with the first player that starts and ends with success: "paplay", "aplay -q", then
// "ffplay -nodisp -autoexit -loglevel quiet", each found on PATH with the file as its last argument.
// Returns when the file has been played, or at once when stop_speech() ends the player (no further
// player is tried then). Throws StageFailed("No audio player available (paplay/aplay/ffplay).").
void play_wav(const std::filesystem::path& wav, const SpeechTicket& ticket);

// Stops all speech: kills every player that is playing now, marks every speech call in progress as
// stopped, then runs "spd-say -S" for spd-say's own speech. Never fails.
void stop_speech();

}  // namespace orvane::speech
