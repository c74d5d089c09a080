#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

// The HTTP client of the local model server: the chat request through which every model answer is
// obtained, and the tag list of installed models. Every call builds its own client; no state is shared.
namespace orvane {

inline constexpr std::chrono::milliseconds kChatTimeout = std::chrono::seconds(300);
inline constexpr std::chrono::milliseconds kTagsTimeout = std::chrono::seconds(3);

// One chat message, written in requests and read from replies.
struct OllamaMessage {
    std::string role;  // "system", "user" or "assistant"
    std::string content;

    Json to_json() const;
};

// Whether the model is asked for free text or for JSON ("format": "json").
enum class ReplyFormat { Text, Json };

// Where the server is, read afresh on every call: OLLAMA_HOST as set when it names a scheme; an address
// without one ("127.0.0.1:11434", "0.0.0.0", as the server itself takes the variable) as plain HTTP, with
// port 11434 when it names none; "http://127.0.0.1:11434" when the variable is unset, empty or not UTF-8.
std::string ollama_base_url();

// The host and port that ollama_base_url() reaches (the scheme's port when it names none), for checks that
// only connect. Nothing when the address is not an http or https URL.
struct ServerEndpoint {
    std::string host;  // an IPv6 address without its brackets
    std::string port;
};
std::optional<ServerEndpoint> ollama_endpoint();

// The compact JSON body of a chat request: model, messages, stream false, the options (temperature 0.4,
// num_ctx 4096, num_predict), "format": "json" for JSON replies only, keep_alive "30m".
std::string chat_request_body(const std::string& model, const std::vector<OllamaMessage>& messages,
                              uint32_t num_predict, ReplyFormat format);

// Sends one chat request to base URL + "/api/chat" and returns the answer's content. Throws
// CommandError with one of:
//   "Could not reach Ollama at {base} — is `ollama serve` running? ({client error})"
//   "Ollama error {status} {reason}: {body}" (the body's first 1,000 bytes, then "…", when it is longer)
//   "Failed to parse Ollama response: {client error}" ("reply body larger than 4 MiB" when it is: the
//   rest is not read)
// `timeout` covers the whole exchange; callers other than tests keep the default.
std::string post_chat(const std::string& model, std::vector<OllamaMessage> messages, uint32_t num_predict,
                      ReplyFormat format, std::chrono::milliseconds timeout = kChatTimeout);

// The names of the installed models from base URL + "/api/tags", in the server's order. The status is
// not examined: any body that reads as a tag list counts. Nothing when the request fails or times out
// or the body is not a tag list.
std::optional<std::vector<std::string>> list_installed_models(std::chrono::milliseconds timeout = kTagsTimeout);

// Whether the tag list answers with a 2xx status within the timeout. The body is not read.
bool tag_list_answers(std::chrono::milliseconds timeout = kTagsTimeout);

}  // namespace orvane
