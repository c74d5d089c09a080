#pragma once

// Term planning: a teacher's plan for one subject, class level and term, its weekly topics, and the
// model's help with both (topic suggestions for a term, lesson notes for one weekly topic).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// One plan with the number of its topics. Only one plan of a subject, class level and term is active.
struct TermPlan {
    std::string id;
    std::string subject_id;
    std::string subject_name;
    std::string class_level;
    int64_t term = 0;
    std::string academic_year;
    std::optional<std::string> title;
    bool is_active = false;
    std::string created_at;
    int64_t topic_count = 0;

    Json to_json() const;
};

// One weekly topic of a plan. `objectives` and `activities` hold JSON text (as a rule an array of texts)
// and travel as that text.
struct PlanTopic {
    std::string id;
    std::string plan_id;
    int64_t week_number = 0;
    std::string topic_name;
    std::optional<std::string> topic_id;
    std::optional<std::string> lesson_notes;
    std::optional<std::string> objectives;
    std::optional<std::string> activities;
    int64_t duration_minutes = 0;
    bool is_ai_generated = false;
    bool is_taught = false;
    std::optional<std::string> taught_at;
    std::string created_at;

    Json to_json() const;
};

// The text to parse out of a model's answer: the content of its first ``` fenced block (preferring one
// opened by ```json), trimmed; the trimmed answer itself when there is no closed block. Never fails.
std::string strip_code_fences(std::string_view answer);

// The names of the stored topics of every subject of the class level whose name contains `subject` (in
// any ASCII letter case), ordered by their sort order. Never fails: a database failure gives the names
// read so far, or none.
std::vector<std::string> known_topic_names(Db& db, std::string_view subject, std::string_view class_level);

namespace commands {
// Plans. Synchronous: they run under the database lock the dispatcher holds.
Json create_term_plan(Db& db, const Args& args);
Json get_term_plans(Db& db, const Args& args);
Json get_active_term_plan(Db& db, const Args& args);
Json delete_term_plan(Db& db, const Args& args);

// Weekly topics. Synchronous. update_plan_topic given `expected` (the notes, objectives and activities its
// caller was shown) writes only while the topic still holds those, and answers whether it wrote.
Json add_plan_topic(Db& db, const Args& args);
Json get_plan_topics(Db& db, const Args& args);
Json update_plan_topic(Db& db, const Args& args);
Json delete_plan_topic(Db& db, const Args& args);
Json mark_plan_topic_taught(Db& db, const Args& args);

// The model's help. Asynchronous: they take the lock for each piece of database work and never hold it
// while the model server is asked. A generation's answer is stored only over the notes it began from and,
// when its caller says which it saw, only while the topic keeps the name and length the model was asked about.
Json suggest_term_topics(DbState& db, const Args& args);
Json generate_plan_topic_ai(DbState& db, const Args& args);
}  // namespace commands

}  // namespace orvane
