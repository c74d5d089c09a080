#include "commands/term_plans.h"

#include "ai/model_client.h"
#include "knowledge/search.h"
#include "platform/clock.h"
#include "platform/json_reader.h"
#include "platform/text.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts -------------------------------------------------------------------------------------------

constexpr std::string_view kDefaultTitle = "{} \u2014 Term {} ({})";
constexpr const char* kSuggestionsUnreadable = "Failed to parse topic suggestions: ";
constexpr const char* kContentUnreadable = "Failed to parse AI response: ";
// The interface compares with these texts, to tell the teacher why nothing was stored.
constexpr const char* kNotesChangedWhileWriting =
    "Nyela's notes were not stored, because this week's notes changed while she wrote.";
constexpr const char* kTopicChangedWhileWriting =
    "Nyela's notes were not stored, because this week's topic or lesson length changed while she wrote.";

constexpr const char* kSuggestSystem =
    "You are a Nigerian curriculum expert. Return only a JSON array of topic names.";
constexpr std::string_view kSuggestUser = R"(You are a Nigerian NERDC curriculum expert.

Suggest {} topics to teach in Term {} for {} students studying {}.
These should follow the Nigerian NERDC syllabus, be ordered logically (easier to harder),
and be appropriate for a {} week term.{}

Return ONLY a JSON array of topic name strings, e.g.:
["Topic 1", "Topic 2", "Topic 3"]

No explanation, no markdown, just the JSON array.)";
constexpr std::string_view kKnownTopicsLine = "\nKnown topics in the curriculum: ";

constexpr const char* kContentSystem =
    "You are a Nigerian curriculum expert. Generate lesson plans in JSON format only. No markdown outside the JSON.";
constexpr std::string_view kContentUser =
    R"(You are an experienced Nigerian secondary school teacher preparing a lesson plan.

Create a detailed, practical lesson plan for the following:
- Topic: {}
- Subject: {}
- Class: {}
- Duration: {} minutes

{}

Return ONLY valid JSON in this exact format:
{
  "lesson_notes": "Full markdown lesson notes with explanations, examples using Nigerian context (Naira, local examples, familiar situations). Include key concepts, worked examples, and common student mistakes to watch for.",
  "objectives": ["By the end of this lesson, students will be able to...", "..."],
  "activities": ["Introduction activity (5 min): ...", "Main teaching (20 min): ...", "Practice (10 min): ...", "Wrap-up (5 min): ..."]
})";

constexpr uint32_t kSuggestTokens = 500;
constexpr uint32_t kContentTokens = 2000;

// ---- SQL ---------------------------------------------------------------------------------------------

constexpr const char* kDeactivatePlans =
    "UPDATE term_plans SET is_active = 0 WHERE subject_id = ?1 AND class_level = ?2 AND term = ?3";
constexpr const char* kInsertPlan =
    "INSERT INTO term_plans (id, subject_id, subject_name, class_level, term, academic_year, title, is_active) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1)";
// Plans made within the same second come newest first too.
constexpr const char* kSelectPlans =
    "SELECT tp.id, tp.subject_id, tp.subject_name, tp.class_level, tp.term, tp.academic_year, tp.title, "
    "tp.is_active, tp.created_at, COUNT(tpt.plan_id) AS topic_count "
    "FROM term_plans tp LEFT JOIN term_plan_topics tpt ON tpt.plan_id = tp.id "
    "WHERE (?1 IS NULL OR tp.subject_id = ?1) AND (?2 IS NULL OR tp.class_level = ?2) "
    "GROUP BY tp.id ORDER BY tp.created_at DESC, tp.rowid DESC";
constexpr const char* kSelectActivePlan =
    "SELECT tp.id, tp.subject_id, tp.subject_name, tp.class_level, tp.term, tp.academic_year, tp.title, "
    "tp.is_active, tp.created_at, COUNT(tpt.plan_id) AS topic_count "
    "FROM term_plans tp LEFT JOIN term_plan_topics tpt ON tpt.plan_id = tp.id "
    "WHERE tp.subject_id = ?1 AND tp.class_level = ?2 AND tp.term = ?3 AND tp.is_active = 1 "
    "GROUP BY tp.id";
constexpr const char* kDeletePlanTopics = "DELETE FROM term_plan_topics WHERE plan_id = ?1";
constexpr const char* kDeletePlan = "DELETE FROM term_plans WHERE id = ?1";

constexpr const char* kInsertTopic =
    "INSERT INTO term_plan_topics (id, plan_id, week_number, topic_name, topic_id, duration_minutes) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// Topics of the same week keep the order they were added in.
constexpr const char* kSelectTopics =
    "SELECT id, plan_id, week_number, topic_name, topic_id, lesson_notes, objectives, activities, "
    "duration_minutes, is_ai_generated, is_taught, taught_at, created_at "
    "FROM term_plan_topics WHERE plan_id = ?1 ORDER BY week_number ASC, rowid ASC";
constexpr const char* kSelectTopic =
    "SELECT id, plan_id, week_number, topic_name, topic_id, lesson_notes, objectives, activities, "
    "duration_minutes, is_ai_generated, is_taught, taught_at, created_at "
    "FROM term_plan_topics WHERE id = ?1";
constexpr const char* kSelectSeen =
    "SELECT lesson_notes, objectives, activities, topic_name, duration_minutes FROM term_plan_topics WHERE id = ?1";
constexpr const char* kUpdateTopicName = "UPDATE term_plan_topics SET topic_name = ?1 WHERE id = ?2";
constexpr const char* kUpdateLessonNotes = "UPDATE term_plan_topics SET lesson_notes = ?1 WHERE id = ?2";
constexpr const char* kUpdateObjectives = "UPDATE term_plan_topics SET objectives = ?1 WHERE id = ?2";
constexpr const char* kUpdateActivities = "UPDATE term_plan_topics SET activities = ?1 WHERE id = ?2";
constexpr const char* kUpdateWeekNumber = "UPDATE term_plan_topics SET week_number = ?1 WHERE id = ?2";
constexpr const char* kUpdateDuration = "UPDATE term_plan_topics SET duration_minutes = ?1 WHERE id = ?2";
// Every field given at once (a NULL one keeps its column), and only while the notes, objectives and
// activities are still what the writer was shown.
constexpr const char* kUpdateTopicIfUnchanged =
    "UPDATE term_plan_topics SET topic_name = coalesce(?1, topic_name), lesson_notes = coalesce(?2, lesson_notes), "
    "objectives = coalesce(?3, objectives), activities = coalesce(?4, activities), "
    "week_number = coalesce(?5, week_number), duration_minutes = coalesce(?6, duration_minutes) "
    "WHERE id = ?7 AND lesson_notes IS ?8 AND objectives IS ?9 AND activities IS ?10";
constexpr const char* kDeleteTopic = "DELETE FROM term_plan_topics WHERE id = ?1";
constexpr const char* kMarkTaught =
    "UPDATE term_plan_topics SET is_taught = 1, taught_at = datetime('now') WHERE id = ?1";
constexpr const char* kMarkNotTaught = "UPDATE term_plan_topics SET is_taught = 0, taught_at = NULL WHERE id = ?1";
// The model's answer, only over the notes the generation began from, and only while the topic still has
// the name and length the model was asked about (a NULL one is not compared).
constexpr const char* kStoreContent =
    "UPDATE term_plan_topics SET lesson_notes = ?1, objectives = ?2, activities = ?3, is_ai_generated = 1 "
    "WHERE id = ?4 AND lesson_notes IS ?5 AND objectives IS ?6 AND activities IS ?7 "
    "AND (?8 IS NULL OR topic_name = ?8) AND (?9 IS NULL OR duration_minutes = ?9)";

constexpr const char* kKnownTopicNames =
    "SELECT t.name FROM topics t JOIN subjects s ON s.id = t.subject_id "
    "WHERE s.name LIKE ?1 ESCAPE '\\' AND s.class_level = ?2 ORDER BY t.sort_order";

constexpr int64_t kDefaultDuration = 40;

// ---- Rows --------------------------------------------------------------------------------------------

TermPlan read_term_plan(const Stmt& row) {
    return {row.text(0), row.text(1), row.text(2), row.text(3),  row.i64(4),
            row.text(5), row.opt_text(6), row.flag(7), row.text(8), row.i64(9)};
}

PlanTopic read_plan_topic(const Stmt& row) {
    return {row.text(0),     row.text(1),     row.i64(2),      row.text(3), row.opt_text(4),
            row.opt_text(5), row.opt_text(6), row.opt_text(7), row.i64(8),  row.flag(9),
            row.flag(10),    row.opt_text(11), row.text(12)};
}

// The stored topic; "Query returned no rows" when there is none.
PlanTopic load_plan_topic(Db& db, const std::string& id) {
    auto stmt = db.prepare(kSelectTopic);
    stmt.bind(1, id);
    stmt.require_row();
    return read_plan_topic(stmt);
}

// A topic's notes, objectives and activities as stored (NULL as nullopt): what a writer saw.
struct TopicNotes {
    std::optional<std::string> lesson_notes;
    std::optional<std::string> objectives;
    std::optional<std::string> activities;

    bool operator==(const TopicNotes&) const = default;
};

// The caller's `expected` argument: the notes it was shown. A missing member counts as NULL.
TopicNotes expected_notes(const Args& args) {
    return {args.member_str("expected", "lessonNotes"), args.member_str("expected", "objectives"),
            args.member_str("expected", "activities")};
}

// What a generation's writer saw of its topic: the notes, and the name and length the model is asked
// about. A name or length not given is not compared.
struct TopicSeen {
    TopicNotes notes;
    std::optional<std::string> topic_name;
    std::optional<int64_t> duration_minutes;
};

// The topic as stored, in the same terms; "Query returned no rows" when there is no such topic.
TopicSeen load_seen(Db& db, const std::string& id) {
    auto stmt = db.prepare(kSelectSeen);
    stmt.bind(1, id);
    stmt.require_row();
    return {{stmt.opt_text(0), stmt.opt_text(1), stmt.opt_text(2)}, stmt.text(3), stmt.i64(4)};
}

// Fails the generation when the stored topic is no longer what its writer saw: changed notes first, as
// the notes stored now are what stays.
void require_seen(const TopicSeen& now, const TopicSeen& seen) {
    if (now.notes != seen.notes) throw CommandError(kNotesChangedWhileWriting);
    if ((seen.topic_name && seen.topic_name != now.topic_name) ||
        (seen.duration_minutes && seen.duration_minutes != now.duration_minutes))
        throw CommandError(kTopicChangedWhileWriting);
}

// ---- Model answers -----------------------------------------------------------------------------------

std::vector<std::string> read_topic_suggestions(std::string_view answer) {
    try {
        return json::Reader(strip_code_fences(answer)).whole([](json::Reader& reader) { return reader.strings(); });
    } catch (const json::ReadError& e) {
        throw CommandError(kSuggestionsUnreadable + std::string(e.what()));
    }
}

// What the model wrote for one plan topic, in the form it is stored: the two lists as compact JSON text.
struct LessonContent {
    std::string lesson_notes;
    std::string objectives;
    std::string activities;
};

constexpr json::Field kLessonContentFields[] = {{"lesson_notes"}, {"objectives"}, {"activities"}};

// Only an object with text notes and two lists is taken, so that a malformed answer never replaces what
// the plan topic holds.
LessonContent read_lesson_content(std::string_view answer) {
    const std::string text = strip_code_fences(answer);
    LessonContent content;
    try {
        json::Reader reader(text);
        reader.whole([&](json::Reader& r) {
            r.object("struct LessonContent", kLessonContentFields, [&](std::size_t field) {
                if (field == 0) content.lesson_notes = r.string();
                else r.sequence([&] { r.skip(); });
            });
            return true;
        });
    } catch (const json::ReadError& e) {
        throw CommandError(kContentUnreadable + std::string(e.what()));
    }
    // The lists may hold any JSON; they are stored re-written compactly.
    try {
        const Json parsed = Json::parse(text);
        content.objectives = to_compact(parsed.at("objectives"));
        content.activities = to_compact(parsed.at("activities"));
    } catch (const Json::exception& e) {
        throw CommandError(kContentUnreadable + std::string(e.what()));
    }
    return content;
}

}  // namespace

Json TermPlan::to_json() const {
    return Json{{"id", id},
                {"subject_id", subject_id},
                {"subject_name", subject_name},
                {"class_level", class_level},
                {"term", term},
                {"academic_year", academic_year},
                {"title", nullable(title)},
                {"is_active", is_active},
                {"created_at", created_at},
                {"topic_count", topic_count}};
}

Json PlanTopic::to_json() const {
    return Json{{"id", id},
                {"plan_id", plan_id},
                {"week_number", week_number},
                {"topic_name", topic_name},
                {"topic_id", nullable(topic_id)},
                {"lesson_notes", nullable(lesson_notes)},
                {"objectives", nullable(objectives)},
                {"activities", nullable(activities)},
                {"duration_minutes", duration_minutes},
                {"is_ai_generated", is_ai_generated},
                {"is_taught", is_taught},
                {"taught_at", nullable(taught_at)},
                {"created_at", created_at}};
}

std::string strip_code_fences(std::string_view answer) {
    constexpr std::string_view kFence = "```";
    constexpr std::string_view kJsonFence = "```json";
    const std::string_view trimmed = text::trim(answer);
    // The text between the opening fence found at `open` and the next fence, when that one exists.
    auto block = [&](std::size_t open, std::size_t opening_size) -> std::optional<std::string_view> {
        const std::string_view rest = trimmed.substr(open + opening_size);
        const std::size_t close = rest.find(kFence);
        if (close == std::string_view::npos) return std::nullopt;
        return text::trim(rest.substr(0, close));
    };
    if (const std::size_t open = trimmed.find(kJsonFence); open != std::string_view::npos)
        if (const auto inner = block(open, kJsonFence.size())) return std::string(*inner);
    if (const std::size_t open = trimmed.find(kFence); open != std::string_view::npos)
        if (const auto inner = block(open, kFence.size())) return std::string(*inner);
    return std::string(trimmed);
}

std::vector<std::string> known_topic_names(Db& db, std::string_view subject, std::string_view class_level) {
    std::vector<std::string> names;
    try {
        auto stmt = db.prepare(kKnownTopicNames);
        stmt.bind_all(like_contains(subject), class_level);
        for_each_row_skipping_bad(stmt, [&](Stmt& row) { names.push_back(row.text(0)); });
    } catch (const DbError&) {
    }
    return names;
}

namespace commands {

// ---- Plans -------------------------------------------------------------------------------------------

Json create_term_plan(Db& db, const Args& args) {
    TermPlan plan{new_uuid(),          args.str("subjectId"),    args.str("subjectName"), args.str("classLevel"),
                  args.i64("term"),    args.str("academicYear"), args.opt_str("title"),   true,
                  "",                  0};
    if (!plan.title)
        plan.title = text::fill(kDefaultTitle, {plan.subject_name, std::to_string(plan.term), plan.academic_year});
    // The new plan replaces the active one, or nothing changes: never two active plans, never none
    // because the new one could not be stored.
    Transaction transaction(db);
    db.execute(kDeactivatePlans, plan.subject_id, plan.class_level, plan.term);
    db.execute(kInsertPlan, plan.id, plan.subject_id, plan.subject_name, plan.class_level, plan.term,
               plan.academic_year, plan.title);
    transaction.commit();
    // Built from the values in hand: the stored row keeps the database's own time form.
    plan.created_at = clock::now_rfc3339();
    return plan.to_json();
}

Json get_term_plans(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectPlans);
    stmt.bind_all(args.opt_str("subjectId"), args.opt_str("classLevel"));
    Json plans = Json::array();
    for_each_row_skipping_bad(stmt, [&](Stmt& row) { plans.push_back(read_term_plan(row).to_json()); });
    return plans;
}

Json get_active_term_plan(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectActivePlan);
    stmt.bind_all(args.str("subjectId"), args.str("classLevel"), args.i64("term"));
    if (!stmt.step()) return nullptr;
    return read_term_plan(stmt).to_json();
}

Json delete_term_plan(Db& db, const Args& args) {
    const std::string& plan_id = args.str("planId");
    Transaction transaction(db);
    db.execute(kDeletePlanTopics, plan_id);
    db.execute(kDeletePlan, plan_id);
    transaction.commit();
    return true;
}

// ---- Weekly topics -----------------------------------------------------------------------------------

Json add_plan_topic(Db& db, const Args& args) {
    PlanTopic topic{new_uuid(),
                    args.str("planId"),
                    args.i64("weekNumber"),
                    args.str("topicName"),
                    args.opt_str("topicId"),
                    std::nullopt,
                    std::nullopt,
                    std::nullopt,
                    args.opt_i64("durationMinutes").value_or(kDefaultDuration),
                    false,
                    false,
                    std::nullopt,
                    ""};
    db.execute(kInsertTopic, topic.id, topic.plan_id, topic.week_number, topic.topic_name, topic.topic_id,
               topic.duration_minutes);
    topic.created_at = clock::now_rfc3339();
    return topic.to_json();
}

Json get_plan_topics(Db& db, const Args& args) {
    auto stmt = db.prepare(kSelectTopics);
    stmt.bind(1, args.str("planId"));
    Json topics = Json::array();
    for_each_row_skipping_bad(stmt, [&](Stmt& row) { topics.push_back(read_plan_topic(row).to_json()); });
    return topics;
}

Json update_plan_topic(Db& db, const Args& args) {
    const std::string& id = args.str("topicId");
    // With the notes the caller was shown, the write is refused (false) once they have changed, or when the
    // topic is gone; the check and the write are one statement.
    if (args.has("expected")) {
        const TopicNotes seen = expected_notes(args);
        return db.execute(kUpdateTopicIfUnchanged, args.opt_str("topicName"), args.opt_str("lessonNotes"),
                          args.opt_str("objectives"), args.opt_str("activities"), args.opt_i64("weekNumber"),
                          args.opt_i64("durationMinutes"), id, seen.lesson_notes, seen.objectives,
                          seen.activities) > 0;
    }
    // Each field given replaces its column; a null one leaves it alone. All of them or none.
    Transaction transaction(db);
    if (const auto value = args.opt_str("topicName")) db.execute(kUpdateTopicName, *value, id);
    if (const auto value = args.opt_str("lessonNotes")) db.execute(kUpdateLessonNotes, *value, id);
    if (const auto value = args.opt_str("objectives")) db.execute(kUpdateObjectives, *value, id);
    if (const auto value = args.opt_str("activities")) db.execute(kUpdateActivities, *value, id);
    if (const auto value = args.opt_i64("weekNumber")) db.execute(kUpdateWeekNumber, *value, id);
    if (const auto value = args.opt_i64("durationMinutes")) db.execute(kUpdateDuration, *value, id);
    transaction.commit();
    return true;
}

Json delete_plan_topic(Db& db, const Args& args) {
    db.execute(kDeleteTopic, args.str("topicId"));
    return true;
}

Json mark_plan_topic_taught(Db& db, const Args& args) {
    db.execute(args.flag("isTaught") ? kMarkTaught : kMarkNotTaught, args.str("topicId"));
    return true;
}

// ---- The model's help --------------------------------------------------------------------------------

Json suggest_term_topics(DbState& state, const Args& args) {
    const std::string& subject = args.str("subject");
    const std::string& class_level = args.str("classLevel");
    const int64_t weeks = args.i64("numWeeks");

    const std::string model = choose_model(state);
    const std::vector<std::string> known =
        state.with([&](Db& db) { return known_topic_names(db, subject, class_level); });
    std::string known_line;
    for (std::size_t i = 0; i < known.size(); ++i) {
        known_line += i == 0 ? kKnownTopicsLine : ", ";
        known_line += known[i];
    }
    const std::string prompt = text::fill(kSuggestUser, {std::to_string(weeks), std::to_string(args.i64("term")),
                                                         class_level, subject, std::to_string(weeks), known_line});
    return read_topic_suggestions(chat(model, kSuggestSystem, prompt, kSuggestTokens));
}

Json generate_plan_topic_ai(DbState& state, const Args& args) {
    const std::string& plan_topic_id = args.str("planTopicId");
    const std::string& topic_name = args.str("topicName");
    const std::string& subject = args.str("subject");
    const std::string& class_level = args.str("classLevel");

    // The answer replaces only the notes the generation begins from: those stored now, or those the caller
    // says it saw, on a topic of the name and length it saw (then a change since fails it at once). An
    // unknown topic fails here, before the model is asked for anything.
    const bool told = args.has("expected");
    TopicSeen seen;
    if (told)
        seen = {expected_notes(args), args.member_str("expected", "topicName"),
                args.member_i64("expected", "durationMinutes")};
    const std::string context = state.with([&](Db& db) {
        const TopicSeen now = load_seen(db, plan_topic_id);
        if (told) require_seen(now, seen);
        else seen.notes = now.notes;
        try {
            return build_curriculum_context(db, topic_name, subject, class_level);
        } catch (const DbError&) {
            return std::string();
        }
    });
    const std::string model = choose_model(state);
    const std::string prompt = text::fill(
        kContentUser, {topic_name, subject, class_level, std::to_string(args.i64("durationMinutes")), context});
    const LessonContent content = read_lesson_content(chat(model, kContentSystem, prompt, kContentTokens));

    return state.with([&](Db& db) {
        if (db.execute(kStoreContent, content.lesson_notes, content.objectives, content.activities, plan_topic_id,
                       seen.notes.lesson_notes, seen.notes.objectives, seen.notes.activities, seen.topic_name,
                       seen.duration_minutes) == 0) {
            // Notes were stored while the model wrote, or the topic was renamed: what is stored stays. A
            // topic deleted meanwhile fails as an unknown one does.
            require_seen(load_seen(db, plan_topic_id), seen);
            throw CommandError(kNotesChangedWhileWriting);
        }
        return load_plan_topic(db, plan_topic_id).to_json();
    });
}

}  // namespace commands
}  // namespace orvane
