#pragma once

#include <string>
#include <string_view>

namespace orvane::speech {

// The words a speech engine should say for a tutor answer or a narration: maths notation spelt out
// ("2 + 2 = 4" → "2 plus 2 equals 4", "x²" → "x squared"), Markdown and TeX markup dropped, line breaks
// turned into full stops, and all white space collapsed to single spaces. Pure; never fails.
std::string speech_text(std::string_view text);

// The words of the text, split at Unicode white space, joined by single spaces.
std::string collapse_white_space(std::string_view text);

}  // namespace orvane::speech
