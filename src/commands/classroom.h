#pragma once

// Classroom mode: a lesson planned into segments and taught on the board segment by segment, answers
// judged, explanations, class quizzes and lesson notes on demand, and whole lessons baked once, stored
// and replayed. Every command here asks the model with no database lock held.

#include <cstdint>
#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// One stored lesson as listed: its key, title and how many segments it has.
struct GeneratedLessonSummary {
    std::string subject;
    std::string class_level;
    std::string topic;
    std::optional<std::string> title;
    int64_t segment_count = 0;
    std::string created_at;

    Json to_json() const;
};

namespace commands {
Json classroom_plan_lesson(DbState& state, const Args& args);
Json classroom_teach_segment(DbState& state, const Args& args);
Json classroom_evaluate_answer(DbState& state, const Args& args);
Json bake_lesson(DbState& state, const Args& args);
Json get_generated_lesson(DbState& state, const Args& args);
Json list_generated_lessons(DbState& state, const Args& args);
Json classroom_start_lesson(DbState& state, const Args& args);
Json classroom_explain(DbState& state, const Args& args);
Json classroom_class_quiz(DbState& state, const Args& args);
Json classroom_lesson_note(DbState& state, const Args& args);
}  // namespace commands

}  // namespace orvane
