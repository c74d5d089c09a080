#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands/progress.h"
#include "records_support.h"

namespace orvane {
namespace {

using ::testing::MatchesRegex;

constexpr const char* kDbTime = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
constexpr const char* kRfc3339 = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\+00:00";

TEST(MasteryLevel, BandsByScore) {
    const std::pair<double, const char*> cases[] = {
        {80, "mastered"},         {79.99, "working_towards"}, {50, "working_towards"}, {49.99, "needs_attention"},
        {0, "needs_attention"},   {-5, "needs_attention"},    {150, "mastered"},       {100, "mastered"},
        {-0.0, "needs_attention"}, {1e308, "mastered"},
    };
    for (const auto& [score, level] : cases) EXPECT_STREQ(mastery_level(score), level) << score;
}

class ProgressTest : public ::testing::Test {
protected:
    test::App app;

    void progress(const std::string& student, const std::string& topic, double score, const char* status = "completed") {
        app.ok("update_student_progress", {{"studentId", student}, {"topicId", topic}, {"score", score}, {"status", status}});
    }
};

TEST_F(ProgressTest, StoresTheMasteryOfEachScore) {
    const std::pair<double, const char*> cases[] = {{80, "mastered"},         {79.99, "working_towards"},
                                                    {50, "working_towards"},  {49.99, "needs_attention"},
                                                    {0, "needs_attention"},   {-5, "needs_attention"},
                                                    {150, "mastered"}};
    for (const auto& [score, level] : cases) {
        progress("s1", "maths-pry5-t1", score);
        const Json rows = app.ok("get_student_progress", {{"studentId", "s1"}});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["score"], score);
        EXPECT_EQ(rows[0]["mastery_level"], level) << score;
    }
}

TEST_F(ProgressTest, ASecondWriteOfAPairReplacesItInPlace) {
    progress("s1", "maths-pry5-t4", 40, "in_progress");
    test::exec(app, "UPDATE student_progress SET last_accessed = 'then'");
    progress("s1", "maths-pry5-t4", 85.5);
    const Json rows = app.ok("get_student_progress", {{"studentId", "s1"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0]["last_accessed"].get<std::string>(), MatchesRegex(kDbTime));
    Json expected = Json::parse(
        R"({"id":"s1-maths-pry5-t4","student_id":"s1","topic_id":"maths-pry5-t4","status":"completed","score":85.5,)"
        R"("time_spent_seconds":0,"last_accessed":"","mastery_level":"mastered"})");
    expected["last_accessed"] = rows[0]["last_accessed"];
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(app.ok("get_student_progress", {{"studentId", "s2"}}), Json::array());
    EXPECT_EQ(app.ok("get_student_progress", {{"studentId", "nobody"}}), Json::array());
}

// The dashboard reads every student's rows, written straight from the table into the reply's text: it
// must read as every other record, whatever the row holds.
TEST_F(ProgressTest, ListsEachRowInItsRecordForm) {
    test::exec(app, R"(INSERT INTO student_progress (id, student_id, topic_id, status, score, time_spent_seconds,
        last_accessed, mastery_level) VALUES
        ('p1', 's1', 'maths-pry5-t1', 'completed', 82.5, 0, '2025-01-09 08:00:00', 'mastered'),
        ('p2', 's2', 'maths-pry5-t2', 'in "progress"' || char(10) || 'Adébáyọ̀', 80, 3600, NULL, 'mastered'),
        ('p3', 's3', 'maths-pry6-t3', 'not_started', 1e21, 2147483647, 'then', 'needs_attention'))");
    test::exec(app, "UPDATE student_progress SET status = status || CAST(X'FF' AS TEXT) WHERE id = 'p3'");
    const std::pair<const char*, std::string> cases[] = {
        {"s1", R"([{"id":"p1","student_id":"s1","topic_id":"maths-pry5-t1","status":"completed","score":82.5,)"
               R"("time_spent_seconds":0,"last_accessed":"2025-01-09 08:00:00","mastery_level":"mastered"}])"},
        {"s2", R"([{"id":"p2","student_id":"s2","topic_id":"maths-pry5-t2","status":"in \"progress\"\nAdébáyọ̀",)"
               R"("score":80.0,"time_spent_seconds":3600,"last_accessed":null,"mastery_level":"mastered"}])"},
        // The byte that is not UTF-8 reads as U+FFFD, as in every reply.
        {"s3", R"([{"id":"p3","student_id":"s3","topic_id":"maths-pry6-t3",)"
               R"("status":"not_started)" "\xEF\xBF\xBD" R"(","score":1e+21,"time_spent_seconds":2147483647,)"
               R"("last_accessed":"then","mastery_level":"needs_attention"}])"},
    };
    for (const auto& [student, reply] : cases) {
        const Outcome outcome = app.call("get_student_progress", {{"studentId", student}});
        EXPECT_TRUE(outcome.ok);
        EXPECT_EQ(outcome.text, reply) << student;
    }

    // A row the reply cannot carry fails the whole read, naming its column.
    test::exec(app, "UPDATE student_progress SET time_spent_seconds = 'soon' WHERE id = 'p2'");
    EXPECT_EQ(app.err("get_student_progress", {{"studentId", "s2"}}),
              "Invalid column type Text at index: 5, name: time_spent_seconds");
}

TEST_F(ProgressTest, RefusesUnknownStudentsAndTopics) {
    for (const auto& [student, topic] : {std::pair{"s1", "no-topic"}, std::pair{"nobody", "maths-pry5-t1"}}) {
        EXPECT_EQ(app.err("update_student_progress",
                          {{"studentId", student}, {"topicId", topic}, {"score", 60}, {"status", "completed"}}),
                  "FOREIGN KEY constraint failed");
    }
    EXPECT_EQ(app.err("save_quiz_attempt", {{"studentId", "nobody"}, {"quizType", "practice"}, {"totalQuestions", 5},
                                            {"correctAnswers", 2}, {"score", 40}}),
              "FOREIGN KEY constraint failed");
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM student_progress"), "0");
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM quiz_attempts"), "0");
}

TEST_F(ProgressTest, SavesQuizAttemptsAndListsTheNewest50) {
    const Json saved = app.ok("save_quiz_attempt", {{"studentId", "s3"}, {"quizType", "timed"}, {"totalQuestions", 5},
                                                    {"correctAnswers", 7}, {"score", 66.5}});
    EXPECT_THAT(saved["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    for (const char* key : {"subject_id", "topic_id", "time_taken_seconds", "questions_data"})
        EXPECT_EQ(saved[key], nullptr) << key;
    const Json listed = app.ok("get_quiz_attempts", {{"studentId", "s3"}});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_THAT(listed[0]["created_at"].get<std::string>(), MatchesRegex(kDbTime));
    Json expected = saved;
    expected["created_at"] = listed[0]["created_at"];
    EXPECT_EQ(listed[0], expected);

    const Json full = app.ok("save_quiz_attempt",
                             {{"studentId", "s3"}, {"subjectId", "sci-pry6"}, {"topicId", "sci-pry6-t1"},
                              {"quizType", "practice"}, {"totalQuestions", 3}, {"correctAnswers", 3}, {"score", 100},
                              {"timeTakenSeconds", 42}, {"questionsData", R"([{"q":"q-1","a":"B"}])"}});
    EXPECT_EQ(full["time_taken_seconds"], 42);
    EXPECT_EQ(full["questions_data"], R"([{"q":"q-1","a":"B"}])");

    // Fifty-one attempts a minute apart: the oldest drops off the list.
    test::exec(app, "DELETE FROM quiz_attempts");
    app.db().with([](Db& db) {
        for (int i = 0; i < 51; ++i)
            db.execute("INSERT INTO quiz_attempts (id, student_id, quiz_type, total_questions, correct_answers, score, "
                       "created_at) VALUES (?1, 's3', 'practice', 5, 3, 60, datetime('2025-01-01', ?2))",
                       "a" + std::to_string(i), "+" + std::to_string(i) + " minutes");
    });
    const Json fifty = app.ok("get_quiz_attempts", {{"studentId", "s3"}});
    ASSERT_EQ(fifty.size(), 50u);
    EXPECT_EQ(fifty.front()["id"], "a50");
    EXPECT_EQ(fifty.back()["id"], "a1");
}

TEST_F(ProgressTest, OverviewOfAClass) {
    // Pry 5 is s1 and s2, with s2 suspended; s3 is Pry 6.
    app.ok("set_student_status", {{"studentId", "s2"}, {"status", "suspended"}});
    progress("s1", "maths-pry5-t1", 90);
    progress("s1", "maths-pry5-t2", 30, "in_progress");
    progress("s2", "maths-pry5-t1", 45, "in_progress");
    progress("s3", "maths-pry6-t1", 100);
    const Json overview = app.ok("get_class_overview", {{"classLevel", "Pry 5"}});
    EXPECT_EQ(to_compact(overview),
              R"({"total_students":2,"average_score":55.0,"mastered_count":1,"working_towards_count":0,)"
              R"("needs_attention_count":2,"total_work_assigned":23})");
    // Moving a student takes the progress along.
    app.ok("update_student", {{"studentId", "s3"}, {"classLevel", "Pry 5"}});
    EXPECT_EQ(app.ok("get_class_overview", {{"classLevel", "Pry 5"}})["average_score"], 66.25);

    EXPECT_EQ(to_compact(app.ok("get_class_overview", {{"classLevel", "SS3"}})),
              R"({"total_students":0,"average_score":0.0,"mastered_count":0,"working_towards_count":0,)"
              R"("needs_attention_count":0,"total_work_assigned":0})");
    EXPECT_EQ(app.ok("get_class_overview", {{"classLevel", "JSS1"}})["total_students"], 1);
    EXPECT_EQ(app.ok("get_class_overview", {{"classLevel", "JSS1"}})["average_score"], 0.0);
    EXPECT_EQ(app.ok("get_class_overview", {{"classLevel", "jss1"}})["total_work_assigned"], 0);
}

TEST_F(ProgressTest, AnOverviewThatCannotBeReadIsAnError) {
    progress("s1", "maths-pry5-t1", 90);
    test::exec(app, "DROP TABLE questions; ALTER TABLE topics RENAME TO old_topics");
    EXPECT_EQ(app.err("get_class_overview", {{"classLevel", "Pry 5"}}), "no such table: topics");
}

}  // namespace
}  // namespace orvane
