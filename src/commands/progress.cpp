/*
 * Records and reports what students achieve: progress per student and topic, finished quiz
 * attempts, and a class summary. Each progress row is upserted with a mastery band that
 * mastery_level derives from its score, and the class overview later counts students by those
 * stored bands. The commands work on a Db the caller already holds. Quiz attempts pass through
 * QuizAttempt, while progress rows are streamed into a JsonWriter with no intermediate struct.
 * read_class_overview runs six separate queries and gathers their results into one ClassOverview.
 */
#include "commands/progress.h"

#include "platform/clock.h"
#include "platform/json_writer.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// The (student_id, topic_id) pair is the conflict target, so a repeat keeps the first row's id and
// time_spent_seconds and overwrites only the status, score, mastery level and access time.
constexpr const char* kUpsertProgress =
    "INSERT INTO student_progress (id, student_id, topic_id, status, score, mastery_level, last_accessed)\n"
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now'))\n"
    "ON CONFLICT(student_id, topic_id) DO UPDATE SET\n"
    "status = ?4, score = ?5, mastery_level = ?6, last_accessed = datetime('now')";
constexpr const char* kSelectProgress =
    "SELECT id, student_id, topic_id, status, score, time_spent_seconds, last_accessed, mastery_level "
    "FROM student_progress WHERE student_id = ?1";
constexpr const char* kInsertAttempt =
    "INSERT INTO quiz_attempts (id, student_id, subject_id, topic_id, quiz_type, total_questions, correct_answers, "
    "score, time_taken_seconds, questions_data)\n"
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
// Only the 50 newest attempts, newest first.
constexpr const char* kSelectAttempts =
    "SELECT id, student_id, subject_id, topic_id, quiz_type, total_questions, correct_answers, score, "
    "time_taken_seconds, questions_data, created_at\n"
    "FROM quiz_attempts WHERE student_id = ?1 ORDER BY created_at DESC LIMIT 50";

constexpr const char* kCountStudents = "SELECT COUNT(*) FROM students WHERE class_level = ?1";
// COALESCE makes a class with no progress rows average 0 instead of NULL.
constexpr const char* kAverageScore =
    "SELECT COALESCE(AVG(sp.score), 0) FROM student_progress sp\n"
    "JOIN students s ON s.id = sp.student_id WHERE s.class_level = ?1";
// The students of the class with at least one progress row at the level: one index probe per student.
constexpr const char* kCountAtLevel =
    "SELECT COUNT(*) FROM students s\n"
    "WHERE s.class_level = ?1 AND EXISTS (SELECT 1 FROM student_progress sp\n"
    "WHERE sp.student_id = s.id AND sp.mastery_level = ?2)";
// Every topic of every subject at the class level counts as assigned work.
constexpr const char* kCountWork =
    "SELECT COUNT(*) FROM topics t\n"
    "JOIN subjects s ON s.id = t.subject_id WHERE s.class_level = ?1";

// The statement is handed back still positioned on its first row, so the caller reads column 0
// from it.
Stmt single_value(Db& db, const char* sql, const std::string& class_level) {
    auto stmt = db.prepare(sql);
    stmt.bind(1, class_level);
    stmt.require_row();
    return stmt;
}

// level only matches rows whose stored band is that text, and those texts come from mastery_level.
int32_t count_at_level(Db& db, const std::string& class_level, const char* level) {
    auto stmt = db.prepare(kCountAtLevel);
    stmt.bind_all(class_level, level);
    stmt.require_row();
    return stmt.i32(0);
}

}  // namespace

// NaN fails both comparisons, so it gives "needs_attention"; 79.9 gives "working_towards" and 80
// gives "mastered".
const char* mastery_level(double score) {
    if (score >= 80.0) return "mastered";
    if (score >= 50.0) return "working_towards";
    return "needs_attention";
}

Json QuizAttempt::to_json() const {
    return Json{{"id", id},
                {"student_id", student_id},
                {"subject_id", nullable(subject_id)},
                {"topic_id", nullable(topic_id)},
                {"quiz_type", quiz_type},
                {"total_questions", total_questions},
                {"correct_answers", correct_answers},
                {"score", score},
                {"time_taken_seconds", nullable(time_taken_seconds)},
                {"questions_data", nullable(questions_data)},
                {"created_at", created_at}};
}

Json ClassOverview::to_json() const {
    return Json{{"total_students", total_students},
                {"average_score", average_score},
                {"mastered_count", mastered_count},
                {"working_towards_count", working_towards_count},
                {"needs_attention_count", needs_attention_count},
                {"total_work_assigned", total_work_assigned}};
}

// A student with rows at several levels is counted once in each of them, and a student with no
// rows in none, so the three counts need not add up to total_students.
ClassOverview read_class_overview(Db& db, const std::string& class_level) {
    ClassOverview overview;
    overview.total_students = single_value(db, kCountStudents, class_level).i32(0);
    overview.average_score = single_value(db, kAverageScore, class_level).f64(0);
    overview.mastered_count = count_at_level(db, class_level, "mastered");
    overview.working_towards_count = count_at_level(db, class_level, "working_towards");
    overview.needs_attention_count = count_at_level(db, class_level, "needs_attention");
    overview.total_work_assigned = single_value(db, kCountWork, class_level).i32(0);
    return overview;
}

namespace commands {

Json update_student_progress(Db& db, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const std::string& topic_id = args.str("topicId");
    const double score = args.num("score");
    // The id is the student and topic joined by a hyphen, so "s1" and "t9" give "s1-t9", and it is
    // used only on the first insert. The band is recomputed from this score rather than taken from
    // the arguments.
    db.execute(kUpsertProgress, student_id + "-" + topic_id, student_id, topic_id, args.str("status"), score,
               mastery_level(score));
    return nullptr;
}

// A school's dashboard asks for every student's rows at once, so each row goes straight from SQLite
// into the reply's text.
std::string get_student_progress(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectProgress);
    stmt.bind(1, args.str("studentId"));
    JsonWriter rows;
    rows.begin_array();
    // Each column goes straight into the writer in the reply's key order, with no struct built per
    // row.
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        rows.begin_object()
            .key("id").string(row.text_view(0))
            .key("student_id").string(row.text_view(1))
            .key("topic_id").string(row.text_view(2))
            .key("status").string(row.text_view(3))
            .key("score").number(row.f64(4))
            .key("time_spent_seconds").number(int64_t(row.i32(5)))
            .key("last_accessed");
        // last_accessed may be NULL, and that is written as a JSON null rather than as text.
        if (row.is_null(6)) rows.null();
        else rows.string(row.text_view(6));
        rows.key("mastery_level").string(row.text_view(7)).end_object();
    });
    // Closes the outer array, and take yields the finished JSON text that the command returns.
    return rows.end_array().take();
}

Json save_quiz_attempt(Db& db, const Args& args) {
    // created_at starts empty and is filled in after the insert.
    QuizAttempt attempt{new_uuid(),
                        args.str("studentId"),
                        args.opt_str("subjectId"),
                        args.opt_str("topicId"),
                        args.str("quizType"),
                        args.i32("totalQuestions"),
                        args.i32("correctAnswers"),
                        args.num("score"),
                        args.opt_i32("timeTakenSeconds"),
                        args.opt_str("questionsData"),
                        ""};
    // The id is a fresh UUID, so every save adds a new row, even for an identical attempt.
    db.execute(kInsertAttempt, attempt.id, attempt.student_id, attempt.subject_id, attempt.topic_id,
               attempt.quiz_type, attempt.total_questions, attempt.correct_answers, attempt.score,
               attempt.time_taken_seconds, attempt.questions_data);
    // Built from the values in hand: the stored row keeps the database's own time form.
    attempt.created_at = clock::now_rfc3339();
    return attempt.to_json();
}

Json get_quiz_attempts(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectAttempts);
    stmt.bind(1, args.str("studentId"));
    Json attempts = Json::array();
    // created_at is read as column 10, so these replies carry the stored time form, unlike the one
    // save_quiz_attempt returns.
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        attempts.push_back(QuizAttempt{row.text(0), row.text(1), row.opt_text(2), row.opt_text(3), row.text(4),
                                       row.i32(5), row.i32(6), row.f64(7), row.opt_i32(8),
                                       row.opt_text(9), row.text(10)}
                               .to_json());
    });
    return attempts;
}

Json get_class_overview(Db& db, const Args& args) { return read_class_overview(db, args.str("classLevel")).to_json(); }

}  // namespace commands
}  // namespace orvane
