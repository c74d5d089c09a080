// The tutor chat against the fake model server: what the model is sent, byte for byte, and what a turn
// stores and counts.

#include <gtest/gtest.h>

#include "ai/nyela.h"
#include "ai/tutor_context.h"
#include "commands/tutor.h"
#include "fakes/fake_model_server.h"
#include "records_support.h"

namespace orvane {
namespace {

using test::FakeReply;

// Zainab Ibrahim, the demo's JSS1 student.
constexpr const char* kStudent = "s5";
// The tags reply in SetUp lists this model beside another, and every expected request body below
// names it, so the chat picks this one out of the server's list.
constexpr const char* kModel = "nyela:latest";

// Each test gets a fresh app, a fake model server and an address object built from the server's
// URL. Members are built in declaration order, so `server` must stay declared before `address`,
// which reads `server.base_url()` as it is constructed.
class TutorChatTest : public ::testing::Test {
protected:
    test::App app;
    test::FakeModelServer server;
    test::ModelServerAddress address{server.base_url()};

    // The tags reply must be in place before any turn, since the chosen model comes from this
    // list.
    void SetUp() override { server.set_tags(FakeReply::tags({"qwen2.5:7b-instruct", kModel})); }

    // Builds the arguments of one `ai_agent_chat` call. The conversation defaults to "conv-1", so
    // calls that leave it out keep adding to the same conversation.
    static Json turn(const std::string& message, const std::string& conversation = "conv-1") {
        return {{"studentId", kStudent}, {"message", message},       {"subject", "Mathematics"},
                {"topic", "Fractions"},  {"classLevel", "JSS1"}, {"conversationId", conversation}};
    }

    // Calls the same context builder as the chat, inside the app's database, so the expected
    // system message is derived from the seeded curriculum rather than copied by hand.
    std::string teaching_context(const std::string& search) {
        return app.db().with(
            [&](Db& db) { return build_teaching_context(db, search, "Mathematics", "JSS1", std::string(kStudent)); });
    }

    // The limit goes to the command unchanged, so callers can probe zero and negative limits.
    Json history(const std::string& conversation, int64_t limit, const std::string& student = kStudent) {
        return app.ok("get_chat_history", {{"studentId", student}, {"conversationId", conversation}, {"limit", limit}});
    }

    // The profile command creates the profile row if it is missing, as the memory tests show, so
    // this can be called before any turn and then reads (0, 0).
    std::pair<int64_t, int64_t> counters() {  // messages, conversations
        const Json profile = app.ok("get_student_learning_profile", {{"studentId", kStudent}});
        return {profile["total_ai_messages"], profile["total_ai_conversations"]};
    }

    // Returns the count as text from `test::scalar`, so callers compare it with "0" and not with
    // 0.
    std::string chat_rows() { return test::scalar(app, "SELECT COUNT(*) FROM chat_history"); }

    // Collects the `content` of each message from index `from` on. Callers pass 1 to skip the
    // system message at index 0.
    static std::vector<std::string> contents(const Json& messages, std::size_t from = 0) {
        std::vector<std::string> out;
        for (std::size_t i = from; i < messages.size(); ++i) out.push_back(messages[i]["content"]);
        return out;
    }
};

// One turn is traced end to end: the reply's shape, the two stored rows, the counters, and the
// exact request bodies of this turn and of the next.
TEST_F(TutorChatTest, ATurnSendsTheWholeContextStoresTwoRowsAndCountsItself) {
    // The leading spaces, trailing blank line, naira signs and dash check that the answer reaches
    // the caller and the database untrimmed and with its multi-byte characters intact.
    const std::string answer = "  **Fractions** are parts of a whole \u2014 \u20a650 is half of \u20a6100.\n\n";
    // The two scripted replies are served in order, one to each turn of this test.
    server.script_chat({FakeReply::chat(answer), FakeReply::chat("Add the numerators.")});

    const Json reply = app.ok("ai_agent_chat", turn("What is a fraction?"));
    std::vector<std::string> keys;
    for (const auto& item : reply.items()) keys.push_back(item.key());
    // Compares keys as an ordered vector, so the reply must list exactly these three keys in this
    // order.
    EXPECT_EQ(keys, (std::vector<std::string>{"message", "conversation_id", "message_id"}));
    EXPECT_EQ(reply["message"], answer);  // byte for byte, untrimmed
    EXPECT_EQ(reply["conversation_id"], "conv-1");

    const Json stored = history("conv-1", 10);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["role"], "user");
    EXPECT_EQ(stored[0]["content"], "What is a fraction?");
    EXPECT_EQ(stored[1]["role"], "assistant");
    EXPECT_EQ(stored[1]["content"], answer);
    // The returned `message_id` is the id of the assistant's row, not the user's.
    EXPECT_EQ(stored[1]["id"], reply["message_id"]);
    for (const Json& row : stored) {
        EXPECT_EQ(row["subject"], "Mathematics");
        EXPECT_EQ(row["topic"], "Fractions");
        EXPECT_EQ(row["conversation_id"], "conv-1");
    }
    // A turn stores two rows, so it counts two messages, and it is the first turn of conv-1, so it
    // counts one conversation.
    EXPECT_EQ(counters(), std::make_pair(int64_t(2), int64_t(1)));

    // The system message: the persona, LF LF, the session header, then the teaching and learner contexts.
    const std::string teaching = teaching_context("Fractions");
    // Confirms that the curriculum search found real content. Otherwise the byte-for-byte
    // comparisons below could pass with an empty teaching context on both sides.
    ASSERT_TRUE(teaching.starts_with("Relevant curriculum content:\n---\nTopic: Fractions (Mathematics)\n"
                                     "The four operations on fractions and word problems"));
    const std::string header =
        std::string(NYELA_SYSTEM_PROMPT) + "\n\n## Current Session\nSubject: Mathematics\nTopic: Fractions\nClass Level: JSS1";
    // With no earlier conversation the profile block ends at Confidence. The next line shows that
    // this count line only appears once there is one.
    const std::string first_system = header + "\n\n" + teaching +
                                     "\n\n## Student Profile\nName: Zainab Ibrahim\nClass: JSS1\n"
                                     "Mastery Level: developing\nConfidence: medium";
    // The second turn carries the first, and the learner context now knows of one conversation.
    EXPECT_EQ(app.ok("ai_agent_chat", turn("And how do I add them?"))["message"], "Add the numerators.");
    // The second turn sees a count of 1. That is the conversation opened by the first turn, so the
    // learner context is built before the current turn counts itself.
    const std::string second_system = first_system + "\nPrevious AI Conversations: 1";

    // The raw bodies of the chat requests, in the order they were sent.
    const std::vector<std::string> bodies = server.chat_bodies();
    ASSERT_EQ(bodies.size(), 2u);
    // The first turn sends only the system message and the question, because the conversation is
    // still empty.
    EXPECT_EQ(bodies[0], chat_request_body(kModel, {{"system", first_system}, {"user", "What is a fraction?"}}, 2000,
                                           ReplyFormat::Text));
    // The second turn sends the stored question and answer in the order they were written,
    // followed by the new question.
    EXPECT_EQ(bodies[1], chat_request_body(kModel,
                                           {{"system", second_system},
                                            {"user", "What is a fraction?"},
                                            {"assistant", answer},
                                            {"user", "And how do I add them?"}},
                                           2000, ReplyFormat::Text));
    EXPECT_EQ(history("conv-1", 10).size(), 4u);
    // Two turns in one conversation: four messages, still one conversation.
    EXPECT_EQ(counters(), std::make_pair(int64_t(4), int64_t(1)));

    // Another conversation counts as one more.
    app.ok("ai_agent_chat", turn("What is a mixed number?", "conv-2"));
    // A new conversation id adds two messages and one conversation: (4, 1) becomes (6, 2).
    EXPECT_EQ(counters(), std::make_pair(int64_t(6), int64_t(2)));
}

// Eight turns in one conversation, so that the stored history exceeds what a single request
// carries.
TEST_F(TutorChatTest, TheModelSeesTheLatestTenMessagesInTheOrderTheyWereWritten) {
    // All eight replies are queued before the first turn. The server hands them out in order, so
    // answer n goes with question n.
    for (int i = 1; i <= 8; ++i) server.script_chat({FakeReply::chat("answer " + std::to_string(i))});
    for (int i = 1; i <= 8; ++i) app.ok("ai_agent_chat", turn("question " + std::to_string(i)));

    // Turns of one second keep their order: each question before its answer.
    const Json eighth = Json::parse(server.chat_bodies().at(7))["messages"];
    // Before turn 8 there are 14 stored rows (question 1 to answer 7). The request carries the
    // latest ten of them (question 3 to answer 7) plus question 8, which makes 11 entries after
    // the system message.
    EXPECT_EQ(contents(eighth, 1),
              (std::vector<std::string>{"question 3", "answer 3", "question 4", "answer 4", "question 5", "answer 5",
                                        "question 6", "answer 6", "question 7", "answer 7", "question 8"}));
    // Roles alternate, starting with the user, so a question and its answer stored within the same
    // second stay in order.
    EXPECT_EQ(eighth[1]["role"], "user");
    EXPECT_EQ(eighth[2]["role"], "assistant");

    // The history command reads a conversation from its start.
    EXPECT_EQ(contents(history("conv-1", 4)),
              (std::vector<std::string>{"question 1", "answer 1", "question 2", "answer 2"}));
    // A limit of zero returns nothing.
    EXPECT_EQ(history("conv-1", 0), Json::array());
    // A negative limit returns the whole conversation: 8 turns of 2 rows each, 16 in all.
    EXPECT_EQ(history("conv-1", -1).size(), 16u);
    // History is filtered by student as well as by conversation, so another student sees nothing
    // of conv-1.
    EXPECT_EQ(history("conv-1", 10, "s1"), Json::array());
    EXPECT_EQ(history("conv-9", 10), Json::array());
}

// Each way a turn can fail is tried in turn. At the end no chat row and no count may remain, and a
// later turn must still behave like a first turn.
TEST_F(TutorChatTest, AFailedTurnStoresNothing) {
    // An unknown student: refused by the database before anything is sent.
    Json stranger = turn("Hello?");
    // The student id matches no row, so storing the question breaks the foreign key.
    stranger["studentId"] = "no-such-student";
    EXPECT_EQ(app.err("ai_agent_chat", stranger), "FOREIGN KEY constraint failed");
    // No request of any kind reached the server, not even for its models.
    EXPECT_TRUE(server.requests().empty());

    // The model server answers with an error.
    server.script_chat({FakeReply::http(500, "model crashed")});
    // The error joins the HTTP status code, its reason phrase and the body of the server's reply.
    EXPECT_EQ(app.err("ai_agent_chat", turn("Hello?")), "Ollama error 500 Internal Server Error: model crashed");

    // The model server's reply never ends: the turn gives up once the reply is larger than any answer.
    server.script_chat({FakeReply::never_ending()});
    // A reply that never finishes is cut off once it passes 4 MiB and reported as a parse failure,
    // so the turn cannot hang or grow without bound.
    EXPECT_EQ(app.err("ai_agent_chat", turn("Hello?")), "Failed to parse Ollama response: reply body larger than 4 MiB");

    // The answer cannot be stored: the question goes with it, and the turn is not counted.
    test::exec(app,
               "CREATE TRIGGER refuse_answers BEFORE INSERT ON chat_history WHEN NEW.role = 'assistant' "
               "BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
    // The trigger refuses only the assistant's row. The row count checked at the end is still
    // zero, so the user's row, inserted first, is undone with it.
    EXPECT_EQ(app.err("ai_agent_chat", turn("Hello?")), "disk on fire");
    // The trigger is dropped so that the final turn can store both rows.
    test::exec(app, "DROP TRIGGER refuse_answers");

    // The model server is not running.
    {
        // The braces end `down` and `nowhere` before the final turn, which expects the fake server
        // to answer again.
        test::QuietPort down;
        test::ModelServerAddress nowhere(down.base_url());
        const std::string error = app.err("ai_agent_chat", turn("Hello?"));
        // Only the start of the message is fixed. The part in parentheses holds the connection
        // error, whose wording is not pinned here, and `<< error` prints the full text if the
        // check fails.
        EXPECT_TRUE(error.starts_with("Could not reach Ollama at " + down.base_url() + " \u2014 is `ollama serve` running? ("))
            << error;
    }

    EXPECT_EQ(chat_rows(), "0");
    EXPECT_EQ(counters(), std::make_pair(int64_t(0), int64_t(0)));
    // Nothing was stored, so the next turn still opens the conversation.
    app.ok("ai_agent_chat", turn("Hello?"));
    // The first successful turn counts (2, 1), just as the first turn of a fresh student does.
    EXPECT_EQ(counters(), std::make_pair(int64_t(2), int64_t(1)));
}

TEST_F(TutorChatTest, WithoutATopicTheHeaderSaysThisTopicAndTheCurriculumIsSearchedForTheMessage) {
    const std::string question = "How do I add fractions with different denominators?";
    // The topic value is sent as is (null or a string). Each case gets its own conversation so
    // that the stored rows can be checked separately.
    struct Case {
        Json topic;
        const char* conversation;
        std::string header_line;
        std::string search;
    };
    // A null topic prints "this topic" and searches the curriculum with the message. An empty
    // topic prints nothing after "Topic: " and searches with the empty string.
    const Case cases[] = {
        {nullptr, "no-topic", "\nTopic: this topic\n", question},
        {"", "empty-topic", "\nTopic: \n", ""},  // an empty topic is a topic: it matches every topic name
    };
    for (const Case& c : cases) {
        Json args = turn(question, c.conversation);
        // Assigning null keeps the key with a null value rather than removing it, so a null topic
        // must be accepted as "no topic".
        args["topic"] = c.topic;
        app.ok("ai_agent_chat", args);
        // The system message is the first entry of the latest request.
        const std::string system = Json::parse(server.chat_bodies().back())["messages"][0]["content"];
        // Uses `find` because the persona comes before this part and the profile after it. Only
        // the header line and the search term differ between the cases.
        EXPECT_NE(system.find("## Current Session\nSubject: Mathematics" + c.header_line + "Class Level: JSS1\n\n" +
                              teaching_context(c.search) + "\n\n## Student Profile\n"),
                  std::string::npos)
            << c.conversation;
        // The rows store the topic exactly as it was sent: null stays null and "" stays "".
        for (const Json& row : history(c.conversation, 10)) EXPECT_EQ(row["topic"], c.topic) << c.conversation;
    }
}

// Each bad argument is checked against its exact error text. Then a 1 MiB message must pass
// through to the server and the database without change.
TEST_F(TutorChatTest, BadArgumentsAreRefusedBeforeAnythingIsSentAndAHugeMessageGoesThroughWhole) {
    struct Case {
        const char* key;
        Json value;  // null: left out
        const char* reason;
    };
    // Two cases leave a key out and three give it the wrong JSON type. Each reason text follows
    // the pattern of the command's argument parser.
    const Case cases[] = {
        {"studentId", nullptr, "command ai_agent_chat missing required key studentId"},
        {"message", 42, "invalid type: integer `42`, expected a string"},
        {"topic", true, "invalid type: boolean `true`, expected a string"},
        {"classLevel", nullptr, "command ai_agent_chat missing required key classLevel"},
        {"conversationId", Json::array(), "invalid type: sequence, expected a string"},
    };
    for (const Case& c : cases) {
        Json args = turn("Hi");
        // A null value means the key is removed from the arguments entirely.
        if (c.value.is_null()) args.erase(c.key);
        else args[c.key] = c.value;
        // Every error names the key and the command before the reason.
        EXPECT_EQ(app.err("ai_agent_chat", args),
                  "invalid args `" + std::string(c.key) + "` for command `ai_agent_chat`: " + c.reason);
    }
    // None of the five bad calls reached the server.
    EXPECT_TRUE(server.requests().empty());

    // The string is 1 << 20 = 1048576 bytes. The three-byte naira sign replaces the three bytes at
    // 1000 to 1002, so the length is unchanged and a multi-byte character sits well inside the
    // body.
    std::string huge(1 << 20, 'x');
    huge.replace(1000, 3, "\u20a6");
    app.ok("ai_agent_chat", turn(huge));
    // The last entry sent to the model is the whole message, with no cut.
    EXPECT_EQ(Json::parse(server.chat_bodies().back())["messages"].back()["content"], huge);
    // History reads from the start of the conversation, so with a limit of 1 it returns the
    // question stored by this turn.
    EXPECT_EQ(history("conv-1", 1)[0]["content"], huge);
}

// Compares each record's compact JSON with a fixed text. This pins the key order, writes
// `std::nullopt` as null, and writes booleans as true/false.
TEST(TutorRecords, WriteTheirKeysInOrder) {
    struct Golden {
        const char* record;
        Json json;
        const char* text;
    };
    const Golden cases[] = {
        {"ChatMessage",
         ChatMessage{"m1", "s5", "user", "Hi", "Mathematics", std::nullopt, "c1", "2025-03-01 14:05:09"}.to_json(),
         R"({"id":"m1","student_id":"s5","role":"user","content":"Hi","subject":"Mathematics","topic":null,)"
         R"("conversation_id":"c1","created_at":"2025-03-01 14:05:09"})"},
        {"AgentChatResponse", AgentChatResponse{"Hello!", "c1", "m2"}.to_json(),
         R"({"message":"Hello!","conversation_id":"c1","message_id":"m2"})"},
        {"ConversationSummary",
         ConversationSummary{"cs1", "s5", "Mathematics", std::nullopt, "Fractions went well.", std::nullopt, 2,
                             "2025-03-01 14:05:09"}
             .to_json(),
         R"({"id":"cs1","student_id":"s5","subject":"Mathematics","topic":null,"summary":"Fractions went well.",)"
         R"("key_insights":null,"messages_count":2,"session_date":"2025-03-01 14:05:09"})"},
        {"StudentLearningProfile",
         StudentLearningProfile{"p1", "s5", "unknown", "[]", "[]", "[]", "[]", "developing", "medium", 0, 1, 2, "[]",
                                std::nullopt, "2025-03-01 14:05:09"}
             .to_json(),
         R"({"id":"p1","student_id":"s5","preferred_explanation_type":"unknown","strongest_subjects":"[]",)"
         R"("weakest_subjects":"[]","strongest_topics":"[]","weakest_topics":"[]","overall_mastery_level":"developing",)"
         R"("confidence_level":"medium","frustration_indicators":0,"total_ai_conversations":1,"total_ai_messages":2,)"
         R"("topics_discussed":"[]","last_conversation_summary":null,"updated_at":"2025-03-01 14:05:09"})"},
        {"StudentMistake",
         StudentMistake{"sm1", "s5", "maths-jss1-t4", "addition", "Adds the denominators", 3, "2025-03-01 14:05:09",
                        false}
             .to_json(),
         R"({"id":"sm1","student_id":"s5","topic_id":"maths-jss1-t4","mistake_type":"addition",)"
         R"("mistake_description":"Adds the denominators","occurrence_count":3,"last_occurred":"2025-03-01 14:05:09",)"
         R"("is_resolved":false})"},
    };
    // `c.record` names the failing record in the message.
    for (const Golden& c : cases) EXPECT_EQ(to_compact(c.json), c.text) << c.record;
}

}  // namespace
}  // namespace orvane
