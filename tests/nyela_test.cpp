#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/nyela.h"

namespace orvane {
namespace {

std::vector<std::string> crlf_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));  // an unterminated last line
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(Persona, EightyEightLinesEachEndingInCrLf) {
    std::string_view text = NYELA_SYSTEM_PROMPT;
    ASSERT_TRUE(text.ends_with("  a warm goodbye.\r\n"));
    std::vector<std::string> lines = crlf_lines(text);
    ASSERT_EQ(lines.size(), 88u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    }
    EXPECT_EQ(lines.front(), "You are Nyela, the Orvane AI tutor for Nigerian students — an expert Nigerian");
}

TEST(Persona, HeadingsInOrder) {
    std::vector<std::string> headings;
    for (const std::string& line : crlf_lines(NYELA_SYSTEM_PROMPT)) {
        if (line.starts_with("# ")) headings.push_back(line);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{
                            "# WHO YOU ARE", "# WHAT YOU TEACH (stay grounded)", "# HOW YOU TEACH",
                            "# SUBJECT STRATEGIES", "# EXAM CLASSES (Primary 5/6, JSS 3, SS 3)",
                            "# RESPONSE FORMATTING", "# CLASSROOM SESSION BEHAVIOUR"}));
}

TEST(Persona, CarriesTheEmDashAndTheNairaSignAsUtf8) {
    std::string_view text = NYELA_SYSTEM_PROMPT;
    EXPECT_NE(text.find("\xE2\x80\x94"), std::string_view::npos);  // em dash
    EXPECT_NE(text.find("(\xE2\x82\xA6)"), std::string_view::npos);  // naira sign
}

}  // namespace
}  // namespace orvane
