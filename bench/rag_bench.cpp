// Curriculum context over a knowledge base of 50,000 passages, side by side with the same full-text
// queries run bare through the sqlite3 C API. The passages are generated from curriculum sentences of six
// subjects across the eleven class keys, one in ten in the exam bank.

#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "curriculum_corpus.h"
#include "db/schema.h"
#include "knowledge/search.h"
#include "platform/text.h"
#include "support.h"

namespace orvane {
namespace {

using namespace corpus;

constexpr int kPassages = 50000;

// The benchmark's database, built once per run in a temporary folder.
struct KnowledgeBase {
    test::TempDir dir;
    Db db = open_database(dir.path());

    KnowledgeBase() {
        create_schema(db);
        std::mt19937 rng(20260101);
        Transaction tx(db);
        // The school's subjects and topics for the eight class levels, as the records screens keep them.
        const char* const levels[] = {"Pry 5", "Pry 6", "JSS1", "JSS2", "JSS3", "SS1", "SS2", "SS3"};
        int id = 0;
        for (const char* level : levels) {
            for (const SubjectText& subject : subjects()) {
                const std::string subject_id = "s" + std::to_string(++id);
                db.execute("INSERT INTO subjects (id, name, class_level) VALUES (?1, ?2, ?3)", subject_id,
                           subject.name, level);
                for (const Topic& topic : subject.topics) {
                    std::string description;
                    for (const char* word : topic.words) description += (description.empty() ? "" : ", ") + std::string(word);
                    const std::string topic_id = "t" + std::to_string(++id);
                    db.execute("INSERT INTO topics (id, subject_id, name, description) VALUES (?1, ?2, ?3, ?4)",
                               topic_id, subject_id, topic.name, description);
                    db.execute("INSERT INTO lessons (id, topic_id, title, content_summary) VALUES (?1, ?2, ?3, ?4)",
                               "l" + topic_id, topic_id, "Introducing " + std::string(topic.name),
                               fill(kTeachingSentences[0], topic, rng));
                }
            }
        }
        add_passages(db, kPassages, rng);
        tx.commit();
    }
};

KnowledgeBase& knowledge_base() {
    static KnowledgeBase kb;
    return kb;
}

struct Query {
    const char* topic;
    const char* subject;
    const char* class_level;
};
const Query kQueries[] = {
    {"Photosynthesis", "Basic Science", "JSS2"},
    {"Quadratic Equations", "Mathematics", "SS3"},
    {"Fractions", "Mathematics", "Pry 5"},
    {"Photosynthesis in plants", "Basic Science", "JSS1"},
    {"Nouns and Pronouns", "English Language", "JSS1"},  // "and" is in most passages
    {"The Solar System", "Basic Science", "JSS3"},       // "the" is in nearly every passage
};

void BM_BuildCurriculumContext(benchmark::State& state) {
    Db& db = knowledge_base().db;
    const Query& q = kQueries[state.range(0)];
    state.SetLabel(std::string(q.topic) + " / " + q.class_level);
    std::string context;
    for (auto _ : state) {
        context = build_curriculum_context(db, q.topic, q.subject, q.class_level);
        benchmark::DoNotOptimize(context);
    }
    if (context.find("## Curriculum & Textbook Excerpts") == std::string::npos) state.SkipWithError("no excerpts");
}

// The full-text queries that build_curriculum_context runs for the same topic, prepared once and run
// through the C API with nothing around them.
void BM_BareMatchQueries(benchmark::State& state) {
    Db& db = knowledge_base().db;
    const Query& q = kQueries[state.range(0)];
    state.SetLabel(std::string(q.topic) + " / " + q.class_level);

    std::string match;
    for (const std::string& term : fts_query_terms(q.topic)) match += (match.empty() ? "" : " OR ") + term;
    // The searches as the class-level table lays them out: own passages, lower years, exam bank.
    const std::map<std::string, std::vector<std::string>> lower_years = {
        {"ss3", {"ss1", "ss2"}},
        {"jss3", {"jss1", "jss2"}},
        {"primary5", {"primary1", "primary2", "primary3", "primary4"}},
        {"primary6", {"primary1", "primary2", "primary3", "primary4", "primary5"}}};
    const std::string key = text::class_key(q.class_level);
    std::vector<std::pair<std::vector<std::string>, bool>> searches = {{{key}, false}};  // class keys, exam bank
    if (auto lower = lower_years.find(key); lower != lower_years.end()) {
        std::vector<std::string> all{key};
        all.insert(all.end(), lower->second.begin(), lower->second.end());
        searches.push_back({lower->second, false});
        searches.push_back({all, true});
    }

    std::vector<sqlite3_stmt*> statements;
    for (const auto& [keys, exam] : searches) {
        std::string placeholders;
        for (std::size_t i = 0; i < keys.size(); ++i) placeholders += i == 0 ? "?" : ",?";
        const std::string sql =
            "SELECT -bm25(curriculum_fts) AS relevance, content, title, class_level, source_type\n"
            "FROM curriculum_fts\n"
            "WHERE curriculum_fts MATCH ? AND curriculum = ? AND subject = ?\n"
            "  AND class_level IN (" + placeholders + ") " + (exam ? "AND is_exam_bank = '1'" : "AND is_exam_bank = '0'") +
            "\nORDER BY rank LIMIT ?";
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v3(db.handle(), sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        statements.push_back(stmt);
    }

    int64_t rows = 0;
    for (auto _ : state) {
        for (std::size_t s = 0; s < statements.size(); ++s) {
            sqlite3_stmt* stmt = statements[s];
            int index = 0;
            sqlite3_bind_text(stmt, ++index, match.c_str(), int(match.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, ++index, "nigerian", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, ++index, q.subject, -1, SQLITE_STATIC);
            for (const std::string& k : searches[s].first)
                sqlite3_bind_text(stmt, ++index, k.c_str(), int(k.size()), SQLITE_STATIC);
            sqlite3_bind_int64(stmt, ++index, 12);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_double(stmt, 0));
                for (int c = 1; c <= 4; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                ++rows;
            }
            sqlite3_reset(stmt);
        }
    }
    for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    if (rows == 0) state.SkipWithError("no rows");
}

void Queries(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < std::size(kQueries); ++i) b->Arg(int64_t(i));
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_BuildCurriculumContext)->Apply(Queries);
BENCHMARK(BM_BareMatchQueries)->Apply(Queries);

}  // namespace
}  // namespace orvane
