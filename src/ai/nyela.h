#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ai/ollama.h"

// The tutor persona, Nyela: the fixed text that opens the system message of the student tutor chat and of
// every classroom request. Callers put it first, then "\n\n", then their own block; it is never cut,
// escaped or rewritten.
namespace orvane {

// 88 lines, every one ending in CR LF (the last included); UTF-8, with em dashes and the naira sign.
extern const std::string_view NYELA_SYSTEM_PROMPT;

// The reply-length limit of a tutor chat turn.
inline constexpr uint32_t kPersonaChatTokens = 2000;

// The persona's plain-text answer to a conversation. The system message is the persona prompt, "\n\n"
// and `context`; the messages follow it unchanged. Throws the model client's CommandError.
std::string persona_chat(const std::string& model, std::string_view context, std::vector<OllamaMessage> messages);

}  // namespace orvane
