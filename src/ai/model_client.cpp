/*
 * Picks which model answers and turns prompts into answers through the Ollama chat endpoint.
 * choose_model prefers the stored setting, then ranks the installed models. chat and
 * chat_with_history return plain text, while chat_json asks in JSON mode and tries twice before it
 * throws.
 */
#include "ai/model_client.h"

#include "ai/answer_json.h"
#include "db/settings.h"
#include "platform/text.h"

namespace orvane {
namespace {

constexpr const char* kNotJson = "model returned text that was not valid JSON";
constexpr const char* kNoValidJsonBefore = "The AI could not produce valid JSON (";
constexpr const char* kNoValidJsonAfter = "). Try a more capable model (e.g. qwen2.5:7b-instruct).";

constexpr int kJsonAttempts = 2;

// Which rule a lower-cased model name satisfies first; lower is better.
int preference(const std::string& name) {
    // For example, "qwen2.5:7b-instruct" contains "7b" and "instruct", so it scores 1, unless it
    // also contains the persona name, which scores 0.
    auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has(kPersonaModel)) return 0;
    if (has("7b") && has("instruct")) return 1;
    if (has("7b")) return 2;
    if (has("qwen")) return 3;
    return 4;
}

// The first listed name among those the best rule picks, spelled as the server lists it.
std::string best_installed(const std::vector<std::string>& names) {
    std::size_t best = 0;
    // names must not be empty, which choose_model checks before calling. The loop stops at the
    // first score of 0, and the strict < keeps the earliest name among ties.
    int best_preference = preference(text::to_lower(names[0]));
    for (std::size_t i = 1; i < names.size() && best_preference > 0; ++i) {
        const int p = preference(text::to_lower(names[i]));
        if (p < best_preference) best = i, best_preference = p;
    }
    return names[best];
}

std::vector<OllamaMessage> system_and_user(const std::string& system, const std::string& user) {
    return {{"system", system}, {"user", user}};
}

}  // namespace

std::optional<std::string> read_provider_setting(DbState& db, std::string_view key) {
    try {
        std::optional<std::string> value = db.with([&](Db& conn) { return read_setting(conn, key); });
        // An empty stored value counts as unset, so choose_model falls through to the installed
        // models.
        if (value && value->empty()) return std::nullopt;
        return value;
    } catch (const CommandError&) {  // a poisoned lock, a NULL value or an SQL error
        return std::nullopt;
    }
}

std::string choose_model(DbState& db) {
    if (auto chosen = read_provider_setting(db, "ollama_model")) return *chosen;
    const auto installed = list_installed_models(kTagsTimeout);
    // A server that cannot list its models, or lists none, gets the fixed fallback name.
    if (!installed || installed->empty()) return kFallbackModel;
    return best_installed(*installed);
}

std::string chat(const std::string& model, const std::string& system, const std::string& user, uint32_t num_predict) {
    return post_chat(model, system_and_user(system, user), num_predict, ReplyFormat::Text);
}

std::string chat_with_history(const std::string& model, const std::string& system, std::vector<OllamaMessage> history,
                              uint32_t num_predict) {
    std::vector<OllamaMessage> messages;
    messages.reserve(history.size() + 1);
    messages.push_back({"system", system});
    // history is taken by value and moved from, so the caller's messages go out in their order
    // after the system message.
    for (OllamaMessage& m : history) messages.push_back(std::move(m));
    return post_chat(model, std::move(messages), num_predict, ReplyFormat::Text);
}

std::string chat_json(const std::string& model, const std::string& system, const std::string& user,
                      uint32_t num_predict) {
    std::string last_error;
    for (int attempt = 0; attempt < kJsonAttempts; ++attempt) {
        try {
            std::string extracted = extract_json(post_chat(model, system_and_user(system, user), num_predict, ReplyFormat::Json));
            // Json::accept only checks the text, and the extracted text itself is returned.
            if (Json::accept(extracted)) return extracted;
            last_error = kNotJson;
        } catch (const CommandError& e) {
            // A failed post or a failed extraction uses up an attempt too. Only the last error's
            // text reaches the final message.
            last_error = e.what();
        }
    }
    throw CommandError(kNoValidJsonBefore + last_error + kNoValidJsonAfter);
}

}  // namespace orvane
