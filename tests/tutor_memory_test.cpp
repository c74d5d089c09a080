// What the tutor remembers of a learner: conversation summaries, the learning profile and mistakes.

#include <gtest/gtest.h>

#include "ai/ollama.h"
#include "fakes/fake_model_server.h"
#include "records_support.h"

namespace orvane {
namespace {

using test::FakeReply;

// The chat tests use the same student id.
constexpr const char* kStudent = "s5";
// A topic id that the mistake commands must accept. An unknown id fails the foreign key, as the
// last lines of the first mistake test show.
constexpr const char* kFractions = "maths-jss1-t4";
// Expected word for word as the system message of every summary request.
constexpr const char* kSummarySystem = "You are a teaching assistant that summarizes tutoring conversations.";
// The user message is this text followed directly by the transcript, which begins after the blank
// line and "Conversation:".
constexpr const char* kSummaryRequest =
    "Summarize this tutoring conversation in 2-3 concise sentences. Focus on: what topic was discussed, what the "
    "student struggled with, what teaching approach worked, and what to try next time if the student returns.\n"
    "\nConversation:\n";

// Each test gets a fresh app and fake server. The model name comes from a setting rather than from
// the server's tags.
class TutorMemoryTest : public ::testing::Test {
protected:
    test::App app;
    test::FakeModelServer server;
    test::ModelServerAddress address{server.base_url()};

    // The expected request bodies name the model "nyela", the value stored here.
    void SetUp() override { app.ok("set_setting", {{"key", "ollama_model"}, {"value", "nyela"}}); }

    // Stores a message as the chat would, one second after the one before, to keep the order plain.
    void store(const std::string& role, const std::string& content, const std::string& conversation = "conv-1") {
        // `created_at` is the base time plus the number of rows already in chat_history, in
        // seconds. The third message stored, with two rows before it, gets +2 seconds. Ids run m1,
        // m2, … from `stored_`.
        app.db().with([&](Db& db) {
            db.execute("INSERT INTO chat_history (id, student_id, role, content, subject, topic, conversation_id, "
                       "created_at) VALUES (?1, ?2, ?3, ?4, 'Mathematics', 'Fractions', ?5, "
                       "datetime('2025-03-01 08:00:00', '+' || (SELECT COUNT(*) FROM chat_history) || ' seconds'))",
                       "m" + std::to_string(++stored_), kStudent, role, content, conversation);
        });
    }

    // The topic is a Json value so that tests can pass nullptr and store a summary without a
    // topic.
    Json summarise(const std::string& conversation = "conv-1", Json topic = "Fractions") {
        return app.ok("generate_conversation_summary",
                      {{"studentId", kStudent}, {"conversationId", conversation}, {"subject", "Mathematics"}, {"topic", topic}});
    }

    Json profile(const std::string& student = kStudent) {
        return app.ok("get_student_learning_profile", {{"studentId", student}});
    }

    std::string count(const std::string& table) { return test::scalar(app, "SELECT COUNT(*) FROM " + table); }

    // The mistake commands take topic ids, not topic names.
    Json mistake(const std::string& topic, const std::string& type, const std::string& description) {
        return app.ok("record_student_mistake", {{"studentId", kStudent},
                                                 {"topicId", topic},
                                                 {"mistakeType", type},
                                                 {"mistakeDescription", description}});
    }

    // Counts the rows stored so far in this fixture. It only feeds the ids, since the time uses a
    // COUNT query.
    int stored_ = 0;
};

// A summary needs at least two messages. Shorter sessions get a fixed answer without any request,
// and a stored summary is also copied onto the profile.
TEST_F(TutorMemoryTest, ASummaryNeedsTwoMessagesAndIsStoredWithTheProfilesCopy) {
    // Creates the profile row, so that the summary has a copy to update.
    profile();  // the profile row exists, as after any chat turn
    // Too short: the server is not even asked for its models.
    test::exec(app, "DELETE FROM settings WHERE key = 'ollama_model'");
    // Zero messages, then one message: both get the same answer.
    EXPECT_EQ(summarise(), "Session too short to summarize.");
    store("user", "Hi");
    EXPECT_EQ(summarise(), "Session too short to summarize.");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(count("conversation_summaries"), "0");
    // The setting is restored before the first real summary.
    app.ok("set_setting", {{"key", "ollama_model"}, {"value", "nyela"}});

    store("assistant", "Hello!");
    // The leading space and trailing newline must survive in the return value, the stored row and
    // the profile's copy.
    const std::string summary = " Zainab learned to add fractions \u2014 try mixed numbers next.\n";
    server.script_chat({FakeReply::chat(summary)});
    EXPECT_EQ(summarise(), summary);

    const std::vector<std::string> bodies = server.chat_bodies();
    ASSERT_EQ(bodies.size(), 1u);
    // The transcript labels user rows "Student: " and assistant rows "Nyela (AI): ", joins them
    // with a blank line, and uses 300 where the chat uses 2000.
    EXPECT_EQ(bodies[0], chat_request_body("nyela",
                                           {{"system", kSummarySystem},
                                            {"user", std::string(kSummaryRequest) + "Student: Hi\n\nNyela (AI): Hello!"}},
                                           300, ReplyFormat::Text));

    const Json summaries = app.ok("get_conversation_summaries", {{"studentId", kStudent}, {"limit", 10}});
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0]["summary"], summary);
    // Counts the two transcript messages.
    EXPECT_EQ(summaries[0]["messages_count"], 2);
    EXPECT_EQ(summaries[0]["topic"], "Fractions");
    // Nothing fills the insights, so they stay null.
    EXPECT_EQ(summaries[0]["key_insights"], nullptr);
    EXPECT_EQ(profile()["last_conversation_summary"], summary);
}

// Sixty messages, of which only the latest fifty are sent, each cut to 500 bytes without splitting
// a character.
TEST_F(TutorMemoryTest, TheTranscriptIsTheLatestFiftyMessagesEachCutToFiveHundredBytes) {
    // Messages 1 to 56 alternate user and assistant, with odd numbers from the user. The four
    // messages below make 60.
    for (int i = 1; i <= 56; ++i) store(i % 2 ? "user" : "assistant", "message " + std::to_string(i));
    // Cutting at 500 bytes would land inside the three-byte naira sign at bytes 499 to 501. The
    // expected text keeps only the 499 'a's, so the cut backs off to the last whole character.
    const std::string naira_at_499 = std::string(499, 'a') + "\u20a6 and more";
    store("user", std::string(600, 'b'));
    store("user", naira_at_499);
    // Only the exact role "user" is labelled as the student. "User" falls to the assistant's
    // label.
    store("User", "Capitalised roles are the persona's");
    store("assistant", "done");

    summarise();
    // Index 1 is the user message. Index 0 is the system prompt.
    const std::string user = Json::parse(server.chat_bodies().at(0))["messages"][1]["content"];
    const std::string transcript = user.substr(std::string(kSummaryRequest).size());
    ASSERT_TRUE(user.starts_with(kSummaryRequest));
    // Messages 11 to 60: the first ten are left out.
    EXPECT_TRUE(transcript.starts_with("Student: message 11\n\nNyela (AI): message 12\n\nStudent: message 13\n\n"))
        << transcript.substr(0, 80);
    // The 600 'b's become 500, and the naira message loses its sign and everything after it.
    EXPECT_TRUE(transcript.ends_with("\n\nStudent: " + std::string(500, 'b') + "\n\nStudent: " + std::string(499, 'a') +
                                     "\n\nNyela (AI): Capitalised roles are the persona's\n\nNyela (AI): done"));
    // The stored count is the number of messages summarised: 50, not the 60 that exist.
    EXPECT_EQ(app.ok("get_conversation_summaries", {{"studentId", kStudent}, {"limit", 1}})[0]["messages_count"], 50);
}

// A summary that fails at the model or at the profile update leaves no summary row and no profile
// copy.
TEST_F(TutorMemoryTest, AFailedSummaryStoresNothing) {
    profile();
    store("user", "Hi");
    store("assistant", "Hello!");

    server.script_chat({FakeReply::http(503, "loading model")});
    // The topic key is left out here, so it is optional.
    EXPECT_EQ(app.err("generate_conversation_summary",
                      {{"studentId", kStudent}, {"conversationId", "conv-1"}, {"subject", "Mathematics"}}),
              "Ollama error 503 Service Unavailable: loading model");

    // The profile's copy cannot be written: the summary row goes with it.
    test::exec(app,
               "CREATE TRIGGER refuse BEFORE UPDATE OF last_conversation_summary ON student_learning_profile "
               "BEGIN SELECT RAISE(ABORT, 'profile locked'); END");
    EXPECT_EQ(app.err("generate_conversation_summary",
                      {{"studentId", kStudent}, {"conversationId", "conv-1"}, {"subject", "Mathematics"}}),
              "profile locked");
    // The summary row is undone together with the blocked profile update.
    EXPECT_EQ(count("conversation_summaries"), "0");
    EXPECT_EQ(profile()["last_conversation_summary"], nullptr);
}

// Summaries of the same student are listed newest first, limited by the caller.
TEST_F(TutorMemoryTest, SummariesComeNewestFirst) {
    store("user", "Hi");
    store("assistant", "Hello!");
    for (const char* text : {"first", "second", "third", "fourth"}) {
        server.script_chat({FakeReply::chat(text)});
        // The four summaries are made with a null topic.
        summarise("conv-1", nullptr);
    }
    // Without a profile row the summary is still kept.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM student_learning_profile WHERE student_id = 's5'"), "0");
    // Of four summaries, the limit keeps the three newest, so "first" is left out.
    const Json newest = app.ok("get_conversation_summaries", {{"studentId", kStudent}, {"limit", 3}});
    ASSERT_EQ(newest.size(), 3u);
    EXPECT_EQ(newest[0]["summary"], "fourth");  // made in the same second: the latest insert first
    EXPECT_EQ(newest[1]["summary"], "third");
    EXPECT_EQ(newest[2]["summary"], "second");
    EXPECT_EQ(newest[0]["topic"], nullptr);
    // Another student's list is empty.
    EXPECT_EQ(app.ok("get_conversation_summaries", {{"studentId", "s1"}, {"limit", 3}}), Json::array());
}

// The profile starts with fixed defaults. An update changes only the fields it is given, and the
// update time moves only when something is written.
TEST_F(TutorMemoryTest, TheProfileIsMadeOnDemandAndOnlyGivenFieldsChange) {
    const Json fresh = profile();
    // Every default value of a new profile. The id and the time are generated, so they are copied
    // over below.
    Json expected = Json::parse(
        R"({"id":"","student_id":"s5","preferred_explanation_type":"unknown","strongest_subjects":"[]",)"
        R"("weakest_subjects":"[]","strongest_topics":"[]","weakest_topics":"[]","overall_mastery_level":"developing",)"
        R"("confidence_level":"medium","frustration_indicators":0,"total_ai_conversations":0,"total_ai_messages":0,)"
        R"("topics_discussed":"[]","last_conversation_summary":null,"updated_at":""})");
    expected["id"] = fresh["id"];
    expected["updated_at"] = fresh["updated_at"];
    // Compares compact text rather than Json values, so the key order is checked as well.
    EXPECT_EQ(to_compact(fresh), to_compact(expected));
    // The generated id is 36 characters long.
    EXPECT_EQ(fresh["id"].get<std::string>().size(), 36u);
    // A second read returns the same row, id and time unchanged.
    EXPECT_EQ(profile(), fresh);  // asking again makes no second row

    // Only the student: nothing changes, not even the time.
    test::exec(app, "UPDATE student_learning_profile SET updated_at = '2025-01-01 00:00:00'");
    // With no field given, the update still returns true but leaves the row, time included,
    // untouched.
    EXPECT_EQ(app.ok("update_student_learning_profile", {{"studentId", kStudent}}), true);
    EXPECT_EQ(profile()["updated_at"], "2025-01-01 00:00:00");

    // An empty string is a value and overwrites the mastery level. A null value leaves the
    // confidence as it was.
    EXPECT_EQ(app.ok("update_student_learning_profile",
                     {{"studentId", kStudent}, {"overallMasteryLevel", ""}, {"confidenceLevel", nullptr},
                      {"preferredExplanationType", "visual"}}),
              true);
    const Json changed = profile();
    EXPECT_EQ(changed["overall_mastery_level"], "");
    EXPECT_EQ(changed["confidence_level"], "medium");
    EXPECT_EQ(changed["preferred_explanation_type"], "visual");
    // This update wrote fields, so the time moved.
    EXPECT_NE(changed["updated_at"], "2025-01-01 00:00:00");

    // Both commands fail the foreign key for an unknown student: reading also tries to create the
    // profile row.
    for (const char* command : {"get_student_learning_profile", "update_student_learning_profile"})
        EXPECT_EQ(app.err(command, {{"studentId", "nobody"}, {"confidenceLevel", "high"}}), "FOREIGN KEY constraint failed");
    EXPECT_EQ(app.err("update_student_learning_profile", {{"studentId", kStudent}, {"confidenceLevel", 3}}),
              "invalid args `confidenceLevel` for command `update_student_learning_profile`: invalid type: integer "
              "`3`, expected a string");
}

// The same student, topic and type make one row whose count grows. Each other topic or type, down
// to letter case, makes a new row.
TEST_F(TutorMemoryTest, AMistakeRecordedAgainIsCountedOnItsFirstRow) {
    EXPECT_EQ(app.ok("get_student_mistakes", {{"studentId", kStudent}}), Json::array());
    // Three records with one topic and type leave one row with a count of 3 and keep the first
    // description.
    for (const char* description : {"Adds the denominators", "Adds denominators again", "Still adds them"})
        EXPECT_EQ(mistake(kFractions, "addition", description), true);
    // Type matching is case-sensitive, so "Addition" starts its own row.
    mistake(kFractions, "Addition", "Case matters");           // another type
    mistake(kFractions, "simplifying", "Stops at 2/4");        // another type
    mistake(kFractions, "simplifying", "Stops at 2/4 again");  // its second time
    mistake("maths-jss1-t1", "addition", "Carries wrongly");   // another topic

    const Json mistakes = app.ok("get_student_mistakes", {{"studentId", kStudent}});
    // Four rows: addition/t4 with 3, Addition/t4 with 1, simplifying/t4 with 2, addition/t1 with
    // 1.
    ASSERT_EQ(mistakes.size(), 4u);
    EXPECT_EQ(mistakes[0]["mistake_type"], "addition");
    EXPECT_EQ(mistakes[0]["topic_id"], kFractions);
    EXPECT_EQ(mistakes[0]["occurrence_count"], 3);
    EXPECT_EQ(mistakes[0]["mistake_description"], "Adds the denominators");
    // simplifying is second although Addition was recorded before it, so the list is not in
    // insertion order. The counts 3 and then 2 lead.
    EXPECT_EQ(mistakes[1]["mistake_type"], "simplifying");
    EXPECT_EQ(mistakes[1]["occurrence_count"], 2);
    for (const Json& m : mistakes) EXPECT_EQ(m["is_resolved"], false);
    EXPECT_EQ(count("student_mistakes"), "4");

    // A repeat reopens a resolved mistake; resolved ones are not listed.
    test::exec(app, "UPDATE student_mistakes SET is_resolved = 1 WHERE mistake_type = 'Addition'");
    EXPECT_EQ(app.ok("get_student_mistakes", {{"studentId", kStudent}}).size(), 3u);
    // Recording it again sets it unresolved, so the list is back to 4.
    mistake(kFractions, "Addition", "Case matters");
    EXPECT_EQ(app.ok("get_student_mistakes", {{"studentId", kStudent}}).size(), 4u);

    EXPECT_EQ(app.err("record_student_mistake", {{"studentId", kStudent},
                                                 {"topicId", "no-such-topic"},
                                                 {"mistakeType", "addition"},
                                                 {"mistakeDescription", "?"}}),
              "FOREIGN KEY constraint failed");
}

TEST_F(TutorMemoryTest, AMistakeThatCannotBeLookedUpIsNotRecordedTwice) {
    mistake(kFractions, "addition", "Adds the denominators");
    test::exec(app, "UPDATE student_mistakes SET occurrence_count = NULL");
    // The existing row's count cannot be read, so the call fails on the lookup before anything is
    // inserted.
    EXPECT_EQ(app.err("record_student_mistake", {{"studentId", kStudent},
                                                 {"topicId", kFractions},
                                                 {"mistakeType", "addition"},
                                                 {"mistakeDescription", "again"}}),
              "Invalid column type Null at index: 1, name: occurrence_count");
    // Still one row: no duplicate was added for the row that could not be read.
    EXPECT_EQ(count("student_mistakes"), "1");
    // The list leaves out the row it cannot read.
    mistake(kFractions, "simplifying", "Stops at 2/4");
    // The list skips the row it cannot read instead of failing as a whole.
    const Json mistakes = app.ok("get_student_mistakes", {{"studentId", kStudent}});
    ASSERT_EQ(mistakes.size(), 1u);
    EXPECT_EQ(mistakes[0]["mistake_type"], "simplifying");
}

}  // namespace
}  // namespace orvane
