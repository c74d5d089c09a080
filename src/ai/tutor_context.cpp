/*
 * Builds the two prompt blocks, one for the topic and one for the student, out of fixed read-only
 * queries. Each section runs its query through section_lines, which turns each row into one line.
 * add_section adds the section's heading only when some line came back, so empty sections vanish,
 * and the sections are joined with blank lines. A database error is caught inside the section that
 * raised it and drops only that section's remaining lines. The topic queries share one escaped
 * LIKE pattern built once per call.
 */
#include "ai/tutor_context.h"

#include <cmath>
#include <limits>
#include <vector>

#include "knowledge/search.h"
#include "platform/text.h"

namespace orvane {
namespace {

// ---- Texts ----------------------------------------------------------------------------------------------

constexpr std::string_view kTeachingNotesHeading = "## Teaching Notes\n";
// Each heading ends in a line feed, so the section's first line follows directly beneath it.
constexpr std::string_view kExplanationsHeading = "## Examples of Great Explanations (use as style reference)\n";
constexpr std::string_view kKnownMistakesHeading = "## This Student's Known Mistakes (proactively address these)\n";
constexpr std::string_view kProfileHeading = "## Student Profile\n";
constexpr std::string_view kHistoryHeading = "## Recent Learning History\n";
constexpr std::string_view kQuizHeading = "## Recent Quiz Performance\n";
constexpr std::string_view kRecurringMistakesHeading = "## Recurring Mistakes to Proactively Address\n";

// ---- Queries --------------------------------------------------------------------------------------------
// Patterns built from a topic escape their wildcards with a backslash, so a typed "%" or "_" is matched
// as itself.

constexpr std::string_view kTeachingNotesSql = R"(SELECT tn.common_misconceptions, tn.best_approaches, tn.real_life_examples, t.name
FROM teaching_notes tn
JOIN topics t ON t.id = tn.topic_id
WHERE t.name LIKE ?1 ESCAPE '\'
LIMIT 3)";

constexpr std::string_view kExplanationsSql = R"(SELECT ge.student_question, ge.ai_response
FROM golden_explanations ge
JOIN topics t ON t.id = ge.topic_id
WHERE t.name LIKE ?1 ESCAPE '\'
ORDER BY ge.feedback_score DESC
LIMIT 2)";

// ?1 is the student and ?2 the topic pattern, matching the order of the arguments passed to
// section_lines below.
constexpr std::string_view kKnownMistakesSql = R"(SELECT sm.mistake_description, sm.occurrence_count, t.name
FROM student_mistakes sm
JOIN topics t ON t.id = sm.topic_id
WHERE sm.student_id = ?1
  AND sm.is_resolved = 0
  AND t.name LIKE ?2 ESCAPE '\'
ORDER BY sm.occurrence_count DESC
LIMIT 5)";

// The profile has at most the one row read by read_learner_profile; columns are read by position,
// 0 to 4.
constexpr std::string_view kProfileSql = R"(SELECT overall_mastery_level, confidence_level, preferred_explanation_type,
       total_ai_conversations, last_conversation_summary
FROM student_learning_profile WHERE student_id = ?1)";

constexpr std::string_view kHistorySql = R"(SELECT subject, topic, summary FROM conversation_summaries
WHERE student_id = ?1
ORDER BY session_date DESC
LIMIT 3)";

// subject_id is shown as the quiz's label, with "Quiz" when it is NULL.
constexpr std::string_view kQuizzesSql = R"(SELECT subject_id, score, correct_answers, total_questions, created_at
FROM quiz_attempts
WHERE student_id = ?1
ORDER BY created_at DESC
LIMIT 3)";

// The same open mistakes as kKnownMistakesSql, but over all topics, with the topic name in column
// 1.
constexpr std::string_view kRecurringMistakesSql = R"(SELECT sm.mistake_description, t.name AS topic_name, sm.occurrence_count
FROM student_mistakes sm
JOIN topics t ON t.id = sm.topic_id
WHERE sm.student_id = ?1 AND sm.is_resolved = 0
ORDER BY sm.occurrence_count DESC
LIMIT 5)";

// A byte count, not characters: a highly rated answer is cut to at most 400 bytes by
// text::truncate_utf8.
constexpr std::size_t kExplanationBytes = 400;

// ---- Helpers --------------------------------------------------------------------------------------------

// The lines of one context section. A statement that cannot be prepared or bound gives no lines.
template <class... Params, class Format>
std::vector<std::string> section_lines(Db& db, std::string_view sql, Format&& format, const Params&... params) {
    // When an error is thrown partway through the rows, the lines collected before it are still
    // returned.
    std::vector<std::string> lines;
    try {
        Stmt stmt = db.prepare(sql);
        stmt.bind_all(params...);
        for_each_row_skipping_bad(stmt, [&](Stmt& row) { lines.push_back(format(row)); });
    } catch (const DbError&) {
    }
    return lines;
}

void add_section(std::vector<std::string>& sections, std::string_view heading, const std::vector<std::string>& lines,
                 std::string_view separator) {
    if (lines.empty()) return;
    // The heading is followed by the lines joined with `separator`, e.g. two notes become heading
    // + note1 + "\n\n" + note2.
    sections.push_back(std::string(heading) + text::join(lines, separator));
}

// The whole-number part of a percentage, truncated toward zero; out-of-range values saturate and a value
// that is not a number shows as 0.
std::string whole_number(double value) {
    // Values from -2^63 up to just below 2^63 fit int64_t, so the cast below is defined, e.g. 87.9
    // gives "87", -3.7 gives "-3" and 1e20 gives the int64_t maximum.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return "0";
    if (value >= kLimit) return std::to_string(std::numeric_limits<int64_t>::max());
    if (value < -kLimit) return std::to_string(std::numeric_limits<int64_t>::min());
    return std::to_string(static_cast<int64_t>(value));
}

// A stored text "null" is treated the same as a missing value.
bool usable_note(const std::optional<std::string>& value) { return value && !value->empty() && *value != "null"; }

struct LearnerProfile {
    std::string overall_mastery_level;
    std::string confidence_level;
    std::string preferred_explanation_type;
    int64_t total_ai_conversations = 0;
    std::optional<std::string> last_conversation_summary;
};

// Reads the student's profile row; throws DbError when there is none or a required field is NULL.
LearnerProfile read_learner_profile(Stmt& stmt, std::string_view student_id) {
    stmt.bind(1, student_id);
    stmt.require_row();
    // The fields are read in the column order of kProfileSql; the NULL check applies only to the
    // required fields, while the last summary may be absent.
    return LearnerProfile{stmt.text(0), stmt.text(1), stmt.text(2), stmt.i64(3), stmt.opt_text(4)};
}

std::string profile_section(Db& db, std::string_view student_id, std::string_view student_name,
                            std::string_view class_level) {
    // Name and class are always present, whatever happens to the query.
    std::string section = std::string(kProfileHeading) + "Name: " + std::string(student_name) +
                          "\nClass: " + std::string(class_level);
    try {
        Stmt stmt = db.prepare(kProfileSql);
        const LearnerProfile profile = read_learner_profile(stmt, student_id);
        // The whole row is read before anything is appended, so a failed read never leaves half a
        // profile in the section.
        section += "\nMastery Level: " + profile.overall_mastery_level + "\nConfidence: " + profile.confidence_level;
        // The stored value "unknown" is left out rather than shown.
        if (profile.preferred_explanation_type != "unknown")
            section += "\nPreferred Explanation Style: " + profile.preferred_explanation_type;
        if (profile.total_ai_conversations > 0)
            section += "\nPrevious AI Conversations: " + std::to_string(profile.total_ai_conversations);
        if (profile.last_conversation_summary)
            section += "\nLast Session Summary: " + *profile.last_conversation_summary;
    } catch (const DbError&) {
        // No profile yet, or one that cannot be read: name and class only.
    }
    return section;
}

}  // namespace

// ---- Teaching context -----------------------------------------------------------------------------------

std::string build_teaching_context(Db& db, std::string_view topic, std::string_view subject,
                                   std::string_view class_level, std::optional<std::string_view> student_id) {
    // Built once and reused by every topic-filtered query below.
    const std::string topic_pattern = like_contains(topic);
    std::vector<std::string> sections;

    try {
        std::string curriculum = build_curriculum_context(db, topic, subject, class_level);
        // An empty curriculum string adds no section, so no stray blank line is joined in.
        if (!curriculum.empty()) sections.push_back(std::move(curriculum));
    } catch (const DbError&) {
        // A curriculum store that cannot be read leaves the prompt without it.
    }

    const auto notes = section_lines(db, kTeachingNotesSql, [](Stmt& row) {
        // Column 3 is the topic name; only the note columns that pass usable_note add a line, so a
        // row with none gives just this header line.
        std::string note = "Teaching notes for " + row.text(3) + ":";
        if (auto value = row.opt_text(0); usable_note(value)) note += "\nCommon misconceptions: " + *value;
        if (auto value = row.opt_text(1); usable_note(value)) note += "\nBest approaches: " + *value;
        if (auto value = row.opt_text(2); usable_note(value)) note += "\nNigerian examples: " + *value;
        return note;
    }, topic_pattern);
    add_section(sections, kTeachingNotesHeading, notes, "\n\n");

    const auto explanations = section_lines(db, kExplanationsSql, [](Stmt& row) {
        const std::string answer = row.text(1);
        return "Q: " + row.text(0) + "\nA (highly rated): " + std::string(text::truncate_utf8(answer, kExplanationBytes));
    }, topic_pattern);
    add_section(sections, kExplanationsHeading, explanations, "\n\n");

    // Without a student the mistakes section is skipped entirely.
    if (student_id) {
        const auto mistakes = section_lines(db, kKnownMistakesSql, [](Stmt& row) {
            const int64_t count = row.i64(1);
            // Singular only for exactly 1, e.g. 3 gives "(occurred 3 times)".
            return "- " + row.text(2) + " (occurred " + std::to_string(count) + " time" + (count == 1 ? "" : "s") +
                   "): " + row.text(0);
        }, *student_id, topic_pattern);
        add_section(sections, kKnownMistakesHeading, mistakes, "\n");
    }

    // With no sections at all, the result is "".
    return text::join(sections, "\n\n");
}

// ---- Learner context ------------------------------------------------------------------------------------

std::string build_learner_context(Db& db, std::string_view student_id, std::string_view student_name,
                                  std::string_view class_level) {
    // The profile section always comes first and is never empty, so the result always starts with
    // it.
    std::vector<std::string> sections{profile_section(db, student_id, student_name, class_level)};

    const auto history = section_lines(db, kHistorySql, [](Stmt& row) {
        const auto topic = row.opt_text(1);
        // A NULL topic leaves a space before the colon, e.g. "- Maths : summary" next to "- Maths
        // (Fractions): summary".
        return "- " + row.text(0) + " " + (topic ? "(" + *topic + ")" : "") + ": " + row.text(2);
    }, student_id);
    add_section(sections, kHistoryHeading, history, "\n");

    const auto quizzes = section_lines(db, kQuizzesSql, [](Stmt& row) {
        // Example: a subject 12 row with score 87.5 gives "- 12: 87% (7/8)".
        return "- " + row.opt_text(0).value_or("Quiz") + ": " + whole_number(row.f64(1)) + "% (" +
               std::to_string(row.i64(2)) + "/" + std::to_string(row.i64(3)) + ")";
    }, student_id);
    add_section(sections, kQuizHeading, quizzes, "\n");

    const auto mistakes = section_lines(db, kRecurringMistakesSql, [](Stmt& row) {
        // Example: "- Fractions (3x): " followed by the mistake description.
        return "- " + row.text(1) + " (" + std::to_string(row.i64(2)) + "x): " + row.text(0);
    }, student_id);
    add_section(sections, kRecurringMistakesHeading, mistakes, "\n");

    return text::join(sections, "\n\n");
}

}  // namespace orvane
