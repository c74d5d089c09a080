/*
 * Converts generated lessons between their structs and JSON, and stores them. to_json builds
 * nested JSON from the lesson down to each board step. Each read walks the same shape through a
 * json::Reader: the lesson's read calls GeneratedSegment::read for each element of "segments", and
 * that in turn calls BoardStep::read for each board step. The member names are the same both ways,
 * so the text to_json produces carries every member that read fills. The stored row keeps the
 * lesson's compact JSON text in its content column.
 */
#include "knowledge/generated_lesson.h"

#include "platform/uuid.h"

namespace orvane {
namespace {

// The callback passed to reader.record receives a position in these arrays, and each read's switch
// maps that position to a member, so the order here and the case numbers must change together.
constexpr json::Field kStepFields[] = {{"action"}, {"content"}, {"narration"}};
constexpr json::Field kSegmentFields[] = {{"title"}, {"board_steps"}, {"check_question"}};
constexpr json::Field kLessonFields[] = {{"subject"}, {"class_level"}, {"topic"}, {"title"}, {"segments"}};

// The conflict target needs a unique key on subject, class level and topic. On conflict, the fresh
// id in ?1 is dropped and the row keeps its id, while its title, content and created_at change. ?5
// and ?6 serve both the insert and the update.
constexpr const char* kUpsertLesson =
    "INSERT INTO generated_lessons (id, subject, class_level, topic, title, content) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
    "ON CONFLICT(subject, class_level, topic) "
    "DO UPDATE SET title = ?5, content = ?6, created_at = datetime('now')";

}  // namespace

Json BoardStep::to_json() const {
    return Json{{"action", action}, {"content", content}, {"narration", narration}};
}

Json GeneratedSegment::to_json() const {
    Json steps = Json::array();
    for (const BoardStep& step : board_steps) steps.push_back(step.to_json());
    return Json{{"title", title}, {"board_steps", std::move(steps)}, {"check_question", check_question}};
}

Json GeneratedLesson::to_json() const {
    Json list = Json::array();
    for (const GeneratedSegment& segment : segments) list.push_back(segment.to_json());
    return Json{{"subject", subject},
                {"class_level", class_level},
                {"topic", topic},
                {"title", title},
                {"segments", std::move(list)}};
}

std::string GeneratedLesson::to_compact_text() const { return to_compact(to_json()); }

BoardStep BoardStep::read(json::Reader& reader) {
    BoardStep step;
    reader.record("struct BoardStep", kStepFields, [&](std::size_t field) {
        switch (field) {
            case 0: step.action = reader.string(); break;
            case 1: step.content = reader.string(); break;
            case 2: step.narration = reader.string(); break;
        }
    });
    return step;
}

GeneratedSegment GeneratedSegment::read(json::Reader& reader) {
    GeneratedSegment segment;
    reader.record("struct GeneratedSegment", kSegmentFields, [&](std::size_t field) {
        switch (field) {
            case 0: segment.title = reader.string(); break;
            case 1: reader.sequence([&] { segment.board_steps.push_back(BoardStep::read(reader)); }); break;
            case 2: segment.check_question = reader.string(); break;
        }
    });
    return segment;
}

GeneratedLesson GeneratedLesson::read(json::Reader& reader) {
    GeneratedLesson lesson;
    reader.record("struct GeneratedLesson", kLessonFields, [&](std::size_t field) {
        switch (field) {
            case 0: lesson.subject = reader.string(); break;
            case 1: lesson.class_level = reader.string(); break;
            case 2: lesson.topic = reader.string(); break;
            case 3: lesson.title = reader.string(); break;
            case 4: reader.sequence([&] { lesson.segments.push_back(GeneratedSegment::read(reader)); }); break;
        }
    });
    return lesson;
}

void store_generated_lesson(Db& db, const GeneratedLesson& lesson, const std::string& content) {
    // A new id is made on every call, even when the upsert updates an existing row and discards
    // that id.
    db.execute(kUpsertLesson, new_uuid(), lesson.subject, lesson.class_level, lesson.topic, lesson.title, content);
}

GeneratedLesson read_generated_lesson(std::string_view text) {
    return json::Reader(text).whole([](json::Reader& reader) { return GeneratedLesson::read(reader); });
}

}  // namespace orvane
