// Each record the school-records commands send, pinned key by key: order, JSON types, nulls and booleans.
// A progress row is written straight into its reply's text; progress_test pins that reply.

#include <gtest/gtest.h>

#include "commands/ai_lessons.h"
#include "commands/auth.h"
#include "commands/progress.h"
#include "commands/students.h"
#include "commands/subjects.h"
#include "commands/videos.h"

namespace orvane {
namespace {

// Pairs a label, streamed out when a case fails, with the JSON a record builds and the exact
// compact text it must print; comparing whole texts pins key order as well as values and JSON
// types.
struct Golden {
    const char* record;
    Json json;
    const char* text;
};

TEST(RecordJson, WritesEveryRecordInItsOrder) {
    // Built with std::nullopt for student_id, so the logged-in AuthResponse case must print
    // "student_id":null rather than leave the key out or write an empty string; its created_at is
    // in the space-separated form, which is passed through unchanged just as the ISO form with
    // milliseconds is in the User case.
    const User teacher{"user-teacher-1", "teacher", "Mrs. Folake Adebayo", "teacher", std::nullopt,
                       "2025-01-09 08:00:00"};
    // Each case covers one record type. Optional fields left as std::nullopt come out as null, and
    // flags come out as true or false. Question options and AiLesson lesson_data are plain strings
    // that hold JSON text, so they are written escaped inside quotes, not as nested arrays or
    // objects. The refused AuthResponse shows a default-built User: every text field is empty and
    // student_id is null.
    const Golden cases[] = {
        {"User", User{"u1", "tunde", "Tunde Adeyemi", "student", "s2", "2025-01-09T08:00:00.123+00:00"}.to_json(),
         R"({"id":"u1","username":"tunde","full_name":"Tunde Adeyemi","role":"student","student_id":"s2",)"
         R"("created_at":"2025-01-09T08:00:00.123+00:00"})"},
        {"AuthResponse", AuthResponse{teacher, true, "Login successful"}.to_json(),
         R"({"user":{"id":"user-teacher-1","username":"teacher","full_name":"Mrs. Folake Adebayo","role":"teacher",)"
         R"("student_id":null,"created_at":"2025-01-09 08:00:00"},"success":true,"message":"Login successful"})"},
        {"AuthResponse refused", AuthResponse{User{}, false, "Incorrect password"}.to_json(),
         R"({"user":{"id":"","username":"","full_name":"","role":"","student_id":null,"created_at":""},)"
         R"("success":false,"message":"Incorrect password"})"},
        {"Student", Student{"s3", "Amina Bello", "Pry 6", std::nullopt, 0, 12, "2025-01-09 08:00:00", "active"}.to_json(),
         R"({"id":"s3","full_name":"Amina Bello","class_level":"Pry 6","avatar_url":null,"streak_days":0,)"
         R"("total_points":12,"created_at":"2025-01-09 08:00:00","status":"active"})"},
        {"Subject", Subject{"bio-ss1", "Biology", "flask-conical", "SS1", std::nullopt}.to_json(),
         R"({"id":"bio-ss1","name":"Biology","icon":"flask-conical","class_level":"SS1","description":null})"},
        {"Topic", Topic{"bio-ss1-t1", "bio-ss1", "Cell Structure", "Cells", 1, true, false, 50}.to_json(),
         R"({"id":"bio-ss1-t1","subject_id":"bio-ss1","name":"Cell Structure","description":"Cells","sort_order":1,)"
         R"("is_locked":true,"is_taught":false,"estimated_minutes":50})"},
        {"Question",
         Question{"q1", "maths-jss2-t4", "Solve for x: 2x + 5 = 15", "mcq", R"(["x = 3", "x = 5"])", "x = 5",
                  std::nullopt, 2}
             .to_json(),
         R"({"id":"q1","topic_id":"maths-jss2-t4","question_text":"Solve for x: 2x + 5 = 15","question_type":"mcq",)"
         R"("options":"[\"x = 3\", \"x = 5\"]","correct_answer":"x = 5","explanation":null,"difficulty":2})"},
        {"QuizAttempt",
         QuizAttempt{"a1", "s1", std::nullopt, "bio-ss1-t1", "practice", 5, 4, 80.0, 95, std::nullopt,
                     "2025-01-09 08:00:00"}
             .to_json(),
         R"({"id":"a1","student_id":"s1","subject_id":null,"topic_id":"bio-ss1-t1","quiz_type":"practice",)"
         R"("total_questions":5,"correct_answers":4,"score":80.0,"time_taken_seconds":95,"questions_data":null,)"
         R"("created_at":"2025-01-09 08:00:00"})"},
        {"ClassOverview", ClassOverview{2, 64.333333333333329, 1, 0, 2, 8}.to_json(),
         R"({"total_students":2,"average_score":64.33333333333333,"mastered_count":1,"working_towards_count":0,)"
         R"("needs_attention_count":2,"total_work_assigned":8})"},
        {"TopicVideo",
         TopicVideo{"v1", "Fractions made easy", "dQw4w9WgXcQ", "Mathematics", "Fractions", "Pry 5", std::nullopt,
                    std::nullopt, "youtube", "2025-01-09 08:00:00"}
             .to_json(),
         R"({"id":"v1","title":"Fractions made easy","youtube_id":"dQw4w9WgXcQ","subject":"Mathematics",)"
         R"("topic":"Fractions","class_level":"Pry 5","duration_seconds":null,"description":null,"source":"youtube",)"
         R"("created_at":"2025-01-09 08:00:00"})"},
        {"AiLesson",
         AiLesson{"l1", "Plan a lesson on fractions", std::nullopt, "Pry 5", "lesson_plan", "{}", 600,
                  "2025-01-09 08:00:00"}
             .to_json(),
         R"({"id":"l1","teacher_command":"Plan a lesson on fractions","subject":null,"class_level":"Pry 5",)"
         R"("mode":"lesson_plan","lesson_data":"{}","duration_seconds":600,"created_at":"2025-01-09 08:00:00"})"},
    };
    // to_compact must keep doubles recognisable: score 80.0 keeps its decimal point, and
    // 64.333333333333329 prints as 64.33333333333333, a shorter text for the same double.
    for (const Golden& c : cases) EXPECT_EQ(to_compact(c.json), c.text) << c.record;
}

}  // namespace
}  // namespace orvane
