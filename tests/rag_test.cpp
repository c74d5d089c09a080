/*
 * Tests the layer that builds tutor prompts from the database. fts_query_terms turns a topic into
 * quoted full-text terms. search_curriculum_fts ranks rows of curriculum_fts for one subject, a
 * set of class keys and one exam-bank flag. The three build_*_context functions join topics,
 * lessons, excerpts, teaching notes, rated explanations, mistakes, profile, history and quizzes
 * into framed, headed sections. The RagTest fixture gives each test a database file in its own
 * temporary directory, with the schema created and helpers that write single rows. Most tests
 * compare whole strings, so separators, headings and orderings are all pinned down; later tests
 * drop tables to show which sections are skipped and which failures surface as DbError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "ai/tutor_context.h"
#include "db/schema.h"
#include "knowledge/search.h"
#include "support.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A database with the schema and nothing else, and small writers for the rows the context reads.
class RagTest : public ::testing::Test {
protected:
    // Runs after dir and db are initialized, so the schema goes into the file db already has open;
    // a test that needs a database without the schema opens its own Db instead of using this
    // fixture.
    RagTest() { create_schema(db); }

    // Class levels are stored as given, such as "JSS2", and subjects are looked up by that exact
    // text, unlike the lowercase keys the passage index uses.
    void subject(const std::string& id, const std::string& name, const std::string& class_level) {
        db.execute("INSERT INTO subjects (id, name, class_level) VALUES (?1, ?2, ?3)", id, name, class_level);
    }
    // A std::nullopt description makes a topic with none; the curriculum context then prints an
    // empty line under the topic heading.
    void topic(const std::string& id, const std::string& subject_id, const std::string& name,
               const std::optional<std::string>& description) {
        db.execute("INSERT INTO topics (id, subject_id, name, description) VALUES (?1, ?2, ?3, ?4)", id, subject_id,
                   name, description);
    }
    // The summary goes into content_summary, which the curriculum context prints under the lesson
    // title; std::nullopt leaves that line empty.
    void lesson(const std::string& id, const std::string& topic_id, const std::string& title,
                const std::optional<std::string>& summary) {
        db.execute("INSERT INTO lessons (id, topic_id, title, content_summary) VALUES (?1, ?2, ?3, ?4)", id, topic_id,
                   title, summary);
    }
    // A passage in the index's searchable form unless a test says otherwise.
    struct Passage {
        // Tests override fields with designated initializers, which C++ requires in declaration
        // order, so overrides are always listed as content, title, class_level, subject,
        // exam_bank, curriculum, source_type.
        std::string content;
        // A row whose title is std::nullopt is not returned by search_curriculum_fts.
        std::optional<std::string> title = "Passage";
        // Lowercase, as the index keys are stored; rows keyed "JSS2" or "jss1" are missed by a
        // jss2 search.
        std::string class_level = "jss2";
        std::string subject = "Basic Science";
        // Kept as the text "0" or "1", matching the bound "0" or "1" in reference_context; a row
        // with no flag is found by neither kind of search.
        std::optional<std::string> exam_bank = "0";
        // Compared exactly: rows with "Nigerian" or no curriculum are not found.
        std::optional<std::string> curriculum = "nigerian";
        // Printed first in each excerpt header, before the class key and the title.
        std::string source_type = "textbook";
    };
    void passage(const Passage& p) {
        db.execute(
            "INSERT INTO curriculum_fts (content, title, curriculum, subject, class_level, source_type, is_exam_bank)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            p.content, p.title, p.curriculum, p.subject, p.class_level, p.source_type, p.exam_bank);
    }
    // The id doubles as full_name through the repeated ?1, and every student is 'JSS1';
    // build_learner_context takes the name and class as arguments, so neither column shows in its
    // output.
    void student(const std::string& id) {
        db.execute("INSERT INTO students (id, full_name, class_level) VALUES (?1, ?1, 'JSS1')", id);
    }
    // mistake_type is always 'concept'. A std::nullopt count gives the row no usable count, which
    // both the teaching and learner contexts skip, and resolved = 1 hides the row from both.
    void mistake(const std::string& id, const std::string& student_id, const std::string& topic_id,
                 const std::string& description, std::optional<int64_t> count, int resolved = 0) {
        db.execute(
            "INSERT INTO student_mistakes (id, student_id, topic_id, mistake_type, mistake_description,"
            " occurrence_count, is_resolved) VALUES (?1, ?2, ?3, 'concept', ?4, ?5, ?6)",
            id, student_id, topic_id, description, count, resolved);
    }

    // The titles of the excerpts in a context, in order.
    static std::vector<std::string> excerpt_titles(const std::string& context) {
        // Each excerpt header starts a line with "[" and ends at "]\n"; the title is whatever
        // follows the last " — ", so "\n[textbook — jss2 — Plants and food]\n" yields "Plants and
        // food", and an empty context yields no titles.
        std::vector<std::string> titles;
        const std::string separator = " \u2014 ";
        // Searching again from at + 1 moves past the current match so the loop advances; topic and
        // lesson headings begin with "Topic:" and "Lesson:", so they are not picked up.
        for (std::size_t at = context.find("\n["); at != std::string::npos; at = context.find("\n[", at + 1)) {
            const std::size_t end = context.find("]\n", at);
            const std::string header = context.substr(at + 2, end - at - 2);
            titles.push_back(header.substr(header.rfind(separator) + separator.size()));
        }
        return titles;
    }

    // Declared before db so it already exists when db's initializer opens a database inside it;
    // members are initialized in declaration order whatever the constructor says.
    test::TempDir dir;
    Db db = open_database(dir.path());
};

// ---- Search terms ---------------------------------------------------------------------------------------

TEST(FtsQueryTerms, KeepsQuotedLowerCaseRunsLongerThanTwoBytes) {
    struct Case {
        std::string topic;
        std::vector<std::string> terms;
    };
    // Every word of "is an ox to be" has two bytes or fewer, so the list is empty; "12" is dropped
    // but "345" kept; "éa" survives because é takes two bytes, three in all; ideographs with no
    // separator stay one term; repeats are not removed.
    const Case cases[] = {
        {"Photosynthesis in plants", {"\"photosynthesis\"", "\"plants\""}},
        {"is an ox to be", {}},
        {"", {}},
        {"LCM & HCF of 2-digit numbers", {"\"lcm\"", "\"hcf\"", "\"digit\"", "\"numbers\""}},
        {"12 + 345 = 357", {"\"345\"", "\"357\""}},
        // Two letters that take more than two bytes count; case folding is Unicode's.
        {"Ọjà ÉCOLE éa", {"\"ọjà\"", "\"école\"", "\"éa\""}},
        {"\u6c34\u5faa\u73af", {"\"\u6c34\u5faa\u73af\""}},
        // Full-text syntax is only ever a separator.
        {"\"plants\" -roots* AND (NEAR(leaf stem) OR NOT x^y:z)",
         {"\"plants\"", "\"roots\"", "\"and\"", "\"near\"", "\"leaf\"", "\"stem\"", "\"not\""}},
        {"repeated repeated", {"\"repeated\"", "\"repeated\""}},
    };
    // Streaming c.topic names the failing case in the message.
    for (const Case& c : cases) EXPECT_EQ(fts_query_terms(c.topic), c.terms) << c.topic;
}

// ---- Full-text search -----------------------------------------------------------------------------------

TEST_F(RagTest, SearchFindsOnlyRowsInTheIndexForm) {
    // Only this row has every field in the searched form; each row below differs from it in one
    // field or in its content, and none of them is returned by the ordinary search.
    passage({.content = "Plants make food by photosynthesis.", .title = "found"});
    passage({.content = "Plants need light.", .title = "exam", .exam_bank = "1"});
    passage({.content = "Plants grow.", .title = "other subject", .subject = "Mathematics"});
    passage({.content = "Plants grow.", .title = "other class", .class_level = "jss1"});
    passage({.content = "Plants grow.", .title = "upper case class", .class_level = "JSS2"});
    passage({.content = "Plants grow.", .title = "no curriculum", .curriculum = std::nullopt});
    passage({.content = "Plants grow.", .title = "other curriculum", .curriculum = "Nigerian"});
    passage({.content = "Plants grow.", .title = "no exam flag", .exam_bank = std::nullopt});
    passage({.content = "Plants grow.", .title = std::nullopt});
    passage({.content = "Animals move.", .title = "no match"});

    // The match is already in fts_query_terms form, a quoted lowercase term, and the class keys
    // are the index's lowercase keys.
    const auto ordinary = search_curriculum_fts(db, "\"plants\"", "Basic Science", {"jss2"}, Passages::Ordinary);
    ASSERT_EQ(ordinary.size(), 1u);
    EXPECT_EQ(ordinary[0].excerpt, "[textbook \u2014 jss2 \u2014 found]\nPlants make food by photosynthesis.");
    // Relevance is positive for a match and higher is better; reference_context computes it as
    // -bm25.
    EXPECT_GT(ordinary[0].relevance, 0);

    // Passages::ExamBank searches only rows flagged "1", here over both keys; "exam" is the only
    // such row.
    const auto exam = search_curriculum_fts(db, "\"plants\"", "Basic Science", {"jss1", "jss2"}, Passages::ExamBank);
    ASSERT_EQ(exam.size(), 1u);
    EXPECT_THAT(exam[0].excerpt, HasSubstr("exam]"));
}

TEST_F(RagTest, SearchKeepsTheBestTwelveInRankOrder) {
    // Passage i holds "solid" i times, so the rows score differently; 15 rows exceed the cap of
    // twelve hits.
    for (int i = 1; i <= 15; ++i) {
        std::string content = "Matter";
        for (int n = 0; n < i; ++n) content += " solid";
        passage({.content = content + ".", .title = std::to_string(i)});
    }
    const auto hits = search_curriculum_fts(db, "\"solid\"", "Basic Science", {"jss2"}, Passages::Ordinary);
    ASSERT_EQ(hits.size(), 12u);
    // Hits come back best first; equal neighbours are allowed.
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i - 1].relevance, hits[i].relevance);
}

TEST(SearchCurriculumFts, NoClassKeysRunsNoQueryAndAMissingIndexIsAnError) {
    test::TempDir dir;
    Db bare = open_database(dir.path());  // no schema at all
    // An empty key list returns no hits without running a query, which is why this does not throw
    // although curriculum_fts does not exist.
    EXPECT_TRUE(search_curriculum_fts(bare, "\"plants\"", "Basic Science", {}, Passages::Ordinary).empty());
    // With one key the query runs, and the missing table surfaces as DbError instead of an empty
    // result.
    EXPECT_THROW(search_curriculum_fts(bare, "\"plants\"", "Basic Science", {"jss2"}, Passages::Ordinary), DbError);
}

// ---- Curriculum context ---------------------------------------------------------------------------------

TEST_F(RagTest, CurriculumContextHasTopicsLessonsAndExcerptsInItsFrame) {
    subject("sci-j2", "Basic Science", "JSS2");
    topic("t1", "sci-j2", "Photosynthesis", "How green plants make food");
    topic("t2", "sci-j2", "Plant cells", std::nullopt);
    lesson("l1", "t1", "How a plant feeds", std::nullopt);
    passage({.content = "Green plants use sunlight.", .title = "Plants and food", .class_level = "jss2"});
    passage({.content = "Green plants use sunlight.", .title = "Other subject", .subject = "Science"});

    // The frame opens with "Relevant curriculum content:\n---\n" and closes with "\n---". Topics
    // are separated by a blank line, then come lessons, then the excerpt heading and the excerpts.
    // "JSS2" is searched as the key "jss2", and the passage whose subject is "Science" does not
    // match "Basic Science".
    EXPECT_EQ(build_curriculum_context(db, "plant", "Basic Science", "JSS2"),
              "Relevant curriculum content:\n---\n"
              "Topic: Photosynthesis (Basic Science)\nHow green plants make food\n\n"
              "Topic: Plant cells (Basic Science)\n\n\n"
              "Lesson: How a plant feeds\n\n\n"
              "## Curriculum & Textbook Excerpts (ground your teaching in these)\n"
              "[textbook \u2014 jss2 \u2014 Plants and food]\nGreen plants use sunlight.\n---");
}

TEST_F(RagTest, CurriculumContextIsEmptyWhenNothingMatches) {
    subject("sci-j2", "Basic Science", "JSS2");
    topic("t1", "sci-j2", "Photosynthesis", "How green plants make food");
    // Nothing matches "volcanoes" and no passages exist, so the whole frame is dropped and the
    // result is the empty string.
    EXPECT_EQ(build_curriculum_context(db, "volcanoes", "Basic Science", "JSS2"), "");
    // The class level is matched exactly against the subjects.
    EXPECT_EQ(build_curriculum_context(db, "Photosynthesis", "Basic Science", "jss2"), "");
}

TEST_F(RagTest, CurriculumContextWithoutExcerptsHasNoExcerptHeading) {
    subject("sci-j2", "Basic Science", "JSS2");
    topic("t1", "sci-j2", "Photosynthesis", "How green plants make food");
    lesson("l1", "t1", "Photosynthesis in the leaf", "Light, water and carbon dioxide");
    // The passage lacks "photosynthesis", so there are no excerpts, and the excerpt heading is
    // left out rather than printed empty.
    passage({.content = "Unrelated passage about rocks.", .title = "Rocks"});
    EXPECT_EQ(build_curriculum_context(db, "Photosynthesis", "Basic Science", "JSS2"),
              "Relevant curriculum content:\n---\nTopic: Photosynthesis (Basic Science)\nHow green plants make food\n\n"
              "Lesson: Photosynthesis in the leaf\nLight, water and carbon dioxide\n---");
}

TEST_F(RagTest, TypedWildcardsAreMatchedAsThemselves) {
    subject("maths-p5", "Mathematics", "Pry 5");
    subject("maths_x", "Maths%Extra", "Pry 5");
    topic("t1", "maths-p5", "Percentages: 50% off", std::nullopt);
    topic("t2", "maths-p5", "Fractions", "Halves and quarters");
    topic("t3", "maths-p5", "Place_value", std::nullopt);
    topic("t4", "maths_x", "Percentages", std::nullopt);
    topic("t5", "maths-p5", "Back\\slash", std::nullopt);

    // Takes each topic name from between "Topic: " and the " (" that opens the subject.
    auto topics_in = [&](std::string_view topic_text, std::string_view subject_text) {
        std::vector<std::string> names;
        const std::string context = build_curriculum_context(db, topic_text, subject_text, "Pry 5");
        for (std::size_t at = context.find("Topic: "); at != std::string::npos; at = context.find("Topic: ", at + 1))
            names.push_back(context.substr(at + 7, context.find(" (", at) - at - 7));
        return names;
    };
    EXPECT_THAT(topics_in("%", "Mathematics"), ElementsAre("Percentages: 50% off"));
    EXPECT_THAT(topics_in("_", "Mathematics"), ElementsAre("Place_value"));
    EXPECT_THAT(topics_in("\\", "Mathematics"), ElementsAre("Back\\slash"));
    EXPECT_THAT(topics_in("percentages", "%"), ElementsAre("Percentages"));
    // An empty topic lists the subject's topics of the class, up to five, in table order.
    EXPECT_THAT(topics_in("", "math"), ElementsAre("Percentages: 50% off", "Fractions", "Place_value", "Percentages",
                                                   "Back\\slash"));
}

TEST_F(RagTest, TopicsAndLessonsStopAtFive) {
    subject("maths-j1", "Mathematics", "JSS1");
    // Seven topics, each with one lesson, all match "algebra"; the context keeps five of each.
    for (int i = 0; i < 7; ++i) {
        topic("t" + std::to_string(i), "maths-j1", "Algebra " + std::to_string(i), std::nullopt);
        lesson("l" + std::to_string(i), "t" + std::to_string(i), "Algebra lesson " + std::to_string(i), "x");
    }
    const std::string context = build_curriculum_context(db, "algebra", "Mathematics", "JSS1");
    auto count = [&](const std::string& what) {
        int n = 0;
        for (std::size_t at = context.find(what); at != std::string::npos; at = context.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Topic: "), 5);
    EXPECT_EQ(count("Lesson: "), 5);
}

TEST_F(RagTest, FullTextSyntaxInTheTopicNeverFails) {
    subject("sci-j2", "Basic Science", "JSS2");
    passage({.content = "Plants make their food.", .title = "Plants"});
    // Stray quotes, operators, prefixes, column filters, parentheses and bytes that are not valid
    // UTF-8 all reduce to the term "plants", so every call builds a context and finds the one
    // passage.
    const std::string topics[] = {
        "\"plants",          "plants\"\"",  "-plants",         "plants*",      "plants AND",  "NEAR(plants, 2)",
        "(plants",           "plants)",     "plants OR OR",    "^plants",      "plants:",     "{content}: plants",
        "\xff\xfe plants",   "NOT plants",  "plants + - * / \\"};
    for (const std::string& t : topics) {
        std::string context;
        ASSERT_NO_THROW(context = build_curriculum_context(db, t, "Basic Science", "JSS2")) << t;
        EXPECT_THAT(excerpt_titles(context), ElementsAre("Plants")) << t;
    }
    // None of "to", "be", "or", "on" is longer than two bytes, so there are no terms, and with no
    // topics the result is empty.
    EXPECT_EQ(build_curriculum_context(db, "to be or on", "Basic Science", "JSS2"), "");
}

TEST_F(RagTest, ExamClassesWeighTheirOwnYearsLowerYearsAndTheExamBank) {
    // Strong matches are short passages that repeat the word; weak ones mention it once in a long text.
    const std::string strong = "Cells cells cells cells.";
    std::string filler;
    for (int i = 0; i < 60; ++i) filler += " word" + std::to_string(i);
    const std::string weak_text = "Cells" + filler;

    // The ss3 key has three rows of its own. Lower years add one ss1 row and two ss2 rows, the
    // exam bank three rows, and the jss3 row falls in no SS3 search.
    passage({.content = weak_text, .title = "own weak", .class_level = "ss3"});
    passage({.content = strong, .title = "own strong", .class_level = "ss3"});
    passage({.content = weak_text, .title = "own weak 2", .class_level = "ss3"});
    passage({.content = strong, .title = "ss1 strong", .class_level = "ss1"});
    passage({.content = weak_text, .title = "ss2 weak", .class_level = "ss2"});
    passage({.content = strong, .title = "ss2 strong", .class_level = "ss2"});
    passage({.content = strong, .title = "bank ss3", .class_level = "ss3", .exam_bank = "1"});
    passage({.content = strong, .title = "bank ss1", .class_level = "ss1", .exam_bank = "1"});
    passage({.content = strong, .title = "bank ss2", .class_level = "ss2", .exam_bank = "1"});
    passage({.content = strong, .title = "jss3 strong", .class_level = "jss3"});

    // The raw scores: a strong match outweighs a weak one by far more than 0.7 / 0.25.
    const auto raw = search_curriculum_fts(db, "\"cells\"", "Basic Science", {"ss3"}, Passages::Ordinary);
    ASSERT_EQ(raw.size(), 3u);
    // After weighting, a strong lower-year hit at 0.25 therefore beats a weak own-year hit at 0.7.
    ASSERT_GT(raw[0].relevance * 0.25, raw[2].relevance * 0.7);

    // Nine hits from three searches; the best four by weighted score, strong lower years before weak own ones.
    EXPECT_THAT(excerpt_titles(build_curriculum_context(db, "cells", "Basic Science", "SS3")),
                ElementsAre("own strong", "ss1 strong", "ss2 strong", "own weak"));
    // The same call gives the same order every time.
    EXPECT_EQ(build_curriculum_context(db, "cells", "Basic Science", "SS3"),
              build_curriculum_context(db, "cells", "Basic Science", "SS3"));

    // An ordinary class runs one search of its own key at full weight: no lower years, no exam bank.
    EXPECT_THAT(excerpt_titles(build_curriculum_context(db, "cells", "Basic Science", "SS1")),
                ElementsAre("ss1 strong"));
}

TEST_F(RagTest, PrimaryClassesUseTheirIndexKeyAndExamRule) {
    const std::string text = "Fractions and halves.";
    // Pry 6 is searched as primary6, its lower years as primary1 to primary5, and the exam bank
    // over all six keys; "pry 6" as typed and jss1 fall outside every search.
    passage({.content = text, .title = "primary6", .class_level = "primary6", .subject = "Mathematics"});
    passage({.content = text, .title = "primary2", .class_level = "primary2", .subject = "Mathematics"});
    passage({.content = text, .title = "bank primary5", .class_level = "primary5", .subject = "Mathematics",
             .exam_bank = "1"});
    passage({.content = text, .title = "as typed", .class_level = "pry 6", .subject = "Mathematics"});
    passage({.content = text, .title = "jss1", .class_level = "jss1", .subject = "Mathematics"});

    // The three found rows share one text and so one raw score; the weights 0.7, 0.25 and 0.05
    // alone set their order.
    EXPECT_THAT(excerpt_titles(build_curriculum_context(db, "fractions", "Mathematics", "Pry 6")),
                ElementsAre("primary6", "primary2", "bank primary5"));
    // Pry 5's lower years stop at primary4, and primary6 is above it.
    EXPECT_THAT(excerpt_titles(build_curriculum_context(db, "fractions", "Mathematics", "Pry 5")),
                ElementsAre("primary2", "bank primary5"));
    // JSS1 is no exam class.
    EXPECT_THAT(excerpt_titles(build_curriculum_context(db, "fractions", "Mathematics", "JSS1")), ElementsAre("jss1"));
}

// The reference: the three searches of an exam class run one by one, each with its own "LIMIT 12",
// weighted, and sorted stably.
std::string reference_context(Db& db, const std::string& match, const std::string& own,
                              const std::vector<std::string>& lower) {
    // One search: its class keys, the is_exam_bank text to bind, and the factor applied to each
    // hit's score.
    struct Search {
        std::vector<std::string> keys;
        const char* exam_bank;
        double weight;
    };
    // The exam-bank search covers the own key followed by the lower keys.
    std::vector<std::string> all{own};
    all.insert(all.end(), lower.begin(), lower.end());
    // These are the weights the built context has to agree with: own year 0.7, lower years 0.25,
    // exam bank 0.05.
    const Search searches[] = {{{own}, "0", 0.7}, {lower, "0", 0.25}, {all, "1", 0.05}};
    std::vector<Hit> hits;
    for (const Search& search : searches) {
        std::string placeholders;
        // One placeholder per key: two keys give "?,?".
        for (std::size_t i = 0; i < search.keys.size(); ++i) placeholders += i == 0 ? "?" : ",?";
        Stmt stmt = db.prepare(
            "SELECT -bm25(curriculum_fts), content, title, class_level, source_type FROM curriculum_fts"
            " WHERE curriculum_fts MATCH ? AND curriculum = 'nigerian' AND subject = 'Mathematics'"
            " AND class_level IN (" + placeholders + ") AND is_exam_bank = ? ORDER BY rank LIMIT 12");
        // Binding follows placeholder order: the match, each key, then the exam flag, so with two
        // keys the flag is parameter 4.
        int index = 0;
        stmt.bind(++index, match);
        for (const std::string& key : search.keys) stmt.bind(++index, key);
        stmt.bind(++index, search.exam_bank);
        // Column 0 is the unweighted score; the header is source type, class key and title, the
        // form search_curriculum_fts produces.
        while (stmt.step())
            hits.push_back({stmt.f64(0) * search.weight, "[" + stmt.text(4) + " \u2014 " + stmt.text(3) + " \u2014 " +
                                                           stmt.text(2) + "]\n" + stmt.text(1)});
    }
    // stable_sort keeps equal weighted scores in arrival order, search by search and rank by rank,
    // so ties give one fixed expected string.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.relevance > b.relevance; });
    // No hits from any search means no context at all.
    if (hits.empty()) return "";
    // There is no topic or lesson part because the test that calls this writes no subjects, topics
    // or lessons.
    std::string context = "Relevant curriculum content:\n---\n## Curriculum & Textbook Excerpts (ground your teaching in these)\n";
    // At most four excerpts, separated by a blank line.
    for (std::size_t i = 0; i < std::min<std::size_t>(hits.size(), 4); ++i)
        context += (i > 0 ? "\n\n" : "") + hits[i].excerpt;
    return context + "\n---";
}

TEST_F(RagTest, ExamClassSearchesGiveWhatThreeSeparateSearchesGive) {
    // Passages whose vocabularies overlap in part, so that for different topics the best four come from
    // different searches: the top classes' own passages are long and use words 0 to 5, the other classes'
    // passages are of middle length and use words 3 to 8, and the exam bank holds short past questions
    // (which score high) with words 6 to 11.
    const char* const words[] = {"fractions", "decimals", "ratio", "naira", "market", "share",
                                 "percent", "profit", "interest", "angles", "graphs", "algebra"};
    const char* const keys[] = {"ss1", "ss2", "ss3", "jss1", "jss2", "jss3", "primary1", "primary3", "primary5",
                                "primary6"};
    // A fixed seed makes the 800 rows the same on every run.
    std::mt19937 rng(7);
    // All inserts share one transaction, committed before any search reads them.
    Transaction tx(db);
    for (int i = 0; i < 800; ++i) {
        const std::string key = keys[rng() % std::size(keys)];
        // About one row in four goes to the exam bank.
        const bool exam = rng() % 4 == 0;
        const bool top_class = key == "ss3" || key == "jss3" || key == "primary6";
        const std::size_t first = exam ? 6 : top_class ? 0 : 3;
        // After the first word, exam rows get 0 to 2 more words, top-class rows 20 to 59, and the
        // others 5 to 19.
        const int length = exam ? int(rng() % 3) : top_class ? 20 + int(rng() % 40) : 5 + int(rng() % 15);
        // Each row draws two words from its six-word window; a braced list evaluates left to
        // right, so the draws happen in a fixed order.
        const char* const row_words[] = {words[first + rng() % 6], words[first + rng() % 6]};
        std::string content = row_words[0];
        // Two filler words in three are "the", which fts_query_terms keeps as a term, so the topic
        // "share of the profit" also matches filler.
        for (int w = 0; w < length; ++w) content += std::string(" ") + (rng() % 3 ? "the" : row_words[rng() % 2]);
        passage({.content = content, .title = "p" + std::to_string(i), .class_level = key, .subject = "Mathematics",
                 .exam_bank = exam ? "1" : "0", .source_type = exam ? "past_questions" : "textbook"});
    }
    tx.commit();

    // class_level is what the caller passes; own and lower are the index keys reference_context
    // searches for it.
    struct Case {
        const char* class_level;
        const char* own;
        std::vector<std::string> lower;
    };
    // Some lower-year keys, such as primary2 and primary4, belong to no row and simply match
    // nothing.
    const Case cases[] = {{"SS3", "ss3", {"ss1", "ss2"}},
                          {"JSS3", "jss3", {"jss1", "jss2"}},
                          {"Pry 5", "primary5", {"primary1", "primary2", "primary3", "primary4"}},
                          {"Pry 6", "primary6", {"primary1", "primary2", "primary3", "primary4", "primary5"}}};
    const char* const topics[] = {"fractions", "naira market", "share of the profit", "interest and angles",
                                  "algebra", "decimals and graphs"};
    for (const Case& c : cases) {
        for (const char* topic : topics) {
            std::string match;
            // The reference joins terms with " OR ": "share of the profit" gives "\"share\" OR
            // \"the\" OR \"profit\"", since "of" is too short.
            for (const std::string& term : fts_query_terms(topic)) match += (match.empty() ? "" : " OR ") + term;
            const std::string context = build_curriculum_context(db, topic, "Mathematics", c.class_level);
            // Whole strings are compared, so the built context must give the same hits, weighted
            // scores, tie order and cut to four as three separate searches each capped at 12.
            EXPECT_EQ(context, reference_context(db, match, c.own, c.lower)) << c.class_level << " / " << topic;
        }
    }
}

TEST_F(RagTest, AFailingSearchDropsOnlyTheExcerpts) {
    subject("sci-j2", "Basic Science", "JSS2");
    topic("t1", "sci-j2", "Photosynthesis", std::nullopt);
    // With the index gone the excerpt search fails, but the topic is still printed, with its empty
    // description, inside the frame.
    db.exec("DROP TABLE curriculum_fts");
    EXPECT_EQ(build_curriculum_context(db, "Photosynthesis", "Basic Science", "JSS2"),
              "Relevant curriculum content:\n---\nTopic: Photosynthesis (Basic Science)\n\n---");

    // The topics and lessons are not optional: a fresh connection that cannot prepare them fails.
    db.exec("DROP TABLE lessons");
    Db fresh = open_database(dir.path());
    EXPECT_THROW(build_curriculum_context(fresh, "Photosynthesis", "Basic Science", "JSS2"), DbError);
}

// ---- Teaching context -----------------------------------------------------------------------------------

TEST_F(RagTest, TeachingContextSectionsInOrder) {
    subject("maths-j1", "Mathematics", "JSS1");
    topic("t1", "maths-j1", "Fractions", "Parts of a whole");
    topic("t2", "maths-j1", "Decimals", std::nullopt);
    student("s1");
    student("s2");
    // The text 'null' in best_approaches counts as absent, so no best-approaches line is printed.
    db.execute("INSERT INTO teaching_notes (id, topic_id, common_misconceptions, best_approaches, real_life_examples)"
               " VALUES ('n1', 't1', 'Adding denominators', 'null', 'Sharing ₦200 among 4 friends')");
    // g3 is rated too low and g4 belongs to Decimals, so only g2 and g1 appear, highest score
    // first.
    db.execute("INSERT INTO golden_explanations (id, topic_id, student_question, ai_response, feedback_score) VALUES"
               " ('g1', 't1', 'What is 1/2 + 1/4?', 'Three quarters.', 0.5),"
               " ('g2', 't1', 'Why same denominators?', 'Because the pieces must be equal.', 0.9),"
               " ('g3', 't1', 'Low rated', 'Never shown.', 0.1),"
               " ('g4', 't2', 'Other topic', 'Never shown.', 1.0)");
    // Only s1's unresolved Fractions mistakes are listed, highest count first; m3 is resolved, m4
    // is on Decimals and m5 belongs to another student.
    mistake("m1", "s1", "t1", "Adds the denominators", 3);
    mistake("m2", "s1", "t1", "Forgets to simplify", 1);
    mistake("m3", "s1", "t1", "Resolved already", 9, 1);
    mistake("m4", "s1", "t2", "Other topic", 5);
    mistake("m5", "s2", "t1", "Another student", 7);

    // The curriculum part keeps its own frame, and each later section follows after a blank line;
    // a count of 1 prints "time", other counts "times".
    EXPECT_EQ(build_teaching_context(db, "Fractions", "Mathematics", "JSS1", "s1"),
              "Relevant curriculum content:\n---\nTopic: Fractions (Mathematics)\nParts of a whole\n---\n\n"
              "## Teaching Notes\nTeaching notes for Fractions:\nCommon misconceptions: Adding denominators\n"
              "Nigerian examples: Sharing ₦200 among 4 friends\n\n"
              "## Examples of Great Explanations (use as style reference)\n"
              "Q: Why same denominators?\nA (highly rated): Because the pieces must be equal.\n\n"
              "Q: What is 1/2 + 1/4?\nA (highly rated): Three quarters.\n\n"
              "## This Student's Known Mistakes (proactively address these)\n"
              "- Fractions (occurred 3 times): Adds the denominators\n"
              "- Fractions (occurred 1 time): Forgets to simplify");

    // Without a student there is no mistakes section.
    EXPECT_THAT(build_teaching_context(db, "Fractions", "Mathematics", "JSS1", std::nullopt),
                Not(HasSubstr("Known Mistakes")));
    // No topic matches "Volcanoes", so every section is empty and so is the result.
    EXPECT_EQ(build_teaching_context(db, "Volcanoes", "Mathematics", "JSS1", "s1"), "");
}

TEST_F(RagTest, TeachingNoteValuesThatAreNotUsableAreLeftOut) {
    subject("maths-j1", "Mathematics", "JSS1");
    struct Case {
        std::optional<std::string> value;
        bool shown;
    };
    // Only std::nullopt, the empty string and exactly "null" are dropped; "NULL" and " null"
    // differ from it and are printed.
    const Case cases[] = {{std::nullopt, false}, {"", false}, {"null", false},
                          {"NULL", true},        {" null", true}, {"Use oranges", true}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "t" + std::to_string(++n);
        topic(id, "maths-j1", "Ratio " + id, std::nullopt);
        // The note's id and topic_id are both ?1, so each case gets its own note on its own topic.
        db.execute("INSERT INTO teaching_notes (id, topic_id, best_approaches) VALUES (?1, ?1, ?2)", id, c.value);
        // The call asks for SS2 while the subject is JSS1, so no curriculum part appears, yet the
        // teaching note is still found.
        const std::string context = build_teaching_context(db, "Ratio " + id, "Mathematics", "SS2", std::nullopt);
        // When the value is dropped, the heading and the per-topic line remain with nothing under
        // them.
        if (c.shown) EXPECT_THAT(context, HasSubstr("Teaching notes for Ratio " + id + ":\nBest approaches: " + *c.value));
        else EXPECT_EQ(context, "## Teaching Notes\nTeaching notes for Ratio " + id + ":");
    }
}

TEST_F(RagTest, LongExplanationsAreCutOnACharacterBoundary) {
    subject("eng-j1", "English Language", "JSS1");
    topic("t1", "eng-j1", "Nouns", std::nullopt);
    struct Case {
        std::string answer;
        std::size_t kept;
    };
    const std::string naira = "\u20a6";  // three bytes
    // Answers are cut to at most 400 bytes, backing off to the start of a character that would
    // cross that limit. 399 a's plus the three-byte sign need 402 bytes, so 399 are kept; 397 a's
    // plus the sign end exactly at 400, so all of it is kept.
    const Case cases[] = {
        {std::string(1000, 'a'), 400},
        {std::string(399, 'a') + naira + "tail", 399},  // the naira sign spans bytes 400 to 402
        {std::string(398, 'a') + naira + "tail", 398},
        {std::string(397, 'a') + naira + "tail", 400},
        {std::string(120, 'a'), 120},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case clears the table so that only its one explanation is shown.
        db.exec("DELETE FROM golden_explanations");
        db.execute("INSERT INTO golden_explanations (id, topic_id, student_question, ai_response, feedback_score)"
                   " VALUES (?1, 't1', 'Q', ?2, 1.0)", std::to_string(++n), c.answer);
        // JSS2 has no subject here, so the explanation section stands alone, and nothing is
        // appended where the text is cut.
        EXPECT_EQ(build_teaching_context(db, "Nouns", "English Language", "JSS2", std::nullopt),
                  "## Examples of Great Explanations (use as style reference)\nQ: Q\nA (highly rated): " +
                      c.answer.substr(0, c.kept))
            << n;
    }
}

TEST_F(RagTest, TeachingContextKeepsTheSectionsThatCanBeRead) {
    subject("maths-j1", "Mathematics", "JSS1");
    topic("t1", "maths-j1", "Fractions", std::nullopt);
    student("s1");
    mistake("m1", "s1", "t1", "Adds the denominators", 2);
    // A mistake without a count is left out.
    mistake("m2", "s1", "t1", "Count unreadable", std::nullopt);
    // Without these tables the curriculum and explanation sections are dropped instead of failing
    // the call; no teaching notes were written, so only the mistakes section is left.
    db.exec("DROP TABLE golden_explanations; DROP TABLE lessons");
    EXPECT_EQ(build_teaching_context(db, "Fractions", "Mathematics", "JSS1", "s1"),
              "## This Student's Known Mistakes (proactively address these)\n"
              "- Fractions (occurred 2 times): Adds the denominators");
}

// ---- Learner context ------------------------------------------------------------------------------------

TEST_F(RagTest, LearnerWithNoHistoryHasTheShortProfile) {
    student("s1");
    // With no profile row, history, quizzes or mistakes, only the heading and the name and class
    // passed in are printed.
    EXPECT_EQ(build_learner_context(db, "s1", "Chiamaka Okafor", "Pry 5"),
              "## Student Profile\nName: Chiamaka Okafor\nClass: Pry 5");
}

TEST_F(RagTest, LearnerProfileLines) {
    student("s1");
    struct Case {
        std::string update;  // applied to a profile row with the schema defaults
        std::string expected_tail;
    };
    // Defaults show mastery and confidence only. A preferred style prints as stored, a count of 4
    // prints where the default count does not, and an empty summary still prints its line. A NULL
    // confidence or conversation count drops every profile line but name and class.
    const Case cases[] = {
        {"", "\nMastery Level: developing\nConfidence: medium"},
        {"preferred_explanation_type = 'Unknown'",
         "\nMastery Level: developing\nConfidence: medium\nPreferred Explanation Style: Unknown"},
        {"preferred_explanation_type = 'visual', total_ai_conversations = 4, last_conversation_summary = ''",
         "\nMastery Level: developing\nConfidence: medium\nPreferred Explanation Style: visual\n"
         "Previous AI Conversations: 4\nLast Session Summary: "},
        {"overall_mastery_level = 'advanced', confidence_level = 'high', last_conversation_summary = 'Fractions'",
         "\nMastery Level: advanced\nConfidence: high\nLast Session Summary: Fractions"},
        {"confidence_level = NULL", ""},
        {"total_ai_conversations = NULL", ""},
    };
    for (const Case& c : cases) {
        // Each case starts again from a row holding only the schema defaults before its update.
        db.exec("DELETE FROM student_learning_profile");
        db.execute("INSERT INTO student_learning_profile (id, student_id) VALUES ('p1', 's1')");
        if (!c.update.empty()) db.exec("UPDATE student_learning_profile SET " + c.update);
        EXPECT_EQ(build_learner_context(db, "s1", "Tunde Adeyemi", "Pry 5"),
                  "## Student Profile\nName: Tunde Adeyemi\nClass: Pry 5" + c.expected_tail)
            << c.update;
    }
}

TEST_F(RagTest, LearnerContextWithHistoryQuizzesAndMistakes) {
    subject("maths-j1", "Mathematics", "JSS1");
    topic("t1", "maths-j1", "Fractions", std::nullopt);
    topic("t2", "maths-j1", "Decimals", std::nullopt);
    student("s1");
    student("s2");
    // Only s1's summaries are read, newest session first, with the oldest of four left out; a NULL
    // topic prints as "English :" with no parentheses.
    db.exec(R"(INSERT INTO conversation_summaries (id, student_id, subject, topic, summary, session_date) VALUES
        ('c1', 's1', 'Mathematics', 'Fractions', 'Added halves', '2026-01-04 10:00:00'),
        ('c2', 's1', 'English', NULL, 'Practised nouns', '2026-01-05 10:00:00'),
        ('c3', 's1', 'Basic Science', 'Plants', 'Oldest, dropped', '2026-01-01 10:00:00'),
        ('c4', 's1', 'Mathematics', 'Ratio', 'Shared ₦500', '2026-01-03 10:00:00'),
        ('c5', 's2', 'Mathematics', 'Other', 'Not this student', '2026-01-09 10:00:00'))");
    // Quizzes run newest first, with the oldest of four left out; a NULL subject_id prints as
    // "Quiz", and a score shows only its whole-number part, so 66.67 gives 66 and -5.5 gives -5.
    db.exec(R"(INSERT INTO quiz_attempts (id, student_id, subject_id, quiz_type, total_questions, correct_answers,
                                          score, created_at) VALUES
        ('q1', 's1', 'maths-j1', 'practice', 3, 2, 66.67, '2026-01-05 09:00:00'),
        ('q2', 's1', NULL, 'timed', 10, 10, 99.99, '2026-01-04 09:00:00'),
        ('q3', 's1', 'eng-j1', 'timed', 4, 1, -5.5, '2026-01-03 09:00:00'),
        ('q4', 's1', 'sci-j1', 'timed', 4, 4, 100, '2026-01-01 09:00:00'))");
    // Unresolved mistakes are listed highest count first, as "(4x)"; the resolved m3 is left out.
    mistake("m1", "s1", "t1", "Adds the denominators", 1);
    mistake("m2", "s1", "t2", "Misplaces the point", 4);
    mistake("m3", "s1", "t2", "Resolved", 8, 1);

    EXPECT_EQ(build_learner_context(db, "s1", "Emeka Nwosu", "JSS1"),
              "## Student Profile\nName: Emeka Nwosu\nClass: JSS1\n\n"
              "## Recent Learning History\n"
              "- English : Practised nouns\n"
              "- Mathematics (Fractions): Added halves\n"
              "- Mathematics (Ratio): Shared ₦500\n\n"
              "## Recent Quiz Performance\n"
              "- maths-j1: 66% (2/3)\n"
              "- Quiz: 99% (10/10)\n"
              "- eng-j1: -5% (1/4)\n\n"
              "## Recurring Mistakes to Proactively Address\n"
              "- Decimals (4x): Misplaces the point\n"
              "- Fractions (1x): Adds the denominators");
}

TEST_F(RagTest, QuizScoresPrintTheirWholeNumberPart) {
    student("s1");
    struct Case {
        double score;
        std::string shown;
    };
    // The score is cut toward zero, so -0.9 prints 0, and values beyond the 64-bit range clamp to
    // its largest and smallest integers.
    const Case cases[] = {{0.0, "0"}, {80.0, "80"}, {-0.9, "0"}, {1e300, "9223372036854775807"},
                          {-1e300, "-9223372036854775808"}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM quiz_attempts");
        // There is no subject_id, so the line is labelled "Quiz".
        db.execute("INSERT INTO quiz_attempts (id, student_id, quiz_type, total_questions, correct_answers, score)"
                   " VALUES ('q', 's1', 'practice', 1, 0, ?1)", c.score);
        EXPECT_THAT(build_learner_context(db, "s1", "A", "JSS1"), HasSubstr("- Quiz: " + c.shown + "% (0/1)"));
    }
}

TEST_F(RagTest, LearnerContextSkipsWhatCannotBeRead) {
    subject("maths-j1", "Mathematics", "JSS1");
    topic("t1", "maths-j1", "Fractions", std::nullopt);
    student("s1");
    // The mistake with no count is skipped and the counted one kept.
    mistake("m1", "s1", "t1", "No count", std::nullopt);
    mistake("m2", "s1", "t1", "Counted", 2);
    // Dropping these tables removes the history and the profile detail lines without an error; the
    // heading with name and class remains, and no quiz section appears because none was recorded.
    db.exec("DROP TABLE conversation_summaries; DROP TABLE student_learning_profile");
    EXPECT_EQ(build_learner_context(db, "s1", "Amina Bello", "Pry 6"),
              "## Student Profile\nName: Amina Bello\nClass: Pry 6\n\n"
              "## Recurring Mistakes to Proactively Address\n- Fractions (2x): Counted");
}

}  // namespace
}  // namespace orvane
