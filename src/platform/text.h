#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 and Unicode helpers. Sizes and limits are counted in UTF-8 bytes throughout the program; the
// character properties (White_Space, Alphabetic, Numeric) and lower-casing are Unicode's, through ICU.
namespace orvane::text {

// Decodes the code point starting at `pos`, advancing `pos` past it. An invalid byte decodes as U+FFFD
// and advances by one.
char32_t next_code_point(std::string_view s, std::size_t& pos);

// Whether the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view s);

bool is_white_space(char32_t c);    // Unicode White_Space
bool is_alphanumeric(char32_t c);   // Unicode Alphabetic or Numeric

// The text without Unicode White_Space at either end. A byte that is not UTF-8 is not white space.
std::string_view trim(std::string_view s);

// Full Unicode lower-casing (locale independent).
std::string to_lower(std::string_view s);

// The longest prefix of `s` of at most `max_bytes` bytes that ends on a character boundary.
std::string_view truncate_utf8(std::string_view s, std::size_t max_bytes);

// The first `max_chars` characters (code points) of `s`, or all of it when it is shorter. Bytes that are
// not UTF-8 count as next_code_point decodes them.
std::string_view first_chars(std::string_view s, std::size_t max_chars);

// The message with each "{}" replaced by the next of `values`, in order ("{}" beyond them stays).
std::string fill(std::string_view message, std::initializer_list<std::string_view> values);

// The parts with the separator between each two.
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// The class key of the curriculum index for a class level: "Pry 5" → "primary5", "JSS2" → "jss2",
// "SS1" → "ss1". A level of any other form is kept, lower-cased.
std::string class_key(std::string_view class_level);

}  // namespace orvane::text
