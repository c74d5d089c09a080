/*
 * These tests run the Ollama client against a scripted model server. They check the exact request
 * body, strict reply parsing and one error sentence per failure kind. They also check the size
 * limits on replies and on quoted error bodies, how OLLAMA_HOST becomes a base address and an
 * endpoint, the proxy variables, and reading of the tag list. The fixture starts a FakeModelServer
 * and points the client at it through ModelServerAddress for the life of each test. Tests that
 * need another address build their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/ollama.h"
#include "fakes/fake_model_server.h"
#include "platform/error.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using test::FakeReply;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The multiplication sign and the escaped quotes check that the body keeps UTF-8 raw and escapes
// quotes.
const std::vector<OllamaMessage> kConversation = {{"system", "You are Nyela."}, {"user", "What is 7 × 8? Say \"56\"."}};

// The failure text of a chat that must fail.
std::string chat_error(std::chrono::milliseconds timeout = kChatTimeout) {
    // Sends a 16-token text chat and returns the CommandError message. If nothing is thrown, it
    // records a non-fatal failure and returns an empty string, so the caller's comparison fails as
    // well; other exception types propagate.
    try {
        post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text, timeout);
    } catch (const CommandError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the chat succeeded";
    return {};
}

class OllamaClientTest : public ::testing::Test {
protected:
    test::FakeModelServer server;
    // Members are built in declaration order, so server exists before its base_url is read here.
    // address is destroyed first.
    test::ModelServerAddress address{server.base_url()};
};

// The two bodies differ only in model, num_predict and the "format":"json" member placed before
// keep_alive. Temperature, num_ctx and keep_alive stay fixed.
TEST_F(OllamaClientTest, ChatRequestBodyIsExactAndJsonModeAddsFormat) {
    EXPECT_EQ(post_chat("qwen2.5:7b-instruct", kConversation, 512, ReplyFormat::Text), "ok");
    EXPECT_EQ(post_chat("nyela", kConversation, 900, ReplyFormat::Json), "ok");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/api/chat");
    EXPECT_EQ(requests[0].content_type, "application/json");
    EXPECT_EQ(requests[0].body,
              R"({"model":"qwen2.5:7b-instruct","messages":[{"role":"system","content":"You are Nyela."},)"
              R"({"role":"user","content":"What is 7 × 8? Say \"56\"."}],"stream":false,)"
              R"("options":{"temperature":0.4,"num_ctx":4096,"num_predict":512},"keep_alive":"30m"})");
    EXPECT_EQ(requests[1].body,
              R"({"model":"nyela","messages":[{"role":"system","content":"You are Nyela."},)"
              R"({"role":"user","content":"What is 7 × 8? Say \"56\"."}],"stream":false,)"
              R"("options":{"temperature":0.4,"num_ctx":4096,"num_predict":900},"format":"json","keep_alive":"30m"})");
}

TEST_F(OllamaClientTest, ReplyIsReadStrictlyButToleratesExtraKeysAndAnyRole) {
    struct Case {
        std::string body;
        const char* answer;  // nullptr: the reply must fail to parse
    };
    // Arrays nested `depth` deep, as a member before the message.
    auto nested = [](std::size_t depth) {
        // The outer object is one level, so nested(126) makes 127 levels and is read, while
        // nested(127) makes 128 and is refused.
        return R"({"context":)" + std::string(depth, '[') + std::string(depth, ']') +
               R"(,"message":{"role":"assistant","content":"Deep"}})";
    };
    // Unknown roles and extra members are accepted. A missing role, missing or null content, a
    // duplicate content key, or a non-object message are all refused with the same sentence.
    const Case cases[] = {
        {nested(126), "Deep"},
        {nested(127), nullptr},
        {nested(200000), nullptr},
        {R"({"message":{"role":"robot","content":"Hello","images":null},"done":true,"eval_count":3})", "Hello"},
        {R"({"message":{"content":"Hello"}})", nullptr},
        {R"({"message":{"role":"assistant"}})", nullptr},
        {R"({"message":{"role":"assistant","content":null}})", nullptr},
        {R"({"message":{"role":"assistant","content":"a","content":"b"}})", nullptr},
        {R"({"done":true})", nullptr},
        {R"({"message":"Hello"})", nullptr},
        {"Hello", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Each case scripts exactly one reply ahead of its single chat.
        server.script_chat({FakeReply::http(200, c.body, "application/json")});
        if (c.answer) {
            EXPECT_EQ(post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text), c.answer) << c.body.substr(0, 80);
        } else {
            EXPECT_EQ(chat_error(), "Failed to parse Ollama response: error decoding response body") << c.body.substr(0, 80);
        }
    }
}

TEST_F(OllamaClientTest, EachFailureHasItsSentence) {
    // The unreachable sentence ends with "(", and the transport's own text follows it, closed by
    // ")", as checked below.
    const std::string unreachable = "Could not reach Ollama at " + server.base_url() + " — is `ollama serve` running? (";
    struct Case {
        FakeReply reply;
        std::string error;        // exact, or the start when `detail` is set
        const char* detail = nullptr;  // a part of the client's own text that must follow
    };
    // A 500 with an empty body ends right after the colon. An ISO-8859-1 body is converted by its
    // charset into UTF-8. A bad byte with no charset becomes U+FFFD. Status 599 has no reason
    // phrase, so only the number is shown. An HTML body with status 200 is a parse failure, not an
    // HTTP error.
    const Case cases[] = {
        {FakeReply::http(500, ""), "Ollama error 500 Internal Server Error: "},
        {FakeReply::http(404, R"({"error":"model 'nyela' not found"})", "application/json"),
         R"(Ollama error 404 Not Found: {"error":"model 'nyela' not found"})"},
        {FakeReply::http(503, "Caf\xE9 ferm\xE9", "text/plain; charset=ISO-8859-1"),
         "Ollama error 503 Service Unavailable: Café fermé"},
        {FakeReply::http(502, "bad \xFF byte"), "Ollama error 502 Bad Gateway: bad \uFFFD byte"},
        {FakeReply::http(599, "odd"), "Ollama error 599: odd"},
        {FakeReply::http(200, "<html>busy</html>", "text/html"),
         "Failed to parse Ollama response: error decoding response body"},
        {FakeReply::dropped(), unreachable, "Empty reply from server"},
        {FakeReply::chat("late").held(), unreachable, "timed out"},
    };
    for (const Case& c : cases) {
        server.script_chat({c.reply});
        // The held reply never comes while the client waits: it gives up after the time it is given.
        const std::string error = chat_error(c.reply.hold ? 300ms : kChatTimeout);
        // Transport failures carry changeable text from the library, so only their start, a known
        // fragment and the closing parenthesis are checked.
        if (c.detail == nullptr) {
            EXPECT_EQ(error, c.error);
        } else {
            EXPECT_THAT(error, StartsWith(c.error));
            EXPECT_THAT(error, HasSubstr(c.detail));
            EXPECT_THAT(error, EndsWith(")"));
        }
    }
}

TEST_F(OllamaClientTest, RepliesAreReadUpToALimitAndErrorBodiesQuotedInPart) {
    const std::string long_error(5000, 'x');
    auto naira = [](int count) {
        std::string signs;
        for (int i = 0; i < count; ++i) signs += "\u20A6";
        return signs;
    };
    struct Case {
        FakeReply reply;
        std::string error;
    };
    // A 200 reply that never ends stops at the 4 MiB limit. Error bodies are quoted only up to
    // 1000 bytes, followed by an ellipsis. The 500 stream starts with a 57-byte prefix, so 943
    // 'a's fill the 1000 bytes.
    const Case cases[] = {
        {FakeReply::never_ending(), "Failed to parse Ollama response: reply body larger than 4 MiB"},
        {FakeReply::never_ending(500), "Ollama error 500 Internal Server Error: " +
                                           std::string(R"({"model":"fake","message":{"role":"assistant","content":")") +
                                           std::string(1000 - 57, 'a') + "\u2026"},
        {FakeReply::http(404, long_error), "Ollama error 404 Not Found: " + std::string(1000, 'x') + "\u2026"},
        // Cut on a character boundary: the naira sign takes three bytes.
        {FakeReply::http(503, "xx" + naira(400)), "Ollama error 503 Service Unavailable: xx" + naira(332) + "\u2026"},
    };
    for (const Case& c : cases) {
        server.script_chat({c.reply});
        EXPECT_EQ(chat_error(), c.error) << c.reply.body.substr(0, 40);
    }
    // The tag list too: a list that never ends is no list.
    server.set_tags(FakeReply::never_ending());
    // An endless tag list is reported as no list, not as a partial one.
    EXPECT_EQ(list_installed_models(), std::nullopt);

    // A long answer is far below the limit.
    const std::string answer(1 << 20, 'n');
    server.script_chat({FakeReply::chat(answer)});
    EXPECT_EQ(post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text), answer);
}

TEST(OllamaClient, StoppedServerIsNamedWithTheAddressTried) {
    test::QuietPort port;
    test::ModelServerAddress address(port.base_url());
    // The refusal itself is reported, not a time-out.
    EXPECT_THAT(chat_error(test::kWaitLimit),
                StartsWith("Could not reach Ollama at " + port.base_url() +
                           " — is `ollama serve` running? (Failed to connect to 127.0.0.1 port " +
                           std::to_string(port.port())));
}

TEST(OllamaClient, BaseAddressIsOllamaHostWithPlainHttpWhenItNamesNoScheme) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "http://127.0.0.1:11434"},
        {"bad \xC3 text", "http://127.0.0.1:11434"},
        {"", "http://127.0.0.1:11434"},
        // With a scheme: as it stands, spaces and trailing slash included.
        {" http://10.0.0.2:11434/ ", " http://10.0.0.2:11434/ "},
        {"https://models.example", "https://models.example"},
        // The server's own form: host and port, the port 11434 when none is named.
        {"localhost:11434", "http://localhost:11434"},
        {"0.0.0.0", "http://0.0.0.0:11434"},
        {"models.example:8080/ollama", "http://models.example:8080/ollama"},
        {"[::1]:8080", "http://[::1]:8080"},
        {"[::1]", "http://[::1]:11434"},
        {"::1", "http://[::1]:11434"},
    };
    for (const auto& [value, base] : cases) {
        // ScopedEnv sets the variable, or unsets it for nullopt, for this iteration only.
        test::ScopedEnv host("OLLAMA_HOST", value);
        EXPECT_EQ(ollama_base_url(), base) << value.value_or("(unset)");
    }
}

TEST(OllamaClient, EndpointIsWhereTheBaseAddressLeads) {
    struct Case {
        const char* host;
        std::optional<ServerEndpoint> endpoint;
    };
    // User info is dropped and IPv6 brackets are stripped. The port defaults to 80 or 443 by
    // scheme. An unknown scheme, a non-numeric port or the leading space found earlier in a
    // verbatim base all give no endpoint.
    const Case cases[] = {
        {"127.0.0.1:9", ServerEndpoint{"127.0.0.1", "9"}},
        {"0.0.0.0", ServerEndpoint{"0.0.0.0", "11434"}},
        {"::1", ServerEndpoint{"::1", "11434"}},
        {"http://user@models.example", ServerEndpoint{"models.example", "80"}},
        {"https://models.example/", ServerEndpoint{"models.example", "443"}},
        {"http://[::1]:7/x", ServerEndpoint{"::1", "7"}},
        {"ftp://models.example", std::nullopt},
        {"http://127.0.0.1:not-a-port", std::nullopt},
        {" http://127.0.0.1:9", std::nullopt},
    };
    for (const Case& c : cases) {
        test::ScopedEnv host("OLLAMA_HOST", c.host);
        const auto endpoint = ollama_endpoint();
        // ASSERT stops the loop before c.endpoint is dereferenced when the presence of the two
        // endpoints differs.
        ASSERT_EQ(endpoint.has_value(), c.endpoint.has_value()) << c.host;
        if (endpoint) {
            EXPECT_EQ(endpoint->host, c.endpoint->host) << c.host;
            EXPECT_EQ(endpoint->port, c.endpoint->port) << c.host;
        }
    }
}

TEST(OllamaClient, AddressWithoutSchemeIsPlainHttpAndTrailingSlashIsKept) {
    test::FakeModelServer server;
    {
        // A host:port value without a scheme must work for both the chat and the tag list.
        test::ModelServerAddress address("127.0.0.1:" + std::to_string(server.port()));
        EXPECT_EQ(post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text), "ok");
        EXPECT_TRUE(tag_list_answers());
    }
    {
        test::ModelServerAddress address(server.base_url() + "/");
        EXPECT_EQ(post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text), "ok");
    }
    ASSERT_EQ(server.chat_bodies().size(), 2u);
    // The kept trailing slash joins with the path, so the second request goes to "//api/chat".
    EXPECT_EQ(server.requests().back().target, "//api/chat");
}

TEST(OllamaClient, UpperCaseHttpProxyIsHonouredAndNoProxyBypassesIt) {
    test::FakeModelServer proxy;
    test::ModelServerAddress address("http://model-server.invalid:11434");
    {
        // The proxy receives the absolute URL as its request target. The .invalid host itself is
        // never looked up.
        test::ScopedEnv upper("HTTP_PROXY", proxy.base_url());
        EXPECT_EQ(post_chat("m", {{"user", "hi"}}, 16, ReplyFormat::Text), "ok");
        ASSERT_EQ(proxy.requests().size(), 1u);
        EXPECT_EQ(proxy.requests()[0].target, "http://model-server.invalid:11434/api/chat");

        // With NO_PROXY naming the host, the client connects directly. That fails with the
        // unreachable sentence, and the proxy sees no second request.
        test::ScopedEnv bypass("NO_PROXY", "model-server.invalid");
        EXPECT_THAT(chat_error(), StartsWith("Could not reach Ollama at http://model-server.invalid:11434 — "));
        EXPECT_EQ(proxy.requests().size(), 1u);
    }
}

TEST_F(OllamaClientTest, TagListIsReadWhateverTheStatus) {
    struct Case {
        FakeReply reply;
        std::optional<std::vector<std::string>> names;
        bool answers;
    };
    // The names are read from any status, but only 200 counts as the server answering. Entries
    // must carry "name", and a body without "models" gives no list even when the server answered.
    const Case cases[] = {
        {FakeReply::tags({"nyela:latest", "qwen2.5:7b-instruct"}), std::vector<std::string>{"nyela:latest", "qwen2.5:7b-instruct"}, true},
        {FakeReply::http(500, R"({"models":[{"name":"x"}]})"), std::vector<std::string>{"x"}, false},
        {FakeReply::http(404, "404 page not found"), std::nullopt, false},
        {FakeReply::http(200, R"({"models":[{"model":"x"}]})"), std::nullopt, true},
        {FakeReply::http(200, R"({"other":[]})"), std::nullopt, true},
    };
    for (const Case& c : cases) {
        server.set_tags(c.reply);
        EXPECT_EQ(list_installed_models(), c.names) << c.reply.body;
        EXPECT_EQ(tag_list_answers(), c.answers) << c.reply.body;
    }
}

}  // namespace
}  // namespace orvane
