#pragma once

#include <chrono>

// The speech server that spd-say speaks through: started apart from any speech, and told to stop.
namespace orvane::speech {

// Starts the speech server ("speech-dispatcher --spawn", found on PATH) in a process group of its own,
// and waits until the start has ended or its time has run out (ten seconds unless a test sets it). A
// start is never cut short: one that takes longer runs on, and is reaped when it ends. While a start
// runs, no other is made: a speech that comes meanwhile waits for the same start, until the same time,
// and once that time has passed nobody waits for it again. When a server already runs the start ends
// at once; without speech-dispatcher nothing is done, and spd-say starts the server as it does.
void start_speech_server();
void set_server_start_limit(std::chrono::milliseconds limit);

// Tells the speech server to stop speaking ("spd-say -S", given a few seconds: a speech server without a
// sound device may never answer). Never fails.
void stop_server_speech();

}  // namespace orvane::speech
