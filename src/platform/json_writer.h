#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Writes compact JSON text straight into a string, byte for byte as to_compact writes the same values,
// for a reply too large to build as a JSON value first. The caller writes a well-formed sequence:
// a key before each member of an object, and every array and object closed.
class JsonWriter {
public:
    JsonWriter& begin_array() { return open('['); }
    JsonWriter& end_array() { return close(']'); }
    JsonWriter& begin_object() { return open('{'); }
    JsonWriter& end_object() { return close('}'); }
    // A member's name; the value written next is its value.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    JsonWriter& number(int64_t value);
    JsonWriter& number(double value);
    JsonWriter& null();

    // The text written so far; the writer starts again empty.
    std::string take();

private:
    void before_value();
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);

    std::string text_;
    bool first_ = true;  // nothing written yet in the open array or object
};

}  // namespace orvane
