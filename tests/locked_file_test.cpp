// Another program on the same database file: a second copy of the program, a backup or the command tool
// holding the write lock while this one writes, and several programs writing the same row at once.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <stop_token>
#include <vector>

#include "db/schema.h"
#include "db/seed.h"
#include "knowledge/pack.h"
#include "records_support.h"
#include "support.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kResources = std::filesystem::path(ORVANE_SOURCE_DIR) / "resources";

std::filesystem::path database_file(test::App& app) { return app.data_dir() / "orvane.db"; }

// A connection of another program that holds the file's write lock from construction until release().
// With "BEGIN EXCLUSIVE" it holds the lock that a commit takes, which keeps readers out too.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file, const char* begin = "BEGIN IMMEDIATE")
        : db_(Db::open(file)) {
        db_.exec(begin);
    }
    ~LockHolder() {
        try {
            release();
        } catch (const DbError&) {
        }
    }
    void release() {
        if (!held_) return;
        held_ = false;
        db_.exec("COMMIT");
    }

private:
    Db db_;
    bool held_ = true;
};

// Takes the place of a connection's busy timeout so that a test can see the connection waiting for the
// lock. It waits as the timeout does, a millisecond at a time, with far more patience, so that a slow
// machine never turns a wait into a failure; or, made with no patience, it gives up at once, as the
// timeout does once its time has run out.
class BusyWatch {
public:
    explicit BusyWatch(int patience = 600'000) : patience_(patience) {}
    void install(Db& db) { sqlite3_busy_handler(db.handle(), &BusyWatch::on_busy, this); }
    bool waiting() const { return waits_.load() > 0; }

private:
    static int on_busy(void* self, int attempt) {
        auto* watch = static_cast<BusyWatch*>(self);
        watch->waits_.fetch_add(1);
        if (attempt >= watch->patience_) return 0;
        std::this_thread::sleep_for(1ms);
        return 1;
    }
    const int patience_;
    std::atomic<int> waits_{0};
};

// Waits until `settled` holds, checking every millisecond.
template <class Settled>
void wait_until(Settled&& settled) {
    while (!settled()) std::this_thread::sleep_for(1ms);
}

// For its life, no busy timeout at all: a wait that the timeout bounds gives up at once, where the
// program's would give up after 5 seconds. It sees the waits of connections that wait without limit.
class LockWaits {
public:
    LockWaits() {
        set_busy_timeout(0ms);
        set_lock_wait_observer([this] { ++count_; });
    }
    ~LockWaits() {
        set_lock_wait_observer(nullptr);
        set_busy_timeout(5s);
    }
    // Whether a connection waiting without limit found the lock held, slept, and found it held again.
    bool seen_waiting() const { return count_ >= 2; }

private:
    std::atomic<int> count_{0};
};

// Lets the other program's lock go once `work` has been seen waiting for it without limit, or has
// ended. Returns whether the work ended while the lock was still held.
template <class T>
bool ended_while_held(std::future<T>& work, LockHolder& other_program, const LockWaits& waits) {
    const auto ended = [&] { return work.wait_for(0s) == std::future_status::ready; };
    wait_until([&] { return waits.seen_waiting() || ended(); });
    const bool ended_first = ended();
    other_program.release();
    return ended_first;
}

// A start of the program on a thread of its own: "started", or the error it stopped with.
std::future<std::string> start_on(const std::filesystem::path& data_dir, std::stop_token closing = {}) {
    return std::async(std::launch::async, [data_dir, closing] {
        try {
            prepare_database(data_dir, kResources, demo_passwords(), closing);
            return std::string("started");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    });
}

// What starts left in a data folder: its tables and indexes, and how many subjects, accounts, curriculum
// documents and passages it holds.
std::string contents(const std::filesystem::path& data_dir) {
    Db db = open_database(data_dir);
    Stmt stmt = db.prepare(
        "SELECT (SELECT group_concat(name, ' ') FROM "
        "(SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY name)) || ' | ' || "
        "(SELECT COUNT(*) FROM subjects) || ' ' || (SELECT COUNT(*) FROM users) || ' ' || "
        "(SELECT COUNT(*) FROM curriculum_documents) || ' ' || (SELECT COUNT(*) FROM curriculum_fts)");
    stmt.require_row();
    return stmt.text(0);
}

// What one start leaves in a new data folder with no other program beside it.
std::string first_start_contents() {
    test::TempDir dir;
    prepare_database(dir.path(), kResources);
    return contents(dir.path());
}

std::string small_pack() {
    CurriculumPack pack{1, "Small", "1", "2026-01-05T10:00:00+00:00", {}, {}};
    pack.documents.push_back(PackDocument{"Fractions", "Mathematics", "Pry 5", "textbook", {"a1", "a2", "a3"}});
    pack.lessons.push_back(GeneratedLesson{"Mathematics", "Pry 5", "Fractions", "Halves", {}});
    return write_pack(pack);
}

// A command that reads before it writes, run while another program holds the write lock.
struct LockedWrite {
    const char* command;
    std::string rows;  // what the command needs, written before the lock is taken
    Json args;
    std::optional<Json> reply;
    std::string written_sql;  // what the command wrote, as one text
    std::string written;
};

TEST(LockedFile, AWriteThatBeginsWithAReadWaitsForTheLock) {
    const LockedWrite cases[] = {
        {"process_feedback_batch",
         "INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, topic_id, "
         "ai_response_text, student_question) VALUES "
         "('f1', 's1', 'c1', 'm1', 'thumbs_up', 'maths-pry5-t4', 'A1', 'Q1'),"
         "('f2', 's1', 'c1', 'm2', 'thumbs_up', 'maths-pry5-t4', 'A2', 'Q2'),"
         "('f3', 's2', 'c2', 'm3', 'thumbs_up', 'maths-pry5-t4', 'A3', 'Q3'),"
         "('f4', 's2', 'c2', 'm4', 'thumbs_up', 'maths-pry5-t2', 'A4', 'Q4'),"
         "('f5', 's3', 'c3', 'm5', 'thumbs_up', 'maths-pry5-t2', 'A5', 'Q5')",
         Json::object(),
         Json{{"golden_explanations_added", 5}, {"problem_topics_flagged", 0}, {"summaries_generated", 0}},
         "SELECT group_concat(student_question, ' ') FROM (SELECT student_question FROM golden_explanations "
         "ORDER BY student_question)",
         "Q1 Q2 Q3 Q4 Q5"},
        {"submit_ai_feedback",
         "INSERT INTO chat_history (id, student_id, role, content, conversation_id) VALUES "
         "('u1', 's1', 'user', 'What is a half?', 'c1'), ('a1', 's1', 'assistant', 'One of two equal parts.', 'c1')",
         Json{{"studentId", "s1"},
              {"messageId", "a1"},
              {"conversationId", "c1"},
              {"feedbackType", "thumbs_up"},
              {"aiResponseText", ""},
              {"studentQuestion", ""},
              {"topicId", "maths-pry5-t4"}},
         Json(true),
         "SELECT feedback_type || '|' || student_question || '|' || ai_response_text FROM ai_feedback",
         "thumbs_up|What is a half?|One of two equal parts."},
        {"import_curriculum_pack",
         "",
         Json{{"packJson", small_pack()}, {"replace", true}},
         Json{{"documents", 1}, {"chunks", 3}, {"lessons", 1}, {"replaced", true}},
         "SELECT (SELECT group_concat(title) FROM curriculum_documents) || '|' || "
         "(SELECT COUNT(*) FROM curriculum_fts) || '|' || (SELECT group_concat(title) FROM generated_lessons)",
         "Fractions|3|Halves"},
        {"record_student_mistake",
         "INSERT INTO student_mistakes (id, student_id, topic_id, mistake_type, mistake_description) "
         "VALUES ('sm1', 's1', 'maths-pry5-t4', 'addition', 'Adds the denominators')",
         Json{{"studentId", "s1"},
              {"topicId", "maths-pry5-t4"},
              {"mistakeType", "addition"},
              {"mistakeDescription", "Again"}},
         Json(true),
         "SELECT group_concat(id || ':' || occurrence_count) FROM student_mistakes",
         "sm1:2"},
        {"enroll_students",
         "",
         Json{{"students", {{"Chidi Long", "chidi", "SS1"}, {"Ada Obi", "ada", "SS1"}}}, {"defaultPassword", "x"}},
         std::nullopt,
         "SELECT group_concat(username) FROM (SELECT username FROM users WHERE username IN ('ada', 'chidi') "
         "ORDER BY username)",
         "ada,chidi"},
    };
    for (const LockedWrite& c : cases) {
        SCOPED_TRACE(c.command);
        test::App app;
        if (!c.rows.empty()) test::exec(app, c.rows);
        // The command runs in a program started afresh on the same file, as the command tool does: its
        // connection has not touched any table before.
        DbState program{prepare_database(app.data_dir(), kResources)};
        BusyWatch watch;
        program.with([&](Db& db) { watch.install(db); });
        const Command& command = *app.dispatcher().find(c.command);

        LockHolder other_program(database_file(app));
        auto reply = std::async(std::launch::async, [&] { return run_command(command, &program, c.args); });
        // Let the other program go once the command waits for it, or at once if the command did not wait.
        wait_until([&] { return watch.waiting() || reply.wait_for(0s) == std::future_status::ready; });
        other_program.release();

        const Outcome outcome = reply.get();
        EXPECT_TRUE(outcome.ok) << outcome.text;
        if (outcome.ok && c.reply) {
            EXPECT_EQ(Json::parse(outcome.text), *c.reply);
        }
        EXPECT_EQ(test::scalar(app, c.written_sql), c.written);
    }
}

// When the other program keeps the lock past the busy time, the batch fails rather than answering with
// counts of rows it could not write; once the lock is free it writes them.
TEST(LockedFile, ABatchThatCannotWriteFails) {
    test::App app;
    test::exec(app,
               "INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, topic_id, "
               "ai_response_text, student_question) VALUES "
               "('f1', 's1', 'c1', 'm1', 'thumbs_up', 'maths-pry5-t4', 'A1', 'Q1'),"
               "('f2', 's1', 'c1', 'm2', 'thumbs_up', 'maths-pry5-t4', 'A2', 'Q2')");
    BusyWatch out_of_time(0);
    app.db().with([&](Db& db) { out_of_time.install(db); });
    {
        LockHolder other_program(database_file(app));
        EXPECT_EQ(app.err("process_feedback_batch"), "database is locked");
    }
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM golden_explanations"), "0");
    EXPECT_EQ(app.ok("process_feedback_batch")["golden_explanations_added"], 2);
}

// A start on a file of an older layout while another program holds the lock: the upgrade waits for it
// instead of failing part-way through.
TEST(LockedFile, AStartWaitsForTheLockToUpgradeAnOlderFile) {
    test::TempDir dir;
    open_database(dir.path())
        .exec("CREATE TABLE students (id TEXT PRIMARY KEY, full_name TEXT NOT NULL, class_level TEXT NOT NULL,"
              " avatar_url TEXT, streak_days INTEGER DEFAULT 0, total_points INTEGER DEFAULT 0,"
              " created_at TEXT DEFAULT (datetime('now')), updated_at TEXT DEFAULT (datetime('now')));"
              "INSERT INTO students (id, full_name, class_level) VALUES ('s9', 'Ngozi Eze', 'SS2');");
    Db db = open_database(dir.path());
    BusyWatch watch;
    watch.install(db);

    LockHolder other_program(dir.path() / "orvane.db");
    auto upgrade = std::async(std::launch::async, [&] { create_schema(db); });
    wait_until([&] { return watch.waiting() || upgrade.wait_for(0s) == std::future_status::ready; });
    other_program.release();

    ASSERT_NO_THROW(upgrade.get());
    Stmt stmt = db.prepare("SELECT status || ' ' || (SELECT COUNT(*) FROM users) FROM students");
    stmt.require_row();
    EXPECT_EQ(stmt.text(0), "active 0");
}

// A start on a database that is set up only reads. So it starts beside another program's long write (a
// large pack import) instead of failing once the busy timeout runs out; a commit under way keeps readers
// out, and the start waits for it however long it takes. Afterwards the program's connection gives up
// after the busy timeout again.
TEST(LockedFile, AStartOnASetUpDatabaseOnlyReads) {
    struct Case {
        const char* other_program;
        const char* begin;
        bool waits;
    };
    const Case cases[] = {
        {"writing", "BEGIN IMMEDIATE", false},
        {"committing", "BEGIN EXCLUSIVE", true},
    };
    test::TempDir dir;
    prepare_database(dir.path(), kResources);
    const std::string set_up = contents(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other_program);
        LockWaits waits;
        LockHolder other_program(dir.path() / "orvane.db", c.begin);
        auto start = start_on(dir.path());
        EXPECT_EQ(ended_while_held(start, other_program, waits), !c.waits);
        EXPECT_EQ(start.get(), "started");
        EXPECT_EQ(contents(dir.path()), set_up);
    }

    LockWaits waits;
    Db program = prepare_database(dir.path(), kResources);
    LockHolder other_program(dir.path() / "orvane.db");
    auto write = std::async(std::launch::async, [&] {
        try {
            program.exec("INSERT INTO settings (key, value) VALUES ('school_motto', 'Knowledge is light')");
            return std::string("written");
        } catch (const DbError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_TRUE(ended_while_held(write, other_program, waits));
    EXPECT_EQ(write.get(), "database is locked");
}

// A start that finds part of its database missing (a new file, or one whose first start was cut short
// after the schema or after the demo school) waits for another program's write lock however long it is
// held, past where the busy timeout would have failed it, and then sets the database up.
TEST(LockedFile, AStartThatMustSetUpWaitsForTheLockWithoutLimit) {
    struct Case {
        const char* file;
        void (*made)(Db&);
    };
    const Case cases[] = {
        {"a new file", [](Db&) {}},
        {"the schema alone", [](Db& db) { create_schema(db); }},
        {"the demo school without its library",
         [](Db& db) {
             create_schema(db);
             seed_demo_data(db);
         }},
    };
    const std::string set_up = first_start_contents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir dir;
        {
            Db db = open_database(dir.path());
            c.made(db);
        }
        LockWaits waits;
        LockHolder other_program(dir.path() / "orvane.db");
        auto start = start_on(dir.path());
        EXPECT_FALSE(ended_while_held(start, other_program, waits));
        const std::string outcome = start.get();
        EXPECT_EQ(outcome, "started");
        if (outcome == "started") {
            EXPECT_EQ(contents(dir.path()), set_up);
        }
    }
}

// A program closed while its start waits for another program's lock stops waiting: the start fails as it
// would have at the busy timeout, and the program can end.
TEST(LockedFile, AStartWaitingForTheLockGivesUpWhenTheProgramCloses) {
    test::TempDir dir;
    LockWaits waits;
    LockHolder other_program(dir.path() / "orvane.db");
    std::stop_source closing;
    auto start = start_on(dir.path(), closing.get_token());
    wait_until([&] { return waits.seen_waiting(); });
    closing.request_stop();
    EXPECT_EQ(start.get(), "Failed to init database schema: database is locked");
}

// Eight programs start at once on one new data folder with no busy timeout to spare: each waits for the
// others' work, and the folder ends with one schema, one demo school and one library.
TEST(LockedFile, StartsAtOnceOnANewFolderAllStart) {
    const std::string set_up = first_start_contents();
    test::TempDir dir;
    LockWaits waits;
    std::vector<std::future<std::string>> starts;
    for (int i = 0; i < 8; ++i) starts.push_back(start_on(dir.path()));
    for (auto& start : starts) EXPECT_EQ(start.get(), "started");
    EXPECT_EQ(contents(dir.path()), set_up);
}

// Eight programs, each with its own connection to the file, record the same mistake at once: they all
// start while another program holds the lock, so that all of them are under way before any can write.
TEST(LockedFile, EightProgramsRecordingOneMistakeCountEveryRecord) {
    struct Start {
        const char* name;
        int64_t earlier_records;
    };
    for (const Start start : {Start{"a new mistake", 0}, Start{"a known mistake", 1}}) {
        SCOPED_TRACE(start.name);
        test::App app;
        if (start.earlier_records > 0)
            test::exec(app, "INSERT INTO student_mistakes (id, student_id, topic_id, mistake_type, "
                            "mistake_description) VALUES ('sm1', 's1', 'maths-pry5-t4', 'addition', 'First')");
        const Command& record = *app.dispatcher().find("record_student_mistake");
        const Json args = {{"studentId", "s1"},
                           {"topicId", "maths-pry5-t4"},
                           {"mistakeType", "addition"},
                           {"mistakeDescription", "Adds the denominators"}};

        constexpr std::size_t kPrograms = 8;
        std::array<BusyWatch, kPrograms> watches;
        std::vector<std::unique_ptr<DbState>> programs;
        for (BusyWatch& watch : watches) {
            Db db = Db::open(database_file(app));
            watch.install(db);
            programs.push_back(std::make_unique<DbState>(std::move(db)));
        }

        LockHolder other_program(database_file(app));
        std::array<std::atomic<bool>, kPrograms> done{};
        std::array<Outcome, kPrograms> outcomes;
        {
            std::vector<std::jthread> threads;
            for (std::size_t i = 0; i < kPrograms; ++i)
                threads.emplace_back([&, i] {
                    outcomes[i] = run_command(record, programs[i].get(), args);
                    done[i] = true;
                });
            for (std::size_t i = 0; i < kPrograms; ++i) wait_until([&] { return watches[i].waiting() || done[i]; });
            other_program.release();
        }

        for (const Outcome& outcome : outcomes) EXPECT_TRUE(outcome.ok) << outcome.text;
        EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) || ' ' || SUM(occurrence_count) || ' ' || MAX(occurrence_count) "
                                    "FROM student_mistakes"),
                  "1 " + std::to_string(start.earlier_records + 8) + " " + std::to_string(start.earlier_records + 8));
    }
}

}  // namespace
}  // namespace orvane
