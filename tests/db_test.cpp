/*
 * Tests the SQLite layer: open_database creates the data folder and database file and reports
 * paths it cannot open. create_schema is checked to build every table in one commit, to change
 * nothing when run again, and to add what an older database lacks. Further tests cover foreign-key
 * and unique enforcement, the statement cache behind Db::prepare, typed column readers that refuse
 * other storage classes, and Transaction rolling back unless commit is called. SchemaTest gives
 * each test a fresh folder and an open database with no schema yet, and the helpers read table and
 * column names from SQLite's own catalog.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "db/connection.h"
#include "db/schema.h"
#include "support.h"

namespace orvane {
namespace {

std::vector<std::string> column_names(Db& db, const std::string& table) {
    std::vector<std::string> names;
    auto stmt = db.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    stmt.bind(1, table);
    while (stmt.step()) names.push_back(stmt.text(0));
    return names;
}

// The sqlite_% filter also leaves out SQLite's internal tables. Ordering by rowid lets the test
// compare the order in which tables were entered into the catalog.
std::vector<std::string> table_names(Db& db) {
    std::vector<std::string> names;
    // FTS5 keeps its index in shadow tables named after the virtual table; they are not ours.
    auto stmt = db.prepare(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'curriculum_fts_%' "
        "AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
    while (stmt.step()) names.push_back(stmt.text(0));
    return names;
}

// dir is declared before db, so the folder exists when the database opens. Members are destroyed
// in reverse order, so the database is closed before dir is destroyed.
class SchemaTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Db db = open_database(dir.path());
};

TEST_F(SchemaTest, CreatesTheTablesInOrderWithTheirColumns) {
    create_schema(db);
    using Columns = std::vector<std::string>;
    // The list fixes each table's columns in declared order and also the order of the tables
    // themselves.
    const std::vector<std::pair<std::string, Columns>> expected = {
        {"students", {"id", "full_name", "class_level", "avatar_url", "streak_days", "total_points", "created_at",
                      "updated_at", "status"}},
        {"subjects", {"id", "name", "icon", "class_level", "description"}},
        {"topics", {"id", "subject_id", "name", "description", "sort_order", "is_locked", "is_taught",
                    "estimated_minutes"}},
        {"lessons", {"id", "topic_id", "title", "content_markdown", "content_summary", "sort_order"}},
        {"questions", {"id", "topic_id", "question_text", "question_type", "options", "correct_answer", "explanation",
                       "difficulty", "times_shown", "times_correct"}},
        {"student_progress", {"id", "student_id", "topic_id", "status", "score", "time_spent_seconds",
                              "last_accessed", "mastery_level"}},
        {"quiz_attempts", {"id", "student_id", "subject_id", "topic_id", "quiz_type", "total_questions",
                           "correct_answers", "score", "time_taken_seconds", "questions_data", "created_at"}},
        {"ai_lessons", {"id", "teacher_command", "subject", "class_level", "mode", "lesson_data", "duration_seconds",
                        "created_at"}},
        {"videos", {"id", "title", "youtube_id", "subject", "topic", "class_level", "duration_seconds", "description",
                    "file_path", "is_downloaded", "source", "created_at"}},
        {"sync_queue", {"id", "action", "data", "is_synced", "retry_count", "created_at", "synced_at"}},
        {"users", {"id", "username", "password_hash", "full_name", "role", "student_id", "created_at"}},
        {"settings", {"key", "value"}},
        {"term_plans", {"id", "subject_id", "subject_name", "class_level", "term", "academic_year", "title",
                        "is_active", "created_at"}},
        {"term_plan_topics", {"id", "plan_id", "week_number", "topic_name", "topic_id", "lesson_notes", "objectives",
                              "activities", "duration_minutes", "is_ai_generated", "is_taught", "taught_at",
                              "created_at"}},
        {"chat_history", {"id", "student_id", "role", "content", "subject", "topic", "conversation_id", "created_at"}},
        {"student_learning_profile",
         {"id", "student_id", "preferred_explanation_type", "strongest_subjects", "weakest_subjects",
          "strongest_topics", "weakest_topics", "overall_mastery_level", "confidence_level", "frustration_indicators",
          "total_ai_conversations", "total_ai_messages", "topics_discussed", "last_conversation_summary",
          "updated_at"}},
        {"student_mistakes", {"id", "student_id", "topic_id", "mistake_type", "mistake_description",
                              "occurrence_count", "last_occurred", "is_resolved", "resolved_at"}},
        {"conversation_summaries", {"id", "student_id", "subject", "topic", "summary", "key_insights",
                                    "messages_count", "session_date"}},
        {"teaching_notes", {"id", "topic_id", "common_misconceptions", "best_approaches", "real_life_examples",
                            "prerequisite_topics", "difficulty_rating", "estimated_teaching_minutes", "created_at",
                            "updated_at"}},
        {"golden_explanations", {"id", "topic_id", "student_question", "ai_response", "feedback_score",
                                 "times_reused", "created_at"}},
        {"ai_feedback", {"id", "student_id", "conversation_id", "message_id", "feedback_type", "feedback_detail",
                         "topic_id", "subject", "ai_response_text", "student_question", "quiz_score_after",
                         "created_at"}},
        {"curriculum_documents", {"id", "title", "curriculum", "subject", "class_level", "topic", "source_type",
                                  "source_file", "is_exam_bank", "chunk_count", "created_at"}},
        {"curriculum_fts", {"content", "title", "curriculum", "subject", "class_level", "topic", "source_type",
                            "is_exam_bank", "document_id"}},
        {"generated_lessons", {"id", "subject", "class_level", "topic", "title", "content", "created_at"}},
    };
    std::vector<std::string> names;
    for (const auto& [name, columns] : expected) {
        names.push_back(name);
        EXPECT_EQ(column_names(db, name), columns) << name;
    }
    // Comparing the whole name list means an extra, missing or reordered table fails, not just a
    // wrong column set.
    EXPECT_EQ(table_names(db), names);
}

TEST_F(SchemaTest, IsWrittenWithOneCommit) {
    int commits = 0;
    // The commit hook counts every commit on this connection, so a count of one means the whole
    // schema went in as a single transaction.
    sqlite3_commit_hook(db.handle(), [](void* count) {
        ++*static_cast<int*>(count);
        return 0;
    }, &commits);
    create_schema(db);
    EXPECT_EQ(commits, 1);
    // The hook points at a local variable, so it is cleared before the test body ends; the
    // fixture's database outlives commits.
    sqlite3_commit_hook(db.handle(), nullptr, nullptr);
}

TEST_F(SchemaTest, SecondRunChangesNothing) {
    create_schema(db);
    db.execute("INSERT INTO settings (key, value) VALUES ('school_name', 'Kings College')");
    auto snapshot = [&] {
        std::string all;
        // sqlite_schema stores NULL sql for indexes that SQLite makes itself for PRIMARY KEY and
        // UNIQUE constraints, hence opt_text.
        auto stmt = db.prepare("SELECT name, sql FROM sqlite_schema ORDER BY name");
        while (stmt.step()) all += stmt.text(0) + ":" + stmt.opt_text(1).value_or("") + "\n";
        return all;
    };
    const std::string before = snapshot();
    create_schema(db);
    // An unchanged catalog plus the surviving settings row shows that the second run neither drops
    // nor recreates anything.
    EXPECT_EQ(snapshot(), before);
    auto stmt = db.prepare("SELECT value FROM settings WHERE key = 'school_name'");
    stmt.require_row();
    EXPECT_EQ(stmt.text(0), "Kings College");
}

TEST_F(SchemaTest, MigratesAnOlderLayout) {
    // This older layout lacks students.status and topics.is_taught, and already holds one row in
    // each table.
    db.exec(
        "CREATE TABLE students (id TEXT PRIMARY KEY, full_name TEXT NOT NULL, class_level TEXT NOT NULL,"
        " avatar_url TEXT, streak_days INTEGER DEFAULT 0, total_points INTEGER DEFAULT 0,"
        " created_at TEXT DEFAULT (datetime('now')), updated_at TEXT DEFAULT (datetime('now')));"
        "CREATE TABLE subjects (id TEXT PRIMARY KEY, name TEXT NOT NULL, icon TEXT, class_level TEXT NOT NULL,"
        " description TEXT);"
        "CREATE TABLE topics (id TEXT PRIMARY KEY, subject_id TEXT NOT NULL REFERENCES subjects(id),"
        " name TEXT NOT NULL, description TEXT, sort_order INTEGER DEFAULT 0, is_locked INTEGER DEFAULT 1,"
        " estimated_minutes INTEGER DEFAULT 30);"
        "INSERT INTO students (id, full_name, class_level) VALUES ('s9', 'Ngozi Eze', 'SS2');"
        "INSERT INTO subjects (id, name, class_level) VALUES ('m', 'Mathematics', 'SS2');"
        "INSERT INTO topics (id, subject_id, name) VALUES ('m-t1', 'm', 'Matrices');");
    create_schema(db);
    // With one row in each table, the cross join yields one row. Rows written before the migration
    // get status active and is_taught 0, and status is added at the end of the column list.
    auto stmt = db.prepare("SELECT s.status, t.is_taught FROM students s, topics t");
    stmt.require_row();
    EXPECT_EQ(stmt.text(0), "active");
    EXPECT_EQ(stmt.i64(1), 0);
    EXPECT_EQ(column_names(db, "students").back(), "status");
}

// A database that an older release made lacks what was added since: a table, the full-text table, an
// index or a migrated column. The schema finds what is missing and adds it.
TEST(Schema, BringsAnOlderDatabaseUpToDate) {
    const auto layout = [](Db& db) {
        std::vector<std::string> parts;
        auto stmt = db.prepare(
            "SELECT m.type || ' ' || m.name || '.' || coalesce(p.name, '') FROM sqlite_schema AS m "
            "LEFT JOIN pragma_table_info(m.name) AS p WHERE m.name NOT LIKE 'sqlite_%' ORDER BY 1");
        while (stmt.step()) parts.push_back(stmt.text(0));
        return parts;
    };
    test::TempDir current;
    Db made_now = open_database(current.path());
    create_schema(made_now);
    const std::vector<std::string> expected = layout(made_now);
    // Each older state starts from a full schema with one piece removed, in its own folder, so no
    // case leaves changes for the next. SCOPED_TRACE names the statement in any failure.
    for (const char* older : {"DROP TABLE generated_lessons", "DROP TABLE curriculum_fts",
                              "DROP INDEX idx_chat_history_conversation", "ALTER TABLE topics DROP COLUMN is_taught",
                              "ALTER TABLE students DROP COLUMN status"}) {
        SCOPED_TRACE(older);
        test::TempDir dir;
        Db db = open_database(dir.path());
        create_schema(db);
        db.exec(older);
        create_schema(db);
        EXPECT_EQ(layout(db), expected);
    }
}

TEST_F(SchemaTest, EnforcesReferencesAndUniqueLessons) {
    create_schema(db);
    // Expects exec to throw DbError with exactly the given message; success is itself a failure.
    auto fails_with = [&](const char* sql, const char* message) {
        try {
            db.exec(sql);
            ADD_FAILURE() << sql << " succeeded";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), message) << sql;
        }
    };
    // Neither id exists, so this fails only because foreign keys are enforced on connections from
    // open_database; SQLite leaves them off unless enabled.
    fails_with("INSERT INTO student_progress (id, student_id, topic_id) VALUES ('p', 'nobody', 'nothing')",
               "FOREIGN KEY constraint failed");
    db.exec(
        "INSERT INTO students (id, full_name, class_level) VALUES ('s1', 'Musa Danjuma', 'JSS3');"
        "INSERT INTO quiz_attempts (id, student_id, quiz_type, total_questions, correct_answers, score)"
        " VALUES ('q', 's1', 'practice', 5, 4, 80);");
    // The quiz attempt still refers to s1, so deleting the student is refused while that row
    // exists.
    fails_with("DELETE FROM students WHERE id = 's1'", "FOREIGN KEY constraint failed");
    // Nullable references accept NULL without a referenced row.
    db.exec("INSERT INTO users (id, username, password_hash, full_name, student_id) VALUES ('u', 'x', 'h', 'X', NULL)");
    // generated_lessons is unique on subject, class_level and topic taken together; title may be
    // left out.
    db.exec("INSERT INTO generated_lessons (id, subject, class_level, topic, content) VALUES ('a', 'S', 'C', 'T', '{}')");
    fails_with("INSERT INTO generated_lessons (id, subject, class_level, topic, content) VALUES ('b', 'S', 'C', 'T', '{}')",
               "UNIQUE constraint failed: generated_lessons.subject, generated_lessons.class_level, "
               "generated_lessons.topic");
}

// A data folder that cannot be made: under a regular file, where not even root can make one.
TEST(OpenDatabase, ReportsAFolderThatCannotBeMade) {
    // The text after the prefix is SQLite's own message for a file it cannot open.
    test::TempDir dir;
    const auto file = dir.path() / "file";
    std::ofstream(file) << "x";
    try {
        open_database(file / "data");
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open database: unable to open database file");
    }
}

// A folder that open_database creates gets owner read, write and search only, and the database
// file inside it gets owner read and write. Only permission bits are compared, masked with
// perms::all.
TEST(OpenDatabase, OnlyTheOwnerCanReadTheData) {
    test::TempDir dir;
    const auto data = dir.path() / "com.kelvaro.orvane";
    open_database(data);
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(data / "orvane.db").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A folder that already existed keeps its permissions: it may be shared.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    open_database(dir.path());
    EXPECT_EQ(fs::status(dir.path()).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// Here the path given as the data folder is itself a regular file. The message is the same as when
// a folder under a file cannot be made.
TEST(OpenDatabase, ReportsAPathThatIsNotAFolder) {
    test::TempDir dir;
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    try {
        open_database(blocker);
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to open database: unable to open database file");
    }
}

TEST_F(SchemaTest, StatementsAreCachedAndCanNest) {
    create_schema(db);
    db.exec("INSERT INTO settings VALUES ('a', '1'), ('b', '2')");
    const char* sql = "SELECT key FROM settings ORDER BY key";
    // The same SQL text, prepared again while the first statement is still mid-step, must get a
    // separate statement. The two loops can then nest and give all four pairings.
    auto outer = db.prepare(sql);
    std::vector<std::string> pairs;
    while (outer.step()) {
        auto inner = db.prepare(sql);  // the same text while the first is still stepping
        while (inner.step()) pairs.push_back(outer.text(0) + inner.text(0));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"aa", "ab", "ba", "bb"}));
    // A statement handed back is reused, reset and unbound.
    sqlite3_stmt* first = nullptr;
    {
        auto s = db.prepare("SELECT value FROM settings WHERE key = ?1");
        s.bind(1, "a");
        // raw exposes the underlying sqlite3_stmt. When s leaves the block, its statement goes
        // back to the cache.
        first = s.raw();
    }
    auto again = db.prepare("SELECT value FROM settings WHERE key = ?1");
    EXPECT_EQ(again.raw(), first);
    // key = NULL is never true in SQL, so no row comes back.
    EXPECT_FALSE(again.step());  // ?1 is NULL again
}

TEST_F(SchemaTest, TypedReadsRefuseOtherStorageClasses) {
    // One row holding a NULL text, an integer and a real, so each can be read in every way.
    db.exec("CREATE TABLE t (a TEXT, b INTEGER, c REAL); INSERT INTO t VALUES (NULL, 7, 2.5)");
    auto stmt = db.prepare("SELECT a, b, c FROM t");
    stmt.require_row();
    EXPECT_EQ(stmt.opt_text(0), std::nullopt);
    EXPECT_EQ(stmt.i64(1), 7);
    // f64 converts an INTEGER, but i64 refuses a REAL and text refuses an INTEGER. The message
    // names the storage class, the index and the column name.
    EXPECT_DOUBLE_EQ(stmt.f64(1), 7.0);
    EXPECT_DOUBLE_EQ(stmt.f64(2), 2.5);
    try {
        stmt.text(0);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Invalid column type Null at index: 0, name: a");
    }
    EXPECT_THROW(stmt.i64(2), DbError);
    EXPECT_THROW(stmt.text(1), DbError);
    EXPECT_EQ(stmt.i32(1), 7);
    // These values sit just inside and just outside the 32-bit range. The alias big shows that
    // errors report the result column's name.
    auto wide = db.prepare("SELECT 2147483647, -2147483648, 2147483648 AS big, -2147483649, NULL");
    wide.require_row();
    EXPECT_EQ(wide.i32(0), INT32_MAX);
    EXPECT_EQ(wide.opt_i32(1), INT32_MIN);
    EXPECT_EQ(wide.opt_i32(4), std::nullopt);
    try {
        wide.i32(2);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Integer 2147483648 out of range at index: 2, name: big");
    }
    // opt_i32 maps NULL to nullopt but still refuses an integer out of range.
    EXPECT_THROW(wide.opt_i32(3), DbError);
    auto none = db.prepare("SELECT a FROM t WHERE b = 0");
    try {
        none.require_row();
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Query returned no rows");
    }
}

TEST_F(SchemaTest, TransactionsRollBackUnlessCommitted) {
    create_schema(db);
    try {
        // The second insert throws on the primary key, so commit is never reached. The Transaction
        // going out of scope then undoes the first insert as well, leaving the count at 0.
        Transaction tx(db);
        db.execute("INSERT INTO settings VALUES ('x', '1')");
        db.execute("INSERT INTO settings VALUES ('x', '2')");  // primary key clash
        tx.commit();
    } catch (const DbError&) {
    }
    auto count = db.prepare("SELECT count(*) FROM settings");
    count.require_row();
    EXPECT_EQ(count.i64(0), 0);
    {
        Transaction tx(db);
        db.execute("INSERT INTO settings VALUES ('y', '1')");
        tx.commit();
    }
    // The same count statement is read again after run() and now sees the one committed row.
    count.run();
    count.require_row();
    EXPECT_EQ(count.i64(0), 1);
}

}  // namespace
}  // namespace orvane
