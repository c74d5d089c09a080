/*
 * Tests the command table and the dispatcher that runs its commands, through the test::App harness
 * and through small tables built here. The table test checks names, kinds and handler shapes. The
 * dispatch tests check the exact error texts for unknown commands and bad arguments, and that
 * arguments are read before the database lock is taken. They also check that an exception other
 * than DbError or CommandError inside the lock poisons it, so every later database call answers
 * kPoisonedLock. Calls sent together through dispatch_all are compared with the same calls made
 * alone, including how their shared read transaction ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <set>
#include <span>

#include "commands/table.h"
#include "dispatch/dispatcher.h"
#include "records_support.h"
#include "support.h"

namespace orvane {
namespace {

// Walks the whole table once. Names must be unique and between 5 and 31 characters long, each
// entry is counted by kind, and PlainHandler entries, which receive no database, are collected by
// name.
TEST(CommandTable, HasEveryCommandOnceWithItsKindAndState) {
    const auto table = command_table();
    std::set<std::string_view> names;
    // with_db counts every entry whose handler is not a PlainHandler; the totals below expect 70
    // of them, which is 78 entries minus the eight plain ones named at the end.
    int sync = 0, async = 0, with_db = 0;
    std::set<std::string_view> without_db;
    for (const Command& c : table) {
        // set::insert sets .second to false when the name is already present, so a repeated name
        // fails here and the message carries that name.
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
        EXPECT_GE(c.name.size(), 5u) << c.name;
        EXPECT_LE(c.name.size(), 31u) << c.name;
        (c.kind == Kind::Sync ? sync : async)++;
        // The handler's shape must agree with where the command runs and what it receives.
        if (std::holds_alternative<LockedHandler>(c.handler)) {
            // A LockedHandler runs under the database lock inside the dispatch call itself, so it
            // may only back a synchronous command.
            EXPECT_EQ(c.kind, Kind::Sync) << c.name;
        }
        if (std::holds_alternative<StateHandler>(c.handler) && c.kind == Kind::Sync) {
            // Synchronous with a check that must come before the lock.
            EXPECT_EQ(c.name, "set_student_status");
        }
        // Any handler other than PlainHandler receives database state, which is why the else
        // branch counts it as with_db.
        if (std::holds_alternative<PlainHandler>(c.handler)) without_db.insert(c.name);
        else with_db++;
    }
    // These counts pin the table: adding or removing a command means updating them together, and
    // sync plus async must equal the size (37 + 41 = 78).
    EXPECT_EQ(table.size(), 78u);
    EXPECT_EQ(sync, 37);
    EXPECT_EQ(async, 41);
    EXPECT_EQ(with_db, 37 + 33);
    EXPECT_EQ(without_db, (std::set<std::string_view>{"check_connectivity", "speak_text", "stop_speaking",
                                                       "stt_available", "stt_cancel", "stt_start", "stt_stop",
                                                       "tts_available"}));
}

// gtest builds a fresh fixture, and with it a fresh test::App, for each test. err returns the
// error text of a failing call, and call returns the whole Outcome.
class DispatchTest : public ::testing::Test {
protected:
    test::App app;
};

TEST_F(DispatchTest, UnknownNamesAreNotFoundByteForByte) {
    // Lookup is exact. A different case, a surrounding space and the empty name all miss, and the
    // name is embedded unchanged, so "" gives "Command  not found" with two spaces.
    for (const char* name : {"Login", " login", "login ", "nope", "", "get_settings"}) {
        EXPECT_EQ(app.err(name), std::string("Command ") + name + " not found");
    }
}

TEST_F(DispatchTest, ArgumentErrorsNameTheKeyAndTheCommand) {
    struct Case {
        const char* command;
        const char* args;
        const char* error;
    };
    // Each error names the first key that fails. An explicit null for a required string is a type
    // error, not a missing key. A non-object such as [] reads as having no keys, so set_setting
    // reports key before value.
    const Case cases[] = {
        {"get_student", "{}",
         "invalid args `studentId` for command `get_student`: command get_student missing required key studentId"},
        {"get_student", R"({"studentId":null})",
         "invalid args `studentId` for command `get_student`: invalid type: null, expected a string"},
        {"get_questions", R"({"topicId":"t","limit":2.5})",
         "invalid args `limit` for command `get_questions`: invalid type: floating point `2.5`, expected i32"},
        {"mark_topic_taught", R"({"topicId":"t","isTaught":"true"})",
         "invalid args `isTaught` for command `mark_topic_taught`: invalid type: string \"true\", expected a boolean"},
        {"set_setting", R"({"key":"a"})",
         "invalid args `value` for command `set_setting`: command set_setting missing required key value"},
        {"set_setting", R"({"key":5,"value":7})",
         "invalid args `key` for command `set_setting`: invalid type: integer `5`, expected a string"},
        {"set_setting", "[]",
         "invalid args `key` for command `set_setting`: command set_setting missing required key key"},
    };
    for (const Case& c : cases) EXPECT_EQ(app.err(c.command, Json::parse(c.args)), c.error) << c.command << c.args;
}

// The null value is refused while the arguments are read, so the earlier stored value must survive
// the failed call.
TEST_F(DispatchTest, ArgumentErrorsChangeNothing) {
    app.ok("set_setting", {{"key", "school_name"}, {"value", "Oluwa Grammar School"}});
    app.err("set_setting", Json::parse(R"({"key":"school_name","value":null})"));
    EXPECT_EQ(app.ok("get_setting", {{"key", "school_name"}}), "Oluwa Grammar School");
}

// Replies are JSON text. A missing setting reads as null and set replies null. A stored string
// comes back quoted, the empty string stays distinct from a missing key, keys are case-sensitive,
// and an extra argument key is ignored.
TEST_F(DispatchTest, SettingsRoundTripThroughTheDispatcher) {
    EXPECT_EQ(app.call("get_setting", {{"key", "ollama_model"}}).text, "null");
    EXPECT_EQ(app.call("set_setting", {{"key", "ollama_model"}, {"value", "nyela:latest"}, {"extra", 1}}).text, "null");
    EXPECT_EQ(app.call("get_setting", {{"key", "ollama_model"}}).text, "\"nyela:latest\"");
    app.ok("set_setting", {{"key", "ollama_model"}, {"value", ""}});
    EXPECT_EQ(app.call("get_setting", {{"key", "ollama_model"}}).text, "\"\"");
    EXPECT_EQ(app.call("get_setting", {{"key", "OLLAMA_MODEL"}}).text, "null");
}

// The thrown out_of_range is neither DbError nor CommandError, so it escapes with() and marks the
// state poisoned. From then on, every command that takes the lock answers kPoisonedLock.
TEST_F(DispatchTest, PoisonedLockFailsEveryLaterDatabaseCommand) {
    EXPECT_THROW(app.db().with([](Db&) -> int { throw std::out_of_range("index past the end"); }),
                 std::out_of_range);
    EXPECT_TRUE(app.db().poisoned());
    EXPECT_EQ(app.err("get_setting", {{"key", "school_name"}}), kPoisonedLock);
    EXPECT_EQ(app.err("set_setting", {{"key", "a"}, {"value", "b"}}), kPoisonedLock);
    // Argument errors are still reported first: the arguments are read before the lock is taken.
    EXPECT_THAT(app.err("get_setting"), ::testing::HasSubstr("missing required key key"));
}

// A DbError from SQLite and a CommandError are expected outcomes: with() still passes them on to
// the caller, but the lock stays usable afterwards.
TEST_F(DispatchTest, ExpectedFailuresDoNotPoisonTheLock) {
    EXPECT_THROW(app.db().with([](Db& db) { return db.execute("INSERT INTO nowhere VALUES (1)"); }), DbError);
    EXPECT_THROW(app.db().with([](Db&) -> int { throw CommandError("nope"); }), CommandError);
    EXPECT_FALSE(app.db().poisoned());
    app.ok("set_setting", {{"key", "offline_mode"}, {"value", "true"}});
    EXPECT_EQ(app.ok("get_setting", {{"key", "offline_mode"}}), "true");
}

// The outcomes of calls dispatched together, as the bridge dispatches the calls of one message.
std::vector<Outcome> dispatch_together(Dispatcher& dispatcher, std::span<const std::pair<const char*, Json>> calls) {
    // Each callback writes into the slot at its own index, so outcomes keep the order of the
    // calls. The vector is returned as soon as dispatch_all returns, so every callback is expected
    // to have run by then.
    std::vector<Outcome> outcomes(calls.size());
    std::vector<Dispatcher::Call> message;
    for (std::size_t i = 0; i < calls.size(); ++i)
        message.push_back({calls[i].first, calls[i].second, [&outcomes, i](Outcome o) { outcomes[i] = std::move(o); }});
    dispatcher.dispatch_all(std::move(message));
    return outcomes;
}

// The calls of one message go to the dispatcher together; a run of progress reads among them shares one
// read transaction, yet each call is answered as it would be alone, in order.
TEST_F(DispatchTest, CallsDispatchedTogetherAreAnsweredAsOneByOne) {
    // Builds update_student_progress arguments for one student, topic and score, always with
    // status completed.
    const auto progress = [](const char* student, const char* topic, int score) -> Json {
        return {{"studentId", student}, {"topicId", topic}, {"score", score}, {"status", "completed"}};
    };
    app.ok("update_student_progress", progress("s1", "maths-pry5-t1", 40));
    app.ok("update_student_progress", progress("s2", "maths-pry5-t1", 70));
    app.ok("update_student_progress", progress("s3", "maths-pry5-t1", 55));
    // Storing text in time_spent_seconds leaves s3's row unreadable, so its read fails with a
    // column type error while the reads around it must still succeed.
    test::exec(app, "UPDATE student_progress SET time_spent_seconds = 'soon' WHERE student_id = 's3'");
    // s1's reply taken alone before the batch, compared below with the batched read at index 0.
    const Outcome s1_before = app.call("get_student_progress", {{"studentId", "s1"}});

    const std::pair<const char*, Json> calls[] = {
        {"get_student_progress", {{"studentId", "s1"}}},
        {"get_student_progress", {{"studentId", "s2"}}},
        {"get_student_progress", {{"studentId", "s3"}}},  // a row that cannot be read
        {"get_student_progress", Json::object()},
        {"get_student_progress", {{"studentId", "nobody"}}},
        {"get_student_progres", {{"studentId", "s1"}}},
        {"update_student_progress", progress("s1", "maths-pry5-t2", 90)},
        {"get_student_progress", {{"studentId", "s1"}}},  // sees the write before it
        {"get_student_progress", {{"studentId", "s2"}}},
    };
    // Index 3 lacks studentId, 4 names no stored student, 5 misspells the command and 6 writes
    // between reads. Each must still get the answer it would get alone.
    const std::vector<Outcome> together = dispatch_together(app.dispatcher(), calls);

    EXPECT_TRUE(together[0].ok);
    EXPECT_EQ(together[0].text, s1_before.text);
    EXPECT_EQ(together[2].text, "Invalid column type Text at index: 5, name: time_spent_seconds");
    EXPECT_EQ(together[5].text, "Command get_student_progres not found");
    EXPECT_EQ(together[6].text, "null");
    // s1 now has rows for maths-pry5-t1 and, after the write at index 6, maths-pry5-t2, so the
    // read at index 7 returns two entries.
    EXPECT_EQ(Json::parse(together[7].text).size(), 2u);
    // The write is not run twice; every other call, run again alone now, answers the same.
    for (std::size_t i = 1; i < std::size(calls); ++i) {
        // Index 6 is the write; it is not run a second time, so the reads are compared against the
        // data the batch left.
        if (i == 6) continue;
        const Outcome alone = app.call(calls[i].first, calls[i].second);
        EXPECT_EQ(together[i].ok, alone.ok) << i;
        EXPECT_EQ(together[i].text, alone.text) << i;
    }
    // The read transaction ended with the reads.
    EXPECT_EQ(app.db().with([](Db& db) { return sqlite3_get_autocommit(db.handle()); }), 1);
}

// Reading arguments on their own, for the types the commands above do not reach.
TEST(ArgsRead, AcceptsAndRefusesByType) {
    struct Case {
        ArgType type;
        const char* value;
        const char* reason;  // nullptr: accepted
    };
    // Bounds are exact. Int32 takes 2147483647 and -2147483648 but not one past them, and an
    // integer type refuses a float even when it is whole. Number takes integers but not numeric
    // strings. Triples must hold exactly three strings, with different messages for too few and
    // too many.
    const Case cases[] = {
        {ArgType::Int32, "2147483647", nullptr},
        {ArgType::Int32, "-2147483648", nullptr},
        {ArgType::Int32, "2147483648", "invalid value: integer `2147483648`, expected i32"},
        {ArgType::Int32, "10.0", "invalid type: floating point `10.0`, expected i32"},
        {ArgType::Int64, "9223372036854775807", nullptr},
        {ArgType::Int64, "9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64"},
        {ArgType::UInt64, "18446744073709551615", nullptr},
        {ArgType::UInt64, "-1", "invalid value: integer `-1`, expected u64"},
        {ArgType::Number, "80", nullptr},
        {ArgType::Number, "-0.5", nullptr},
        {ArgType::Number, "\"80\"", "invalid type: string \"80\", expected f64"},
        {ArgType::Bool, "false", nullptr},
        {ArgType::Bool, "1", "invalid type: integer `1`, expected a boolean"},
        {ArgType::String, "{}", "invalid type: map, expected a string"},
        {ArgType::String, "[]", "invalid type: sequence, expected a string"},
        {ArgType::String, "true", "invalid type: boolean `true`, expected a string"},
        {ArgType::String, "\"a\\\"b\\n\"", nullptr},
        {ArgType::Triples, "[[\"Ada Obi\",\"ada\",\"JSS1\"]]", nullptr},
        {ArgType::Triples, "[]", nullptr},
        {ArgType::Triples, "[[\"a\",\"b\"]]", "invalid length 2, expected a tuple of size 3"},
        {ArgType::Triples, "[[\"a\",\"b\",\"c\",\"d\"]]", "invalid length 4, expected fewer elements in array"},
        {ArgType::Triples, "[\"abc\"]", "invalid type: string \"abc\", expected a tuple of size 3"},
        {ArgType::Triples, "{}", "invalid type: map, expected a sequence"},
        {ArgType::Pairs, "[[\"user\",\"hi\"],[\"assistant\",\"hello\"]]", nullptr},
        {ArgType::Pairs, "[[\"user\",1]]", "invalid type: integer `1`, expected a string"},
        {ArgType::Object, "{\"any\": [1]}", nullptr},
        {ArgType::Object, "\"{}\"", "invalid type: string \"{}\", expected a map"},
        {ArgType::Object, "[]", "invalid type: sequence, expected a map"},
    };
    for (const Case& c : cases) {
        // Each case reads a one-argument spec named v for a command named cmd, so the message
        // prefix is the same for every case.
        const ArgSpec one[] = {req("v", c.type)};
        const Json object = {{"v", Json::parse(c.value)}};
        if (c.reason == nullptr) {
            EXPECT_NO_THROW(Args::read("cmd", one, object)) << c.value;
        } else {
            // A refusal must surface as CommandError; any other exception escapes the body, and
            // gtest reports it as a failure.
            try {
                Args::read("cmd", one, object);
                ADD_FAILURE() << c.value << " was accepted";
            } catch (const CommandError& e) {
                EXPECT_EQ(e.what(), std::string("invalid args `v` for command `cmd`: ") + c.reason);
            }
        }
    }
}

// Uses the argument spec of get_questions from the real table. An optional argument that is absent
// or null reads back as std::nullopt, and 10 reads back as 10.
TEST(ArgsRead, OptionalArgumentsTakeMissingAndNullAsNoValue) {
    const Command* questions = nullptr;
    for (const Command& c : command_table())
        if (c.name == "get_questions") questions = &c;
    ASSERT_NE(questions, nullptr);
    const Args missing = Args::read("get_questions", questions->args, {{"topicId", "t"}});
    EXPECT_EQ(missing.opt_i32("limit"), std::nullopt);
    const Args null = Args::read("get_questions", questions->args, {{"topicId", "t"}, {"limit", nullptr}});
    EXPECT_EQ(null.opt_i32("difficulty"), std::nullopt);
    const Args ten = Args::read("get_questions", questions->args, {{"topicId", "t"}, {"limit", 10}});
    EXPECT_EQ(ten.opt_i32("limit"), 10);
}

// score is read as a Number, so the integer 80 reads as 80.0, and the unknown key is ignored
// rather than refused.
TEST(ArgsRead, IntegerScoreIsANumber) {
    for (const Command& c : command_table()) {
        if (c.name != "save_quiz_attempt") continue;
        const Json args = {{"studentId", "s1"},   {"quizType", "practice"}, {"totalQuestions", 10},
                           {"correctAnswers", 8}, {"score", 80},            {"unknown", "ignored"}};
        EXPECT_DOUBLE_EQ(Args::read(c.name, c.args, args).num("score"), 80.0);
    }
}

// A small table of its own shows where each kind of command runs.
Json slow_async(const Args&);
// The string "quick" is returned as JSON, so a reply carries it quoted, as "\"quick\"".
Json quick_sync(Db&, const Args&) { return "quick"; }
// Throws an exception that is neither DbError nor CommandError, the kind that, inside the lock,
// poisons it.
Json faulty_sync(Db&, const Args&) { throw std::logic_error("a bug"); }

// A dispatcher over such a table, on an empty database.
struct SmallTable {
    // Members are built in declaration order, so dir exists before db opens the database in it,
    // and pool exists before dispatcher is given it.
    SmallTable(const std::vector<Command>& table, std::size_t workers) : pool(workers), dispatcher(table, &db, pool) {}
    test::TempDir dir;
    DbState db{open_database(dir.path())};
    WorkerPool pool;
    Dispatcher dispatcher;
};

// Globals, because slow_async receives nothing but its Args. The test points g_release at its own
// latch and resets g_started before dispatching.
std::latch* g_release = nullptr;
std::atomic<int> g_started{0};
// Counts its start and then blocks until the test opens the latch, so two calls keep two of the
// four workers busy.
Json slow_async(const Args&) {
    ++g_started;
    g_release->wait();
    return "slow";
}

TEST(Dispatcher, SlowAsyncCommandsDoNotHoldUpSyncCommands) {
    const std::vector<Command> table = {
        {"slow_async", Kind::Async, {}, PlainHandler(slow_async)},
        {"quick_sync", Kind::Sync, {}, LockedHandler(quick_sync)},
    };
    SmallTable small(table, 4);
    Dispatcher& dispatcher = small.dispatcher;
    std::latch release(1);
    g_release = &release;
    g_started = 0;

    std::promise<Outcome> first, second;
    // dispatch returns true when the name is found; for slow_async, the callback fires only once
    // the handler returns.
    ASSERT_TRUE(dispatcher.dispatch("slow_async", Json::object(), [&](Outcome o) { first.set_value(o); }));
    ASSERT_TRUE(dispatcher.dispatch("slow_async", Json::object(), [&](Outcome o) { second.set_value(o); }));
    while (g_started < 2) std::this_thread::yield();

    // The synchronous reply arrives inside the dispatch call while both slow calls are still in flight.
    std::optional<Outcome> quick;
    ASSERT_TRUE(dispatcher.dispatch("quick_sync", Json::object(), [&](Outcome o) { quick = o; }));
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(quick->text, "\"quick\"");

    // Opening the latch lets both slow calls return, which fulfils the promises their futures wait
    // on.
    release.count_down();
    EXPECT_EQ(first.get_future().get().text, "\"slow\"");
    EXPECT_EQ(second.get_future().get().text, "\"slow\"");
}

// A LockedWriter handler returns its reply as JSON text, so quick_read's "[]" reaches the Outcome
// as it is.
std::string quick_read(Db&, const Args&) { return "[]"; }
std::string faulty_read(Db&, const Args&) { throw std::logic_error("a bug"); }

// With one worker and four synchronous calls, the first read succeeds and the faulty read reports
// its message and poisons the lock. The calls after it, reads or not, answer kPoisonedLock.
TEST(Dispatcher, AFaultInReadsDispatchedTogetherPoisonsTheLockForTheRest) {
    const std::vector<Command> table = {
        {"quick_read", Kind::Sync, {}, LockedWriter(quick_read)},
        {"faulty_read", Kind::Sync, {}, LockedWriter(faulty_read)},
        {"quick_sync", Kind::Sync, {}, LockedHandler(quick_sync)},
    };
    SmallTable small(table, 1);
    Dispatcher& dispatcher = small.dispatcher;
    const std::pair<const char*, Json> calls[] = {{"quick_read", Json::object()},
                                                  {"faulty_read", Json::object()},
                                                  {"quick_read", Json::object()},
                                                  {"quick_sync", Json::object()}};
    const std::vector<Outcome> outcomes = dispatch_together(dispatcher, calls);
    const std::pair<bool, std::string> expected[] = {
        {true, "[]"}, {false, "a bug"}, {false, kPoisonedLock}, {false, kPoisonedLock}};
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(outcomes[i].ok, expected[i].first) << i;
        EXPECT_EQ(outcomes[i].text, expected[i].second) << i;
    }
}

// A connection that can no longer end its transaction: COMMIT and ROLLBACK are refused while this is set.
std::atomic<bool> g_refuse_end{false};
// SQLite authorizer callback. For SQLITE_TRANSACTION, the third argument names the operation, and
// only COMMIT and ROLLBACK are denied, and only while g_refuse_end is set. Every other action is
// allowed.
int refuse_end(void*, int action, const char* what, const char*, const char*, const char*) {
    const bool end = action == SQLITE_TRANSACTION && what != nullptr &&
                     (std::string_view(what) == "COMMIT" || std::string_view(what) == "ROLLBACK");
    return end && g_refuse_end ? SQLITE_DENY : SQLITE_OK;
}
std::string read_then_refuse_end(Db& db, const Args&) {
    // Installs the authorizer on the dispatcher's own connection from inside the batched read, so
    // the read transaction shared by the batch cannot end afterwards.
    sqlite3_set_authorizer(db.handle(), refuse_end, nullptr);
    g_refuse_end = true;
    return "[1]";
}
Json quick_write(Db& db, const Args&) {
    // Creating a table leaves a schema entry, which another connection can count only once the
    // write has been committed.
    db.execute("CREATE TABLE written (id INTEGER)");
    return nullptr;
}

// Every call of the message has run when the read transaction is to end; if it cannot end, the connection
// would stay inside it, and a later write would wait there for a COMMIT that never comes.
TEST(Dispatcher, ReadsDispatchedTogetherKeepTheirRepliesWhenTheirTransactionCannotEnd) {
    const std::vector<Command> table = {
        {"quick_read", Kind::Sync, {}, LockedWriter(quick_read)},
        {"needs_arg", Kind::Sync, {req("id", ArgType::String)}, LockedWriter(quick_read)},
        {"read_then_refuse_end", Kind::Sync, {}, LockedWriter(read_then_refuse_end)},
        {"quick_write", Kind::Sync, {}, LockedHandler(quick_write)},
    };
    SmallTable small(table, 1);
    Dispatcher& dispatcher = small.dispatcher;
    // needs_arg comes after the read that blocks the transaction's end, and it fails while its
    // arguments are read, yet it must still get its own error text.
    const std::pair<const char*, Json> calls[] = {{"quick_read", Json::object()},
                                                  {"read_then_refuse_end", Json::object()},
                                                  {"needs_arg", Json::object()}};
    const std::vector<Outcome> outcomes = dispatch_together(dispatcher, calls);
    const std::pair<bool, std::string> expected[] = {
        {true, "[]"},
        {true, "[1]"},
        {false, "invalid args `id` for command `needs_arg`: command needs_arg missing required key id"}};
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(outcomes[i].ok, expected[i].first) << i;
        EXPECT_EQ(outcomes[i].text, expected[i].second) << i;
    }
    // The connection cannot be trusted any more: a later write is refused, rather than reported done and
    // never committed.
    const Outcome write = dispatcher.call("quick_write", Json::object());
    // Cleared only after the write has been tried, so the authorizer is still refusing while it
    // runs.
    g_refuse_end = false;
    EXPECT_EQ(write.text, kPoisonedLock);
    // A second connection sees only committed changes, so the count must be 1 exactly when the
    // write reported success, and 0 otherwise.
    Db other = open_database(small.dir.path());
    Stmt written = other.prepare("SELECT count(*) FROM sqlite_schema WHERE name = 'written'");
    ASSERT_TRUE(written.step());
    EXPECT_EQ(written.i64(0), write.ok ? 1 : 0);
}

// quick_sync works before the fault, then answers kPoisonedLock on each of the two calls after it.
TEST(Dispatcher, AFaultInsideTheLockPoisonsItForGood) {
    const std::vector<Command> table = {
        {"faulty_sync", Kind::Sync, {}, LockedHandler(faulty_sync)},
        {"quick_sync", Kind::Sync, {}, LockedHandler(quick_sync)},
    };
    SmallTable small(table, 1);
    Dispatcher& dispatcher = small.dispatcher;
    EXPECT_EQ(dispatcher.call("quick_sync", Json::object()).text, "\"quick\"");
    const Outcome fault = dispatcher.call("faulty_sync", Json::object());
    EXPECT_FALSE(fault.ok);
    EXPECT_EQ(fault.text, "a bug");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(dispatcher.call("quick_sync", Json::object()).text, kPoisonedLock);
}

}  // namespace
}  // namespace orvane
