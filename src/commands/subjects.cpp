/*
 * Serves the curriculum structure from the subjects, topics and questions tables as JSON arrays.
 * Each row is read in column order into a Subject, Topic or Question and turned into JSON by its
 * to_json. Subjects can be filtered by class level, and topics come in sort_order. Questions are
 * drawn at random up to a limit, optionally filtered by difficulty. Marking a topic taught is the
 * only write, and it always sets the taught and locked flags as opposites.
 */
#include "commands/subjects.h"

namespace orvane {
namespace {

constexpr const char* kSelectSubjects = "SELECT id, name, icon, class_level, description FROM subjects ORDER BY name";
constexpr const char* kSelectSubjectsOfClass =
    "SELECT id, name, icon, class_level, description FROM subjects WHERE class_level = ?1 ORDER BY name";
// A NULL is_taught reads as 0, so a topic that was never marked counts as not taught.
constexpr const char* kSelectTopics =
    "SELECT id, subject_id, name, description, sort_order, is_locked, COALESCE(is_taught, 0), estimated_minutes "
    "FROM topics WHERE subject_id = ?1 ORDER BY sort_order";
// The parameter numbers follow the bind order in mark_topic_taught: the id first, then taught,
// then locked.
constexpr const char* kMarkTaught = "UPDATE topics SET is_taught = ?2, is_locked = ?3 WHERE id = ?1";
// Ends without ORDER BY or LIMIT, so get_questions can append a difficulty filter before them.
constexpr const char* kSelectQuestions =
    "SELECT id, topic_id, question_text, question_type, options, correct_answer, explanation, difficulty "
    "FROM questions WHERE topic_id = ?1";

constexpr int32_t kDefaultQuestionLimit = 20;

}  // namespace

Json Subject::to_json() const {
    return Json{{"id", id},
                {"name", name},
                {"icon", nullable(icon)},
                {"class_level", class_level},
                {"description", nullable(description)}};
}

Json Topic::to_json() const {
    return Json{{"id", id},
                {"subject_id", subject_id},
                {"name", name},
                {"description", nullable(description)},
                {"sort_order", sort_order},
                {"is_locked", is_locked},
                {"is_taught", is_taught},
                {"estimated_minutes", estimated_minutes}};
}

Json Question::to_json() const {
    return Json{{"id", id},
                {"topic_id", topic_id},
                {"question_text", question_text},
                {"question_type", question_type},
                {"options", nullable(options)},
                {"correct_answer", correct_answer},
                {"explanation", nullable(explanation)},
                {"difficulty", difficulty}};
}

namespace commands {

Json get_subjects(Db& db, const Args& args) {
    const auto class_level = args.opt_str("classLevel");
    // Choosing the statement by whether classLevel was given keeps the filter a bound parameter. A
    // classLevel that is given but empty still filters, so it matches only subjects whose class
    // level is an empty string.
    auto stmt = db.prepare(class_level ? kSelectSubjectsOfClass : kSelectSubjects);
    if (class_level) stmt.bind(1, *class_level);
    Json subjects = Json::array();
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        subjects.push_back(Subject{row.text(0), row.text(1), row.opt_text(2), row.text(3), row.opt_text(4)}.to_json());
    });
    return subjects;
}

Json get_topics(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectTopics);
    stmt.bind(1, args.str("subjectId"));
    Json topics = Json::array();
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        topics.push_back(Topic{row.text(0), row.text(1), row.text(2), row.opt_text(3), row.i32(4),
                               row.flag(5), row.flag(6), row.i32(7)}
                             .to_json());
    });
    return topics;
}

Json mark_topic_taught(Db& db, const Args& args) {
    // A taught topic is open to students; an untaught one is locked again.
    const bool taught = args.flag("isTaught");
    // isTaught true stores is_taught true and is_locked false; false stores the reverse.
    db.execute(kMarkTaught, args.str("topicId"), taught, !taught);
    return nullptr;
}

Json get_questions(Db& db, const Args& args) {
    const auto difficulty = args.opt_i32("difficulty");
    const int32_t limit = args.opt_i32("limit").value_or(kDefaultQuestionLimit);
    // The limit is a checked 32-bit integer written in decimal: a negative one returns every row.
    std::string sql = kSelectQuestions;
    if (difficulty) sql += " AND difficulty = ?2";
    // With a difficulty and no limit, the text ends in "AND difficulty = ?2 ORDER BY RANDOM()
    // LIMIT 20". Only the int32 limit is spliced into the text, while the topic and the difficulty
    // stay bound.
    sql += " ORDER BY RANDOM() LIMIT " + std::to_string(limit);
    auto stmt = db.prepare(sql);
    stmt.bind(1, args.str("topicId"));
    if (difficulty) stmt.bind(2, *difficulty);
    Json questions = Json::array();
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        questions.push_back(Question{row.text(0), row.text(1), row.text(2), row.text(3), row.opt_text(4),
                                     row.text(5), row.opt_text(6), row.i32(7)}
                                .to_json());
    });
    return questions;
}

}  // namespace commands
}  // namespace orvane
