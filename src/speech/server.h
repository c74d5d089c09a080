#pragma once

#include <chrono>

#include "speech/player.h"

// The speech server that spd-say speaks through: started apart from any speech, and told to stop.
namespace orvane::speech {

// Starts the speech server ("speech-dispatcher --spawn", found on PATH) in a process group of its own,
// and waits until the start has ended or its time has run out (ten seconds unless a test sets it). A
// start is never cut short: one that takes longer runs on, and is reaped when it ends. While a start
// runs, no other is made: a speech that comes meanwhile waits for the same start, until the same time,
// and once that time has passed nobody waits for it again. When a server already runs the start ends
// at once; without speech-dispatcher nothing is done, and spd-say starts the server as it does. A speech
// stopped meanwhile (stop_speech()) waits no longer: it returns at once, and the start runs on.
void start_speech_server(const SpeechTicket& ticket);
void set_server_start_limit(std::chrono::milliseconds limit);

// Wakes the speeches that wait for the server's start, so that those stopped since they began return.
// Called by stop_speech() once it has marked them stopped.
void wake_server_start_waiters();

// Tells the speech server to stop speaking ("spd-say -S", given a few seconds: a speech server without a
// sound device may never answer). Never fails.
void stop_server_speech();

}  // namespace orvane::speech
