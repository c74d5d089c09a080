/*
 * Exercises the video catalogue (`add_topic_video`, `get_topic_videos`) and the saved AI lessons
 * (`save_ai_lesson`, `get_ai_lesson_history`). A record returned on insert carries an RFC 3339
 * time, while the same row read back carries the database's "YYYY-MM-DD HH:MM:SS" form. Each test
 * therefore checks both patterns, copies the listed time onto the inserted record and compares the
 * rest whole. Rows are inserted directly with times one second apart to pin the newest-first order
 * and the 50-row cap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records_support.h"

namespace orvane {
namespace {

using ::testing::MatchesRegex;

// The database's form: a space between date and time, no fraction and no offset.
constexpr const char* kDbTime = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
// The form returned on insert: a "T" separator, optional fractional seconds and a fixed "+00:00"
// offset.
constexpr const char* kRfc3339 = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\+00:00";

class VideosAndLessonsTest : public ::testing::Test {
protected:
    test::App app;
};

TEST_F(VideosAndLessonsTest, FilesAVideoUnderItsSubjectAndTopic) {
    const Json added = app.ok("add_topic_video", {{"title", "Fractions for beginners"}, {"youtubeId", "abc123XYZ_-"},
                                                  {"subject", "Mathematics"}, {"topic", "Fractions"},
                                                  {"classLevel", "Pry 5"}});
    EXPECT_THAT(added["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    EXPECT_EQ(added["description"], nullptr);
    EXPECT_EQ(added["duration_seconds"], nullptr);
    EXPECT_EQ(added["source"], "youtube");
    // COALESCE shows that the missing description is stored as SQL NULL, not as text, and that
    // "youtube" is stored, not only returned.
    EXPECT_EQ(test::scalar(app, "SELECT COALESCE(description, 'NULL') || '|' || source FROM videos"), "NULL|youtube");

    const Json listed = app.ok("get_topic_videos", {{"subject", "Mathematics"}, {"topic", "Fractions"}});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_THAT(listed[0]["created_at"].get<std::string>(), MatchesRegex(kDbTime));
    Json expected = added;
    expected["created_at"] = listed[0]["created_at"];
    EXPECT_EQ(listed[0], expected);
    // The topic match is case-sensitive.
    EXPECT_EQ(app.ok("get_topic_videos", {{"subject", "Mathematics"}, {"topic", "fractions"}}), Json::array());
    EXPECT_EQ(app.ok("get_topic_videos", {{"subject", "English"}, {"topic", "Fractions"}}), Json::array());
}

TEST_F(VideosAndLessonsTest, ListsVideosNewestFirst) {
    // "new" is one second after "old". "none" has no topic, so it does not match Fractions despite
    // its later time.
    test::exec(app,
               "INSERT INTO videos (id, title, subject, topic, created_at) VALUES "
               "('old', 'Old', 'Mathematics', 'Fractions', '2024-05-01 10:00:00'),"
               "('new', 'New', 'Mathematics', 'Fractions', '2024-05-01 10:00:01'),"
               "('none', 'No topic', 'Mathematics', NULL, '2024-05-02 10:00:00')");
    const Json listed = app.ok("get_topic_videos", {{"subject", "Mathematics"}, {"topic", "Fractions"}});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["id"], "new");
    // The row was inserted without a YouTube id, and the listing reads it as null.
    EXPECT_EQ(listed[1]["youtube_id"], nullptr);
    // The source was not inserted either, yet it reads "youtube", which comes from the table's
    // default.
    EXPECT_EQ(listed[1]["source"], "youtube");
}

TEST_F(VideosAndLessonsTest, KeepsTheLessonHistoryNewestFirstUpTo50) {
    EXPECT_EQ(app.ok("get_ai_lesson_history"), Json::array());
    const Json saved = app.ok("save_ai_lesson", {{"teacherCommand", "Plan a lesson on the water cycle"},
                                                 {"mode", "lesson_plan"}, {"lessonData", R"({"objectives":[]})"}});
    EXPECT_EQ(saved["subject"], nullptr);
    EXPECT_EQ(saved["class_level"], nullptr);
    EXPECT_EQ(saved["duration_seconds"], nullptr);
    EXPECT_THAT(saved["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    const Json history = app.ok("get_ai_lesson_history");
    ASSERT_EQ(history.size(), 1u);
    Json expected = saved;
    expected["created_at"] = history[0]["created_at"];
    EXPECT_EQ(history[0], expected);
    EXPECT_THAT(history[0]["created_at"].get<std::string>(), MatchesRegex(kDbTime));

    test::exec(app, "DELETE FROM ai_lessons");
    // Inserts 51 lessons, l0 to l50, each one second after the one before.
    app.db().with([](Db& db) {
        for (int i = 0; i < 51; ++i)
            db.execute("INSERT INTO ai_lessons (id, teacher_command, subject, mode, lesson_data, created_at) "
                       "VALUES (?1, 'Teach', 'Basic Science', 'lesson_plan', '{}', datetime('2025-01-01', ?2))",
                       "l" + std::to_string(i), "+" + std::to_string(i) + " seconds");
    });
    const Json fifty = app.ok("get_ai_lesson_history");
    // The cap keeps the newest 50: l50 comes first and l1 last, and l0 is left out.
    ASSERT_EQ(fifty.size(), 50u);
    EXPECT_EQ(fifty.front()["id"], "l50");
    EXPECT_EQ(fifty.back()["id"], "l1");
}

}  // namespace
}  // namespace orvane
