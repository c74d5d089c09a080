#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace orvane {

// Replies keep each record's key order, so every JSON value we build is an ordered one.
using Json = nlohmann::ordered_json;

// Compact JSON text, as replies and stored JSON are written. Invalid UTF-8 is replaced, never fatal.
inline std::string to_compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A nullable column as a record writes it: the value, or null.
template <class T>
Json nullable(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace orvane
