/*
 * Stores and reads the school's students in the students table: read_student turns each row into a
 * Student, and to_json turns that into the reply. A new student starts with default points, streak
 * and status, and the database keeps its own stored time. Updates change only the fields given,
 * and a rename also renames the linked accounts in users, inside one transaction. Every command
 * works on a Db the caller holds except set_student_status, which checks its input first and then
 * takes the lock itself.
 */
#include "commands/students.h"

#include "platform/clock.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts --------------------------------------------------------------------------------------------

constexpr const char* kStudentNotFound = "Student not found: ";
constexpr const char* kBadStatus = "Status must be 'active' or 'suspended'.";

// ---- Statements ---------------------------------------------------------------------------------------

constexpr const char* kInsertStudent = "INSERT INTO students (id, full_name, class_level) VALUES (?1, ?2, ?3)";
// Both selects list the same eight columns, in the order that read_student reads them.
constexpr const char* kSelectStudent =
    "SELECT id, full_name, class_level, avatar_url, streak_days, total_points, created_at, status FROM students "
    "WHERE id = ?1";
constexpr const char* kSelectStudents =
    "SELECT id, full_name, class_level, avatar_url, streak_days, total_points, created_at, status FROM students "
    "ORDER BY full_name";
constexpr const char* kRenameStudent = "UPDATE students SET full_name = ?1, updated_at = datetime('now') WHERE id = ?2";
// Every users row linked to the student takes the new name.
constexpr const char* kRenameAccounts = "UPDATE users SET full_name = ?1 WHERE student_id = ?2";
constexpr const char* kMoveStudent = "UPDATE students SET class_level = ?1, updated_at = datetime('now') WHERE id = ?2";
constexpr const char* kSetStatus = "UPDATE students SET status = ?1, updated_at = datetime('now') WHERE id = ?2";

// avatar_url (column 3) is read as optional and the other seven columns as required values.
Student read_student(const Stmt& row) {
    return Student{row.text(0), row.text(1), row.text(2), row.opt_text(3), row.i32(4),
                   row.i32(5), row.text(6), row.text(7)};
}

}  // namespace

Json Student::to_json() const {
    return Json{{"id", id},
                {"full_name", full_name},
                {"class_level", class_level},
                {"avatar_url", nullable(avatar_url)},
                {"streak_days", streak_days},
                {"total_points", total_points},
                {"created_at", created_at},
                {"status", status}};
}

namespace commands {

Json create_student(Db& db, const Args& args) {
    // Only the id, name and class level are inserted. The avatar, streak, points and status here
    // fill in the reply.
    Student student{new_uuid(), args.str("fullName"), args.str("classLevel"), std::nullopt, 0, 0, "", "active"};
    db.execute(kInsertStudent, student.id, student.full_name, student.class_level);
    // Built from the values in hand: the stored row keeps the database's own time form.
    student.created_at = clock::now_rfc3339();
    return student.to_json();
}

Json get_student(Db& db, const Args& args) {
    try {
        auto stmt = db.prepare(kSelectStudent);
        stmt.bind(1, args.str("studentId"));
        // Any DbError from preparing, binding or reading the row becomes a CommandError with the
        // database's message appended.
        stmt.require_row();
        return read_student(stmt).to_json();
    } catch (const DbError& e) {
        throw CommandError(kStudentNotFound + std::string(e.what()));
    }
}

Json get_all_students(Db& db, const Args&) {
    Json students = Json::array();
    auto stmt = db.prepare(kSelectStudents);
    for_each_row_or_fail(stmt, [&](const Stmt& row) { students.push_back(read_student(row).to_json()); });
    return students;
}

Json update_student(Db& db, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const auto full_name = args.opt_str("fullName");
    const auto class_level = args.opt_str("classLevel");
    // With neither field given, nothing is written and no transaction is opened.
    if (!full_name && !class_level) return nullptr;
    // The student and its accounts change together or not at all.
    Transaction transaction(db);
    if (full_name) {
        db.execute(kRenameStudent, *full_name, student_id);
        db.execute(kRenameAccounts, *full_name, student_id);
    }
    if (class_level) db.execute(kMoveStudent, *class_level, student_id);
    transaction.commit();
    return nullptr;
}

Json set_student_status(DbState& state, const Args& args) {
    const std::string& status = args.str("status");
    // Only these two exact texts pass; the comparison is case-sensitive, so "Active" is refused.
    if (status != "active" && status != "suspended") throw CommandError(kBadStatus);
    state.with([&](Db& db) { db.execute(kSetStatus, status, args.str("studentId")); });
    return nullptr;
}

}  // namespace commands
}  // namespace orvane
