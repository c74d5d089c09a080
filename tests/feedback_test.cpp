/*
 * Tests the feedback commands through a test app: submit_ai_feedback, process_feedback_batch,
 * get_golden_explanations and get_topic_health, and the key order of their result records.
 * FeedbackTest plants chat_history rows and reads ai_feedback back as pipe-joined strings, so one
 * comparison checks every stored column at once. FeedbackBatchTest writes ai_feedback and
 * teaching_notes rows straight into the tables to set up the batch. Refusals are checked by their
 * exact error text and by the tables staying empty.
 */
#include <gtest/gtest.h>

#include "commands/feedback.h"
#include "records_support.h"
#include "support.h"

namespace orvane {
namespace {

// to_compact turns each record into text, so the comparison pins the key order as well as the
// values; an absent average serialises as null.
TEST(FeedbackRecords, WriteTheirKeysInOrder) {
    EXPECT_EQ(to_compact(FeedbackBatchResult{3, 1, 0}.to_json()),
              R"({"golden_explanations_added":3,"problem_topics_flagged":1,"summaries_generated":0})");
    EXPECT_EQ(to_compact(GoldenExplanation{"g1", "t1", "Why?", "Because.", 92.5, 2, "2025-03-01 14:05:09"}.to_json()),
              R"({"id":"g1","topic_id":"t1","student_question":"Why?","ai_response":"Because.",)"
              R"("feedback_score":92.5,"times_reused":2,"created_at":"2025-03-01 14:05:09"})");
    EXPECT_EQ(to_compact(TopicHealth{"t1", "Fractions", "Mathematics", 3, 2, std::nullopt}.to_json()),
              R"({"topic_id":"t1","topic_name":"Fractions","subject_name":"Mathematics","total_feedback":3,)"
              R"("negative_feedback":2,"avg_quiz_score":null})");
}

class FeedbackTest : public ::testing::Test {
protected:
    test::App app;

    // Every planted row is in Mathematics and Fractions; the id is also the message id that a
    // rating names.
    void chat_row(const std::string& id, const std::string& student, const std::string& conversation,
                  const std::string& role, const std::string& content) {
        app.db().with([&](Db& db) {
            db.execute("INSERT INTO chat_history (id, student_id, role, content, subject, topic, conversation_id) "
                       "VALUES (?1, ?2, ?3, ?4, 'Mathematics', 'Fractions', ?5)",
                       id, student, role, content, conversation);
        });
    }

    // The defaults describe student s1 in conversation c1; the planted question and answer differ
    // from every chat row, so the stored rows show which texts were saved.
    Json rating(const std::string& message_id, const std::string& type, const std::string& student = "s1",
                const std::string& conversation = "c1") {
        return {{"studentId", student},
                {"messageId", message_id},
                {"conversationId", conversation},
                {"feedbackType", type},
                {"feedbackDetail", nullptr},
                {"aiResponseText", "Planted answer"},
                {"studentQuestion", "Planted question"},
                {"topicId", "maths-pry5-t4"},
                {"subject", "Mathematics"}};
    }

    // Every ai_feedback row, oldest first, as "type|student|conversation|message|topic|subject|detail|question|answer|score".
    std::vector<std::string> feedback_rows() {
        return app.db().with([](Db& db) {
            std::vector<std::string> rows;
            // NULL columns show as 'NULL' so they stay visible in the joined text, created_at is
            // reduced to 1 or 0 so rows compare without a timestamp, and rowid keeps insertion
            // order.
            Stmt stmt = db.prepare(
                "SELECT feedback_type || '|' || student_id || '|' || conversation_id || '|' || message_id || '|' || "
                "IFNULL(topic_id, 'NULL') || '|' || IFNULL(subject, 'NULL') || '|' || IFNULL(feedback_detail, 'NULL') "
                "|| '|' || student_question || '|' || ai_response_text || '|' || IFNULL(quiz_score_after, 'NULL') "
                "|| '|' || (created_at IS NOT NULL) FROM ai_feedback ORDER BY rowid");
            while (stmt.step()) rows.push_back(stmt.text(0));
            return rows;
        });
    }
};

TEST_F(FeedbackTest, ARatingStoresTheStoredAnswerAndTheQuestionBeforeIt) {
    chat_row("u1", "s1", "c1", "user", "What is a fraction?");
    chat_row("a1", "s1", "c1", "assistant", "A fraction is a part of a whole.");
    chat_row("u2", "s1", "c1", "user", "And a decimal?");
    chat_row("a2", "s1", "c1", "assistant", "A decimal is a fraction written with a point.");
    chat_row("a3", "s1", "c1", "assistant", "Shall we practise?");  // no new question since u2

    // Expected in the row: u2, the latest user message before a2, and a2's stored text, not the
    // planted texts sent with the request.
    EXPECT_EQ(app.ok("submit_ai_feedback", rating("a2", "thumbs_up")), true);
    Json detailed = rating("a1", "thumbs_down");
    detailed["feedbackDetail"] = "Too short";
    // A null topic and subject are stored as NULL rather than refused.
    detailed["topicId"] = nullptr;
    detailed["subject"] = nullptr;
    EXPECT_EQ(app.ok("submit_ai_feedback", detailed), true);
    // No user row lies between a2 and a3, so a3's question is still u2's text.
    EXPECT_EQ(app.ok("submit_ai_feedback", rating("a3", "thumbs_up")), true);

    EXPECT_EQ(feedback_rows(),
              (std::vector<std::string>{
                  "thumbs_up|s1|c1|a2|maths-pry5-t4|Mathematics|NULL|And a decimal?|A decimal is a fraction written "
                  "with a point.|NULL|1",
                  "thumbs_down|s1|c1|a1|NULL|NULL|Too short|What is a fraction?|A fraction is a part of a whole.|NULL|1",
                  "thumbs_up|s1|c1|a3|maths-pry5-t4|Mathematics|NULL|And a decimal?|Shall we practise?|NULL|1",
              }));
}

TEST_F(FeedbackTest, ARatingMustNameAStoredAnswerOfTheStudentsConversation) {
    chat_row("u1", "s1", "c1", "user", "What is a fraction?");
    chat_row("a1", "s1", "c1", "assistant", "A fraction is a part of a whole.");
    chat_row("a9", "s2", "c9", "assistant", "Another student's answer.");

    // Every case gets the same kUnknownAnswer text: an unknown id, a user row, the right answer
    // under the wrong conversation or student, and a real answer of s2 claimed by s1.
    const Json refused[] = {
        rating("missing", "thumbs_up"),      // no such message
        rating("u1", "thumbs_up"),           // the student's own message, not an answer
        rating("a1", "thumbs_up", "s1", "c2"),  // another conversation
        rating("a1", "thumbs_down", "s2"),   // another student
        rating("a9", "thumbs_down", "s1", "c9"),
    };
    for (const Json& args : refused) EXPECT_EQ(app.err("submit_ai_feedback", args), kUnknownAnswer) << args.dump();
    // Not one refused rating leaves a row behind.
    EXPECT_TRUE(feedback_rows().empty());
}

TEST_F(FeedbackTest, RatingAnAnswerAgainReplacesTheEarlierRating) {
    chat_row("u1", "s1", "c1", "user", "What is a fraction?");
    chat_row("a1", "s1", "c1", "assistant", "A fraction is a part of a whole.");
    chat_row("u2", "s1", "c1", "user", "Why?");
    chat_row("a2", "s1", "c1", "assistant", "Because it is.");

    // Four ratings of a1 end with thumbs_up, so a1 should keep a single row of that type.
    for (const char* type : {"thumbs_down", "thumbs_down", "thumbs_down", "thumbs_up"})
        app.ok("submit_ai_feedback", rating("a1", type));
    app.ok("submit_ai_feedback", rating("a2", "thumbs_down"));

    // One row per answer remains; a2's rating is a row of its own and is untouched by a1's
    // replacements.
    EXPECT_EQ(feedback_rows(),
              (std::vector<std::string>{
                  "thumbs_up|s1|c1|a1|maths-pry5-t4|Mathematics|NULL|What is a fraction?|A fraction is a part of a "
                  "whole.|NULL|1",
                  "thumbs_down|s1|c1|a2|maths-pry5-t4|Mathematics|NULL|Why?|Because it is.|NULL|1",
              }));
}

TEST_F(FeedbackTest, RefusedArgumentsStoreNothing) {
    chat_row("a1", "s1", "c1", "assistant", "An answer.");
    // Each request is valid apart from one key, so an empty table afterwards shows the refusal
    // comes before any write.
    Json no_question = rating("a1", "thumbs_up");
    no_question.erase("studentQuestion");
    Json numeric_type = rating("a1", "thumbs_up");
    numeric_type["feedbackType"] = 1;
    // The key is named in the prefix and again in the reader's own wording.
    EXPECT_EQ(app.err("submit_ai_feedback", no_question),
              "invalid args `studentQuestion` for command `submit_ai_feedback`: command submit_ai_feedback missing "
              "required key studentQuestion");
    EXPECT_EQ(app.err("submit_ai_feedback", numeric_type),
              "invalid args `feedbackType` for command `submit_ai_feedback`: invalid type: integer `1`, expected a "
              "string");
    // A limit given as a string is refused though it holds digits; it must be a JSON integer.
    EXPECT_EQ(app.err("get_golden_explanations", {{"topicId", "t"}, {"limit", "5"}}),
              "invalid args `limit` for command `get_golden_explanations`: invalid type: string \"5\", expected i64");
    // A boolean subject is refused the same way, with the found value quoted in the message.
    EXPECT_EQ(app.err("get_topic_health", {{"subject", false}}),
              "invalid args `subject` for command `get_topic_health`: invalid type: boolean `false`, expected a "
              "string");
    EXPECT_TRUE(feedback_rows().empty());
}

// ---- Batch -------------------------------------------------------------------------------------------------

class FeedbackBatchTest : public FeedbackTest {
protected:
    // Ratings of a topic, written straight into the table: `down` thumbs-down, then `up` thumbs-up
    // (each with its own question), then `other` ratings of another type.
    void ratings(const std::string& topic, int down, int up, int other = 0) {
        // Each row's id is topic, type and index joined, as maths-pry5-t1-thumbs_down0, and is
        // reused as message_id; the question is built the same way, so each is distinct.
        app.db().with([&](Db& db) {
            auto add = [&](const std::string& type, int n) {
                db.execute("INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, "
                           "topic_id, ai_response_text, student_question) VALUES (?1, 's1', 'c1', ?1, ?2, ?3, ?4, ?5)",
                           topic + "-" + type + std::to_string(n), type, topic, "Answer " + std::to_string(n),
                           topic + " question " + type + std::to_string(n));
            };
            for (int i = 0; i < down; ++i) add("thumbs_down", i);
            for (int i = 0; i < up; ++i) add("thumbs_up", i);
            // confused ratings add to a topic's total without being thumbs-down or thumbs-up.
            for (int i = 0; i < other; ++i) add("confused", i);
        });
    }
    // nullopt stores NULL, for a note that has no rating to raise.
    void note(const std::string& id, const std::string& topic, std::optional<double> rating) {
        app.db().with([&](Db& db) {
            db.execute("INSERT INTO teaching_notes (id, topic_id, difficulty_rating) VALUES (?1, ?2, ?3)", id, topic,
                       rating);
        });
    }
    std::string difficulty(const std::string& note_id) {
        // scalar returns the value as text, which is why ratings compare as "5.0" and a missing
        // one as "NULL".
        return test::scalar(app, "SELECT difficulty_rating FROM teaching_notes WHERE id = '" + note_id + "'");
    }
    Json batch() { return app.ok("process_feedback_batch"); }
    // summaries_generated is 0 in every expected result.
    static Json result(int64_t added, int64_t flagged) { return FeedbackBatchResult{added, flagged, 0}.to_json(); }
};

TEST_F(FeedbackBatchTest, WithNoRatingsItDoesNothing) { EXPECT_EQ(batch(), result(0, 0)); }

TEST_F(FeedbackBatchTest, FlagsTopicsWithMoreThanTwoAndOverFortyPerCentThumbsDown) {
    ratings("maths-pry5-t1", 3, 4);     // 3/7: flagged
    ratings("maths-pry5-t2", 3, 5);     // 3/8 = 0.375
    ratings("maths-pry5-t3", 4, 5, 1);  // 4/10 = 0.4 exactly; the other type counts in the total
    ratings("maths-pry5-t4", 2, 0);     // 2/2, but only two
    ratings("maths-pry5-t5", 3, 0);     // 3/3: flagged, though it has no teaching notes to raise
    // n1 starts at 4.8, close enough to the cap that one raise would pass it; n1b is in the same
    // flagged topic but has no rating.
    note("n1", "maths-pry5-t1", 4.8);
    note("n1b", "maths-pry5-t1", std::nullopt);
    note("n2", "maths-pry5-t2", 3.0);
    note("n3", "maths-pry5-t3", 3.0);
    note("n4", "maths-pry5-t4", 3.0);

    // 14 golden explanations are the thumbs-up rows, 4 + 5 + 5 + 0 + 0; the two flagged topics are
    // t1 and t5.
    EXPECT_EQ(batch(), result(14, 2));
    EXPECT_EQ(difficulty("n1"), "5.0");  // capped, not 5.3
    EXPECT_EQ(difficulty("n1b"), "NULL");
    // Notes of unflagged topics keep 3.0: t2 at 0.375, t3 at exactly 0.4 and t4 with only two
    // thumbs-down.
    for (const char* id : {"n2", "n3", "n4"}) EXPECT_EQ(difficulty(id), "3.0") << id;

    // A second run adds no golden explanation and keeps the raised note at the cap.
    EXPECT_EQ(batch(), result(0, 2));
    EXPECT_EQ(difficulty("n1"), "5.0");
    // Still 14, so the second run flags the same two topics again but turns no thumbs-up into a
    // second golden explanation.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM golden_explanations"), "14");
}

TEST_F(FeedbackBatchTest, TurnsThumbsUpAnswersIntoGoldenExplanationsFiftyAtATime) {
    // 59 thumbs-up in t1 plus the scored one in t2 make 60 eligible; the topicless and thumbs-down
    // rows below are not.
    ratings("maths-pry5-t1", 0, 59);
    test::exec(app, R"(
INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, topic_id, ai_response_text,
                         student_question, quiz_score_after) VALUES
  ('scored', 's1', 'c1', 'm1', 'thumbs_up', 'maths-pry5-t2', 'Scored answer', 'Scored question', 90),
  ('no-topic', 's1', 'c1', 'm2', 'thumbs_up', NULL, 'Loose answer', 'Loose question', NULL),
  ('down', 's1', 'c1', 'm3', 'thumbs_down', 'maths-pry5-t2', 'Bad answer', 'Bad question', NULL);
)");
    // The first run takes 50, the second the remaining 10, and the third finds none left.
    EXPECT_EQ(batch(), result(50, 0));
    EXPECT_EQ(batch(), result(10, 0));
    EXPECT_EQ(batch(), result(0, 0));

    // Expected: 60 rows, 60 distinct questions, no reuse yet, and created_at set on each.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) || ' ' || COUNT(DISTINCT student_question) || ' ' || "
                                "SUM(times_reused) || ' ' || COUNT(created_at) FROM golden_explanations"),
              "60 60 0 60");
    // A quiz score of 90 becomes the feedback score 90.0.
    EXPECT_EQ(test::scalar(app, "SELECT topic_id || '|' || ai_response || '|' || feedback_score FROM "
                                "golden_explanations WHERE student_question = 'Scored question'"),
              "maths-pry5-t2|Scored answer|90.0");
    // A thumbs-up without a quiz score gets 75.0.
    EXPECT_EQ(test::scalar(app, "SELECT feedback_score FROM golden_explanations WHERE student_question = "
                                "'maths-pry5-t1 question thumbs_up7'"),
              "75.0");
    // The topicless and thumbs-down ratings produce no golden explanation.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM golden_explanations WHERE student_question IN "
                                "('Loose question', 'Bad question')"),
              "0");
}

// ---- Reports -----------------------------------------------------------------------------------------------

TEST_F(FeedbackTest, GoldenExplanationsComeBestScoredFirst) {
    // For t4 the scores are 92.5, 75 and 60.5; g-other scores highest but belongs to another topic
    // and must not appear.
    test::exec(app, R"(
INSERT INTO golden_explanations (id, topic_id, student_question, ai_response, feedback_score, times_reused, created_at)
VALUES ('g-low', 'maths-pry5-t4', 'Q low', 'A low', 60.5, 0, '2025-01-01 10:00:00'),
       ('g-high', 'maths-pry5-t4', 'Q high', 'A high', 92.5, 3, '2025-01-02 10:00:00'),
       ('g-whole', 'maths-pry5-t4', 'Q whole', 'A whole', 75, 1, '2025-01-03 10:00:00'),
       ('g-other', 'maths-pry5-t1', 'Q other', 'A other', 99, 0, '2025-01-04 10:00:00');
)");
    auto ids = [&](const Json& list) {
        std::vector<std::string> out;
        for (const Json& g : list) out.push_back(g["id"]);
        return out;
    };
    const Json all = app.ok("get_golden_explanations", {{"topicId", "maths-pry5-t4"}, {"limit", 10}});
    EXPECT_EQ(ids(all), (std::vector<std::string>{"g-high", "g-whole", "g-low"}));
    // 75 stored as an integer comes back equal to a record built with 75.0.
    EXPECT_EQ(all[1], GoldenExplanation({"g-whole", "maths-pry5-t4", "Q whole", "A whole", 75.0, 1,
                                         "2025-01-03 10:00:00"})
                          .to_json());
    EXPECT_EQ(ids(app.ok("get_golden_explanations", {{"topicId", "maths-pry5-t4"}, {"limit", 2}})),
              (std::vector<std::string>{"g-high", "g-whole"}));
    // A negative limit returns all three rows rather than being refused.
    EXPECT_EQ(ids(app.ok("get_golden_explanations", {{"topicId", "maths-pry5-t4"}, {"limit", -1}})).size(), 3u);
    // A limit of zero returns an empty array, as does an unknown topic.
    EXPECT_EQ(app.ok("get_golden_explanations", {{"topicId", "maths-pry5-t4"}, {"limit", 0}}), Json::array());
    EXPECT_EQ(app.ok("get_golden_explanations", {{"topicId", "no-such-topic"}, {"limit", 10}}), Json::array());
}

TEST_F(FeedbackTest, TopicHealthCountsRatingsPerTopic) {
    // t4 has three ratings, two thumbs-down and no quiz score; t2 has three, one thumbs-down, with
    // quiz scores 40 and 70 averaging 55.0; f7 has no topic and counts nowhere.
    test::exec(app, R"(
INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, topic_id, ai_response_text,
                         student_question, quiz_score_after) VALUES
  ('f1', 's1', 'c1', 'm1', 'thumbs_up', 'maths-pry5-t4', 'a', 'q', NULL),
  ('f2', 's1', 'c1', 'm2', 'thumbs_down', 'maths-pry5-t4', 'a', 'q', NULL),
  ('f3', 's2', 'c2', 'm3', 'thumbs_down', 'maths-pry5-t4', 'a', 'q', NULL),
  ('f4', 's1', 'c1', 'm4', 'thumbs_down', 'maths-pry5-t2', 'a', 'q', 40),
  ('f5', 's1', 'c1', 'm5', 'confused', 'maths-pry5-t2', 'a', 'q', 70),
  ('f6', 's1', 'c1', 'm6', 'thumbs_up', 'maths-pry5-t2', 'a', 'q', NULL),
  ('f7', 's1', 'c1', 'm7', 'thumbs_down', NULL, 'a', 'q', NULL);
)");
    const Json health = app.ok("get_topic_health", {{"subject", "Mathematics"}});
    // Twenty rows: every Mathematics topic is listed, rated or not.
    ASSERT_EQ(health.size(), 20u);
    // Topic names such as Fractions are not in ai_feedback, so they come from data the app holds
    // elsewhere.
    EXPECT_EQ(health[0], TopicHealth({"maths-pry5-t4", "Fractions", "Mathematics", 3, 2, std::nullopt}).to_json());
    // With equal totals, t4, which has more thumbs-down, comes before t2.
    EXPECT_EQ(health[1], TopicHealth({"maths-pry5-t2", "Addition and Subtraction", "Mathematics", 3, 1, 55.0}).to_json());
    // An unrated topic reports zero feedback and a null average, not zero.
    EXPECT_EQ(health[2]["total_feedback"], 0);
    EXPECT_EQ(health[2]["avg_quiz_score"], nullptr);

    EXPECT_EQ(app.ok("get_topic_health", {{"subject", "Nothing of the sort"}}), Json::array());
    // A subject that differs only in case matches nothing.
    EXPECT_EQ(app.ok("get_topic_health", {{"subject", "mathematics"}}), Json::array());  // names compare exactly
    // No subject, or an empty one, lists topics of every subject.
    for (const Json& args : {Json::object(), Json{{"subject", nullptr}}, Json{{"subject", ""}}}) {
        // Each of the three forms returns the full twenty-row list with t4 first.
        const Json all = app.ok("get_topic_health", args);
        ASSERT_EQ(all.size(), 20u) << args.dump();
        EXPECT_EQ(all[0]["topic_id"], "maths-pry5-t4");
    }
}

}  // namespace
}  // namespace orvane
