#pragma once

// Accounts: sign-in, registration, bulk enrolment of students, the list of accounts and deleting an
// account or a student with everything stored about them.

#include <optional>
#include <string>
#include <string_view>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// An account as the interface sees it; the password hash never leaves the database.
struct User {
    std::string id;
    std::string username;
    std::string full_name;
    std::string role;
    std::optional<std::string> student_id;
    std::string created_at;

    Json to_json() const;
};

// The reply of sign-in and registration. A refused attempt carries the empty user.
struct AuthResponse {
    User user;
    bool success = false;
    std::string message;

    Json to_json() const;
};

// Removes the student and every row that refers to it (progress, quiz attempts, chats, learning
// profile, mistakes, conversation summaries, feedback, accounts), all or nothing. Runs under the lock.
// Throws DbError with the database's message.
void delete_student_data(Db& db, std::string_view student_id);

namespace commands {
Json login(Db& db, const Args& args);
Json register_user(Db& db, const Args& args);
Json enroll_students(Db& db, const Args& args);
Json get_all_users(Db& db, const Args& args);
Json delete_user(Db& db, const Args& args);
Json delete_student(Db& db, const Args& args);
}  // namespace commands

}  // namespace orvane
