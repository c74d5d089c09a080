/*
 * Splits a message into one call per line and joins outcomes into one reply. Each line becomes a
 * MessageCall that holds either a name and arguments or a refusal. The reply is a flat JSON array
 * with a flag and a value per outcome, in order.
 */
#include "dispatch/message.h"

#include <utility>

namespace orvane {
namespace {

MessageCall read_call(std::string_view line) {
    MessageCall call;
    if (nests_too_deep(line)) {
        call.refusal = kCallTooDeep;
        return call;
    }
    // With exceptions off, malformed text parses to a discarded value, which fails the object
    // check and is refused as having no name.
    Json value = Json::parse(line, nullptr, false);
    if (!value.is_object() || !value.contains("name") || !value["name"].is_string()) {
        call.refusal = kCallHasNoName;
        return call;
    }
    call.name = value["name"].get<std::string>();
    call.args = value.contains("args") ? std::move(value["args"]) : Json::object();
    return call;
}

}  // namespace

std::vector<MessageCall> read_calls(std::string_view text) {
    // JSON.stringify writes no line breaks, so a line is a whole call.
    std::vector<MessageCall> calls;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        calls.push_back(read_call(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return calls;
        start = end + 1;
    }
}

std::string reply_text(std::span<const Outcome> outcomes) {
    std::size_t size = 2;
    for (const Outcome& outcome : outcomes) size += outcome.text.size() + 8;
    std::string text;
    text.reserve(size);
    text += '[';
    for (const Outcome& outcome : outcomes) {
        // {true,"{}"} and {false,"x"} give [true,{},false,"x"]: success text is inserted raw and
        // error text is quoted.
        if (text.size() > 1) text += ',';
        if (outcome.ok) {
            text += "true,";
            text += outcome.text;
        } else {
            text += "false,";
            text += to_compact(Json(outcome.text));
        }
    }
    text += ']';
    return text;
}

}  // namespace orvane
