/*
 * Decodes, classifies and cuts UTF-8 text, with character properties and lower-casing from ICU.
 * trim and first_chars step through the text with next_code_point, so ill-formed bytes there count
 * as U+FFFD. trim, truncate_utf8 and first_chars return views into the caller's string, which must
 * outlive them.
 */
#include "platform/text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane::text {

char32_t next_code_point(std::string_view s, std::size_t& pos) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    UChar32 c = 0;
    int32_t i = int32_t(pos);
    U8_NEXT(bytes, i, int32_t(s.size()), c);
    pos = std::size_t(i);
    // ICU's U8_NEXT leaves a negative value for an ill-formed sequence, which is returned as
    // U+FFFD.
    return c < 0 ? U'\uFFFD' : char32_t(c);
}

bool is_valid_utf8(std::string_view s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    for (int32_t i = 0, n = int32_t(s.size()); i < n;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, n, c);
        if (c < 0) return false;
    }
    return true;
}

bool is_white_space(char32_t c) { return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE); }

bool is_alphanumeric(char32_t c) {
    if (u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC)) return true;
    const auto type = u_charType(UChar32(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

std::string_view trim(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(s, next))) break;
        begin = next;
    }
    s.remove_prefix(begin);
    // Step back one character at a time: find each last character's first byte.
    while (!s.empty()) {
        // Example: for "a" then U+00A0 (bytes 61 C2 A0), start steps back from 2 to 1, the decode
        // ends at 3, two bytes go and "a" remains.
        std::size_t start = s.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        std::size_t pos = start;
        // A decode that stops short of the end means stray continuation bytes or a cut sequence,
        // which is not white space.
        if (!is_white_space(next_code_point(s, pos)) || pos != s.size()) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

std::string to_lower(std::string_view s) {
    bool ascii = true;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    std::string out;
    // ASCII bytes lower-case one for one, so this path skips the round trip through UTF-16.
    if (ascii) {
        out.reserve(s.size());
        for (char c : s) out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    // The root locale applies no language-specific mappings, and the result's byte length may
    // differ from the input's.
    u.toLower(icu::Locale::getRoot());
    u.toUTF8String(out);
    return out;
}

std::string_view truncate_utf8(std::string_view s, std::size_t max_bytes) {
    if (s.size() <= max_bytes) return s;
    // s[end] is in range because max_bytes is below s.size() here. Example: "é" (C3 A9) with a
    // limit of 1 steps back to 0 and yields the empty string.
    std::size_t end = max_bytes;
    // Step back over continuation bytes to the start of the character that crosses the limit.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

std::string_view first_chars(std::string_view s, std::size_t max_chars) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < max_chars && pos < s.size(); ++count) {
        // ASCII needs no decoding, and is most of any curriculum text.
        if (static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
        else next_code_point(s, pos);
    }
    return s.substr(0, pos);
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string fill(std::string_view message, std::initializer_list<std::string_view> values) {
    std::string out;
    auto value = values.begin();
    for (std::size_t i = 0; i < message.size(); ++i) {
        // At the last byte, compare with length 2 sees one byte, so a trailing "{" is copied.
        // Example: "{} of {}" with the one value "3" gives "3 of {}".
        if (value != values.end() && message.compare(i, 2, "{}") == 0) {
            out += *value++;
            ++i;
        } else {
            out += message[i];
        }
    }
    return out;
}

std::string class_key(std::string_view class_level) {
    std::string lower = to_lower(class_level);
    std::string compact;
    for (char c : lower)
        if (c != ' ') compact += c;
    auto digit_after = [&](std::string_view prefix) {
        // Exactly one digit 1 to 9 must follow the prefix: "SS 10" compacts to "ss10", matches
        // nothing and comes back as "ss 10", its space kept.
        return compact.size() == prefix.size() + 1 && compact.compare(0, prefix.size(), prefix) == 0 &&
               compact.back() >= '1' && compact.back() <= '9';
    };
    if (digit_after("pry")) return "primary" + compact.substr(3);
    if (digit_after("primary") || digit_after("jss") || digit_after("ss")) return compact;
    return lower;
}

}  // namespace orvane::text
