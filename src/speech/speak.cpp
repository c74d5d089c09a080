#include "speech/speak.h"

#include <chrono>
#include <optional>
#include <string>
#include <system_error>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/test_hook.h"
#include "platform/text.h"
#include "speech/engines.h"
#include "speech/player.h"
#include "speech/server.h"
#include "speech/temp_files.h"
#include "speech/text.h"

namespace orvane::speech {
namespace {

constexpr const char* kKokoroNoStart = "Kokoro failed to start: {}";
constexpr const char* kKokoroFailed = "Kokoro synthesis failed.";
constexpr const char* kPiperNoStart = "Piper failed to start: {}";
constexpr const char* kPiperFailed = "Piper synthesis failed.";
constexpr const char* kNoEngine = "Speech engine unavailable (install speech-dispatcher / espeak-ng): {}";
constexpr const char* kEngineError = "Speech engine returned an error.";

// A new WAV file that is deleted, whatever happens, when the stage is over.
class StageWav {
public:
    StageWav() {
        try {
            path_ = new_wav_file("tts");
        } catch (const std::system_error& e) {
            throw StageFailed("No temporary file for speech: " + e.code().message());
        }
    }
    ~StageWav() { remove_quietly(path_); }
    StageWav(const StageWav&) = delete;
    StageWav& operator=(const StageWav&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool has_sound(const std::filesystem::path& wav) {
    std::error_code error;
    const auto size = std::filesystem::file_size(wav, error);
    return !error && size > 0;
}

void speak_with_kokoro(const std::string& spoken, const Kokoro& kokoro, const SpeechTicket& ticket) {
    StageWav wav;
    const process::Invocation invocation{
        .program = kokoro.program.string(),
        .args = {"-s", "af_heart", "-p", "0.92", "text", "--output", wav.path().string(), "--", spoken},
        .env = {{"ESPEAK_DATA_PATH", kokoro.folder.string()}},
        .cwd = kokoro.folder,
        .lifetime = process::Lifetime::EndsWithProgram,
    };
    int status = 0;
    try {
        status = process::Child::spawn(invocation).wait();
    } catch (const process::Error& e) {
        throw StageFailed(text::fill(kKokoroNoStart, {e.what()}));
    }
    // The file exists from the start (it is ours); an engine that wrote nothing leaves it empty.
    if (status != 0 || !has_sound(wav.path())) throw StageFailed(kKokoroFailed);
    play_wav(wav.path(), ticket);
}

void speak_with_piper(const std::string& spoken, const Piper& piper, const SpeechTicket& ticket) {
    StageWav wav;
    const process::Invocation invocation{
        .program = piper.program.string(),
        .args = {"--model", piper.model.string(), "--output_file", wav.path().string()},
        .input = spoken,
        .lifetime = process::Lifetime::EndsWithProgram,
    };
    process::Output output;
    try {
        output = process::run(invocation);
    } catch (const process::Error& e) {
        throw StageFailed(text::fill(kPiperNoStart, {e.what()}));
    }
    if (output.input_error) throw StageFailed(*output.input_error);
    if (!output.success()) throw StageFailed(kPiperFailed);
    play_wav(wav.path(), ticket);
}

TestHook<std::chrono::milliseconds> spd_say_margin{std::chrono::seconds(10)};

// spd-say speaks through the speech server and, with -w, ends when the speech has. A speech server with
// no sound device never ends it, so spd-say is given the time a slow voice would take (150 ms a byte)
// and the margin.
std::chrono::milliseconds spd_say_limit(std::string_view spoken) {
    return spd_say_margin.get() + std::chrono::milliseconds(150 * static_cast<long long>(spoken.size()));
}

void speak_with_spd_say(const std::string& spoken, const SpeechTicket& ticket) {
    start_speech_server(ticket);
    SpeakerEnd end;
    try {
        // Its speech server, which spd-say starts when none runs, lives on apart from it and would go on
        // speaking what it was given: should the program end meanwhile, it is told to stop.
        end = run_speaker({.program = "spd-say",
                           .args = {"-w", "-l", "en", "-r", "-10", "--", spoken},
                           .at_program_end = {"spd-say", "-S"}},
                          ticket, spd_say_limit(spoken));
    } catch (const process::Error& e) {
        throw CommandError(text::fill(kNoEngine, {e.what()}));
    }
    if (end.timed_out) {
        // spd-say is ended, but the server would still speak what it was given, over whatever voice takes
        // the text on: it is told to stop, as when speech is stopped.
        stop_server_speech();
        throw CommandError(kEngineError);
    }
    if (end.status && *end.status != 0) throw CommandError(kEngineError);
}

}  // namespace

void set_spd_say_margin(std::chrono::milliseconds margin) { spd_say_margin.set(margin); }

void speak(std::string_view text) {
    const std::string spoken = speech_text(text);
    if (text::trim(spoken).empty()) return;
    const SpeechTicket ticket = begin_speech();

    if (const auto kokoro = find_kokoro()) {
        try {
            return speak_with_kokoro(spoken, *kokoro, ticket);
        } catch (const StageFailed& e) {
            log::info(log::kApp, std::string("Kokoro did not speak: ") + e.what());
        }
    }
    if (stopped(ticket)) return;
    if (const auto piper = find_piper()) {
        try {
            return speak_with_piper(spoken, *piper, ticket);
        } catch (const StageFailed& e) {
            log::info(log::kApp, std::string("Piper did not speak: ") + e.what());
        }
    }
    if (stopped(ticket)) return;
    speak_with_spd_say(spoken, ticket);
}

}  // namespace orvane::speech
