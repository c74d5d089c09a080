/*
 * Locates the locally installed speech engines by checking for files under the user's data folder.
 * tts_dir and stt_dir read the home folder again on each call. Each find_ function checks that its
 * program and data files exist; for Piper and Whisper it also takes the first matching model file
 * in the folder. It returns nothing when any piece is missing.
 */
#include "speech/engines.h"

#include <string>
#include <string_view>

#include "platform/paths.h"
#include "platform/text.h"

namespace orvane::speech {
namespace fs = std::filesystem;
namespace {

// The engines found here are run: an empty or relative HOME, which would put them under the working
// folder, is no home for them.
std::optional<fs::path> speech_dir(std::string_view name) {
    const auto home = paths::home_dir();
    if (!home || !home->is_absolute()) return std::nullopt;
    return *paths::home_data_dir() / name;
}

// Any error while checking, such as a folder that cannot be read, counts as absent.
bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// The first entry of the folder, in the order the system lists them, whose name passes `wanted`.
template <class Wanted>
std::optional<fs::path> first_entry(const fs::path& folder, Wanted wanted) {
    // An error opening or reading the folder ends the search with nothing, and names that are not
    // valid UTF-8 are never offered to `wanted`.
    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (text::is_valid_utf8(name) && wanted(it->path(), name)) return it->path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> tts_dir() { return speech_dir("tts"); }
std::optional<fs::path> stt_dir() { return speech_dir("stt"); }

std::optional<Kokoro> find_kokoro() {
    const auto tts = tts_dir();
    if (!tts) return std::nullopt;
    Kokoro kokoro{*tts / "kokoro" / "koko", *tts / "kokoro"};
    // All three data files and then the program must exist; the first one missing gives nothing.
    for (const char* part : {"checkpoints/kokoro-v1.0.onnx", "data/voices-v1.0.bin", "espeak-ng-data/phontab"})
        if (!present(kokoro.folder / part)) return std::nullopt;
    if (!present(kokoro.program)) return std::nullopt;
    return kokoro;
}

std::optional<Piper> find_piper() {
    const auto tts = tts_dir();
    if (!tts) return std::nullopt;
    const fs::path program = *tts / "piper" / "piper";
    if (!present(program)) return std::nullopt;
    // Any entry directly in tts whose name ends in .onnx matches, whether file or folder;
    // subfolders are not searched.
    const auto model = first_entry(*tts, [](const fs::path& path, const std::string&) {
        return path.extension() == ".onnx";
    });
    if (!model) return std::nullopt;
    return Piper{program, *model};
}

std::optional<Whisper> find_whisper() {
    const auto stt = stt_dir();
    if (!stt) return std::nullopt;
    const fs::path program = *stt / "whisper-cli";
    if (!present(program)) return std::nullopt;
    // For example ggml-base.en.bin matches, while base.bin or ggml-base.bin.part do not.
    const auto model = first_entry(*stt, [](const fs::path&, const std::string& name) {
        return name.starts_with("ggml-") && name.ends_with(".bin");
    });
    if (!model) return std::nullopt;
    return Whisper{program, *model};
}

}  // namespace orvane::speech
