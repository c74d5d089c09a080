#include "knowledge/search.h"

#include <algorithm>

#include "platform/text.h"

namespace orvane {
namespace {

// ---- Texts ----------------------------------------------------------------------------------------------

constexpr std::string_view kContextOpening = "Relevant curriculum content:\n---\n";
constexpr std::string_view kContextClosing = "\n---";
constexpr std::string_view kExcerptsHeading = "## Curriculum & Textbook Excerpts (ground your teaching in these)\n";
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

// ---- Limits and weights ---------------------------------------------------------------------------------

constexpr std::size_t kRowsPerSearch = 12;
constexpr std::size_t kExcerptsKept = 4;
constexpr std::size_t kMinTermBytes = 3;

// Exam classes search their own passages, the years below them and the exam bank, each with its weight;
// every other class searches its own passages only, at full weight.
struct ExamClass {
    std::string_view key;
    std::vector<std::string> lower_years;
};
const ExamClass kExamClasses[] = {
    {"ss3", {"ss1", "ss2"}},
    {"jss3", {"jss1", "jss2"}},
    {"primary5", {"primary1", "primary2", "primary3", "primary4"}},
    {"primary6", {"primary1", "primary2", "primary3", "primary4", "primary5"}},
};
constexpr double kOrdinaryWeight = 1.0;
constexpr double kExamOwnWeight = 0.7;
constexpr double kExamLowerWeight = 0.25;
constexpr double kExamBankWeight = 0.05;

// ---- Full-text search ---------------------------------------------------------------------------------

// A part of the index that one search looks at: the passages of some class keys, ordinary or exam bank.
struct Shelf {
    std::vector<std::string> class_keys;
    Passages passages;
    double weight = 1.0;
};

std::string_view exam_bank_text(Passages passages) { return passages == Passages::ExamBank ? "1" : "0"; }

// The best 12 hits of each shelf, in rank order. Every match is ranked once by bm25, however many shelves
// there are, and rows are read in rank order until each shelf is full: each shelf gets exactly what a
// search of it alone with "LIMIT 12" would return, at the cost of one ranking instead of one per shelf.
// The shelves must not overlap. Throws DbError when the statement cannot be prepared or bound.
std::vector<std::vector<Hit>> search_shelves(Db& db, std::string_view match_expression, std::string_view subject,
                                             const std::vector<Shelf>& shelves) {
    std::vector<std::vector<Hit>> hits(shelves.size());
    std::vector<std::string_view> keys;
    bool ordinary = false, exam_bank = false;
    for (const Shelf& shelf : shelves) {
        for (const std::string& key : shelf.class_keys)
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        (shelf.passages == Passages::ExamBank ? exam_bank : ordinary) = true;
    }
    if (keys.empty()) return hits;

    std::string placeholders;
    for (std::size_t i = 0; i < keys.size(); ++i) placeholders += i == 0 ? "?" : ",?";
    const std::string sql =
        "SELECT -bm25(curriculum_fts) AS relevance, class_level, is_exam_bank, content, title, source_type\n"
        "FROM curriculum_fts\n"
        "WHERE curriculum_fts MATCH ? AND curriculum = ? AND subject = ?\n"
        "  AND class_level IN (" + placeholders + ") AND is_exam_bank IN (" +
        (ordinary && exam_bank ? "'0','1'" : ordinary ? "'0'" : "'1'") + ")\n"
        "ORDER BY rank";
    Stmt stmt = db.prepare(sql);
    int index = 0;
    stmt.bind(++index, match_expression);
    stmt.bind(++index, "nigerian");
    stmt.bind(++index, subject);
    for (std::string_view key : keys) stmt.bind(++index, key);

    auto shelf_of = [&](const std::string& class_level, const std::string& exam_flag) {
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            const auto& shelf_keys = shelves[s].class_keys;
            if (exam_bank_text(shelves[s].passages) == exam_flag &&
                std::find(shelf_keys.begin(), shelf_keys.end(), class_level) != shelf_keys.end())
                return s;
        }
        return shelves.size();
    };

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
            if (s == shelves.size() || hits[s].size() == kRowsPerSearch) continue;
            const double relevance = stmt.f64(0);
            const std::string content = stmt.text(3), title = stmt.text(4), source = stmt.text(5);
            std::string excerpt;
            excerpt.reserve(source.size() + class_level.size() + title.size() + content.size() + 12);
            excerpt.append("[").append(source).append(kEmDashSeparator).append(class_level).append(kEmDashSeparator);
            excerpt.append(title).append("]\n").append(content);
            hits[s].push_back(Hit{relevance, std::move(excerpt)});
            if (hits[s].size() == kRowsPerSearch) --open_shelves;
        } catch (const DbError&) {
            // A row that cannot be read is left out.
        }
    }
    return hits;
}

// The excerpt section's best passages, or none when there are no terms or a search cannot run.
std::vector<Hit> best_excerpts(Db& db, std::string_view topic, std::string_view subject, std::string_view class_level) {
    const std::vector<std::string> terms = fts_query_terms(topic);
    if (terms.empty()) return {};
    const std::string key = text::class_key(class_level);
    const auto exam = std::find_if(std::begin(kExamClasses), std::end(kExamClasses),
                                   [&](const ExamClass& c) { return c.key == key; });

    // In gathering order: the class's own passages, then for an exam class the years below it and the
    // exam bank of all of them.
    std::vector<Shelf> shelves;
    if (exam == std::end(kExamClasses)) {
        shelves.push_back({{key}, Passages::Ordinary, kOrdinaryWeight});
    } else {
        std::vector<std::string> all_years{key};
        all_years.insert(all_years.end(), exam->lower_years.begin(), exam->lower_years.end());
        shelves.push_back({{key}, Passages::Ordinary, kExamOwnWeight});
        shelves.push_back({exam->lower_years, Passages::Ordinary, kExamLowerWeight});
        shelves.push_back({all_years, Passages::ExamBank, kExamBankWeight});
    }

    std::vector<Hit> hits;
    try {
        auto found = search_shelves(db, text::join(terms, " OR "), subject, shelves);
        for (std::size_t s = 0; s < shelves.size(); ++s) {
            for (Hit& hit : found[s]) {
                hit.relevance *= shelves[s].weight;
                hits.push_back(std::move(hit));
            }
        }
    } catch (const DbError&) {
        return {};
    }

    // Best first; equal scores keep the order they were gathered in.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.relevance > b.relevance; });
    if (hits.size() > kExcerptsKept) hits.resize(kExcerptsKept);
    return hits;
}

}  // namespace

// ---- Curriculum context ---------------------------------------------------------------------------------

std::vector<std::string> fts_query_terms(std::string_view topic) {
    std::vector<std::string> terms;
    auto take = [&](std::size_t begin, std::size_t end) {
        if (end - begin >= kMinTermBytes) terms.push_back('"' + text::to_lower(topic.substr(begin, end - begin)) + '"');
    };
    std::size_t run_start = 0;
    std::size_t pos = 0;
    while (pos < topic.size()) {
        const std::size_t at = pos;
        if (!text::is_alphanumeric(text::next_code_point(topic, pos))) {
            take(run_start, at);
            run_start = pos;
        }
    }
    take(run_start, topic.size());
    return terms;
}

std::vector<Hit> search_curriculum_fts(Db& db, std::string_view match_expression, std::string_view subject,
                                       const std::vector<std::string>& class_keys, Passages passages) {
    return std::move(search_shelves(db, match_expression, subject, {Shelf{class_keys, passages}}).front());
}

std::string build_curriculum_context(Db& db, std::string_view topic, std::string_view subject,
                                     std::string_view class_level) {
    const std::string topic_pattern = like_contains(topic);
    std::vector<std::string> blocks;

    {
        Stmt stmt = db.prepare(kTopicsSql);
        stmt.bind_all(topic_pattern, like_contains(subject), class_level);
        for_each_row_skipping_bad(stmt, [&](Stmt& row) {
            blocks.push_back("Topic: " + row.text(0) + " (" + row.text(2) + ")\n" + row.opt_text(1).value_or(""));
        });
    }
    {
        Stmt stmt = db.prepare(kLessonsSql);
        stmt.bind_all(topic_pattern, class_level);
        for_each_row_skipping_bad(stmt, [&](Stmt& row) {
            blocks.push_back("Lesson: " + row.text(0) + "\n" + row.opt_text(1).value_or(""));
        });
    }

    const std::vector<Hit> hits = best_excerpts(db, topic, subject, class_level);
    if (!hits.empty()) {
        std::string section(kExcerptsHeading);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (i > 0) section += "\n\n";
            section += hits[i].excerpt;
        }
        blocks.push_back(std::move(section));
    }

    if (blocks.empty()) return "";
    return std::string(kContextOpening) + text::join(blocks, "\n\n") + std::string(kContextClosing);
}

}  // namespace orvane
