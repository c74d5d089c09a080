#pragma once

#include <chrono>
#include <string_view>

namespace orvane::speech {

// Reads the text aloud (after speech_text) through the first local engine that works: Kokoro, then
// Piper (each writes a WAV that play_wav plays), then "spd-say". Returns when the speech has ended or
// was stopped; a text with nothing to say starts nothing. Only spd-say's failures reach the caller, as
// CommandError: "Speech engine unavailable (install speech-dispatcher / espeak-ng): {reason}" or
// "Speech engine returned an error.".
// spd-say gets the time a slow voice would take and this margin; still speaking after that (a speech
// server with no sound device never finishes), it is killed, the speech server is told to stop, and the
// call fails with "Speech engine returned an error.", so that whoever waits on the speech goes on. Ten
// seconds unless a test sets it.
void speak(std::string_view text);
void set_spd_say_margin(std::chrono::milliseconds margin);

}  // namespace orvane::speech
