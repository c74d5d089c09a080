// Term plans and their weekly topics: the nine commands that keep them, on the calling thread.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <thread>

#include "commands/term_plans.h"
#include "records_support.h"

namespace orvane {
namespace {

using ::testing::MatchesRegex;

// Matches the time text that reads of stored rows return, with a space between date and time.
// kRfc3339 below matches the text that the create and add replies carry instead: a T separator,
// optional fractional seconds and a +00:00 offset. Tests use both so that a reply and a later read
// of the same row can differ only in created_at.
constexpr const char* kDbTime = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
constexpr const char* kRfc3339 = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\+00:00";

// googletest builds a new fixture object for each test, so each test gets its own app. The tests
// count plans and topics as if none were there before their own.
class TermPlanTest : public ::testing::Test {
protected:
    // app.ok is used where a command must succeed and gives back its reply; app.err is used where
    // it must fail and gives back the error text.
    test::App app;

    // The subject name is always Mathematics. A title left at nullptr is sent as JSON null, which
    // lets the command build its default title; an empty string is sent as text and kept.
    Json create(const std::string& subject_id, const std::string& class_level, int64_t term, const std::string& year,
                Json title = nullptr) {
        return app.ok("create_term_plan", {{"subjectId", subject_id}, {"subjectName", "Mathematics"},
                                           {"classLevel", class_level}, {"term", term}, {"academicYear", year},
                                           {"title", title}});
    }
    // The extra members are copied over the base arguments, so a key given in both takes the extra
    // value. This is how callers pass a null or zero durationMinutes, or a topicId.
    Json add(const std::string& plan_id, int64_t week, const std::string& name, Json extra = Json::object()) {
        Json args = {{"planId", plan_id}, {"weekNumber", week}, {"topicName", name}};
        args.update(extra);
        return app.ok("add_plan_topic", args);
    }
    // The topics of one plan, in the order the command lists them; an unknown plan gives an empty
    // array.
    Json topics(const std::string& plan_id) { return app.ok("get_plan_topics", {{"planId", plan_id}}); }
    // Gives null, not an error, when no plan is active for that subject, class and term.
    Json active(const std::string& subject_id, const std::string& class_level, int64_t term) {
        return app.ok("get_active_term_plan", {{"subjectId", subject_id}, {"classLevel", class_level}, {"term", term}});
    }
    // Every row of both tables, as one text: what a command that must write nothing leaves alone.
    std::string snapshot() {
        // Each row is joined with || into one text, and COALESCE turns NULL columns into ''
        // because one NULL would make the whole joined row NULL. As a result, a NULL title and an
        // empty title look alike here.
        return test::scalar(app, "SELECT group_concat(r, ';') FROM (SELECT id || is_active || COALESCE(title, '') AS r "
                                 "FROM term_plans UNION ALL SELECT id || week_number || topic_name || "
                                 "COALESCE(lesson_notes, '') || duration_minutes || is_taught FROM term_plan_topics)");
    }
};

// Records are built positionally and to_json writes keys in field order. A negative term is
// written as it is, an empty optional becomes null, and objectives, held as JSON text, is written
// as an escaped string rather than as an array.
TEST(TermPlanRecords, WriteTheirKeysInOrder) {
    const TermPlan plan{"p1", "maths-jss1", "Mathematics", "JSS1", -2, "2024/2025", std::nullopt, true,
                        "2025-01-09 08:00:00", 3};
    EXPECT_EQ(to_compact(plan.to_json()),
              R"({"id":"p1","subject_id":"maths-jss1","subject_name":"Mathematics","class_level":"JSS1","term":-2,)"
              R"("academic_year":"2024/2025","title":null,"is_active":true,"created_at":"2025-01-09 08:00:00",)"
              R"("topic_count":3})");
    const PlanTopic topic{"t1", "p1", 3, "Fractions", std::nullopt, "Notes", R"(["a","b"])", std::nullopt, 40,
                          true, false, std::nullopt, "2025-01-09 08:00:00"};
    EXPECT_EQ(to_compact(topic.to_json()),
              R"({"id":"t1","plan_id":"p1","week_number":3,"topic_name":"Fractions","topic_id":null,)"
              R"("lesson_notes":"Notes","objectives":"[\"a\",\"b\"]","activities":null,"duration_minutes":40,)"
              R"("is_ai_generated":true,"is_taught":false,"taught_at":null,"created_at":"2025-01-09 08:00:00"})");
}

// The default title has the form "subject — Term n (year)"; with term 1 and year 2024/2025 it is
// "Mathematics — Term 1 (2024/2025)".
TEST_F(TermPlanTest, CreatesAnActivePlanWithItsDefaultTitle) {
    const Json plan = create("maths-jss1", "JSS1", 1, "2024/2025");
    EXPECT_EQ(plan["title"], "Mathematics \u2014 Term 1 (2024/2025)");
    EXPECT_EQ(plan["is_active"], true);
    EXPECT_EQ(plan["topic_count"], 0);
    EXPECT_THAT(plan["created_at"].get<std::string>(), MatchesRegex(kRfc3339));

    // A later read gives the stored row, with the database's own time text.
    const Json listed = app.ok("get_term_plans");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_THAT(listed[0]["created_at"].get<std::string>(), MatchesRegex(kDbTime));
    // The reply is copied and only created_at is replaced, so every other field of the stored row
    // must equal the reply exactly.
    Json expected = plan;
    expected["created_at"] = listed[0]["created_at"];
    EXPECT_EQ(listed[0], expected);

    // A missing title is a null one; an empty title is kept; a negative term is stored as it is.
    Json args = {{"subjectId", "maths-jss2"}, {"subjectName", "Mathematics"}, {"classLevel", "JSS2"}, {"term", -1},
                 {"academicYear", "2025/2026"}};
    EXPECT_EQ(app.ok("create_term_plan", args)["title"], "Mathematics \u2014 Term -1 (2025/2026)");
    // Term 0 is accepted, and an empty title is stored as empty rather than replaced by the
    // default.
    EXPECT_EQ(create("maths-jss3", "JSS3", 0, "2024/2025", "")["title"], "");
    EXPECT_EQ(test::scalar(app, "SELECT title FROM term_plans WHERE subject_id = 'maths-jss3'"), "");
}

// first and second share subject, class and term and differ only in academic year, so the year
// does not separate them and second takes over. other_term and other_class each differ in one key
// and stay active.
TEST_F(TermPlanTest, ANewPlanReplacesTheActivePlanOfItsSubjectClassAndTerm) {
    const std::string first = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string other_term = create("maths-jss1", "JSS1", 2, "2024/2025")["id"];
    const std::string other_class = create("maths-jss1", "JSS2", 1, "2024/2025")["id"];
    const std::string second = create("maths-jss1", "JSS1", 1, "2025/2026")["id"];

    EXPECT_EQ(active("maths-jss1", "JSS1", 1)["id"], second);
    EXPECT_EQ(active("maths-jss1", "JSS1", 2)["id"], other_term);
    EXPECT_EQ(active("maths-jss1", "JSS2", 1)["id"], other_class);
    // No plan exists for term 3, so the answer is null.
    EXPECT_EQ(active("maths-jss1", "JSS1", 3), nullptr);

    std::map<std::string, bool> flags;
    // The plans are collected by id so the check does not depend on list order.
    for (const Json& plan : app.ok("get_term_plans")) flags[plan["id"]] = plan["is_active"];
    EXPECT_EQ(flags, (std::map<std::string, bool>{{first, false}, {other_term, true}, {other_class, true}, {second, true}}));
}

// The first refusal comes from a subject id with no row behind it. The unchanged snapshot shows
// the earlier plan is still active, because the deactivation is undone together with the failed
// insert.
TEST_F(TermPlanTest, APlanThatCannotBeStoredLeavesTheActivePlanActive) {
    const std::string first = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string before = snapshot();
    EXPECT_EQ(app.err("create_term_plan", {{"subjectId", "no-such-subject"}, {"subjectName", "Mathematics"},
                                           {"classLevel", "JSS1"}, {"term", 1}, {"academicYear", "2025/2026"}}),
              "FOREIGN KEY constraint failed");
    EXPECT_EQ(snapshot(), before);

    // An insert refused after the deactivation matched the first plan: the deactivation is undone.
    test::exec(app, "CREATE TRIGGER no_insert BEFORE INSERT ON term_plans BEGIN SELECT RAISE(ABORT, 'insert refused'); END");
    EXPECT_EQ(app.err("create_term_plan", {{"subjectId", "maths-jss1"}, {"subjectName", "Mathematics"},
                                           {"classLevel", "JSS1"}, {"term", 1}, {"academicYear", "2025/2026"}}),
              "insert refused");
    EXPECT_EQ(active("maths-jss1", "JSS1", 1)["id"], first);
    EXPECT_EQ(snapshot(), before);
    // The trigger is dropped so the next step fails only on the deactivation.
    test::exec(app, "DROP TRIGGER no_insert");

    // A deactivation that fails fails the command; the insert does not happen.
    test::exec(app, "CREATE TRIGGER no_deactivation BEFORE UPDATE OF is_active ON term_plans "
                    "BEGIN SELECT RAISE(ABORT, 'deactivation refused'); END");
    EXPECT_EQ(app.err("create_term_plan", {{"subjectId", "maths-jss1"}, {"subjectName", "Mathematics"},
                                           {"classLevel", "JSS1"}, {"term", 1}, {"academicYear", "2025/2026"}}),
              "deactivation refused");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TermPlanTest, ListsPlansNewestFirstWithTheirTopicCounts) {
    const std::string older = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string newer = create("eng-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string senior = create("maths-ss1", "SS1", 1, "2024/2025")["id"];
    add(older, 1, "Whole Numbers");
    add(older, 2, "Fractions");
    // older is given an earlier time so the newest-first order puts it last whatever time the
    // other two were created at.
    test::exec(app, "UPDATE term_plans SET created_at = '2024-01-01 00:00:00' WHERE id = '" + older + "'");

    auto ids = [&](Json args) {
        std::vector<std::string> out;
        for (const Json& plan : app.ok("get_term_plans", args)) out.push_back(plan["id"]);
        return out;
    };
    // Null filters act as absent ones; senior was created last and comes first.
    EXPECT_EQ(ids({{"subjectId", nullptr}, {"classLevel", nullptr}}), (std::vector<std::string>{senior, newer, older}));
    EXPECT_EQ(ids({{"classLevel", "JSS1"}}), (std::vector<std::string>{newer, older}));
    EXPECT_EQ(ids({{"subjectId", "maths-jss1"}, {"classLevel", "JSS1"}}), (std::vector<std::string>{older}));
    // An empty subjectId is taken as a value to match, not as "no filter", so it matches no plan.
    EXPECT_EQ(ids({{"subjectId", ""}}), (std::vector<std::string>{}));

    const Json listed = app.ok("get_term_plans", {{"subjectId", "maths-jss1"}});
    // topic_count counts the plan's topics in both the list read and the one-plan read; a plan
    // with no topics gives 0.
    EXPECT_EQ(listed[0]["topic_count"], 2);
    EXPECT_EQ(active("maths-jss1", "JSS1", 1)["topic_count"], 2);
    EXPECT_EQ(active("eng-jss1", "JSS1", 1)["topic_count"], 0);
}

TEST_F(TermPlanTest, ListsSkipRowsThatCannotBeRead) {
    const std::string good = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string bad = create("eng-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string week = add(good, 1, "Whole Numbers")["id"];
    add(good, 2, "Fractions");
    // Both columns take the text because the database accepts it; such a row can no longer be read
    // as a record.
    test::exec(app, "UPDATE term_plans SET term = 'one' WHERE id = '" + bad + "'");
    test::exec(app, "UPDATE term_plan_topics SET week_number = 'two' WHERE topic_name = 'Fractions'");

    // The list read drops the broken plan and keeps the rest rather than failing the whole list;
    // the topic list does the same for the broken week.
    const Json plans = app.ok("get_term_plans");
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0]["id"], good);
    const Json weeks = topics(good);
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_EQ(weeks[0]["id"], week);
    // The one-plan read names the fault instead.
    test::exec(app, "UPDATE term_plans SET term = 1, subject_name = x'41' WHERE id = '" + bad + "'");
    EXPECT_EQ(app.err("get_active_term_plan", {{"subjectId", "eng-jss1"}, {"classLevel", "JSS1"}, {"term", 1}}),
              "Invalid column type Blob at index: 2, name: subject_name");
}

TEST_F(TermPlanTest, DeletingAPlanDeletesItsTopicsWithIt) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string kept = create("maths-jss2", "JSS2", 1, "2024/2025")["id"];
    add(plan, 1, "Whole Numbers");
    add(plan, 2, "Fractions");
    add(kept, 1, "Algebra");

    // A delete that fails part-way leaves the topics in place.
    test::exec(app, "CREATE TRIGGER keep_plans BEFORE DELETE ON term_plans BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_EQ(app.err("delete_term_plan", {{"planId", plan}}), "kept");
    EXPECT_EQ(topics(plan).size(), 2u);
    test::exec(app, "DROP TRIGGER keep_plans");

    // The command answers true, and afterwards neither the plan nor any of its topics is left in
    // the table.
    EXPECT_EQ(app.ok("delete_term_plan", {{"planId", plan}}), true);
    EXPECT_EQ(topics(plan), Json::array());
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM term_plan_topics WHERE plan_id = '" + plan + "'"), "0");
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM term_plans WHERE id = '" + plan + "'"), "0");
    EXPECT_EQ(topics(kept).size(), 1u);

    const std::string before = snapshot();
    // Deleting an unknown plan still answers true and changes nothing.
    EXPECT_EQ(app.ok("delete_term_plan", {{"planId", "no-such-plan"}}), true);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TermPlanTest, AddsTopicsAndListsThemByWeek) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    // With only plan, week and name given, the duration is 40, the optional texts and links are
    // null, and both flags are false.
    const Json third = add(plan, 3, "Factors and Multiples");
    EXPECT_EQ(third["duration_minutes"], 40);
    EXPECT_EQ(third["plan_id"], plan);
    EXPECT_EQ(third["topic_id"], nullptr);
    for (const char* key : {"lesson_notes", "objectives", "activities", "taught_at"}) EXPECT_EQ(third[key], nullptr);
    EXPECT_EQ(third["is_ai_generated"], false);
    EXPECT_EQ(third["is_taught"], false);
    EXPECT_THAT(third["created_at"].get<std::string>(), MatchesRegex(kRfc3339));

    // A null durationMinutes gets the default of 40, while an explicit 0 is kept as 0, as the
    // durations list below shows. topicId links the week to a curriculum topic id.
    add(plan, 1, "Whole Numbers", {{"durationMinutes", nullptr}, {"topicId", "maths-jss1-t1"}});
    add(plan, 2, "Basic Operations", {{"durationMinutes", 0}});

    // Weeks were added as 3, 1, 2 and are listed as 1, 2, 3, so the list is ordered by week
    // number.
    const Json listed = topics(plan);
    ASSERT_EQ(listed.size(), 3u);
    std::vector<int64_t> weeks, durations;
    for (const Json& t : listed) weeks.push_back(t["week_number"]), durations.push_back(t["duration_minutes"]);
    EXPECT_EQ(weeks, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(durations, (std::vector<int64_t>{40, 0, 40}));
    EXPECT_EQ(listed[0]["topic_id"], "maths-jss1-t1");
    EXPECT_THAT(listed[2]["created_at"].get<std::string>(), MatchesRegex(kDbTime));
    Json expected = third;
    expected["created_at"] = listed[2]["created_at"];
    EXPECT_EQ(listed[2], expected);
    // An unknown plan gives an empty array, not an error.
    EXPECT_EQ(topics("no-such-plan"), Json::array());
}

TEST_F(TermPlanTest, RefusesATopicOfNoPlanOrOfNoCurriculumTopic) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string before = snapshot();
    // An empty topicId is not treated as absent: it fails the same foreign key as an unknown id.
    const Json cases[] = {
        {{"planId", "no-such-plan"}, {"weekNumber", 1}, {"topicName", "Fractions"}},
        {{"planId", plan}, {"weekNumber", 1}, {"topicName", "Fractions"}, {"topicId", ""}},
        {{"planId", plan}, {"weekNumber", 1}, {"topicName", "Fractions"}, {"topicId", "no-such-topic"}},
    };
    for (const Json& args : cases) EXPECT_EQ(app.err("add_plan_topic", args), "FOREIGN KEY constraint failed") << args;
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TermPlanTest, UpdatesOnlyTheFieldsGiven) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string id = add(plan, 1, "Whole Numbers")["id"];
    const Json original = topics(plan)[0];
    // The lambda adds the topic id, expects true, and returns the topic as read back from the
    // table.
    auto update = [&](Json fields) {
        fields["topicId"] = id;
        EXPECT_EQ(app.ok("update_plan_topic", fields), true) << fields;
        return topics(plan)[0];
    };

    Json expected = original;
    expected["duration_minutes"] = 60;
    // Only the duration changes; every other field keeps its value.
    EXPECT_EQ(update({{"durationMinutes", 60}}), expected);
    // Null for every field means nothing is given, so the row stays as it was.
    EXPECT_EQ(update({{"topicName", nullptr}, {"lessonNotes", nullptr}, {"objectives", nullptr},
                      {"activities", nullptr}, {"weekNumber", nullptr}, {"durationMinutes", nullptr}}),
              expected);

    expected["topic_name"] = "Place Value";
    // The empty notes are stored as empty text, not NULL, as the quote() check shows. objectives
    // and activities are stored exactly as sent, even when they are not JSON.
    expected["lesson_notes"] = "";
    expected["objectives"] = R"(["Read large numbers","Round them"])";
    expected["activities"] = "not even JSON";
    expected["week_number"] = 2;
    EXPECT_EQ(update({{"topicName", "Place Value"}, {"lessonNotes", ""}, {"objectives", R"(["Read large numbers","Round them"])"},
                      {"activities", "not even JSON"}, {"weekNumber", 2}}),
              expected);
    EXPECT_EQ(test::scalar(app, "SELECT quote(lesson_notes) FROM term_plan_topics"), "''");

    // Every field or none: a statement that fails undoes the ones before it.
    test::exec(app, "CREATE TRIGGER fixed_weeks BEFORE UPDATE OF week_number ON term_plan_topics "
                    "BEGIN SELECT RAISE(ABORT, 'weeks are fixed'); END");
    EXPECT_EQ(app.err("update_plan_topic", {{"topicId", id}, {"topicName", "Rounding"}, {"lessonNotes", "New notes"},
                                            {"weekNumber", 5}, {"durationMinutes", 90}}),
              "weeks are fixed");
    // The name and notes in that call are left as they were too, not only the week and the
    // duration.
    EXPECT_EQ(topics(plan)[0], expected);

    // Without expected, an unknown topic still answers true and changes nothing. Compare the false
    // answer further down when expected is given.
    EXPECT_EQ(app.ok("update_plan_topic", {{"topicId", "no-such-topic"}, {"topicName", "x"}}), true);
    EXPECT_EQ(topics(plan)[0], expected);
}

// Given the notes its writer was shown, an update is stored only while the notes, objectives and activities
// are still those, texts compared as stored and NULL apart from the empty text; otherwise it answers false
// and changes nothing.
TEST_F(TermPlanTest, AnUpdateWithTheNotesItWasShownIsStoredOnlyWhileTheyAreUnchanged) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string id = add(plan, 1, "Whole Numbers")["id"];
    const std::string other = add(plan, 2, "Fractions")["id"];
    // The topic is put back to fixed values: empty notes, one-item objectives and NULL activities.
    // This lets the cases test empty text against NULL, and it undoes any case that was stored.
    auto reset = [&] {
        test::exec(app, "UPDATE term_plan_topics SET topic_name = 'Whole Numbers', week_number = 1, lesson_notes = '', "
                        "objectives = '[\"a\"]', activities = NULL WHERE id = '" + id + "'");
        return topics(plan);
    };
    const Json stored = reset();
    // written is what the list shows after a stored update. Moving to week 3 puts the topic after
    // week 2, so the two entries change places.
    Json written = stored;
    written[0]["topic_name"] = "Place Value";
    written[0]["lesson_notes"] = "Mine";
    written[0]["week_number"] = 3;
    std::swap(written[0], written[1]);  // week 3 now comes after week 2

    struct Case {
        const char* what;
        Json expected;
        bool stored;
    };
    // Only lessonNotes, objectives and activities in expected are compared. They are compared as
    // texts, so a missing member stands for NULL and an empty object matches only when all three
    // are NULL.
    const Case cases[] = {
        {"the notes as stored", {{"lessonNotes", ""}, {"objectives", R"(["a"])"}, {"activities", nullptr}}, true},
        {"a missing member is NULL", {{"lessonNotes", ""}, {"objectives", R"(["a"])"}}, true},
        {"unknown members are ignored", {{"lessonNotes", ""}, {"objectives", R"(["a"])"}, {"note", 1}}, true},
        {"NULL notes where the empty text is", {{"lessonNotes", nullptr}, {"objectives", R"(["a"])"}}, false},
        {"empty activities where NULL is", {{"lessonNotes", ""}, {"objectives", R"(["a"])"}, {"activities", ""}}, false},
        {"other notes", {{"lessonNotes", "Old notes"}, {"objectives", R"(["a"])"}}, false},
        {"other objectives", {{"lessonNotes", ""}, {"objectives", R"(["b"])"}}, false},
        {"the same list written otherwise", {{"lessonNotes", ""}, {"objectives", R"([ "a" ])"}}, false},
        {"nothing at all", Json::object(), false},
    };
    for (const Case& c : cases) {
        reset();
        // The update also renames the topic and moves its week; those fields are not checked
        // against expected, but they are written only when the check passes.
        const Json reply = app.ok("update_plan_topic", {{"topicId", id}, {"topicName", "Place Value"}, {"lessonNotes", "Mine"},
                                                        {"weekNumber", 3}, {"expected", c.expected}});
        EXPECT_EQ(reply, c.stored) << c.what;
        EXPECT_EQ(topics(plan), c.stored ? written : stored) << c.what;
    }

    // No such topic: nothing to write, so false.
    reset();
    // With expected given, an unknown topic answers false, because no row was written.
    EXPECT_EQ(app.ok("update_plan_topic", {{"topicId", "no-such-topic"}, {"lessonNotes", "Mine"},
                                           {"expected", Json::object()}}),
              false);
    EXPECT_EQ(topics(plan), stored);
    // Without it (or with null) the update is stored whatever the notes are, as always.
    EXPECT_EQ(app.ok("update_plan_topic", {{"topicId", other}, {"lessonNotes", "Theirs"}, {"expected", nullptr}}), true);
    EXPECT_EQ(test::scalar(app, "SELECT lesson_notes FROM term_plan_topics WHERE id = '" + other + "'"), "Theirs");
}

TEST_F(TermPlanTest, MarksTopicsTaughtAndDeletesThem) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string id = add(plan, 1, "Whole Numbers")["id"];
    add(plan, 2, "Fractions");

    // Marking a topic taught sets taught_at to the database's time text.
    EXPECT_EQ(app.ok("mark_plan_topic_taught", {{"topicId", id}, {"isTaught", true}}), true);
    Json marked = topics(plan)[0];
    EXPECT_EQ(marked["is_taught"], true);
    EXPECT_THAT(marked["taught_at"].get<std::string>(), MatchesRegex(kDbTime));

    // Unmarking clears taught_at back to null.
    EXPECT_EQ(app.ok("mark_plan_topic_taught", {{"topicId", id}, {"isTaught", false}}), true);
    marked = topics(plan)[0];
    EXPECT_EQ(marked["is_taught"], false);
    EXPECT_EQ(marked["taught_at"], nullptr);

    const std::string before = snapshot();
    // Both commands answer true for an unknown topic and leave every row as it was.
    EXPECT_EQ(app.ok("mark_plan_topic_taught", {{"topicId", "no-such-topic"}, {"isTaught", true}}), true);
    EXPECT_EQ(app.ok("delete_plan_topic", {{"topicId", "no-such-topic"}}), true);
    EXPECT_EQ(snapshot(), before);

    EXPECT_EQ(app.ok("delete_plan_topic", {{"topicId", id}}), true);
    const Json left = topics(plan);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["topic_name"], "Fractions");
    // After the delete the plan's topic_count drops from 2 to 1.
    EXPECT_EQ(app.ok("get_term_plans")[0]["topic_count"], 1);
}

TEST_F(TermPlanTest, BadArgumentsWriteNothing) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string id = add(plan, 1, "Whole Numbers")["id"];
    const std::string before = snapshot();
    struct Case {
        const char* command;
        Json args;
        const char* error;
    };
    // Arguments of the wrong type are refused as they are, not converted. A fractional term is not
    // rounded, the text "true" is not read as a boolean, and "60" is not read as a number. Each
    // error names the argument and the command, and expected must be an object whose members are
    // strings.
    const Case cases[] = {
        {"create_term_plan",
         {{"subjectId", "maths-jss1"}, {"subjectName", "Mathematics"}, {"classLevel", "JSS1"}, {"term", 1.5},
          {"academicYear", "2025/2026"}},
         "invalid args `term` for command `create_term_plan`: invalid type: floating point `1.5`, expected i64"},
        {"mark_plan_topic_taught", {{"topicId", id}, {"isTaught", "true"}},
         "invalid args `isTaught` for command `mark_plan_topic_taught`: invalid type: string \"true\", expected a "
         "boolean"},
        {"add_plan_topic", {{"weekNumber", 2}, {"topicName", "Fractions"}},
         "invalid args `planId` for command `add_plan_topic`: command add_plan_topic missing required key planId"},
        {"delete_term_plan", Json::object(),
         "invalid args `planId` for command `delete_term_plan`: command delete_term_plan missing required key planId"},
        {"update_plan_topic", {{"topicId", id}, {"topicName", "Renamed"}, {"durationMinutes", "60"}},
         "invalid args `durationMinutes` for command `update_plan_topic`: invalid type: string \"60\", expected i64"},
        {"update_plan_topic", {{"topicId", id}, {"lessonNotes", "Mine"}, {"expected", {{"objectives", {"a"}}}}},
         "invalid args `expected` for command `update_plan_topic`: invalid type: sequence, expected a string"},
        {"update_plan_topic", {{"topicId", id}, {"lessonNotes", "Mine"}, {"expected", {{"lessonNotes", 5}}}},
         "invalid args `expected` for command `update_plan_topic`: invalid type: integer `5`, expected a string"},
        {"update_plan_topic", {{"topicId", id}, {"lessonNotes", "Mine"}, {"expected", ""}},
         "invalid args `expected` for command `update_plan_topic`: invalid type: string \"\", expected a map"},
        {"get_term_plans", {{"classLevel", 1}},
         "invalid args `classLevel` for command `get_term_plans`: invalid type: integer `1`, expected a string"},
    };
    // Every case fails with its exact text, and the snapshot taken after all of them still
    // matches.
    for (const Case& c : cases) EXPECT_EQ(app.err(c.command, c.args), c.error);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(TermPlanTest, APoisonedLockStopsEveryCommand) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    // After the poisoning, every command tried, whether a read or a write, answers with
    // kPoisonedLock.
    test::poison(app);
    EXPECT_EQ(app.err("get_plan_topics", {{"planId", plan}}), kPoisonedLock);
    EXPECT_EQ(app.err("delete_term_plan", {{"planId", plan}}), kPoisonedLock);
}

// The nine commands answer inside the dispatch call, on the thread that made it; the model's two go to
// the worker pool and answer from there.
TEST_F(TermPlanTest, PlanCommandsRunOnTheCallingThread) {
    const std::string plan = create("maths-jss1", "JSS1", 1, "2024/2025")["id"];
    const std::string id = add(plan, 1, "Whole Numbers")["id"];
    // The calls are ordered so each one's arguments still hold: the topic is updated and marked
    // before it is deleted, and the plan is deleted last.
    const std::pair<const char*, Json> calls[] = {
        {"create_term_plan",
         {{"subjectId", "maths-jss2"}, {"subjectName", "Mathematics"}, {"classLevel", "JSS2"}, {"term", 1},
          {"academicYear", "2024/2025"}}},
        {"get_term_plans", Json::object()},
        {"get_active_term_plan", {{"subjectId", "maths-jss1"}, {"classLevel", "JSS1"}, {"term", 1}}},
        {"add_plan_topic", {{"planId", plan}, {"weekNumber", 2}, {"topicName", "Fractions"}}},
        {"get_plan_topics", {{"planId", plan}}},
        {"update_plan_topic", {{"topicId", id}, {"durationMinutes", 45}}},
        {"mark_plan_topic_taught", {{"topicId", id}, {"isTaught", true}}},
        {"delete_plan_topic", {{"topicId", id}}},
        {"delete_term_plan", {{"planId", plan}}},
    };
    for (const auto& [name, args] : calls) {
        std::optional<std::thread::id> answered_on;
        std::optional<Outcome> outcome;
        // The callback records the thread it runs on and the outcome; dispatch returns true when
        // it accepts the command.
        ASSERT_TRUE(app.dispatcher().dispatch(name, args, [&](Outcome o) {
            answered_on = std::this_thread::get_id();
            outcome = std::move(o);
        }));
        // An outcome that is already set when dispatch returns shows the command answered inside
        // the call.
        ASSERT_TRUE(outcome.has_value()) << name << " did not answer inside the call";
        EXPECT_TRUE(outcome->ok) << name << ": " << outcome->text;
        EXPECT_EQ(*answered_on, std::this_thread::get_id()) << name;
    }


    // An unknown plan topic fails before the model server is asked, from a worker.
    std::promise<std::thread::id> worker;
    // This command answers later, from a worker. The promise carries that worker's thread id back,
    // and get() waits for it; the unknown topic gives kNoRows.
    ASSERT_TRUE(app.dispatcher().dispatch(
        "generate_plan_topic_ai",
        {{"planTopicId", "no-such-topic"}, {"topicName", "Fractions"}, {"subject", "Mathematics"},
         {"classLevel", "JSS1"}, {"durationMinutes", 40}},
        [&](Outcome o) {
            EXPECT_EQ(o.text, kNoRows);
            worker.set_value(std::this_thread::get_id());
        }));
    EXPECT_NE(worker.get_future().get(), std::this_thread::get_id());
    // Both commands handled by the model are registered as Async; the nine plan commands above
    // answered synchronously.
    for (const char* name : {"suggest_term_topics", "generate_plan_topic_ai"})
        EXPECT_EQ(app.dispatcher().find(name)->kind, Kind::Async) << name;
}

}  // namespace
}  // namespace orvane
