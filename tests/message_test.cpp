/*
 * These tests check two things: that read_calls turns newline-separated JSON into one MessageCall
 * per line, and that reply_text packs outcomes into one flat JSON array. A line that cannot be
 * read still yields an entry, with a refusal in place of a name, and its neighbours are
 * unaffected. Successful reply text goes into the array as raw JSON, and error text goes in as a
 * JSON string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/message.h"

namespace orvane {
namespace {

// A call nested `depth` deep in all: the call object is the first level, its arguments the second.
std::string nested_call(int depth) {
    // For depth 3 the key is "[]", giving object, object and array: three levels. At depth 2 or
    // below both loops add nothing and the key becomes the number 1.
    std::string key;
    for (int i = 2; i < depth; ++i) key += '[';
    for (int i = 2; i < depth; ++i) key += ']';
    return R"({"name":"get_setting","args":{"key":)" + (key.empty() ? std::string("1") : key) + "}}";
}

TEST(ReadCalls, ReadsOneCallPerLineInOrder) {
    const std::vector<MessageCall> calls =
        read_calls("{\"name\":\"get_setting\",\"args\":{\"key\":\"a\\nb\"}}\n{\"name\":\"get_all_students\"}");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "get_setting");
    EXPECT_EQ(calls[0].args, (Json{{"key", "a\nb"}}));
    EXPECT_EQ(calls[0].refusal, "");
    EXPECT_EQ(calls[1].name, "get_all_students");
    EXPECT_EQ(calls[1].args, Json::object());
    EXPECT_EQ(calls[1].refusal, "");
}

// The 127 and 128 cases pin the depth limit: 127 levels are read and 128 are refused.
TEST(ReadCalls, RefusesABadCallAloneAndKeepsTheOthers) {
    const struct {
        std::string line;
        std::string_view refusal;
    } cases[] = {
        {nested_call(127), ""},
        {nested_call(128), kCallTooDeep},
        {nested_call(100000), kCallTooDeep},
        {"{\"name\":\"get_setting\",\"args\":{}", kCallHasNoName},  // cut short
        {"[\"get_setting\"]", kCallHasNoName},
        {"{\"args\":{}}", kCallHasNoName},
        {"{\"name\":7}", kCallHasNoName},
        {"", kCallHasNoName},
    };
    for (const auto& c : cases) {
        // Each case sits between two good lines, so any damage it does to the lines around it
        // shows up in calls[0] or calls[2].
        const std::vector<MessageCall> calls = read_calls("{\"name\":\"first\"}\n" + c.line + "\n{\"name\":\"last\"}");
        // The count of three shows that a refused line, even an empty one, keeps its own entry and
        // is not dropped.
        ASSERT_EQ(calls.size(), 3u) << c.line.substr(0, 60);
        EXPECT_EQ(calls[1].refusal, c.refusal) << c.line.substr(0, 60);
        EXPECT_EQ(calls[0].name, "first");
        EXPECT_EQ(calls[0].refusal, "");
        EXPECT_EQ(calls[2].name, "last");
        EXPECT_EQ(calls[2].refusal, "");
    }
}

TEST(ReplyText, CarriesRepliesAsTheyAreAndErrorsAsJsonStrings) {
    // The '\0' is appended separately because a string literal containing it would end there. The
    // text also mixes a quote, a newline, a backslash, a control byte and a non-ASCII letter, all
    // of which must survive JSON string escaping.
    const std::string odd_error = std::string("no \"such\" row\nat line 2, \\ \x01 é ") + '\0' + "end";
    const std::vector<Outcome> outcomes = {
        {true, R"([{"score":85.0,"name":"Ada"}])"},
        {false, odd_error},
        {true, "null"},
        {false, "bad \xff byte"},
    };
    const std::string text = reply_text(outcomes);
    // A reply's own text goes through unchanged, 85.0 and all.
    EXPECT_TRUE(text.starts_with(R"([true,[{"score":85.0,"name":"Ada"}],false,")")) << text;
    const Json reply = Json::parse(text);
    // Each outcome becomes two elements, its success flag and then its value, so four outcomes
    // give eight.
    ASSERT_EQ(reply.size(), 8u);
    EXPECT_EQ(reply[0], true);
    EXPECT_EQ(reply[2], false);
    EXPECT_EQ(reply[3].get<std::string>(), odd_error);
    EXPECT_EQ(reply[4], true);
    EXPECT_EQ(reply[5], nullptr);
    EXPECT_EQ(reply[6], false);
    EXPECT_EQ(reply[7].get<std::string>(), "bad \xef\xbf\xbd byte");  // invalid UTF-8 becomes U+FFFD
    // No outcomes still produce a valid, empty JSON array.
    EXPECT_EQ(reply_text({}), "[]");
}

}  // namespace
}  // namespace orvane
