/*
 * Manages accounts in the users and students tables. Sign-in reads the account with its stored
 * hash, verifies the password and, for an account linked to a student, checks that student's
 * status. Registration and bulk enrolment hash the password before writing, and insert the
 * students row before the users row that points at it, inside one transaction. Every refusal goes
 * through refused, so it carries an empty user and success false. Deleting an account with a
 * student goes through delete_student_data, which removes the account together with all the
 * student's rows.
 */
#include "commands/auth.h"

#include "platform/clock.h"
#include "platform/password.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts --------------------------------------------------------------------------------------------

constexpr const char* kLoginSuccessful = "Login successful";
constexpr const char* kUserNotFound = "User not found";
constexpr const char* kIncorrectPassword = "Incorrect password";
constexpr const char* kSuspended = "This account has been suspended. Please contact your teacher.";
constexpr const char* kUsernameTaken = "Username already taken";
constexpr const char* kAccountCreated = "Account created successfully";
constexpr const char* kUnknownRole = "Role must be 'teacher' or 'student'.";

// Used by register_user when the request has no classLevel; enrolment always takes the class level
// given for each student.
constexpr const char* kDefaultClassLevel = "Pry 5";
constexpr const char* kSuspendedStatus = "suspended";

// ---- Statements ---------------------------------------------------------------------------------------

constexpr const char* kSelectAccount =
    "SELECT id, username, password_hash, full_name, role, student_id, created_at FROM users WHERE username = ?1";
constexpr const char* kSelectStatus = "SELECT status FROM students WHERE id = ?1";
constexpr const char* kCountUsername = "SELECT COUNT(*) FROM users WHERE username = ?1";
constexpr const char* kInsertStudent = "INSERT INTO students (id, full_name, class_level) VALUES (?1, ?2, ?3)";
constexpr const char* kInsertUser =
    "INSERT INTO users (id, username, password_hash, full_name, role, student_id, created_at) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kInsertEnrolledUser =
    "INSERT INTO users (id, username, password_hash, full_name, role, student_id, created_at) "
    "VALUES (?1, ?2, ?3, ?4, 'student', ?5, ?6)";
constexpr const char* kSelectUsers =
    "SELECT id, username, full_name, role, student_id, created_at FROM users ORDER BY role, full_name";
constexpr const char* kSelectStudentOfUser = "SELECT student_id FROM users WHERE id = ?1";
constexpr const char* kDeleteUser = "DELETE FROM users WHERE id = ?1";

// The rows that refer to a student go first; the student row itself last.
constexpr const char* kDeleteStudentData[] = {
    "DELETE FROM student_progress WHERE student_id = ?1",
    "DELETE FROM quiz_attempts WHERE student_id = ?1",
    "DELETE FROM chat_history WHERE student_id = ?1",
    "DELETE FROM student_learning_profile WHERE student_id = ?1",
    "DELETE FROM student_mistakes WHERE student_id = ?1",
    "DELETE FROM conversation_summaries WHERE student_id = ?1",
    "DELETE FROM ai_feedback WHERE student_id = ?1",
    "DELETE FROM users WHERE student_id = ?1",
    "DELETE FROM students WHERE id = ?1",
};

// Default-constructed User, so every text field is empty and student_id is null in the reply.
Json refused(const char* message) { return AuthResponse{User{}, false, message}.to_json(); }

// Whether the user name is taken. A count that cannot be read counts as free: the unique user name
// still stops a duplicate at the insert.
bool username_taken(Db& db, const std::string& username) {
    try {
        auto stmt = db.prepare(kCountUsername);
        stmt.bind(1, username);
        stmt.require_row();
        return stmt.i32(0) > 0;
    } catch (const DbError&) {
        return false;
    }
}

// The account and its password hash, or nothing when it cannot be found or read.
std::optional<std::pair<User, std::string>> read_account(Db& db, const std::string& username) {
    try {
        auto stmt = db.prepare(kSelectAccount);
        stmt.bind(1, username);
        // No row means the name does not exist; a thrown DbError reaches the same nullopt, so
        // login reports both as kUserNotFound.
        if (!stmt.step()) return std::nullopt;
        // The statement puts password_hash at column 2, so the User takes columns 0, 1, 3, 4, 5
        // and 6, and column 2 goes out beside it as the hash.
        User user{stmt.text(0), stmt.text(1), stmt.text(3), stmt.text(4), stmt.opt_text(5), stmt.text(6)};
        return std::pair{std::move(user), stmt.text(2)};
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// A student without a row counts as active; a status that cannot be read fails the sign-in.
bool is_suspended(Db& db, const std::string& student_id) {
    auto stmt = db.prepare(kSelectStatus);
    stmt.bind(1, student_id);
    // Short-circuit: when step finds no row, text(0) is never read and the student counts as
    // active.
    return stmt.step() && stmt.text(0) == kSuspendedStatus;
}

}  // namespace

Json User::to_json() const {
    return Json{{"id", id},     {"username", username},           {"full_name", full_name},
                {"role", role}, {"student_id", nullable(student_id)}, {"created_at", created_at}};
}

Json AuthResponse::to_json() const {
    return Json{{"user", user.to_json()}, {"success", success}, {"message", message}};
}

void delete_student_data(Db& db, std::string_view student_id) {
    Transaction transaction(db);
    // Each statement binds the same student id as ?1 and runs in array order; a DbError thrown
    // here skips commit, leaving the transaction uncommitted.
    for (const char* sql : kDeleteStudentData) db.execute(sql, student_id);
    transaction.commit();
}

namespace commands {

// Checks run in a fixed order: existence, then password, then suspension. Only accounts with a
// student_id reach the status query, so teachers are never refused as suspended.
Json login(Db& db, const Args& args) {
    auto account = read_account(db, args.str("username"));
    if (!account) return refused(kUserNotFound);
    auto& [user, password_hash] = *account;
    if (!password::verify(args.str("password"), password_hash)) return refused(kIncorrectPassword);
    if (user.student_id && is_suspended(db, *user.student_id)) return refused(kSuspended);
    return AuthResponse{std::move(user), true, kLoginSuccessful}.to_json();
}

Json register_user(Db& db, const Args& args) {
    const std::string& username = args.str("username");
    const std::string& full_name = args.str("fullName");
    const std::string& role = args.str("role");
    // The role is checked before the name, so a bad role is refused even for a taken name, and
    // nothing is hashed or written.
    if (role != "teacher" && role != "student") return refused(kUnknownRole);
    if (username_taken(db, username)) return refused(kUsernameTaken);

    const std::string hash = password::hash(args.str("password"));
    // student_id starts empty; only a student gets one below, so a teacher's users row is written
    // with a null student_id.
    User user{new_uuid(), username, full_name, role, std::nullopt, clock::now_rfc3339()};
    Transaction transaction(db);
    // The students row is written first because the users row written after it refers to it by
    // student_id.
    if (role == "student") {
        user.student_id = new_uuid();
        const std::string class_level = args.opt_str("classLevel").value_or(kDefaultClassLevel);
        db.execute(kInsertStudent, *user.student_id, full_name, class_level);
    }
    db.execute(kInsertUser, user.id, username, hash, full_name, role, user.student_id, user.created_at);
    transaction.commit();
    return AuthResponse{std::move(user), true, kAccountCreated}.to_json();
}

Json enroll_students(Db& db, const Args& args) {
    // One hash and one time for the whole batch.
    const std::string hash = password::hash(args.str("defaultPassword"));
    const std::string created_at = clock::now_rfc3339();
    Json created = Json::array();
    Transaction transaction(db);
    // A taken name is skipped without a message; the reply lists only the accounts that were
    // created. A DbError from either insert leaves before commit, so none of the batch is
    // committed.
    for (const auto& [full_name, username, class_level] : args.triples("students")) {
        if (username_taken(db, username)) continue;
        User user{new_uuid(), username, full_name, "student", new_uuid(), created_at};
        db.execute(kInsertStudent, *user.student_id, full_name, class_level);
        db.execute(kInsertEnrolledUser, user.id, username, hash, full_name, *user.student_id, created_at);
        created.push_back(user.to_json());
    }
    transaction.commit();
    return created;
}

Json get_all_users(Db& db, const Args&) {
    Json users = Json::array();
    auto stmt = db.prepare(kSelectUsers);
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        // The columns here differ from kSelectAccount: there is no hash column, so student_id is
        // at 4 and created_at at 5.
        users.push_back(User{row.text(0), row.text(1), row.text(2), row.text(3), row.opt_text(4), row.text(5)}.to_json());
    });
    return users;
}

Json delete_user(Db& db, const Args& args) {
    const std::string& user_id = args.str("userId");
    std::optional<std::string> student_id;
    try {
        auto stmt = db.prepare(kSelectStudentOfUser);
        stmt.bind(1, user_id);
        // No row leaves student_id empty, and the plain delete below then removes nothing.
        if (stmt.step()) student_id = stmt.opt_text(0);
    } catch (const DbError&) {
        // Unreadable: delete the account row alone, as for an account without a student.
    }
    // For a student account, delete_student_data's "DELETE FROM users WHERE student_id" removes
    // this account too, so kDeleteUser is not needed on that path.
    if (student_id) delete_student_data(db, *student_id);
    else db.execute(kDeleteUser, user_id);
    return nullptr;
}

Json delete_student(Db& db, const Args& args) {
    delete_student_data(db, args.str("studentId"));
    return nullptr;
}

}  // namespace commands
}  // namespace orvane
