#pragma once

// The curriculum's structure: subjects per class level, their topics in teaching order and the practice
// questions of a topic. Teachers mark topics as taught, which opens them to students.

#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct Subject {
    std::string id;
    std::string name;
    std::optional<std::string> icon;
    std::string class_level;
    std::optional<std::string> description;

    Json to_json() const;
};

struct Topic {
    std::string id;
    std::string subject_id;
    std::string name;
    std::optional<std::string> description;
    int32_t sort_order = 0;
    bool is_locked = true;
    bool is_taught = false;
    int32_t estimated_minutes = 0;

    Json to_json() const;
};

struct Question {
    std::string id;
    std::string topic_id;
    std::string question_text;
    std::string question_type;
    std::optional<std::string> options;  // JSON text of an array of choice texts
    std::string correct_answer;
    std::optional<std::string> explanation;
    int32_t difficulty = 0;

    Json to_json() const;
};

namespace commands {
Json get_subjects(Db& db, const Args& args);
Json get_topics(Db& db, const Args& args);
Json mark_topic_taught(Db& db, const Args& args);
Json get_questions(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
