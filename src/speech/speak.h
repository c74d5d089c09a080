#pragma once

#include <string_view>

namespace orvane::speech {

// Reads the text aloud (after speech_text) through the first local engine that works: Kokoro, then
// Piper (each writes a WAV that play_wav plays), then "spd-say". Returns when the speech has ended or
// was stopped; a text with nothing to say starts nothing. Only spd-say's failures reach the caller, as
// CommandError: "Speech engine unavailable (install speech-dispatcher / espeak-ng): {reason}" or
// "Speech engine returned an error.".
void speak(std::string_view text);

}  // namespace orvane::speech
