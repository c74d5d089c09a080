#pragma once

// Helpers for the school-records tests: raw SQL against a test::App's database, outside any command.

#include <string>

#include "support.h"

namespace orvane::test {

inline void exec(App& app, const std::string& sql) {
    app.db().with([&](Db& db) { db.exec(sql); });
}

// The first column of the first row as text ("NULL" for null), or "" when there is no row.
inline std::string scalar(App& app, const std::string& sql) {
    return app.db().with([&](Db& db) -> std::string {
        auto stmt = db.prepare(sql);
        if (!stmt.step()) return "";
        const auto* text = sqlite3_column_text(stmt.raw(), 0);
        return text ? reinterpret_cast<const char*>(text) : "NULL";
    });
}

// Every row that mentions the student, table by table, as "table:count" lines.
inline std::string rows_of_student(App& app, const std::string& student_id) {
    std::string all;
    for (const char* table : {"student_progress", "quiz_attempts", "chat_history", "student_learning_profile",
                              "student_mistakes", "conversation_summaries", "ai_feedback", "users"}) {
        all += std::string(table) + ":" +
               app.db().with([&](Db& db) {
                   auto stmt = db.prepare(std::string("SELECT COUNT(*) FROM ") + table + " WHERE student_id = ?1");
                   stmt.bind(1, student_id);
                   stmt.require_row();
                   return std::to_string(stmt.i64(0));
               }) +
               " ";
    }
    return all + "students:" + app.db().with([&](Db& db) {
               auto stmt = db.prepare("SELECT COUNT(*) FROM students WHERE id = ?1");
               stmt.bind(1, student_id);
               stmt.require_row();
               return std::to_string(stmt.i64(0));
           });
}

// Poisons the database lock the way a crash-level fault inside a command would.
inline void poison(App& app) {
    try {
        app.db().with([](Db&) -> int { throw std::logic_error("a bug"); });
    } catch (const std::logic_error&) {
    }
}

}  // namespace orvane::test
