#pragma once

// AI lesson history: the lessons teachers prepared with the AI lesson tools, kept as opaque text.

#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct AiLesson {
    std::string id;
    std::string teacher_command;
    std::optional<std::string> subject;
    std::optional<std::string> class_level;
    std::string mode;
    std::string lesson_data;
    std::optional<int32_t> duration_seconds;
    std::string created_at;

    Json to_json() const;
};

namespace commands {
Json save_ai_lesson(Db& db, const Args& args);
Json get_ai_lesson_history(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
