/*
 * Connects the speech commands to the speech engines and keeps their settings in the settings
 * table. Speaking, recording and the availability checks call speech:: functions and never touch
 * the database. Only the two settings commands read or write it, under four fixed keys.
 */
#include "commands/speech.h"

#include <optional>
#include <string_view>

#include "db/settings.h"
#include "platform/process.h"
#include "speech/engines.h"
#include "speech/player.h"
#include "speech/recorder.h"
#include "speech/speak.h"

namespace orvane {
namespace {

// A settings row, or the default when it is missing or cannot be read.
std::string setting_or(Db& db, std::string_view key, std::string_view fallback) {
    // A DbError while reading is swallowed, so a settings table that cannot be read still yields
    // the fallback instead of failing the command.
    try {
        if (auto value = read_setting(db, key)) return *value;
    } catch (const DbError&) {
    }
    return std::string(fallback);
}

}  // namespace

Json TtsSettings::to_json() const {
    Json out = Json::object();
    out["voice"] = voice;
    out["speed"] = speed;
    out["azure_key"] = azure_key;
    out["azure_region"] = azure_region;
    return out;
}

namespace commands {

Json speak_text(const Args& args) {
    speech::speak(args.str("text"));
    return nullptr;
}

Json stop_speaking(const Args&) {
    speech::stop_speech();
    return nullptr;
}

Json stt_start(const Args&) {
    speech::start_recording();
    return nullptr;
}

Json stt_stop(const Args&) { return speech::stop_recording(); }

Json stt_cancel(const Args&) {
    speech::cancel_recording();
    return nullptr;
}

Json stt_available(const Args&) {
    // Voice input needs a whisper binary, a recorder command that can be built for a throwaway
    // path, and at least kVoiceInputMemoryGb of memory. The && stops at the first check that
    // fails.
    return speech::find_whisper() && speech::recorder_command("/dev/null") &&
           speech::available_memory_gb() >= speech::kVoiceInputMemoryGb;
}

Json tts_available(const Args&) {
    // spd-say answering --version is the last resort, and a failure to launch it counts as
    // unavailable rather than as an error.
    if (speech::find_kokoro() || speech::find_piper()) return true;
    try {
        return process::run({.program = "spd-say", .args = {"--version"}, .lifetime = process::Lifetime::EndsWithProgram})
            .success();
    } catch (const process::Error&) {
        return false;
    }
}

Json get_tts_settings(Db& db, const Args&) {
    return TtsSettings{
        setting_or(db, "tts_voice", "Ezinne"),
        setting_or(db, "tts_speed", "1.0"),
        setting_or(db, "azure_tts_key", ""),
        setting_or(db, "azure_tts_region", "westeurope"),
    }
        .to_json();
}

// These keys must match the four that get_tts_settings reads.
Json save_tts_settings(Db& db, const Args& args) {
    write_setting(db, "tts_voice", args.str("voice"));
    write_setting(db, "tts_speed", args.str("speed"));
    write_setting(db, "azure_tts_key", args.str("azureKey"));
    write_setting(db, "azure_tts_region", args.str("azureRegion"));
    return nullptr;
}

}  // namespace commands
}  // namespace orvane
