#include "commands/classroom.h"

#include "ai/classroom.h"
#include "ai/model_client.h"
#include "knowledge/generated_lesson.h"
#include "knowledge/search.h"
#include "platform/text.h"

namespace orvane {
namespace {

// ---- SQL ---------------------------------------------------------------------------------------------

constexpr const char* kSelectLesson =
    "SELECT content FROM generated_lessons WHERE subject = ?1 AND class_level = ?2 AND topic = ?3";
constexpr const char* kListLessons =
    "SELECT subject, class_level, topic, title, content, created_at\n"
    "    FROM generated_lessons ORDER BY subject, class_level, topic";

// A listed lesson's segments are counted by this key in its stored text, without parsing it: every
// segment has the key once, and a quotation mark inside a JSON string is always escaped.
constexpr std::string_view kCheckQuestionKey = "\"check_question\"";

// ---- Helpers -----------------------------------------------------------------------------------------

ClassTopic class_topic(const Args& args) { return {args.str("subject"), args.str("topic"), args.str("classLevel")}; }

// The curriculum context for `lookup_topic` within the lesson's subject and class, built under the lock.
// A lookup that fails counts as no context.
std::string curriculum_context(DbState& state, std::string_view lookup_topic, const ClassTopic& lesson) {
    return state.with([&](Db& db) {
        try {
            return build_curriculum_context(db, lookup_topic, lesson.subject, lesson.class_level);
        } catch (const DbError&) {
            return std::string();
        }
    });
}

// The same, cut to the characters a classroom prompt carries.
std::string classroom_context(DbState& state, std::string_view lookup_topic, const ClassTopic& lesson) {
    const std::string context = curriculum_context(state, lookup_topic, lesson);
    return std::string(text::first_chars(context, kClassroomContextChars));
}

template <class Record>
Json reply(const Record& record) {
    return record.to_json();
}
Json reply(const std::string& text) { return text; }

// The usual road of a classroom request: the model, then the lesson topic's cut context, then the request
// with both.
template <class Request>
Json ask_with_context(DbState& state, const Args& args, Request request) {
    const ClassTopic lesson = class_topic(args);
    const std::string model = choose_model(state);
    const std::string context = classroom_context(state, lesson.topic, lesson);
    return reply(request(model, lesson, context));
}

int64_t count_occurrences(std::string_view text, std::string_view needle) {
    int64_t count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

}  // namespace

Json GeneratedLessonSummary::to_json() const {
    return Json{{"subject", subject},
                {"class_level", class_level},
                {"topic", topic},
                {"title", nullable(title)},
                {"segment_count", segment_count},
                {"created_at", created_at}};
}

namespace commands {

Json classroom_plan_lesson(DbState& state, const Args& args) {
    return ask_with_context(state, args, generate_lesson_plan);
}

// The segment's context is looked up by its title, not by the lesson's topic.
Json classroom_teach_segment(DbState& state, const Args& args) {
    const ClassTopic lesson = class_topic(args);
    const std::string& title = args.str("segmentTitle");
    const std::string model = choose_model(state);
    const std::string context = classroom_context(state, title, lesson);
    return generate_teaching_segment(model, lesson, title, context, args.u64("segmentIndex"), args.u64("totalSegments"))
        .to_json();
}

Json classroom_evaluate_answer(DbState& state, const Args& args) {
    const std::string model = choose_model(state);
    return evaluate_answer(model, args.str("subject"), args.str("topic"), args.str("question"),
                           args.str("studentAnswer"))
        .to_json();
}

// A plan, then its segments one after another with the lesson topic's context, stored only when every
// request succeeded. The reply is the stored text.
Json bake_lesson(DbState& state, const Args& args) {
    const ClassTopic lesson = class_topic(args);
    const std::string model = choose_model(state);
    const std::string context = classroom_context(state, lesson.topic, lesson);

    LessonPlan plan = generate_lesson_plan(model, lesson, context);
    GeneratedLesson baked{std::string(lesson.subject), std::string(lesson.class_level), std::string(lesson.topic),
                          std::move(plan.title), {}};
    const uint64_t count = plan.segment_titles.size();
    baked.segments.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        std::string& title = plan.segment_titles[i];
        TeachingSegment taught = generate_teaching_segment(model, lesson, title, context, i + 1, count);
        baked.segments.push_back({std::move(title), std::move(taught.board_steps), std::move(taught.check_question)});
    }

    Json written = baked.to_json();
    const std::string content = to_compact(written);
    state.with([&](Db& db) { store_generated_lesson(db, baked, content); });
    return written;
}

// The stored lesson written afresh (keys it does not know dropped), or null when none is stored for the
// key. Stored text that is no longer a lesson fails with the reader's reason alone.
Json get_generated_lesson(DbState& state, const Args& args) {
    const std::optional<std::string> content = state.with([&](Db& db) -> std::optional<std::string> {
        Stmt row = db.prepare(kSelectLesson);
        row.bind_all(args.str("subject"), args.str("classLevel"), args.str("topic"));
        if (!row.step()) return std::nullopt;
        return row.text(0);
    });
    if (!content) return nullptr;
    try {
        return read_generated_lesson(*content).to_json();
    } catch (const json::ReadError& e) {
        throw CommandError(e.what());
    }
}

// Every stored lesson; one row that cannot be read fails the whole list.
Json list_generated_lessons(DbState& state, const Args&) {
    return state.with([](Db& db) {
        Stmt rows = db.prepare(kListLessons);
        Json lessons = Json::array();
        for_each_row_or_fail(rows, [&](const Stmt& row) {
            lessons.push_back(GeneratedLessonSummary{row.text(0), row.text(1), row.text(2), row.opt_text(3),
                                                     count_occurrences(row.text(4), kCheckQuestionKey), row.text(5)}
                                  .to_json());
        });
        return lessons;
    });
}

// The one classroom request that carries the curriculum context whole.
Json classroom_start_lesson(DbState& state, const Args& args) {
    const ClassTopic lesson = class_topic(args);
    const std::string model = choose_model(state);
    const std::string context = curriculum_context(state, lesson.topic, lesson);
    return generate_lesson_start(model, lesson, context).to_json();
}

Json classroom_explain(DbState& state, const Args& args) {
    const std::string& mode = args.str("mode");
    const std::optional<std::string> student_name = args.opt_str("studentName");
    return ask_with_context(state, args, [&](const std::string& model, const ClassTopic& lesson, auto context) {
        return explain_for_class(model, lesson, mode, student_name, context);
    });
}

Json classroom_class_quiz(DbState& state, const Args& args) {
    return ask_with_context(state, args, generate_class_quiz);
}

Json classroom_lesson_note(DbState& state, const Args& args) {
    return ask_with_context(state, args, generate_lesson_note);
}

}  // namespace commands
}  // namespace orvane
