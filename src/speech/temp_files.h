#pragma once

#include <filesystem>
#include <string_view>

// The WAV files of synthesis and recording. Each one is new, created exclusively inside a folder of the
// system's temporary directory that only this user can enter: no other local user can plant a link
// where an engine will write, and overlapping calls never share a file.
namespace orvane::speech {

// A new empty file "{prefix}-XXXXXX.wav" in the private folder. Throws std::system_error with the
// system's reason when it cannot be made.
std::filesystem::path new_wav_file(std::string_view prefix);

// Deletes the file if it is there, ignoring every error. A private folder with a random name (made because
// the usual name was taken) goes with its last file.
void remove_quietly(const std::filesystem::path& path);

}  // namespace orvane::speech
