#pragma once

#include <filesystem>
#include <optional>

// Where the local speech engines live. They are installed from outside (scripts/setup_voice.sh) into
// two folders under the user's home: nothing here creates or changes them.
namespace orvane::speech {

// "tts" and "stt" in paths::home_data_dir(); nothing without a home folder, or when HOME is empty or
// relative.
std::optional<std::filesystem::path> tts_dir();
std::optional<std::filesystem::path> stt_dir();

struct Kokoro {
    std::filesystem::path program;  // tts/kokoro/koko
    std::filesystem::path folder;   // tts/kokoro
};

struct Piper {
    std::filesystem::path program;  // tts/piper/piper
    std::filesystem::path model;    // the first *.onnx entry of tts, in directory order
};

struct Whisper {
    std::filesystem::path program;  // stt/whisper-cli
    std::filesystem::path model;    // the first ggml-*.bin entry of stt, in directory order
};

// Kokoro counts as installed when koko, checkpoints/kokoro-v1.0.onnx, data/voices-v1.0.bin and
// espeak-ng-data/phontab all exist in its folder.
std::optional<Kokoro> find_kokoro();
std::optional<Piper> find_piper();
std::optional<Whisper> find_whisper();

}  // namespace orvane::speech
