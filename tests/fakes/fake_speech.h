#pragma once

// Stand-ins for the speech engines, players and recorders: small shell scripts that log each call
// (argv, working directory, ESPEAK_DATA_PATH, what they read on stdin), may write a WAV of N bytes or a
// transcript, sleep or wait until the test releases them, and exit with a chosen status. FakeSpeech makes a temporary HOME (with its tts and
// stt folders), a bin folder that is the whole PATH, and a TMPDIR, for its life.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support.h"

namespace orvane::test {

struct FakeBehaviour {
    int exit_code = 0;
    double sleep_seconds = 0;
    // Writes `wav_bytes` bytes to the file named by the argument after `wav_after` ("" for none), or
    // by the last argument when `wav_last`.
    std::string wav_after = {};
    bool wav_last = false;
    std::size_t wav_bytes = 0;
    // Written to "{argument after -of}.txt".
    std::optional<std::string> transcript = std::nullopt;
    bool read_stdin = false;
    // Last of all, before it ends: waits until FakeSpeech::release(), however long that takes.
    bool held = false;
    // First of all: starts a process of its own (a long sleep) in its process group, and leaves it
    // running when it ends.
    bool leaves_child = false;
};

struct FakeCall {
    std::string program;  // the fake's file name
    std::vector<std::string> args;
    std::string cwd;
    std::optional<std::string> espeak_data_path;
    std::string input;  // standard input, when the fake reads it
    bool finished = false;  // it reached its end (was not killed)
    int pid = 0;            // the fake's own process
    int child = 0;          // the process it left running, when it leaves one
};

class FakeSpeech {
public:
    FakeSpeech();

    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path tts() const;
    std::filesystem::path stt() const;
    const std::filesystem::path& bin() const { return bin_; }
    const std::filesystem::path& tmp() const { return tmp_; }

    // A fake at this path (replacing one there, safely while an older copy still runs).
    void install(const std::filesystem::path& path, const FakeBehaviour& behaviour);
    // bin/{name}: players, recorders, spd-say.
    void program(const std::string& name, const FakeBehaviour& behaviour);
    // A complete Kokoro installation whose koko behaves so; `missing` names one of its files to leave out.
    void kokoro(const FakeBehaviour& behaviour, const std::string& missing = "");
    // tts/piper/piper and a model tts/{model}.
    void piper(const FakeBehaviour& behaviour, const std::string& model = "voice.onnx");
    // stt/whisper-cli and a model stt/ggml-base.en.bin.
    void whisper(const FakeBehaviour& behaviour);

    // Every call so far, in the order they started.
    std::vector<FakeCall> calls() const;
    std::vector<std::string> programs() const;  // the same, by name
    // Waits until `count` calls of `program` have started.
    bool wait_for(const std::string& program, std::size_t count = 1, std::chrono::milliseconds timeout = kWaitLimit) const;
    // Lets every held fake go on to its end, those that start later included.
    void release();

private:
    TempDir dir_;
    std::filesystem::path home_, bin_, tmp_, log_, hold_;
    ScopedEnv home_env_, path_env_, tmp_env_;
};

}  // namespace orvane::test
