/*
 * These tests check the Nyela persona prompt both as stored text and as sent by persona_chat to a
 * scripted model server. crlf_lines splits the prompt on CR LF pairs, so the line count and
 * heading order can be checked. A bare CR or LF stays inside a line and gets caught. The last test
 * checks the exact request body: the prompt and the caller's block joined into one system message,
 * followed by the conversation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/nyela.h"
#include "fakes/fake_model_server.h"

namespace orvane {
namespace {

std::vector<std::string> crlf_lines(std::string_view text) {
    std::vector<std::string> lines;
    // Text that ends with CR LF yields no trailing empty line, because the loop stops once start
    // reaches the size. Empty text yields no lines at all.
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
    // The prompt must end with CR LF, so the split below leaves no unterminated piece.
    ASSERT_TRUE(text.ends_with("  a warm goodbye.\r\n"));
    std::vector<std::string> lines = crlf_lines(text);
    ASSERT_EQ(lines.size(), 88u);
    for (const std::string& line : lines) {
        // Any CR or LF still inside a split line means a line end that was not a CR LF pair.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    }
    EXPECT_EQ(lines.front(), "You are Nyela, the Orvane AI tutor for Nigerian students — an expert Nigerian");
}

TEST(Persona, HeadingsInOrder) {
    std::vector<std::string> headings;
    for (const std::string& line : crlf_lines(NYELA_SYSTEM_PROMPT)) {
        // Only lines beginning with "# " count as headings; the "## " block added by the caller
        // does not.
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

// What the model server receives: the persona whole (CR LF line ends, UTF-8 em dashes and naira sign,
// not escaped away or replaced), then LF LF and the caller's block, then the conversation as given.
TEST(Persona, ReachesTheServerWholeAheadOfTheCallersBlock) {
    test::FakeModelServer server;
    test::ModelServerAddress address(server.base_url());
    // The scripted reply has leading spaces and a trailing newline, so the equality below shows
    // that persona_chat returns the reply untrimmed.
    server.script_chat({test::FakeReply::chat("  Hello, class!\n")});
    const std::vector<OllamaMessage> conversation = {{"user", "Hi"}, {"assistant", "Hello!"}, {"user", "What is ₦?"}};

    EXPECT_EQ(persona_chat("nyela", "## Current Session\nSubject: Mathematics", conversation), "  Hello, class!\n");

    const std::vector<std::string> bodies = server.chat_bodies();
    ASSERT_EQ(bodies.size(), 1u);
    // The expected system message is the prompt, then two LFs, then the caller's block, with the
    // conversation after it in its given order.
    std::vector<OllamaMessage> sent = {{"system", std::string(NYELA_SYSTEM_PROMPT) + "\n\n## Current Session\nSubject: Mathematics"}};
    sent.insert(sent.end(), conversation.begin(), conversation.end());
    // The body is compared byte for byte with chat_request_body for a 2000-token Text request.
    EXPECT_EQ(bodies[0], chat_request_body("nyela", sent, 2000, ReplyFormat::Text));

    const Json body = Json::parse(bodies[0]);
    // Text format means the body carries no "format" key.
    EXPECT_FALSE(body.contains("format"));
    EXPECT_EQ(body["options"]["num_predict"], 2000);
    const std::string system = body["messages"][0]["content"];
    ASSERT_TRUE(system.ends_with("  a warm goodbye.\r\n\n\n## Current Session\nSubject: Mathematics"));
    // The prompt part of the system message must still split into 88 lines, so its CR LF ends were
    // not rewritten on the way.
    EXPECT_EQ(crlf_lines(system.substr(0, NYELA_SYSTEM_PROMPT.size())).size(), 88u);
    EXPECT_TRUE(system.starts_with("You are Nyela, the Orvane AI tutor for Nigerian students \xE2\x80\x94 an expert"));
    EXPECT_NE(bodies[0].find("\xE2\x80\x94"), std::string::npos);  // em dash, raw UTF-8 in the JSON text
    EXPECT_NE(bodies[0].find("(\xE2\x82\xA6)"), std::string::npos);  // naira sign
    // No U+FFFD bytes means no character was replaced during encoding.
    EXPECT_EQ(bodies[0].find("\xEF\xBF\xBD"), std::string::npos);    // no replacement character
}

}  // namespace
}  // namespace orvane
