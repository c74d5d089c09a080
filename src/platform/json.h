#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Replies keep each record's key order, so every JSON value we build is an ordered one.
using Json = nlohmann::ordered_json;

// Compact JSON text, as replies and stored JSON are written. Invalid UTF-8 is replaced, never fatal.
inline std::string to_compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Indented JSON text, two spaces a level, as packs are written. Invalid UTF-8 is replaced, never fatal.
inline std::string to_indented(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

// A nullable column as a record writes it: the value, or null.
template <class T>
Json nullable(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Whether JSON text nests arrays and objects more than json::kMaxNesting deep, the strict reader's limit.
// Brackets inside strings do not count; the text need not be valid JSON.
bool nests_too_deep(std::string_view text);

// Parses JSON text from outside the program (a command call, the command tool's arguments, a model
// server's reply). Building a value copies it recursively, as deep as it nests, so text nested beyond
// json::kMaxNesting is refused before anything is built: it throws std::invalid_argument with
// json::kRecursionLimit. Text that is not JSON throws Json::parse_error. `callback` is nlohmann's parser
// callback, if any.
Json parse_outside_json(std::string_view text, const Json::parser_callback_t& callback = nullptr);

}  // namespace orvane
