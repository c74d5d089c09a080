#pragma once

// Speech: reading text aloud and stopping it, voice input, whether both can work here, and the stored
// speech settings (which the local engines do not read).

#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct TtsSettings {
    std::string voice;
    std::string speed;
    std::string azure_key;
    std::string azure_region;

    Json to_json() const;
};

namespace commands {
Json speak_text(const Args& args);
Json stop_speaking(const Args& args);
Json stt_start(const Args& args);
Json stt_stop(const Args& args);
Json stt_cancel(const Args& args);
Json stt_available(const Args& args);
Json tts_available(const Args& args);
Json get_tts_settings(Db& db, const Args& args);
Json save_tts_settings(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
