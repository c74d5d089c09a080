#include "db/seed.h"

#include <future>
#include <string>

#include "db/seed_data.h"
#include "platform/environment.h"
#include "platform/json.h"
#include "platform/password.h"

namespace orvane {
namespace {

constexpr const char* kFailedStudents = "Failed to seed students: ";
constexpr const char* kFailedScript = "Failed to seed database: ";

constexpr const char* kCountSubjects = "SELECT COUNT(*) FROM subjects";
constexpr const char* kInsertTeacher =
    "INSERT INTO users (id, username, password_hash, full_name, role) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertStudentUser =
    "INSERT INTO users (id, username, password_hash, full_name, role, student_id) "
    "VALUES (?1, ?2, ?3, ?4, 'student', ?5)";
constexpr const char* kInsertSubject =
    "INSERT INTO subjects (id, name, icon, class_level, description) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kInsertTopic =
    "INSERT INTO topics (id, subject_id, name, description, sort_order, is_locked, estimated_minutes) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char* kInsertQuestion =
    "INSERT INTO questions (id, topic_id, question_text, question_type, options, correct_answer, explanation, "
    "difficulty) VALUES (?1, ?2, ?3, 'mcq', ?4, ?5, ?6, ?7)";
constexpr const char* kInsertSetting = "INSERT OR IGNORE INTO settings (key, value) VALUES (?1, ?2)";

// A setting from the environment (where start-up has loaded .env), or its default when unset or empty.
std::string setting(const char* variable, const char* fallback) {
    const std::optional<std::string> value = env::get(variable);
    return value && !value->empty() ? *value : fallback;
}

// The five demo students as one multi-row insert.
void insert_students(Db& db) {
    std::string sql = "INSERT INTO students (id, full_name, class_level, streak_days, total_points) VALUES ";
    for (std::size_t i = 0; i < seed_data::kDemoStudents.size(); ++i) {
        const std::size_t p = i * 3;
        if (i > 0) sql += ", ";
        sql += "(?" + std::to_string(p + 1) + ", ?" + std::to_string(p + 2) + ", ?" + std::to_string(p + 3) + ", 0, 0)";
    }
    auto stmt = db.prepare(sql);
    int index = 0;
    for (const auto& student : seed_data::kDemoStudents) {
        stmt.bind(++index, student.id);
        stmt.bind(++index, seed_data::full_name(student));
        stmt.bind(++index, student.class_level);
    }
    stmt.run();
}

// The demo accounts' password hashes. They take most of the seed's time, so they are made before the seed
// takes the write lock, side by side, one thread each. The students share one hash: their password is
// hashed once.
struct AccountHashes {
    std::string teacher;
    std::string student;
};

AccountHashes hash_passwords(const DemoPasswords& passwords) {
    auto teacher = std::async(std::launch::async, password::hash, std::string_view(passwords.teacher));
    std::string student = password::hash(passwords.student);
    return {teacher.get(), std::move(student)};
}

void insert_accounts(Db& db, const AccountHashes& hashes) {
    db.execute(kInsertTeacher, seed_data::kTeacherUserId, seed_data::kTeacherUsername, hashes.teacher,
               seed_data::kTeacherFullName, "teacher");
    for (const auto& student : seed_data::kDemoStudents)
        db.execute(kInsertStudentUser, seed_data::user_id(student), seed_data::username(student), hashes.student,
                   seed_data::full_name(student), student.id);
}

bool has_subjects(Db& db) {
    auto count = db.prepare(kCountSubjects);
    count.require_row();
    return count.i32(0) > 0;
}

std::string options_json(const seed_data::Question& question) {
    // Written with ", " between the elements, as the interface's own sample data writes them.
    std::string text = "[";
    for (std::size_t i = 0; i < question.options.size(); ++i) {
        if (i > 0) text += ", ";
        text += Json(question.options[i]).dump();
    }
    return text + "]";
}

void insert_curriculum(Db& db, const DemoPasswords& passwords) {
    for (const auto& subject : seed_data::subjects())
        db.execute(kInsertSubject, subject.id, subject.name, subject.icon, subject.class_level,
                   seed_data::description(subject));

    std::string current_subject;
    int position = 0;
    for (const auto& topic : seed_data::topics()) {
        if (current_subject != topic.subject_id) {
            current_subject = topic.subject_id;
            position = 0;
        }
        ++position;
        const std::string id = current_subject + "-t" + std::to_string(position);
        db.execute(kInsertTopic, id, topic.subject_id, topic.name, topic.description, position, !topic.unlocked,
                   topic.estimated_minutes);
    }

    for (const auto& question : seed_data::questions())
        db.execute(kInsertQuestion, question.id, question.topic_id, question.text, options_json(question),
                   question.correct_answer, question.explanation, question.difficulty);

    for (const auto& setting : seed_data::settings()) db.execute(kInsertSetting, setting.key, setting.value);
    db.execute(kInsertSetting, seed_data::kStudentPasswordSetting, passwords.student);
}

}  // namespace

DemoPasswords demo_passwords() {
    return {setting(seed_data::kTeacherPasswordVariable, seed_data::kDefaultTeacherPassword),
            setting(seed_data::kStudentPasswordVariable, seed_data::kDefaultStudentPassword)};
}

DemoPasswords take_demo_passwords() {
    DemoPasswords passwords = demo_passwords();
    env::unset(seed_data::kTeacherPasswordVariable);
    env::unset(seed_data::kStudentPasswordVariable);
    return passwords;
}

void seed_demo_data(Db& db, const DemoPasswords& passwords) {
    if (has_subjects(db)) return;
    const AccountHashes hashes = hash_passwords(passwords);

    Transaction transaction(db);
    // Two programs starting at once on a new file both find it empty above: the one that takes the write
    // lock second must see the other's seed, so the question is asked again under the lock.
    if (has_subjects(db)) return;
    try {
        insert_students(db);
    } catch (const DbError& e) {
        throw DbError(kFailedStudents + std::string(e.what()), e.code());
    }
    insert_accounts(db, hashes);
    try {
        insert_curriculum(db, passwords);
    } catch (const DbError& e) {
        throw DbError(kFailedScript + std::string(e.what()), e.code());
    }
    transaction.commit();
}

}  // namespace orvane
