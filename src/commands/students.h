#pragma once

// Students: the pupils of the school, their names, class levels and status.

#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct Student {
    std::string id;
    std::string full_name;
    std::string class_level;
    std::optional<std::string> avatar_url;
    int32_t streak_days = 0;
    int32_t total_points = 0;
    std::string created_at;
    std::string status;

    Json to_json() const;
};

namespace commands {
Json create_student(Db& db, const Args& args);
Json get_student(Db& db, const Args& args);
Json get_all_students(Db& db, const Args& args);
Json update_student(Db& db, const Args& args);
// Checks the status before it takes the lock.
Json set_student_status(DbState& state, const Args& args);
}  // namespace commands

}  // namespace orvane
