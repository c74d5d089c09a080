/*
 * Tests the curriculum commands through test::App, which sends each command through the dispatcher
 * to a database prepared in a fresh temporary folder. The commands covered are subject lists,
 * topic lists, marking topics taught and drawing questions. Google Test builds a new fixture for
 * every test, so the rows one test changes or inserts never reach another. The field helper turns
 * a reply array into the values of one key, in reply order, so whole lists can be compared at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "records_support.h"

namespace orvane {
namespace {

// Reads item[key] from each element in turn and converts it to a string, keeping the reply's
// order.
std::vector<std::string> field(const Json& list, const char* key) {
    std::vector<std::string> values;
    for (const Json& item : list) values.push_back(item[key]);
    return values;
}

class CurriculumTest : public ::testing::Test {
protected:
    test::App app;
};

TEST_F(CurriculumTest, ListsSubjectsByNameForAClassOrAll) {
    const Json all = app.ok("get_subjects");
    // The demo seed holds 56 subjects in all.
    ASSERT_EQ(all.size(), 56u);
    const auto names = field(all, "name");
    // std::is_sorted compares std::string bytewise, so this checks byte order of the names.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // A null classLevel gives the same list as leaving the argument out.
    EXPECT_EQ(app.ok("get_subjects", {{"classLevel", nullptr}}), all);

    const Json jss1 = app.ok("get_subjects", {{"classLevel", "JSS1"}});
    // The ids follow name order, not id order: "sci-jss1" comes before "civic-jss1".
    EXPECT_EQ(field(jss1, "id"), (std::vector<std::string>{"agric-jss1", "sci-jss1", "tech-jss1", "civic-jss1",
                                                          "ict-jss1", "eng-jss1", "maths-jss1", "soc-jss1"}));
    // to_compact pins both the set of keys and their order in a subject row.
    EXPECT_EQ(to_compact(jss1[0]),
              R"({"id":"agric-jss1","name":"Agricultural Science","icon":"flask-conical","class_level":"JSS1",)"
              R"("description":"JSS1 Agric covering meaning of agriculture, soil, and farm tools"})");
    // The class level must match exactly. Another letter case or a level with no subjects gives an
    // empty array, not an error.
    EXPECT_EQ(app.ok("get_subjects", {{"classLevel", "jss1"}}), Json::array());
    EXPECT_EQ(app.ok("get_subjects", {{"classLevel", "Pry 4"}}), Json::array());
}

TEST_F(CurriculumTest, ListsTopicsInTeachingOrder) {
    // Topics come in sort_order, which is teaching order: "Number Bases" precedes "Fractions and
    // Decimals".
    const Json topics = app.ok("get_topics", {{"subjectId", "maths-jss2"}});
    EXPECT_EQ(field(topics, "name"),
              (std::vector<std::string>{"Number Bases", "Fractions and Decimals", "Algebraic Expressions",
                                        "Linear Equations", "Geometry", "Statistics", "Mensuration",
                                        "Ratio and Proportion"}));
    // The fourth topic has sort_order 4, so sort_order counts from 1 here.
    EXPECT_EQ(to_compact(topics[3]),
              R"({"id":"maths-jss2-t4","subject_id":"maths-jss2","name":"Linear Equations",)"
              R"("description":"Solving linear equations in one variable","sort_order":4,"is_locked":true,)"
              R"("is_taught":false,"estimated_minutes":45})");
    EXPECT_EQ(topics[0]["is_locked"], false);
    EXPECT_EQ(app.ok("get_topics", {{"subjectId", "maths-ss3"}}), Json::array());
    // A topic from an older database without a taught flag reads as not taught.
    test::exec(app, "UPDATE topics SET is_taught = NULL WHERE id = 'maths-jss2-t2'");
    // Index 1 is still maths-jss2-t2, because the update leaves sort_order alone.
    EXPECT_EQ(app.ok("get_topics", {{"subjectId", "maths-jss2"}})[1]["is_taught"], false);
}

TEST_F(CurriculumTest, MarkingATopicTaughtOpensItAndUnmarkingLocksIt) {
    // Each call fetches the list again, so every check sees what is stored now.
    auto topic = [&](int index) { return app.ok("get_topics", {{"subjectId", "maths-pry5"}})[index]; };
    app.ok("mark_topic_taught", {{"topicId", "maths-pry5-t2"}, {"isTaught", true}});
    EXPECT_EQ(topic(1)["is_taught"], true);
    EXPECT_EQ(topic(1)["is_locked"], false);
    // The seed left the first topic open; not taught means locked.
    EXPECT_EQ(app.ok("mark_topic_taught", {{"topicId", "maths-pry5-t1"}, {"isTaught", false}}), nullptr);
    EXPECT_EQ(topic(0)["is_taught"], false);
    EXPECT_EQ(topic(0)["is_locked"], true);
    // An unknown topic id also answers null rather than failing.
    EXPECT_EQ(app.ok("mark_topic_taught", {{"topicId", "no-such-topic"}, {"isTaught", true}}), nullptr);
}

TEST_F(CurriculumTest, DrawsQuestionsByTopicDifficultyAndLimit) {
    // The expected ids form a set because questions come back in random order.
    struct Case {
        Json args;
        std::set<std::string> ids;
    };
    // The seed gives maths-jss2-t4 five questions.
    const std::set<std::string> all = {"q1", "q2", "q3", "q4", "q5"};
    // A limit of -1 returns all five, and 0 returns none. Difficulty 2 gives q1 to q3, and
    // difficulty 3 gives only q5, so the filter matches one exact level.
    const Case cases[] = {
        {{{"topicId", "maths-jss2-t4"}}, all},
        {{{"topicId", "maths-jss2-t4"}, {"limit", -1}}, all},
        {{{"topicId", "maths-jss2-t4"}, {"limit", 0}}, {}},
        {{{"topicId", "maths-jss2-t4"}, {"difficulty", 2}}, {"q1", "q2", "q3"}},
        {{{"topicId", "maths-jss2-t4"}, {"difficulty", 3}, {"limit", 20}}, {"q5"}},
        {{{"topicId", "maths-jss2-t4"}, {"difficulty", 4}}, {}},
        {{{"topicId", "maths-jss2-t1"}}, {}},
    };
    for (const Case& c : cases) {
        const auto ids = field(app.ok("get_questions", c.args), "id");
        // The set alone would hide a repeated id, so the count is checked as well.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), c.ids) << c.args;
        EXPECT_EQ(ids.size(), c.ids.size()) << c.args;
    }
    EXPECT_EQ(app.ok("get_questions", {{"topicId", "maths-jss2-t4"}, {"limit", 2}}).size(), 2u);
    // Twenty questions at most by default.
    app.db().with([](Db& db) {
        // These 25 rows on maths-ss1-t3 exceed the default cap; every other column takes its table
        // default.
        for (int i = 0; i < 25; ++i)
            db.execute("INSERT INTO questions (id, topic_id, question_text, correct_answer) VALUES (?1, 'maths-ss1-t3', 'Q', 'A')",
                       "extra-" + std::to_string(i));
    });
    EXPECT_EQ(app.ok("get_questions", {{"topicId", "maths-ss1-t3"}}).size(), 20u);
}

TEST_F(CurriculumTest, QuestionsComeInAFreshRandomOrder) {
    // Distinct id orders are collected until two are seen. Thirty identical draws of five
    // questions are very unlikely if the order is truly random.
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 30 && orders.size() < 2; ++i)
        orders.insert(field(app.ok("get_questions", {{"topicId", "bio-ss1-t1"}}), "id"));
    EXPECT_EQ(orders.size(), 2u) << "30 draws of five questions in one order";
    // Difficulty 2 leaves one question, so the reply's order is fixed and the whole row can be
    // compared. The options come back as a JSON string, not an array.
    const Json first = app.ok("get_questions", {{"topicId", "bio-ss1-t1"}, {"difficulty", 2}});
    EXPECT_EQ(to_compact(first),
              R"([{"id":"q-bio-4","topic_id":"bio-ss1-t1","question_text":"Who first observed and named cells, in thin )"
              R"(slices of cork?","question_type":"mcq","options":"[\"Robert Hooke\", \"Charles Darwin\", \"Gregor )"
              R"(Mendel\", \"Louis Pasteur\"]","correct_answer":"Robert Hooke","explanation":"In 1665 Robert Hooke )"
              R"(looked at cork under a microscope and called the small boxes he saw \"cells\".","difficulty":2}])");
}

}  // namespace
}  // namespace orvane
