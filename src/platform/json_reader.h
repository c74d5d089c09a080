#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A strict JSON reader for records that arrive as text: curriculum packs, stored lessons, model answers.
// It reads straight into the caller's structs and refuses a text with a reason a teacher can pass on,
// such as "missing field `name` at line 3 column 1": the message, then the line (counted from 1 by line
// feeds) and the column (the bytes from the last line feed up to and including the byte at fault).
//
// A record is read with a table of its fields and one switch that reads each field's value:
//
//     constexpr json::Field kStepFields[] = {{"action"}, {"content"}, {"narration"}};
//     BoardStep step;
//     reader.record("struct BoardStep", kStepFields, [&](std::size_t field) {
//         switch (field) {
//             case 0: step.action = reader.string(); break;
//             case 1: step.content = reader.string(); break;
//             case 2: step.narration = reader.string(); break;
//         }
//     });
//
// A record may be written as an object (keys in any order; unknown keys skipped; a key given twice
// refused) or as an array of its field values in table order. Nesting is limited to 127 levels of
// arrays and objects.
namespace orvane::json {

// How deep arrays and objects may nest in JSON from outside the program, and the reason a deeper text
// is refused with. The outside-JSON check in platform/json.h keeps the same limit.
inline constexpr int kMaxNesting = 127;
inline constexpr std::string_view kRecursionLimit = "recursion limit exceeded";

// Why a text was refused. what() is the whole reason: "{message} at line {line} column {column}".
class ReadError : public std::runtime_error {
public:
    ReadError(const std::string& message, std::size_t line, std::size_t column);
    const std::string& message() const { return message_; }
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }

private:
    std::string message_;
    std::size_t line_;
    std::size_t column_;
};

// How a record's field may be left out.
enum class Presence {
    Required,   // always there: a missing key is refused
    Optional,   // a missing key means no value (the array form still needs its place)
    Defaulted,  // a missing key, or a missing trailing place in the array form, keeps the default
};

struct Field {
    std::string_view name;
    Presence presence = Presence::Required;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads the whole text with `read`, which reads one value; only white space may follow it.
    template <class F>
    auto whole(F&& read) {
        auto value = read(*this);
        finish();
        return value;
    }

    // One value of each JSON type.
    std::string string();
    bool boolean();
    uint32_t u32();
    uint64_t u64();
    int64_t i64();
    double f64();

    // null gives no value; anything else is read with `read`.
    template <class F>
    auto optional(F&& read) -> std::optional<decltype(read())> {
        if (at_null()) return std::nullopt;
        return read();
    }

    // An array whose elements are read, in order, by `element`.
    template <class F>
    void sequence(F&& element) {
        begin_sequence();
        for (bool first = true; next_element(first); first = false) element();
        end_sequence();
    }

    // An array of texts.
    std::vector<std::string> strings();

    // A record described by its fields; `read_field(i)` reads the value of fields[i]. `expected` is the
    // record as invalid-type reasons name it, such as "struct PackDocument".
    template <class F>
    void record(std::string_view expected, std::span<const Field> fields, F&& read_field) {
        RecordState state = begin_record(expected, fields, Form::ObjectOrArray);
        while (auto field = next_field(state)) read_field(*field);
        end_record(state);
    }

    // The same, for a record that must be written as an object: the array form is refused as an invalid
    // type ("invalid type: sequence, expected …").
    template <class F>
    void object(std::string_view expected, std::span<const Field> fields, F&& read_field) {
        RecordState state = begin_record(expected, fields, Form::ObjectOnly);
        while (auto field = next_field(state)) read_field(*field);
        end_record(state);
    }

    // Reads any value and drops it.
    void skip();

    // Refuses anything but white space after the value.
    void finish();

private:
    struct RecordState {
        std::string_view expected;
        std::span<const Field> fields;
        bool array_form = false;
        bool first = true;
        std::size_t next = 0;      // array form: the next place
        std::vector<bool> seen;    // object form: the fields read so far
    };

    enum class Form { ObjectOrArray, ObjectOnly };
    enum class Number { Unsigned, Signed, Float };
    struct ParsedNumber {
        Number kind;
        uint64_t u = 0;
        int64_t i = 0;
        double f = 0;
    };

    // The byte at the read position, or none at the end of the text.
    std::optional<char> peek() const {
        return pos_ < text_.size() ? std::optional<char>(text_[pos_]) : std::nullopt;
    }
    std::optional<char> skip_white_space();

    [[noreturn]] void fail(std::string_view message) const;       // at the last byte read
    [[noreturn]] void fail_peek(std::string_view message) const;  // at the byte about to be read
    // "invalid type: {what is there}, expected {expected}", reading the value that is there.
    [[noreturn]] void fail_invalid_type(std::string_view expected);
    [[noreturn]] void fail_number(const char* kind, const ParsedNumber& number, std::string_view expected) const;

    bool at_null();
    void expect_ident(std::string_view rest);
    std::string parse_string();  // after the opening quote
    void parse_escape(std::string& out);
    uint16_t hex_escape();
    ParsedNumber parse_number(bool positive);  // after a minus sign, if any
    ParsedNumber parse_float(std::size_t start, bool positive);
    ParsedNumber number_value(std::string_view expected);
    template <class T>
    T integer(std::string_view expected);

    void enter_nesting();
    void leave_nesting() { ++remaining_depth_; }
    void begin_sequence();
    bool next_element(bool first);
    void end_sequence();
    void eat_closing(char closing);

    RecordState begin_record(std::string_view expected, std::span<const Field> fields, Form form);
    std::optional<std::size_t> next_field(RecordState& state);
    void end_record(RecordState& state);
    void object_colon();

    void skip_integer();
    void skip_string();

    std::string_view text_;
    std::size_t pos_ = 0;
    int remaining_depth_ = kMaxNesting + 1;
};

// How a reason names a value of the wrong type: "floating point `2.5`" (always with a decimal point),
// and "string \"abc\"" (quoted, with control characters escaped).
std::string unexpected_float(double value);
std::string unexpected_string(std::string_view text);

}  // namespace orvane::json
