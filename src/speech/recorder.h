#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process.h"

// Voice input: recording the microphone with an outside recorder, and transcribing the recording with
// whisper-cli. One recording at a time, held in a process-wide slot between start and stop.
namespace orvane::speech {

// Voice input needs this much available memory, in GiB (whisper's model is large).
inline constexpr double kVoiceInputMemoryGb = 6.0;

// The recorder that will write a 16 kHz mono signed 16-bit WAV to `wav`: the first of arecord,
// pw-record and parecord found on PATH, with its arguments and the file last. Nothing when none is.
std::optional<process::Invocation> recorder_command(const std::filesystem::path& wav);

// Available memory in GiB from the text of /proc/meminfo (its "MemAvailable:" line, in kB). Memory that
// cannot be measured counts as plenty: no text or no such line gives the largest double, a line whose
// number does not parse gives the largest double divided by 1024².
double memory_gb_from_meminfo(const std::optional<std::string>& meminfo);
double available_memory_gb();
// The file available_memory_gb() reads: /proc/meminfo unless a test points it elsewhere.
void set_meminfo_path(std::filesystem::path path);

// Starts recording (after stopping any speech, so the program does not record its own voice). Throws
// CommandError with the message for the user when voice input is not installed, memory is short, a
// recording is already going, or no recorder starts.
void start_recording();

// Stops the recording and transcribes it; the transcript's words joined by single spaces. Throws
// CommandError with the message for the user: nothing recording, too short, no words, transcription
// failed. Failed transcriptions are logged and their recordings kept aside (the newest 20).
std::string stop_recording();

// Stops the recording, if any, and throws it away.
void cancel_recording();

// Copies the recording to stt/failed/{seconds}.wav, deletes the oldest copies beyond 20, and appends
// "{seconds}\t{reason}\t{copy}\n" to stt/failed_transcriptions.log. Never fails.
void log_failed_transcription(const std::filesystem::path& wav, std::string_view reason);

// How many failed recordings stt/failed keeps.
inline constexpr std::size_t kKeptFailedRecordings = 20;

}  // namespace orvane::speech
