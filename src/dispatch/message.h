#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dispatch/dispatcher.h"
#include "platform/json.h"

namespace orvane {

// The text of the window's command messages, apart from the web view that carries them. The page sends
// the calls it makes in one task together, one call per line; the reply holds every call's outcome, in
// the order of the calls.

// One call read from a message: its name and arguments, or, when it cannot be taken, the refusal that
// is its outcome.
struct MessageCall {
    std::string name;
    Json args;
    std::string refusal;  // empty when the call can run
};

// The refusals of calls that cannot be read.
inline constexpr std::string_view kCallTooDeep = "The command call nests arrays and objects more than 127 deep.";
inline constexpr std::string_view kCallHasNoName = "The command call is not a JSON object with a name.";

// The calls of a message: each line the JSON text {"name": …, "args": {…}}, missing args meaning {}.
// A line nested more than 127 deep is refused before it is parsed, and so is a line that is not an
// object with a text name; the other calls of the message are not affected.
std::vector<MessageCall> read_calls(std::string_view text);

// The reply to a message: one JSON array holding, for each call in order, true and the command's reply
// text as it is, or false and the error text as a JSON string.
std::string reply_text(std::span<const Outcome> outcomes);

}  // namespace orvane
