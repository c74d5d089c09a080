/*
 * Refuses outside JSON that nests too deep by making a cheap scan of the raw text before nlohmann
 * builds any value.
 */
#include "platform/json.h"

#include "platform/json_reader.h"

#include <stdexcept>

namespace orvane {

bool nests_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // A backslash skips the next character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > json::kMaxNesting) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

Json parse_outside_json(std::string_view text, const Json::parser_callback_t& callback) {
    // The scan runs first, so over-deep text is rejected before parsing starts.
    if (nests_too_deep(text)) throw std::invalid_argument(std::string(json::kRecursionLimit));
    return Json::parse(text, callback);
}

}  // namespace orvane
