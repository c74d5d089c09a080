#pragma once

// What students achieve: one progress row per student and topic, the history of finished quizzes and a
// one-call summary of a class for the teacher's dashboard.

#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct QuizAttempt {
    std::string id;
    std::string student_id;
    std::optional<std::string> subject_id;
    std::optional<std::string> topic_id;
    std::string quiz_type;
    int32_t total_questions = 0;
    int32_t correct_answers = 0;
    double score = 0;
    std::optional<int32_t> time_taken_seconds;
    std::optional<std::string> questions_data;
    std::string created_at;

    Json to_json() const;
};

struct ClassOverview {
    int32_t total_students = 0;
    double average_score = 0;
    int32_t mastered_count = 0;
    int32_t working_towards_count = 0;
    int32_t needs_attention_count = 0;
    int32_t total_work_assigned = 0;

    Json to_json() const;
};

// "mastered" from a score of 80, "working_towards" from 50, "needs_attention" below; scores outside
// 0–100 fall into the same bands.
const char* mastery_level(double score);

// The overview of one class level, read under the caller's hold of the lock. Throws DbError.
ClassOverview read_class_overview(Db& db, const std::string& class_level);

namespace commands {
Json update_student_progress(Db& db, const Args& args);
std::string get_student_progress(Db& db, const Args& args);
Json save_quiz_attempt(Db& db, const Args& args);
Json get_quiz_attempts(Db& db, const Args& args);
Json get_class_overview(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
