/*
 * Parses JSON text value by value as the caller asks for each one, and refuses any text that
 * breaks the grammar with a ReadError whose line and column come from the byte offset. A single
 * read position moves through the text. skip_white_space finds the next significant byte, and the
 * scalar readers each consume one value. Arrays and records are read in begin, next and end steps,
 * which templates in the header drive in a loop. A record is an object whose keys are matched
 * against a field table, or an array of values in table order; unknown keys are passed over by
 * skip. Every array or object entered, whether read or skipped, takes one level from the nesting
 * budget and gives it back when it closes.
 */
#include "platform/json_reader.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text.h"

namespace orvane::json {
namespace {

// The reader's own messages.
constexpr std::string_view kEofList = "EOF while parsing a list";
constexpr std::string_view kEofObject = "EOF while parsing an object";
constexpr std::string_view kEofString = "EOF while parsing a string";
constexpr std::string_view kEofValue = "EOF while parsing a value";
constexpr std::string_view kExpectedColon = "expected `:`";
constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
constexpr std::string_view kExpectedIdent = "expected ident";
constexpr std::string_view kExpectedValue = "expected value";
constexpr std::string_view kInvalidEscape = "invalid escape";
constexpr std::string_view kInvalidNumber = "invalid number";
constexpr std::string_view kNumberOutOfRange = "number out of range";
constexpr std::string_view kInvalidCodePoint = "invalid unicode code point";
constexpr std::string_view kControlCharacter = "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view kKeyMustBeString = "key must be a string";
constexpr std::string_view kLoneSurrogate = "lone leading surrogate in hex escape";
constexpr std::string_view kTrailingComma = "trailing comma";
constexpr std::string_view kTrailingCharacters = "trailing characters";
constexpr std::string_view kEndOfHexEscape = "unexpected end of hex escape";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A byte that ends the plain run of a string: the closing quote, an escape, or a control character.
bool ends_plain_run(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// Returns the value of one hexadecimal digit in either case, or -1 for any other byte, which
// hex_escape refuses as an invalid escape.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes a code point as one to four UTF-8 bytes. Callers never pass a surrogate or anything
// above 0x10FFFF. Example: U+00E9 takes the two-byte branch, giving 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9.
void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decimal text to double whatever the process locale says the decimal point is.
double parse_double(std::string_view digits) {
    // Built once on the first call and reused, so numbers always parse with '.' as the decimal
    // point, even where the process locale uses a comma.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // strtod_l needs a NUL-terminated buffer, and the view into the document need not be followed
    // by one.
    const std::string text(digits);
    return strtod_l(text.c_str(), nullptr, c_locale);
}

struct Position {
    std::size_t line;
    std::size_t column;
};

Position position_of(std::string_view text, std::size_t index) {
    const std::string_view before = text.substr(0, index);
    const std::size_t last_line_feed = before.rfind('\n');
    const std::size_t line_start = last_line_feed == std::string_view::npos ? 0 : last_line_feed + 1;
    const auto line_feeds = std::count(before.begin(), before.begin() + line_start, '\n');
    return {std::size_t(line_feeds) + 1, index - line_start};
}

}  // namespace

// what() carries the whole reason, while the message, line and column are kept apart for callers
// that want them separately.
ReadError::ReadError(const std::string& message, std::size_t line, std::size_t column)
    : std::runtime_error(message + " at line " + std::to_string(line) + " column " + std::to_string(column)),
      message_(message),
      line_(line),
      column_(column) {}

// Prints fixed notation, never exponent form, so 1e21 shows all its digits. The longest fixed form
// of any double is under 330 bytes, so the buffer holds it.
std::string unexpected_float(double value) {
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string digits(buffer, ec == std::errc() ? end : buffer);
    // Whole finite values get ".0" so they don't read as integers: 80 prints as `80.0`. Infinities
    // and NaN are left as to_chars wrote them.
    if (std::isfinite(value) && digits.find('.') == std::string::npos) digits += ".0";
    return "floating point `" + digits + "`";
}

std::string unexpected_string(std::string_view text) {
    std::string out = "string \"";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = text::next_code_point(text, pos);
        switch (c) {
            case U'\0': out += "\\0"; break;
            case U'\t': out += "\\t"; break;
            case U'\n': out += "\\n"; break;
            case U'\r': out += "\\r"; break;
            case U'"': out += "\\\""; break;
            case U'\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
                    char buffer[16];
                    std::snprintf(buffer, sizeof buffer, "\\u{%x}", unsigned(c));
                    out += buffer;
                } else {
                    out.append(text.substr(start, pos - start));
                }
        }
    }
    return out + "\"";
}

// ---- Positions and failures ----------------------------------------------------------------------------

void Reader::fail(std::string_view message) const {
    // pos_ is already past the byte just read, so the column reported is that byte's.
    const Position at = position_of(text_, pos_);
    throw ReadError(std::string(message), at.line, at.column);
}

void Reader::fail_peek(std::string_view message) const {
    // Adds one to pos_ so the column names the byte not yet read. At the end of the text the index
    // is clamped, and the column is the last byte's.
    const Position at = position_of(text_, std::min(text_.size(), pos_ + 1));
    throw ReadError(std::string(message), at.line, at.column);
}

// Leaves pos_ on the first byte that is not space, tab, line feed or carriage return, and returns
// that byte without consuming it. At the end of the text it returns none.
std::optional<char> Reader::skip_white_space() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
        ++pos_;
    }
    return std::nullopt;
}

// Consumes the offending value as far as needed to name it. A misspelled literal such as `nul`
// fails first as an expected ident. A string is fully parsed so it can be quoted. A number is
// parsed and reported through fail_number, which never returns. Arrays and objects are named
// without being read.
void Reader::fail_invalid_type(std::string_view expected) {
    std::string found;
    const char c = peek().value_or('\0');
    switch (c) {
        case 'n': ++pos_, expect_ident("ull"), found = "null"; break;
        case 't': ++pos_, expect_ident("rue"), found = "boolean `true`"; break;
        case 'f': ++pos_, expect_ident("alse"), found = "boolean `false`"; break;
        case '"': ++pos_, found = unexpected_string(parse_string()); break;
        case '[': found = "sequence"; break;
        case '{': found = "map"; break;
        default:
            if (c == '-' || is_digit(c)) {
                if (c == '-') ++pos_;
                const ParsedNumber number = parse_number(c != '-');
                fail_number("invalid type", number, expected);
            }
            // Reached when the byte cannot begin any value. This includes the end of the text,
            // which value_or turns into '\0'.
            fail_peek(kExpectedValue);
    }
    fail("invalid type: " + found + ", expected " + std::string(expected));
}

// kind is "invalid type" when a float came where an integer was wanted, and "invalid value" when
// an integer is out of range, e.g. "invalid value: integer `-1`, expected u32".
void Reader::fail_number(const char* kind, const ParsedNumber& number, std::string_view expected) const {
    std::string found;
    switch (number.kind) {
        case Number::Unsigned: found = "integer `" + std::to_string(number.u) + "`"; break;
        case Number::Signed: found = "integer `" + std::to_string(number.i) + "`"; break;
        case Number::Float: found = unexpected_float(number.f); break;
    }
    fail(std::string(kind) + ": " + found + ", expected " + std::string(expected));
}

// ---- Scalars -----------------------------------------------------------------------------------------

void Reader::expect_ident(std::string_view rest) {
    // Each byte is consumed before it is compared, so a mismatch is reported at the wrong byte
    // itself: `trve` fails at the `v`.
    for (char expected : rest) {
        if (pos_ >= text_.size()) fail(kEofValue);
        if (text_[pos_++] != expected) fail(kExpectedIdent);
    }
}

// Consumes a whole `null` and returns true. Any other value is left in place for the caller's
// reader, with only the leading white space consumed.
bool Reader::at_null() {
    if (skip_white_space() != 'n') return false;
    ++pos_;
    expect_ident("ull");
    return true;
}

std::string Reader::string() {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofValue);
    if (*c != '"') fail_invalid_type("a string");
    ++pos_;
    return parse_string();
}

bool Reader::boolean() {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofValue);
    if (*c == 't') return ++pos_, expect_ident("rue"), true;
    if (*c == 'f') return ++pos_, expect_ident("alse"), false;
    fail_invalid_type("a boolean");
}

// Copies runs of plain bytes in bulk and decodes each escape as it is met. Raw bytes from 0x80 up
// are copied without checks during the scan. The whole result is then checked as UTF-8 after the
// closing quote, so an invalid byte is reported at the quote.
std::string Reader::parse_string() {
    std::string out;
    std::size_t start = pos_;
    for (;;) {
        while (pos_ < text_.size() && !ends_plain_run(text_[pos_])) ++pos_;
        if (pos_ == text_.size()) fail(kEofString);
        const char c = text_[pos_];
        out.append(text_.substr(start, pos_ - start));
        ++pos_;
        if (c == '"') break;
        // Besides the quote, only a backslash or a byte below 0x20 ends a run. Anything other than
        // a backslash here is therefore a raw control character, which JSON forbids inside a
        // string.
        if (c != '\\') fail(kControlCharacter);
        parse_escape(out);
        start = pos_;
    }
    if (!text::is_valid_utf8(out)) fail(kInvalidCodePoint);
    return out;
}

void Reader::parse_escape(std::string& out) {
    if (pos_ >= text_.size()) fail(kEofString);
    switch (text_[pos_++]) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: fail(kInvalidEscape);
    }
    const uint16_t first = hex_escape();
    if (first >= 0xDC00 && first <= 0xDFFF) fail(kLoneSurrogate);
    if (first < 0xD800 || first > 0xDBFF) return append_utf8(out, first);
    // A leading surrogate must be followed at once by the escape of a trailing one.
    for (char expected : {'\\', 'u'}) {
        if (pos_ >= text_.size()) fail(kEofString);
        if (text_[pos_++] != expected) fail(kEndOfHexEscape);
    }
    const uint16_t second = hex_escape();
    if (second < 0xDC00 || second > 0xDFFF) fail(kLoneSurrogate);
    append_utf8(out, 0x10000 + ((uint32_t(first - 0xD800) << 10) | uint32_t(second - 0xDC00)));
}

uint16_t Reader::hex_escape() {
    // With fewer than four bytes left, the position moves to the end of the text, so the reason
    // points at its last byte.
    if (pos_ + 4 > text_.size()) {
        pos_ = text_.size();
        fail(kEofString);
    }
    uint16_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hex_value(text_[pos_++]);
        if (digit < 0) fail(kInvalidEscape);
        // Four hex digits fill exactly 16 bits, so the value cannot overflow.
        value = uint16_t((value << 4) | digit);
    }
    return value;
}

// Reads the integer part into a u64. It hands off to parse_float at a fraction, an exponent, or a
// digit that would overflow. start includes any minus sign, so parse_float can convert the
// number's full text.
Reader::ParsedNumber Reader::parse_number(bool positive) {
    const std::size_t start = positive ? pos_ : pos_ - 1;
    if (pos_ >= text_.size()) fail(kEofValue);
    const char first = text_[pos_++];
    uint64_t significand = 0;
    if (first == '0') {
        // A leading zero may not be followed by another digit: `01` is refused at the `1`.
        if (peek() && is_digit(*peek())) fail_peek(kInvalidNumber);
    } else if (first >= '1' && first <= '9') {
        significand = uint64_t(first - '0');
        while (peek() && is_digit(*peek())) {
            const uint64_t digit = uint64_t(*peek() - '0');
            // Checks for overflow before multiplying. With significand 1844674407370955161, digit
            // 5 still fits (18446744073709551615, the u64 maximum). Digit 6 goes to parse_float
            // and becomes a double.
            if (significand > (std::numeric_limits<uint64_t>::max() - digit) / 10) return parse_float(start, positive);
            significand = significand * 10 + digit;
            ++pos_;
        }
    } else {
        fail(kInvalidNumber);
    }
    if (peek() == '.' || peek() == 'e' || peek() == 'E') return parse_float(start, positive);
    if (positive) return {Number::Unsigned, significand};
    constexpr uint64_t kMinMagnitude = uint64_t(1) << 63;
    // Magnitudes up to 2^63 fit an i64 once negated. 2^63 is mapped to the minimum directly,
    // because negating it as an i64 would overflow. Anything larger, such as -9223372036854775809,
    // becomes a Float.
    if (significand > kMinMagnitude) return {Number::Float, 0, 0, -double(significand)};
    return {Number::Signed, 0, significand == kMinMagnitude ? std::numeric_limits<int64_t>::min() : -int64_t(significand)};
}

// The rest of a number that is not a plain integer: more integer digits, a fraction, an exponent.
Reader::ParsedNumber Reader::parse_float(std::size_t start, bool positive) {
    while (peek() && is_digit(*peek())) ++pos_;
    // A fraction needs at least one digit. `1.` at the end of the text reports the end of input,
    // and `1.x` reports an invalid number.
    if (peek() == '.') {
        ++pos_;
        const std::size_t fraction = pos_;
        while (peek() && is_digit(*peek())) ++pos_;
        if (pos_ == fraction) fail_peek(peek() ? kInvalidNumber : kEofValue);
    }
    if (peek() == 'e' || peek() == 'E') {
        const std::string_view mantissa = text_.substr(start, pos_ - start);
        // For a huge exponent, this decides between zero and out of range: a mantissa with no
        // nonzero digit stays zero.
        const bool zero = mantissa.find_first_of("123456789") == std::string_view::npos;
        ++pos_;
        bool positive_exponent = true;
        if (peek() == '+' || peek() == '-') positive_exponent = text_[pos_++] == '+';
        if (pos_ >= text_.size()) fail(kEofValue);
        if (!is_digit(text_[pos_++])) fail(kInvalidNumber);
        int64_t exponent = text_[pos_ - 1] - '0';
        while (peek() && is_digit(*peek())) {
            ++pos_;
            exponent = exponent * 10 + (text_[pos_ - 1] - '0');
            // Stopping at the i32 limit keeps exponent*10+9 well inside an i64. Past that limit,
            // `1e9999999999` is refused, while `0e9999999999` and `1e-9999999999` read as zero
            // with the number's sign.
            if (exponent > std::numeric_limits<int32_t>::max()) {
                // An exponent beyond any double: infinity is refused, the rest is zero.
                if (!zero && positive_exponent) fail(kNumberOutOfRange);
                while (peek() && is_digit(*peek())) ++pos_;
                return {Number::Float, 0, 0, positive ? 0.0 : -0.0};
            }
        }
    }
    // Converts the whole span from start, sign included. An overflow to infinity such as `1e400`
    // is refused; an underflow is taken as strtod_l returns it.
    const double value = parse_double(text_.substr(start, pos_ - start));
    if (std::isinf(value)) fail(kNumberOutOfRange);
    return {Number::Float, 0, 0, value};
}

Reader::ParsedNumber Reader::number_value(std::string_view expected) {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofValue);
    if (*c == '-') {
        ++pos_;
        return parse_number(false);
    }
    if (is_digit(*c)) return parse_number(true);
    fail_invalid_type(expected);
}

// Narrows a parsed number to T. Unsigned values must not exceed T's maximum, and Signed ones,
// always zero or negative, must not fall below T's minimum, so `-0` reads as 0 even for u32.
// Example: `4294967296` read as u32 is an invalid value, and `1.5` is an invalid type.
template <class T>
T Reader::integer(std::string_view expected) {
    const ParsedNumber number = number_value(expected);
    switch (number.kind) {
        case Number::Unsigned:
            if (number.u <= uint64_t(std::numeric_limits<T>::max())) return T(number.u);
            break;
        case Number::Signed:
            if (number.i >= int64_t(std::numeric_limits<T>::min())) return T(number.i);
            break;
        case Number::Float: fail_number("invalid type", number, expected);
    }
    fail_number("invalid value", number, expected);
}

uint32_t Reader::u32() { return integer<uint32_t>("u32"); }
uint64_t Reader::u64() { return integer<uint64_t>("u64"); }
int64_t Reader::i64() { return integer<int64_t>("i64"); }

// Accepts every kind of number. Integers convert to the nearest double, so u64 values above 2^53
// may round.
double Reader::f64() {
    const ParsedNumber number = number_value("f64");
    switch (number.kind) {
        case Number::Unsigned: return double(number.u);
        case Number::Signed: return double(number.i);
        case Number::Float: break;
    }
    return number.f;
}

// ---- Arrays and records ------------------------------------------------------------------------------

void Reader::enter_nesting() {
    // The budget starts one above kMaxNesting. The 127th open bracket brings it to 1, and the
    // 128th brings it to 0 and is refused. Callers call this before consuming the bracket, so the
    // reason points at the bracket.
    if (--remaining_depth_ == 0) fail_peek(kRecursionLimit);
}

void Reader::begin_sequence() {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofValue);
    if (*c != '[') fail_invalid_type("a sequence");
    enter_nesting();
    ++pos_;
}

// Decides whether another element follows and leaves pos_ on it. Before the first element, only
// `]` ends the array. After that, a comma must separate elements and may not be followed by `]`. A
// comma before the first element is left for the element reader to refuse.
bool Reader::next_element(bool first) {
    auto c = skip_white_space();
    if (!c) fail_peek(kEofList);
    if (*c == ']') return false;
    if (*c == ',' && !first) {
        ++pos_;
        c = skip_white_space();
        if (!c) fail_peek(kEofValue);
        if (*c == ']') fail_peek(kTrailingComma);
        return true;
    }
    if (!first) fail_peek(kExpectedListCommaOrEnd);
    return true;
}

// Normally `]` is next. A comma appears when the caller stopped reading elements early, as a
// record in array form does after its last field. For a two-field record, `[1,2,]` is a trailing
// comma and `[1,2,3]` is trailing characters.
void Reader::end_sequence() {
    leave_nesting();
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofList);
    if (*c != ']' && *c != ',') fail_peek(kTrailingCharacters);
    ++pos_;
    if (*c == ']') return;
    fail_peek(skip_white_space() == ']' ? kTrailingComma : kTrailingCharacters);
}

std::vector<std::string> Reader::strings() {
    std::vector<std::string> out;
    sequence([&] { out.push_back(string()); });
    return out;
}

// After a record's reader gave up part-way, the closing bracket that follows is still consumed, so
// the reason points at it.
void Reader::eat_closing(char closing) {
    if (skip_white_space() == closing) ++pos_;
}

// Opens either form and records which one was used. Only the object form needs the seen flags, one
// per field.
Reader::RecordState Reader::begin_record(std::string_view expected, std::span<const Field> fields, Form form) {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofValue);
    if (*c != '{' && (*c != '[' || form == Form::ObjectOnly)) fail_invalid_type(expected);
    enter_nesting();
    ++pos_;
    RecordState state;
    state.expected = expected;
    state.fields = fields;
    state.array_form = *c == '[';
    if (!state.array_form) state.seen.assign(fields.size(), false);
    return state;
}

void Reader::object_colon() {
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofObject);
    if (*c != ':') fail_peek(kExpectedColon);
    ++pos_;
}

// Returns the index of the next field to read, with pos_ on its value, or none when no more are to
// be read. The array form hands out places in table order. The object form looks each key up in
// the table by a linear, exact match on the unescaped bytes.
std::optional<std::size_t> Reader::next_field(RecordState& state) {
    if (state.array_form) {
        while (state.next < state.fields.size()) {
            if (next_element(state.first)) {
                state.first = false;
                return state.next++;
            }
            // The array ended early. Missing places may be left out only while their fields are
            // Defaulted; an Optional field still needs its place. With fields Required, Defaulted,
            // Required, `[1]` fails as invalid length 2.
            if (state.fields[state.next].presence != Presence::Defaulted) {
                eat_closing(']');
                fail("invalid length " + std::to_string(state.next) + ", expected " + std::string(state.expected) +
                     " with " + std::to_string(state.fields.size()) + " elements");
            }
            ++state.next;
        }
        return std::nullopt;
    }
    for (;;) {
        auto c = skip_white_space();
        if (!c) fail_peek(kEofObject);
        if (*c == '}') return std::nullopt;
        if (*c == ',' && !state.first) {
            ++pos_;
            c = skip_white_space();
        } else if (state.first) {
            state.first = false;
        } else {
            fail_peek(kExpectedObjectCommaOrEnd);
        }
        if (!c) fail_peek(kEofValue);
        if (*c == '}') fail_peek(kTrailingComma);
        if (*c != '"') fail_peek(kKeyMustBeString);
        ++pos_;
        const std::string key = parse_string();
        const auto field = std::find_if(state.fields.begin(), state.fields.end(),
                                        [&](const Field& f) { return f.name == key; });
        // An unknown key still needs its colon and a well-formed value, which skip reads and
        // drops.
        if (field == state.fields.end()) {
            object_colon();
            skip();
            continue;
        }
        const std::size_t index = std::size_t(field - state.fields.begin());
        // A key given twice is refused before its second value is read.
        if (state.seen[index]) {
            eat_closing('}');
            fail("duplicate field `" + key + "`");
        }
        state.seen[index] = true;
        object_colon();
        return index;
    }
}

// The array form defers to end_sequence. In the object form, the first Required field not seen, in
// table order, is refused. Optional and Defaulted fields may be absent; read_field is simply not
// called for them.
void Reader::end_record(RecordState& state) {
    if (state.array_form) return end_sequence();
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        if (!state.seen[i] && state.fields[i].presence == Presence::Required) {
            eat_closing('}');
            fail("missing field `" + std::string(state.fields[i].name) + "`");
        }
    }
    // The nesting level is given back only after the record's fields have been checked.
    leave_nesting();
    const auto c = skip_white_space();
    if (!c) fail_peek(kEofObject);
    if (*c == ',') fail_peek(kTrailingComma);
    if (*c != '}') fail_peek(kTrailingCharacters);
    ++pos_;
}

// ---- Skipping ----------------------------------------------------------------------------------------

void Reader::skip_integer() {
    // Checks the grammar of a number that follows any minus sign, without converting it. Nothing
    // is out of range here, so `1e400` and a 30-digit integer both pass.
    const char first = pos_ < text_.size() ? text_[pos_++] : '\0';
    if (first == '0') {
        if (peek() && is_digit(*peek())) fail_peek(kInvalidNumber);
    } else if (first >= '1' && first <= '9') {
        while (peek() && is_digit(*peek())) ++pos_;
    } else {
        fail(kInvalidNumber);
    }
    if (peek() == '.') {
        ++pos_;
        const std::size_t fraction = pos_;
        while (peek() && is_digit(*peek())) ++pos_;
        if (pos_ == fraction) fail_peek(kInvalidNumber);
    }
    if (peek() == 'e' || peek() == 'E') {
        ++pos_;
        if (peek() == '+' || peek() == '-') ++pos_;
        const char digit = pos_ < text_.size() ? text_[pos_++] : '\0';
        if (!is_digit(digit)) fail(kInvalidNumber);
        while (peek() && is_digit(*peek())) ++pos_;
    }
}

// Skips a string after its opening quote, checking its escapes but not what they stand for.
void Reader::skip_string() {
    for (;;) {
        while (pos_ < text_.size() && !ends_plain_run(text_[pos_])) ++pos_;
        if (pos_ == text_.size()) fail(kEofString);
        const char end = text_[pos_];
        if (end == '"') break;
        if (end != '\\') fail(kControlCharacter);
        ++pos_;
        if (pos_ >= text_.size()) fail(kEofString);
        const char escape = text_[pos_++];
        if (escape == 'u') hex_escape();
        else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) fail(kInvalidEscape);
    }
    ++pos_;
}

// Skips without recursion. open holds the brackets entered. Each round reads one scalar or opening
// bracket. The inner loop then closes every bracket that ends there, or consumes the comma before
// the next element or member.
void Reader::skip() {
    std::string open;  // the arrays and objects being skipped, innermost last
    for (;;) {
        const auto c = skip_white_space();
        if (!c) fail_peek(kEofValue);
        bool opened = false;
        switch (*c) {
            case 'n': ++pos_, expect_ident("ull"); break;
            case 't': ++pos_, expect_ident("rue"); break;
            case 'f': ++pos_, expect_ident("alse"); break;
            case '-': ++pos_, skip_integer(); break;
            case '"': ++pos_, skip_string(); break;
            case '[':
            case '{':
                // Skipped arrays and objects still use the nesting budget, so a value nested too
                // deeply is refused even under an unknown key.
                enter_nesting();
                open += *c;
                ++pos_;
                opened = true;
                break;
            default:
                if (!is_digit(*c)) fail_peek(kExpectedValue);
                skip_integer();
        }
        if (open.empty()) return;

        // Close every array and object that ends here; stop before the next value or key.
        bool after_value = !opened;
        // after_value is false right after an opening bracket. There a comma is not taken, but a
        // matching close makes an empty array or object. A close of the wrong kind, as in `[}`,
        // breaks out, and the next round refuses it as an expected value.
        for (;;) {
            const auto next = skip_white_space();
            const char frame = open.back();
            if (after_value && next == ',') {
                ++pos_;
                break;
            }
            if ((frame == '[' && next == ']') || (frame == '{' && next == '}')) {
                ++pos_;
                leave_nesting();
                open.pop_back();
                if (open.empty()) return;
                after_value = true;
                continue;
            }
            if (!next) fail_peek(frame == '[' ? kEofList : kEofObject);
            // After a value, only a comma or the matching close may follow: `[1 2]` fails here.
            if (after_value) fail_peek(frame == '[' ? kExpectedListCommaOrEnd : kExpectedObjectCommaOrEnd);
            break;
        }
        // Every object member, including the first, has its key and colon consumed here, so the
        // next round reads the member's value.
        if (open.back() == '{') {
            const auto quote = skip_white_space();
            if (!quote) fail_peek(kEofObject);
            if (*quote != '"') fail_peek(kKeyMustBeString);
            ++pos_;
            skip_string();
            object_colon();
        }
    }
}

// Any byte left that is not white space is refused at that byte.
void Reader::finish() {
    if (skip_white_space()) fail_peek(kTrailingCharacters);
}

}  // namespace orvane::json
