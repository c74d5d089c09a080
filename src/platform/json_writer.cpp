#include "platform/json_writer.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/json.h"

namespace orvane {
namespace {

// Bytes that stand for themselves inside a JSON string: ASCII from the space up, DEL included (nlohmann
// writes it as it is), but the quote and the backslash.
bool plain(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void JsonWriter::before_value() {
    if (!first_) text_ += ',';
    first_ = false;
}

JsonWriter& JsonWriter::open(char bracket) {
    before_value();
    text_ += bracket;
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    text_ += bracket;
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    string(name);
    text_ += ':';
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    before_value();
    if (plain(text)) {
        text_ += '"';
        text_ += text;
        text_ += '"';
    } else {
        // Escapes, other UTF-8 and the replacement of invalid bytes exactly as every other reply.
        text_ += to_compact(Json(text));
    }
    return *this;
}

JsonWriter& JsonWriter::number(int64_t value) {
    before_value();
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    before_value();
    if (!std::isfinite(value)) {
        text_ += "null";
        return *this;
    }
    // nlohmann's own shortest form ("82.5", "80.0", "1e+21"), as its writer uses.
    char digits[64];
    text_.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
    return *this;
}

JsonWriter& JsonWriter::null() {
    before_value();
    text_ += "null";
    return *this;
}

std::string JsonWriter::take() {
    first_ = true;
    return std::exchange(text_, {});
}

}  // namespace orvane
