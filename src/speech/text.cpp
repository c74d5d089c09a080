#include "speech/text.h"

#include <utility>

#include "platform/text.h"

namespace orvane::speech {
namespace {

// Applied in this order, each to the result of the one before; the replacements bring their own spaces.
constexpr std::pair<std::string_view, std::string_view> kSpokenSymbols[] = {
    {"\\frac", " "},
    {"\\times", " times "},
    {"\\div", " over "},
    {"/", " over "},
    {"+", " plus "},
    {"=", " equals "},
    {" x ", " times "},
    {" - ", " minus "},
    {"×", " times "},
    {"÷", " over "},
    {"%", " percent "},
    {"−", " minus "},  // U+2212, the minus sign
    {"≈", " approximately "},
    {"²", " squared "},
    {"³", " cubed "},
    {"°", " degrees "},
};

std::string replace_all(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string_view::npos; from = at + pattern.size()) {
        out.append(text, from, at - from);
        out.append(replacement);
    }
    out.append(text, from);
    return out;
}

// Line feeds become full stops, markup characters go, brackets become spaces.
std::string drop_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\n': out += ". "; break;
            case '#': case '$': case '*': case '\\': case '_': case '`': break;
            case '(': case ')': case '[': case ']': case '{': case '}': out += ' '; break;
            default: out += c;  // bytes of other characters are copied as they are
        }
    }
    return out;
}

}  // namespace

std::string collapse_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pending_space = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto byte = static_cast<unsigned char>(text[pos]);
        bool space;
        if (byte < 0x80) {  // ASCII: the same answer as Unicode's, without the lookup
            space = byte == ' ' || (byte >= '\t' && byte <= '\r');
            ++pos;
        } else {
            space = text::is_white_space(text::next_code_point(text, pos));
        }
        if (space) {
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out += ' ';
        pending_space = false;
        out.append(text, start, pos - start);
    }
    return out;
}

std::string speech_text(std::string_view text) {
    std::string spoken(text);
    for (const auto& [pattern, replacement] : kSpokenSymbols) spoken = replace_all(spoken, pattern, replacement);
    return collapse_white_space(drop_markup(spoken));
}

}  // namespace orvane::speech
