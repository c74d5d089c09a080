/*
 * Builds the text blocks that ground a model prompt in stored data: curriculum context from topic
 * and lesson rows plus ranked full-text passages, teaching context that adds teaching notes, rated
 * explanations and a student's unresolved mistakes, and learner context from a student's profile,
 * recent sessions, quizzes and mistakes. Each builder runs fixed SQL statements against the given
 * Db, formats each readable row into a line, and joins non-empty sections under their headings
 * with blank lines between them. Passage search runs one bm25-ranked full-text query and splits
 * its rows among weighted shelves of class keys, so an exam class also draws on lower years and
 * the exam bank. Most database failures only empty a section; the topic and lesson queries of
 * build_curriculum_context throw DbError to their caller.
 */
#include "ai/rag.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace orvane {
namespace {

// ---- Texts ----------------------------------------------------------------------------------------------

constexpr std::string_view kContextOpening = "Relevant curriculum content:\n---\n";
constexpr std::string_view kContextClosing = "\n---";
constexpr std::string_view kExcerptsHeading = "## Curriculum & Textbook Excerpts (ground your teaching in these)\n";
constexpr std::string_view kTeachingNotesHeading = "## Teaching Notes\n";
constexpr std::string_view kExplanationsHeading = "## Examples of Great Explanations (use as style reference)\n";
constexpr std::string_view kKnownMistakesHeading = "## This Student's Known Mistakes (proactively address these)\n";
constexpr std::string_view kProfileHeading = "## Student Profile\n";
constexpr std::string_view kHistoryHeading = "## Recent Learning History\n";
constexpr std::string_view kQuizHeading = "## Recent Quiz Performance\n";
constexpr std::string_view kRecurringMistakesHeading = "## Recurring Mistakes to Proactively Address\n";
// Sits between source, class level and title in each excerpt label, giving "[source — class —
// title]".
constexpr std::string_view kEmDashSeparator = " \u2014 ";

// ---- Queries --------------------------------------------------------------------------------------------
// Patterns built from a topic or subject escape their wildcards with a backslash, so a typed "%" or "_"
// is matched as itself.

constexpr std::string_view kTopicsSql = R"(SELECT t.name, t.description, s.name AS subject_name
FROM topics t
JOIN subjects s ON s.id = t.subject_id
WHERE (t.name LIKE ?1 ESCAPE '\' OR t.description LIKE ?1 ESCAPE '\')
  AND s.name LIKE ?2 ESCAPE '\'
  AND s.class_level = ?3
LIMIT 5)";

constexpr std::string_view kLessonsSql = R"(SELECT l.title, l.content_summary
FROM lessons l
JOIN topics t ON t.id = l.topic_id
JOIN subjects s ON s.id = t.subject_id
WHERE (l.title LIKE ?1 ESCAPE '\' OR l.content_summary LIKE ?1 ESCAPE '\')
  AND s.class_level = ?2
LIMIT 5)";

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

constexpr std::string_view kKnownMistakesSql = R"(SELECT sm.mistake_description, sm.occurrence_count, t.name
FROM student_mistakes sm
JOIN topics t ON t.id = sm.topic_id
WHERE sm.student_id = ?1
  AND sm.is_resolved = 0
  AND t.name LIKE ?2 ESCAPE '\'
ORDER BY sm.occurrence_count DESC
LIMIT 5)";

constexpr std::string_view kProfileSql = R"(SELECT overall_mastery_level, confidence_level, preferred_explanation_type,
       total_ai_conversations, last_conversation_summary
FROM student_learning_profile WHERE student_id = ?1)";

constexpr std::string_view kHistorySql = R"(SELECT subject, topic, summary FROM conversation_summaries
WHERE student_id = ?1
ORDER BY session_date DESC
LIMIT 3)";

constexpr std::string_view kQuizzesSql = R"(SELECT subject_id, score, correct_answers, total_questions, created_at
FROM quiz_attempts
WHERE student_id = ?1
ORDER BY created_at DESC
LIMIT 3)";

constexpr std::string_view kRecurringMistakesSql = R"(SELECT sm.mistake_description, t.name AS topic_name, sm.occurrence_count
FROM student_mistakes sm
JOIN topics t ON t.id = sm.topic_id
WHERE sm.student_id = ?1 AND sm.is_resolved = 0
ORDER BY sm.occurrence_count DESC
LIMIT 5)";

// ---- Limits and weights ---------------------------------------------------------------------------------

constexpr std::size_t kRowsPerSearch = 12;
// Only the four best weighted hits across all shelves reach the excerpt section.
constexpr std::size_t kExcerptsKept = 4;
// Counted in bytes, not characters, so a two-letter word is dropped while a short run of
// multi-byte letters may be kept.
constexpr std::size_t kMinTermBytes = 3;
// Explanation answers are cut to this many bytes on a UTF-8 boundary before they enter the prompt.
constexpr std::size_t kExplanationBytes = 400;

// Exam classes search their own passages, the years below them and the exam bank, each with its weight;
// every other class searches its own passages only, at full weight.
struct ExamClass {
    // Compared with the key text::class_key gives for the requested class level.
    std::string_view key;
    std::vector<std::string> lower_years;
};
// An exam class's exam-bank shelf covers the class itself plus every year listed here, so its
// three shelves never claim the same row.
const ExamClass kExamClasses[] = {
    {"ss3", {"ss1", "ss2"}},
    {"jss3", {"jss1", "jss2"}},
    {"primary5", {"primary1", "primary2", "primary3", "primary4"}},
    {"primary6", {"primary1", "primary2", "primary3", "primary4", "primary5"}},
};
// Weights multiply each hit's relevance after the search: a raw score of 10 on an exam class's own
// passage becomes 7.0, while a lower-year passage needs a raw 28 to reach the same 7.0 and an
// exam-bank passage needs 140.
constexpr double kOrdinaryWeight = 1.0;
constexpr double kExamOwnWeight = 0.7;
constexpr double kExamLowerWeight = 0.25;
constexpr double kExamBankWeight = 0.05;

// ---- Helpers --------------------------------------------------------------------------------------------

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// The lines of one context section. A statement that cannot be prepared or bound gives no lines.
template <class... Params, class Format>
std::vector<std::string> section_lines(Db& db, std::string_view sql, Format&& format, const Params&... params) {
    std::vector<std::string> lines;
    try {
        Stmt stmt = db.prepare(sql);
        stmt.bind_all(params...);
        for_each_readable_row(stmt, [&](Stmt& row) { lines.push_back(format(row)); });
    } catch (const DbError&) {
    }
    return lines;
}

void add_section(std::vector<std::string>& sections, std::string_view heading, const std::vector<std::string>& lines,
                 std::string_view separator) {
    if (lines.empty()) return;
    sections.push_back(std::string(heading) + join(lines, separator));
}

// The whole-number part of a percentage, truncated toward zero; out-of-range values saturate and a value
// that is not a number shows as 0.
std::string whole_number(double value) {
    // Doubles at or above 2^63 do not fit int64, so the cast below only runs inside the range;
    // -2^63 itself fits, hence the strict comparison for the lower bound.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return "0";
    if (value >= kLimit) return std::to_string(std::numeric_limits<int64_t>::max());
    if (value < -kLimit) return std::to_string(std::numeric_limits<int64_t>::min());
    // The cast truncates toward zero: 87.9 gives "87" and -0.5 gives "0".
    return std::to_string(static_cast<int64_t>(value));
}

// Rejects a missing value, an empty one and the literal text "null", so none of these produces an
// empty note line.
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
    return LearnerProfile{stmt.text(0), stmt.text(1), stmt.text(2), stmt.i64(3), stmt.opt_text(4)};
}

std::string profile_section(Db& db, std::string_view student_id, std::string_view student_name,
                            std::string_view class_level) {
    // Name and class are always present, so this section, and with it the learner context, is
    // never empty.
    std::string section = std::string(kProfileHeading) + "Name: " + std::string(student_name) +
                          "\nClass: " + std::string(class_level);
    try {
        Stmt stmt = db.prepare(kProfileSql);
        // The profile is read in full before anything is appended, so a row that fails part-way
        // adds no partial lines.
        const LearnerProfile profile = read_learner_profile(stmt, student_id);
        section += "\nMastery Level: " + profile.overall_mastery_level + "\nConfidence: " + profile.confidence_level;
        // A style of "unknown" and a zero conversation count are left out rather than shown.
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

// ---- Full-text search ---------------------------------------------------------------------------------

// A part of the index that one search looks at: the passages of some class keys, ordinary or exam bank.
struct Shelf {
    std::vector<std::string> class_keys;
    Passages passages;
    double weight = 1.0;
};

// The is_exam_bank column is compared as the text "0" or "1", both in the SQL list and when a row
// is matched to its shelf.
std::string_view exam_bank_text(Passages passages) { return passages == Passages::ExamBank ? "1" : "0"; }

// The best 12 hits of each shelf, in rank order. Every match is ranked once by bm25, however many shelves
// there are, and rows are read in rank order until each shelf is full: each shelf gets exactly what a
// search of it alone with "LIMIT 12" would return, at the cost of one ranking instead of one per shelf.
// The shelves must not overlap. Throws DbError when the statement cannot be prepared or bound.
std::vector<std::vector<Hit>> search_shelves(Db& db, std::string_view match_expression, std::string_view subject,
                                             const std::vector<Shelf>& shelves) {
    // One hit list per shelf, indexed like shelves; it is returned with every list empty when
    // there is nothing to search.
    std::vector<std::vector<Hit>> hits(shelves.size());
    // Keys are deduplicated, so a year that appears on two shelves, such as an exam class on its
    // own shelf and its exam-bank shelf, is bound only once.
    std::vector<std::string_view> keys;
    bool ordinary = false, exam_bank = false;
    for (const Shelf& shelf : shelves) {
        for (const std::string& key : shelf.class_keys)
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        (shelf.passages == Passages::ExamBank ? exam_bank : ordinary) = true;
    }
    // With no class keys the IN list would be empty, so no statement is run.
    if (keys.empty()) return hits;

    std::string placeholders;
    for (std::size_t i = 0; i < keys.size(); ++i) placeholders += i == 0 ? "?" : ",?";
    // bm25 gives lower values to better matches, so it is negated to make larger relevance better,
    // and ORDER BY rank returns the best rows first; the is_exam_bank list asks only for the
    // passage kinds some shelf wants, for example '0' alone when no shelf is an exam bank.
    const std::string sql =
        "SELECT -bm25(curriculum_fts) AS relevance, class_level, is_exam_bank, content, title, source_type\n"
        "FROM curriculum_fts\n"
        "WHERE curriculum_fts MATCH ? AND curriculum = ? AND subject = ?\n"
        "  AND class_level IN (" + placeholders + ") AND is_exam_bank IN (" +
        (ordinary && exam_bank ? "'0','1'" : ordinary ? "'0'" : "'1'") + ")\n"
        "ORDER BY rank";
    Stmt stmt = db.prepare(sql);
    // Binding order follows the placeholders: match expression, curriculum "nigerian", subject,
    // then each distinct class key.
    int index = 0;
    stmt.bind(++index, match_expression);
    stmt.bind(++index, "nigerian");
    stmt.bind(++index, subject);
    for (std::string_view key : keys) stmt.bind(++index, key);

    // Returns the first shelf whose passage kind matches the row's flag and which lists its class
    // level, or shelves.size() when no shelf claims the row; since shelves do not overlap, at most
    // one can match.
    auto shelf_of = [&](const std::string& class_level, const std::string& exam_flag) {
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            const auto& shelf_keys = shelves[s].class_keys;
            if (exam_bank_text(shelves[s].passages) == exam_flag &&
                std::find(shelf_keys.begin(), shelf_keys.end(), class_level) != shelf_keys.end())
                return s;
        }
        return shelves.size();
    };

    // The loop stops as soon as every shelf holds 12 hits, so on a large index the remaining
    // ranked rows are never read.
    std::size_t open_shelves = shelves.size();
    while (open_shelves > 0) {
        try {
            if (!stmt.step()) break;
        } catch (const DbError&) {
            break;  // keep the hits read so far
        }
        try {
            const std::string class_level = stmt.text(1);
            const std::size_t s = shelf_of(class_level, stmt.text(2));
            // Rows arrive in rank order, so skipping those for a full or unclaimed shelf leaves
            // each shelf with its own best 12.
            if (s == shelves.size() || hits[s].size() == kRowsPerSearch) continue;
            const double relevance = stmt.f64(0);
            const std::string content = stmt.text(3), title = stmt.text(4), source = stmt.text(5);
            std::string excerpt;
            excerpt.reserve(source.size() + class_level.size() + title.size() + content.size() + 12);
            excerpt.append("[").append(source).append(kEmDashSeparator).append(class_level).append(kEmDashSeparator);
            excerpt.append(title).append("]\n").append(content);
            hits[s].push_back(Hit{relevance, std::move(excerpt)});
            // Each shelf is counted down exactly once, because the check above skips every later
            // row for a shelf that is already full.
            if (hits[s].size() == kRowsPerSearch) --open_shelves;
        } catch (const DbError&) {
            // A row that cannot be read is left out.
        }
    }
    return hits;
}

// The excerpt section's best passages, or none when there are no terms or a search cannot run.
std::vector<Hit> best_excerpts(Db& db, std::string_view topic, std::string_view subject, std::string_view class_level) {
    // Terms are joined with " OR " below, so a passage matching any one word of the topic
    // qualifies.
    const std::vector<std::string> terms = fts_query_terms(topic);
    if (terms.empty()) return {};
    const std::string key = text::class_key(class_level);
    const auto exam = std::find_if(std::begin(kExamClasses), std::end(kExamClasses),
                                   [&](const ExamClass& c) { return c.key == key; });

    // In gathering order: the class's own passages, then for an exam class the years below it and the
    // exam bank of all of them.
    std::vector<Shelf> shelves;
    // A class that is not an exam class has a single ordinary shelf at full weight.
    if (exam == std::end(kExamClasses)) {
        shelves.push_back({{key}, Passages::Ordinary, kOrdinaryWeight});
    } else {
        std::vector<std::string> all_years{key};
        all_years.insert(all_years.end(), exam->lower_years.begin(), exam->lower_years.end());
        // Three shelves: own year at 0.7, the lower years at 0.25, and the exam bank of all those
        // years at 0.05.
        shelves.push_back({{key}, Passages::Ordinary, kExamOwnWeight});
        shelves.push_back({exam->lower_years, Passages::Ordinary, kExamLowerWeight});
        shelves.push_back({all_years, Passages::ExamBank, kExamBankWeight});
    }

    std::vector<Hit> hits;
    try {
        auto found = search_shelves(db, join(terms, " OR "), subject, shelves);
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            for (Hit& hit : found[s]) {
                hit.relevance *= shelves[s].weight;
                hits.push_back(std::move(hit));
            }
        }
    } catch (const DbError&) {
        // A failed search drops every excerpt, including hits from shelves that had been read.
        return {};
    }

    // Best first; equal scores keep the order they were gathered in.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.relevance > b.relevance; });
    // Keeps the top four after weighting; with ties, earlier shelves win because stable_sort keeps
    // gathering order.
    if (hits.size() > kExcerptsKept) hits.resize(kExcerptsKept);
    return hits;
}

}  // namespace

// Turns text into a LIKE pattern for "contains": "50%_off" becomes "%50\%\_off%", matched with
// ESCAPE '\'. Empty text gives "%%", which matches every non-NULL value.
std::string like_contains(std::string_view text) {
    std::string pattern = "%";
    pattern.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

// ---- Curriculum context ---------------------------------------------------------------------------------

std::vector<std::string> fts_query_terms(std::string_view topic) {
    // Splits the topic into quoted, lower-cased full-text terms at every code point that is not a
    // letter or digit: "Photosynthesis in plants" gives "photosynthesis" and "plants", while "in"
    // is too short.
    std::vector<std::string> terms;
    auto take = [&](std::size_t begin, std::size_t end) {
        if (end - begin >= kMinTermBytes) terms.push_back('"' + text::to_lower(topic.substr(begin, end - begin)) + '"');
    };
    std::size_t run_start = 0;
    std::size_t pos = 0;
    while (pos < topic.size()) {
        const std::size_t at = pos;
        // next_code_point advances pos past the code point it reads, so at marks its start; the
        // run ends before it and the next one starts after it.
        if (!text::is_alphanumeric(text::next_code_point(topic, pos))) {
            take(run_start, at);
            run_start = pos;
        }
    }
    // The run after the last separator is taken here, since the loop only takes a run when a
    // separator ends it.
    take(run_start, topic.size());
    return terms;
}

std::vector<Hit> search_curriculum_fts(Db& db, std::string_view match_expression, std::string_view subject,
                                       const std::vector<std::string>& class_keys, Passages passages) {
    // With a single shelf the result has exactly one list, so front() is present; no weight is
    // applied here.
    return std::move(search_shelves(db, match_expression, subject, {Shelf{class_keys, passages}}).front());
}

std::string build_curriculum_context(Db& db, std::string_view topic, std::string_view subject,
                                     std::string_view class_level) {
    // The same escaped pattern serves topic and lesson queries; these two statements are not
    // guarded, so a DbError here reaches the caller.
    const std::string topic_pattern = like_contains(topic);
    std::vector<std::string> blocks;

    {
        Stmt stmt = db.prepare(kTopicsSql);
        stmt.bind_all(topic_pattern, like_contains(subject), class_level);
        for_each_readable_row(stmt, [&](Stmt& row) {
            blocks.push_back("Topic: " + row.text(0) + " (" + row.text(2) + ")\n" + row.opt_text(1).value_or(""));
        });
    }
    {
        Stmt stmt = db.prepare(kLessonsSql);
        stmt.bind_all(topic_pattern, class_level);
        for_each_readable_row(stmt, [&](Stmt& row) {
            blocks.push_back("Lesson: " + row.text(0) + "\n" + row.opt_text(1).value_or(""));
        });
    }

    // Excerpts are added after topics and lessons, each separated by a blank line under one
    // heading.
    const std::vector<Hit> hits = best_excerpts(db, topic, subject, class_level);
    if (!hits.empty()) {
        std::string section(kExcerptsHeading);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (i > 0) section += "\n\n";
            section += hits[i].excerpt;
        }
        blocks.push_back(std::move(section));
    }

    // With no topics, lessons or excerpts the context is empty rather than an opening and closing
    // with nothing between.
    if (blocks.empty()) return "";
    return std::string(kContextOpening) + join(blocks, "\n\n") + std::string(kContextClosing);
}

// ---- Teaching context -----------------------------------------------------------------------------------

std::string build_teaching_context(Db& db, std::string_view topic, std::string_view subject,
                                   std::string_view class_level, std::optional<std::string_view> student_id) {
    // Notes, explanations and mistakes all match topic names containing the topic text, escaped as
    // in like_contains.
    const std::string topic_pattern = like_contains(topic);
    std::vector<std::string> sections;

    // The curriculum block comes first so the prompt opens with it when present.
    try {
        std::string curriculum = build_curriculum_context(db, topic, subject, class_level);
        if (!curriculum.empty()) sections.push_back(std::move(curriculum));
    } catch (const DbError&) {
        // A curriculum store that cannot be read leaves the prompt without it.
    }

    // A note always carries its topic name line, even when all three fields are unusable.
    const auto notes = section_lines(db, kTeachingNotesSql, [](Stmt& row) {
        std::string note = "Teaching notes for " + row.text(3) + ":";
        if (auto value = row.opt_text(0); usable_note(value)) note += "\nCommon misconceptions: " + *value;
        if (auto value = row.opt_text(1); usable_note(value)) note += "\nBest approaches: " + *value;
        if (auto value = row.opt_text(2); usable_note(value)) note += "\nNigerian examples: " + *value;
        return note;
    }, topic_pattern);
    add_section(sections, kTeachingNotesHeading, notes, "\n\n");

    const auto explanations = section_lines(db, kExplanationsSql, [](Stmt& row) {
        const std::string answer = row.text(1);
        // The question is kept whole; only the answer is cut to 400 bytes.
        return "Q: " + row.text(0) + "\nA (highly rated): " + std::string(text::truncate_utf8(answer, kExplanationBytes));
    }, topic_pattern);
    add_section(sections, kExplanationsHeading, explanations, "\n\n");

    // Known mistakes need a student; without one the section is never queried.
    if (student_id) {
        const auto mistakes = section_lines(db, kKnownMistakesSql, [](Stmt& row) {
            const int64_t count = row.i64(1);
            // Plural only when the count is not 1: 1 gives "1 time", 3 gives "3 times".
            return "- " + row.text(2) + " (occurred " + std::to_string(count) + " time" + (count == 1 ? "" : "s") +
                   "): " + row.text(0);
        }, *student_id, topic_pattern);
        add_section(sections, kKnownMistakesHeading, mistakes, "\n");
    }

    return join(sections, "\n\n");
}

// ---- Learner context ------------------------------------------------------------------------------------

std::string build_learner_context(Db& db, std::string_view student_id, std::string_view student_name,
                                  std::string_view class_level) {
    // The profile section always leads; history, quizzes and mistakes follow only when they have
    // rows.
    std::vector<std::string> sections{profile_section(db, student_id, student_name, class_level)};

    const auto history = section_lines(db, kHistorySql, [](Stmt& row) {
        const auto topic = row.opt_text(1);
        // A NULL topic leaves a space before the colon, as in "- Maths : summary".
        return "- " + row.text(0) + " " + (topic ? "(" + *topic + ")" : "") + ": " + row.text(2);
    }, student_id);
    add_section(sections, kHistoryHeading, history, "\n");

    const auto quizzes = section_lines(db, kQuizzesSql, [](Stmt& row) {
        // A NULL subject shows as "Quiz"; a score of 87.5 with 7 of 8 right gives "- Quiz: 87%
        // (7/8)".
        return "- " + row.opt_text(0).value_or("Quiz") + ": " + whole_number(row.f64(1)) + "% (" +
               std::to_string(row.i64(2)) + "/" + std::to_string(row.i64(3)) + ")";
    }, student_id);
    add_section(sections, kQuizHeading, quizzes, "\n");

    const auto mistakes = section_lines(db, kRecurringMistakesSql, [](Stmt& row) {
        // Unlike known mistakes in the teaching context, these are not limited to the topic and
        // show counts as "3x".
        return "- " + row.text(1) + " (" + std::to_string(row.i64(2)) + "x): " + row.text(0);
    }, student_id);
    add_section(sections, kRecurringMistakesHeading, mistakes, "\n");

    return join(sections, "\n\n");
}

}  // namespace orvane
