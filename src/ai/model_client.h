#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/ollama.h"
#include "db/connection.h"

// The model-client operations the AI features call: which model answers, and a prompt turned into an
// answer. The callers build the prompts, choose each call's `num_predict` and pass the model that
// choose_model gave them. Every failure is a CommandError whose text the user sees unchanged.
namespace orvane {

inline constexpr const char* kPersonaModel = "nyela";
inline constexpr const char* kFallbackModel = "qwen2.5:7b-instruct";

// A provider setting: the value, or nothing when the key has no row, the value is NULL or empty, the
// read fails or the lock is poisoned. Takes the lock for this one read.
std::optional<std::string> read_provider_setting(DbState& db, std::string_view key);

// The model to ask: the `ollama_model` setting when set, else the best installed model (the persona
// model first, then a 7b instruct model, any 7b model, any qwen model, else the first listed), else
// "qwen2.5:7b-instruct" when the server cannot list its models. Never fails; waits at most 3 s for the
// server.
std::string choose_model(DbState& db);

// The answer to one system prompt and one user prompt.
std::string chat(const std::string& model, const std::string& system, const std::string& user, uint32_t num_predict);

// The answer to the system prompt followed by the conversation, passed on as it stands.
std::string chat_with_history(const std::string& model, const std::string& system, std::vector<OllamaMessage> history,
                              uint32_t num_predict);

// A JSON answer: asks in JSON mode, extracts the JSON text and checks that it is one JSON value. Two
// attempts; after two failures, throws "The AI could not produce valid JSON ({last error}). Try a more
// capable model (e.g. qwen2.5:7b-instruct)." Returns the extracted text itself, not re-serialised.
std::string chat_json(const std::string& model, const std::string& system, const std::string& user,
                      uint32_t num_predict);

}  // namespace orvane
