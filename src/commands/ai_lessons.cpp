/*
 * Stores and lists AI lessons in the ai_lessons table. save_ai_lesson builds an AiLesson from the
 * call's arguments with a fresh id, inserts it and returns it as JSON. get_ai_lesson_history reads
 * up to 50 of the newest rows back into AiLesson values. Both commands turn lessons into JSON
 * through the same to_json, so a saved lesson and a listed one have the same shape.
 */
#include "commands/ai_lessons.h"

#include "platform/clock.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// Only six columns are written, so duration_seconds and created_at are left to the table's own
// handling of omitted columns.
constexpr const char* kInsertLesson =
    "INSERT INTO ai_lessons (id, teacher_command, subject, class_level, mode, lesson_data)\n"
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// The column order must match the positional reads in get_ai_lesson_history: index 6 is the
// optional duration and index 7 the time.
constexpr const char* kSelectLessons =
    "SELECT id, teacher_command, subject, class_level, mode, lesson_data, duration_seconds, created_at "
    "FROM ai_lessons ORDER BY created_at DESC LIMIT 50";

}  // namespace

Json AiLesson::to_json() const {
    return Json{{"id", id},
                {"teacher_command", teacher_command},
                {"subject", nullable(subject)},
                {"class_level", nullable(class_level)},
                {"mode", mode},
                {"lesson_data", lesson_data},
                {"duration_seconds", nullable(duration_seconds)},
                {"created_at", created_at}};
}

namespace commands {

Json save_ai_lesson(Db& db, const Args& args) {
    // The initializer follows AiLesson's field order. The duration is always unset here, and the
    // time is filled in only after the insert succeeds.
    AiLesson lesson{new_uuid(),     args.str("teacherCommand"), args.opt_str("subject"), args.opt_str("classLevel"),
                    args.str("mode"), args.str("lessonData"),   std::nullopt,            ""};
    db.execute(kInsertLesson, lesson.id, lesson.teacher_command, lesson.subject, lesson.class_level, lesson.mode,
               lesson.lesson_data);
    // Built from the values in hand: the stored row keeps the database's own time form.
    lesson.created_at = clock::now_rfc3339();
    return lesson.to_json();
}

Json get_ai_lesson_history(Db& db, const Args&) {
    auto stmt = db.prepare(kSelectLessons);
    Json lessons = Json::array();
    for_each_row_or_fail(stmt, [&](const Stmt& row) {
        lessons.push_back(AiLesson{row.text(0), row.text(1), row.opt_text(2), row.opt_text(3), row.text(4),
                                   row.text(5), row.opt_i32(6),
                                   row.text(7)}
                              .to_json());
    });
    return lessons;
}

}  // namespace commands
}  // namespace orvane
