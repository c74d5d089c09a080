/*
 * Tests how a new database is filled with the demo school. It covers the counts a first start
 * writes and a second start leaves alone, the curriculum pack read at start-up, and where the demo
 * passwords come from. It also pins the rules seed_demo_data keeps: it does nothing once any
 * subject exists, writes all or nothing, hashes passwords before it asks for the write lock, and
 * seeds once when two starts race on one file. EmptyDatabase gives a test a fresh schema-only
 * file, while SeededDatabase seeds one file for the whole suite and checks the stored rows, down
 * to each question's options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "db/schema.h"
#include "db/seed.h"
#include "db/seed_data.h"
#include "log_capture.h"
#include "platform/password.h"
#include "support.h"

namespace orvane {
namespace {

int64_t count_rows(Db& db, const std::string& table) {
    // The name is concatenated rather than bound because SQL placeholders take values, not table
    // names.
    auto stmt = db.prepare("SELECT COUNT(*) FROM " + table);  // table names are this file's constants
    stmt.require_row();
    return stmt.i64(0);
}

// A snapshot of the six seeded tables' row counts, compared as one map, so a single failure shows
// every table that differs.
std::map<std::string, int64_t> counts(Db& db) {
    std::map<std::string, int64_t> all;
    for (const char* table : {"subjects", "topics", "questions", "students", "users", "settings"})
        all[table] = count_rows(db, table);
    return all;
}

// What a complete seed leaves; the six settings are listed key by key in
// KeepsASettingWrittenBeforeIt.
const std::map<std::string, int64_t> kSeededCounts = {{"subjects", 56}, {"topics", 150}, {"questions", 45},
                                                      {"students", 5},  {"users", 6},    {"settings", 6}};
const std::map<std::string, int64_t> kEmpty = {{"subjects", 0}, {"topics", 0}, {"questions", 0},
                                               {"students", 0}, {"users", 0},  {"settings", 0}};

// The value of an option that is a number ("6,800", "2.6", "13/5", "2 1/3", "x = 5") as a reduced fraction
// {numerator, denominator}; nothing for any other option.
std::optional<std::pair<int64_t, int64_t>> option_value(const std::string& option) {
    // Group 1 is the sign, 2 the whole part, 3 decimal digits, 4 the whole part of a mixed number
    // and 5 a denominator; an optional "x = " in front is skipped.
    static const std::regex number(R"(^(?:[a-z] = )?(-?)(\d+)(?:\.(\d+)|(?: (\d+))?/(\d+))?$)");
    // Thousands separators are removed first, so "6,800" reads as 6800.
    std::string plain = std::regex_replace(option, std::regex(R"((\d),(\d{3}))"), "$1$2");
    std::smatch m;
    if (!std::regex_match(plain, m, number)) return std::nullopt;
    // A decimal appends each digit to the numerator and multiplies the denominator by 10, so "2.6"
    // gives 26/10. A fraction takes m[5] as the denominator and, for a mixed number, adds whole ×
    // denominator, so "2 1/3" gives 2·3+1 = 7 over 3. With neither, the value is whole/1.
    int64_t whole = std::stoll(m[2]), numerator = whole, denominator = 1;
    if (m[3].matched) {
        for (char digit : m[3].str()) numerator = numerator * 10 + (digit - '0'), denominator *= 10;
    } else if (m[5].matched) {
        denominator = std::stoll(m[5]);
        numerator = m[4].matched ? whole * denominator + std::stoll(m[4]) : whole;
    }
    // Reducing makes equal values compare equal: 26/10 and 13/5 both become {13, 5}. The sign from
    // m[1] is applied last.
    const int64_t divisor = std::gcd(numerator, denominator);
    return std::pair{(m[1].length() > 0 ? -1 : 1) * numerator / divisor, denominator / divisor};
}

// A database with the schema and nothing else, as the first start finds it.
struct EmptyDatabase {
    // dir is declared before db, so the folder exists when db opens inside it; members are
    // initialised in declaration order.
    test::TempDir dir;
    Db db = open_database(dir.path());
    EmptyDatabase() { create_schema(db); }
};

// A second prepare_database on the same folder must neither add rows nor overwrite a setting that
// was changed after the first seed.
TEST(Seed, FillsANewDatabaseOnceAndASecondStartAddsNothing) {
    test::TempDir dir;
    const auto resources = std::filesystem::path(ORVANE_SOURCE_DIR) / "resources";
    {
        Db db = prepare_database(dir.path(), resources);
        EXPECT_EQ(counts(db), kSeededCounts);
        db.execute("UPDATE settings SET value = 'Kings College' WHERE key = 'school_name'");
    }
    Db db = prepare_database(dir.path(), resources);
    EXPECT_EQ(counts(db), kSeededCounts);
    auto name = db.prepare("SELECT value FROM settings WHERE key = 'school_name'");
    name.require_row();
    EXPECT_EQ(name.text(0), "Kings College");
}

// The bad byte sits in a member the reader skips, yet the whole pack is refused: no document is
// stored and nothing is logged. This shows the validity of the whole file decides, not just the
// fields that are read.
TEST(Seed, TheDefaultPackIsReadOnlyWhenTheWholeFileIsUtf8) {
    const auto pack = [](const std::string& note) {
        return R"({"orvane_pack_version":1,"name":"P","version":"1","created_at":"2026-01-01T00:00:00+00:00","note":")" +
               note + R"(","documents":[{"title":"Fractions","subject":"Mathematics","class_level":"Pry 5",)"
               R"("source_type":"textbook","chunks":["A fraction is a part of a whole."]}]})";
    };
    struct Case {
        std::string note;  // in a member the reader skips
        int64_t documents;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fine", 1, {"Seeded 1 curriculum documents from bundled pack"}},
        {"bad \xff byte", 0, {}},
    };
    for (const Case& c : cases) {
        test::TempDir dir, resources;
        std::ofstream(resources.path() / "default_curriculum_pack.json", std::ios::binary) << pack(c.note);
        test::LogCapture log;
        Db db = prepare_database(dir.path(), resources.path());
        EXPECT_EQ(count_rows(db, "curriculum_documents"), c.documents) << c.note;
        EXPECT_EQ(log.messages(), c.lines) << c.note;
    }
}

// take_demo_passwords reads both variables and removes them from the environment, and an empty
// value keeps the built-in default. Afterwards demo_passwords() still gives the built-in teacher
// password, whatever was taken. The second half shows that passwords handed to seed_demo_data are
// the ones that get hashed.
TEST(Seed, DemoPasswordsComeFromTheEnvironmentAndLeaveIt) {
    {
        test::ScopedEnv teacher("ORVANE_DEMO_TEACHER_PASSWORD", "staffroom-2291");
        test::ScopedEnv student("ORVANE_DEMO_STUDENT_PASSWORD", "");
        const DemoPasswords taken = take_demo_passwords();
        EXPECT_EQ(taken.teacher, "staffroom-2291");
        EXPECT_EQ(taken.student, "pupil07465") << "an empty value keeps the default";
        EXPECT_EQ(std::getenv("ORVANE_DEMO_TEACHER_PASSWORD"), nullptr);
        EXPECT_EQ(std::getenv("ORVANE_DEMO_STUDENT_PASSWORD"), nullptr);
        EXPECT_EQ(demo_passwords().teacher, "mentor4821");
    }
    EmptyDatabase empty;
    seed_demo_data(empty.db, {"board-marker", "exercise-book"});
    auto hash = [&](const char* username) {
        auto stmt = empty.db.prepare("SELECT password_hash FROM users WHERE username = ?1");
        stmt.bind(1, username);
        stmt.require_row();
        return stmt.text(0);
    };
    EXPECT_TRUE(password::verify("board-marker", hash("teacher")));
    EXPECT_TRUE(password::verify("exercise-book", hash("amina")));
}

// One existing subject makes the seed do nothing: that row stays, and no other table gains rows.
TEST(Seed, ADatabaseWithAnySubjectIsLeftAlone) {
    EmptyDatabase empty;
    empty.db.exec("INSERT INTO subjects (id, name, class_level) VALUES ('x', 'Yoruba', 'JSS1')");
    seed_demo_data(empty.db);
    auto expected = kEmpty;
    expected["subjects"] = 1;
    EXPECT_EQ(counts(empty.db), expected);
}

// The trigger aborts every questions insert. The error comes out with a "Failed to seed database:
// " prefix, every earlier insert is rolled back, and once the trigger is dropped a plain retry
// seeds the full set.
TEST(Seed, AFailurePartWayLeavesNothingAndTheNextStartSeedsAgain) {
    EmptyDatabase empty;
    // The questions come last but one: by then students, accounts, subjects and topics are written.
    empty.db.exec(
        "CREATE TRIGGER no_questions BEFORE INSERT ON questions BEGIN SELECT RAISE(ABORT, 'disk on fire'); END");
    try {
        seed_demo_data(empty.db);
        ADD_FAILURE() << "seeded";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Failed to seed database: disk on fire");
    }
    EXPECT_EQ(counts(empty.db), kEmpty);
    empty.db.exec("DROP TRIGGER no_questions");
    seed_demo_data(empty.db);
    EXPECT_EQ(counts(empty.db), kSeededCounts);
}

// A clash in the students step is reported with that step's prefix, while a username clash comes
// out as SQLite's bare message. In the second case only the user already there remains, and the
// students written before the clash are gone.
TEST(Seed, ReportsWhichStepFailed) {
    EmptyDatabase students;
    students.db.exec("INSERT INTO students (id, full_name, class_level) VALUES ('s3', 'Someone Else', 'SS1')");
    try {
        seed_demo_data(students.db);
        ADD_FAILURE() << "seeded";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Failed to seed students: UNIQUE constraint failed: students.id");
    }
    EmptyDatabase users;
    users.db.exec("INSERT INTO users (id, username, password_hash, full_name) VALUES ('u', 'tunde', 'x', 'T')");
    try {
        seed_demo_data(users.db);
        ADD_FAILURE() << "seeded";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "UNIQUE constraint failed: users.username");
    }
    auto expected = kEmpty;
    expected["users"] = 1;
    EXPECT_EQ(counts(users.db), expected) << "the demo students went with the failed transaction";
}

TEST(Seed, TwoFirstStartsAtOnceSeedOnce) {
    // Two programs start together on a new database file (a double click during a slow first start): both
    // find it empty, and the second waits for the write lock while the first seeds.
    EmptyDatabase first;
    // Both connections use one file; the busy handler set on the second runs only when the second
    // finds the write lock taken.
    Db second = open_database(first.dir.path());
    struct FirstStart {
        Db& db;
        bool seeded = false;
    } first_start{first.db};
    // The first start holds the lock; when the second finds it taken, the first writes its seed and commits.
    first.db.exec("BEGIN IMMEDIATE");
    // On its first call, the handler rolls back the first start's empty transaction, seeds through
    // the first connection and returns 1 so SQLite retries the second's lock. The second must then
    // get the lock, find the seed already done, add nothing and not throw.
    sqlite3_busy_handler(
        second.handle(),
        [](void* data, int) {
            auto& start = *static_cast<FirstStart*>(data);
            if (!start.seeded) {
                start.db.exec("ROLLBACK");
                seed_demo_data(start.db);
                start.seeded = true;
            }
            return 1;
        },
        &first_start);

    EXPECT_NO_THROW(seed_demo_data(second));
    EXPECT_TRUE(first_start.seeded) << "the second start never waited for the first";
    EXPECT_EQ(counts(second), kSeededCounts);
}

TEST(Seed, HashesThePasswordsBeforeItTakesTheWriteLock) {
    // The hashes take most of the seed's time: made under the write lock, they kept other starts waiting
    // until their busy time ran out. A password the hasher refuses shows where they are made: the seed
    // fails with the hasher's message before it asks for the lock that another start holds.
    EmptyDatabase empty;
    Db other = open_database(empty.dir.path());
    // other holds the write lock until the end of the test, so any attempt by the seed to write
    // would have to wait.
    other.exec("BEGIN IMMEDIATE");
    int waits = 0;
    // Returning 0 gives up at once, so any lock wait by the seed would raise waits above 0.
    sqlite3_busy_handler(
        empty.db.handle(),
        [](void* count, int) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &waits);
    try {
        // The teacher password has a NUL at index 5 and is built with an explicit length of 12 so
        // the string keeps it; the hasher must refuse it before any lock is asked for.
        seed_demo_data(empty.db, {std::string("board\0marker", 12), "exercise-book"});
        ADD_FAILURE() << "seeded with a password the hasher refuses";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Passwords cannot contain a NUL character.");
    }
    EXPECT_EQ(waits, 0) << "the seed waited for the write lock before it hashed the passwords";
    other.exec("ROLLBACK");
    // Nothing was written, because the failure came before any insert.
    EXPECT_EQ(counts(empty.db), kEmpty);
}

// A setting that exists before the seed keeps its value, and the seed fills in the other keys,
// leaving six in all.
TEST(Seed, KeepsASettingWrittenBeforeIt) {
    EmptyDatabase empty;
    empty.db.exec("INSERT INTO settings (key, value) VALUES ('tts_voice', 'Idera')");
    seed_demo_data(empty.db);
    auto stmt = empty.db.prepare("SELECT key, value FROM settings ORDER BY key");
    std::map<std::string, std::string> settings;
    while (stmt.step()) settings[stmt.text(0)] = stmt.text(1);
    EXPECT_EQ(settings, (std::map<std::string, std::string>{{"azure_tts_region", "westeurope"},
                                                            {"default_student_password", "pupil07465"},
                                                            {"offline_mode", "false"},
                                                            {"school_name", "Orvane Demo School"},
                                                            {"tts_speed", "1.0"},
                                                            {"tts_voice", "Idera"}}));
}

// Seeds one database for the whole suite in SetUpTestSuite and frees it in TearDownTestSuite;
// every test shares that database, so tests here must only read.
class SeededDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        database_ = new EmptyDatabase;
        seed_demo_data(database_->db);
    }
    static void TearDownTestSuite() { delete database_; }
    Db& db() { return database_->db; }

    // Runs a query and returns every column as text, with "NULL" for a SQL null, so expected rows
    // can be written as lists of strings; numbers come back as SQLite's text for them, e.g. 0 as
    // "0".
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> all;
        auto stmt = db().prepare(sql);
        while (stmt.step()) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt.raw()); ++i) {
                auto value = sqlite3_column_text(stmt.raw(), i);
                row.push_back(value ? reinterpret_cast<const char*>(value) : "NULL");
            }
            all.push_back(row);
        }
        return all;
    }

    // A raw pointer, set in SetUpTestSuite and deleted in TearDownTestSuite.
    static EmptyDatabase* database_;
};
EmptyDatabase* SeededDatabase::database_ = nullptr;

using Rows = std::vector<std::vector<std::string>>;

TEST_F(SeededDatabase, HoldsTheDemoPeople) {
    EXPECT_EQ(rows("SELECT id, full_name, class_level, avatar_url, streak_days, total_points, status FROM students "
                   "ORDER BY id"),
              (Rows{{"s1", "Chiamaka Okafor", "Pry 5", "NULL", "0", "0", "active"},
                    {"s2", "Tunde Adeyemi", "Pry 5", "NULL", "0", "0", "active"},
                    {"s3", "Amina Bello", "Pry 6", "NULL", "0", "0", "active"},
                    {"s4", "Emeka Nwosu", "Pry 6", "NULL", "0", "0", "active"},
                    {"s5", "Zainab Ibrahim", "JSS1", "NULL", "0", "0", "active"}}));
    EXPECT_EQ(rows("SELECT id, username, full_name, role, student_id FROM users ORDER BY id"),
              (Rows{{"user-s1", "chiamaka", "Chiamaka Okafor", "student", "s1"},
                    {"user-s2", "tunde", "Tunde Adeyemi", "student", "s2"},
                    {"user-s3", "amina", "Amina Bello", "student", "s3"},
                    {"user-s4", "emeka", "Emeka Nwosu", "student", "s4"},
                    {"user-s5", "zainab", "Zainab Ibrahim", "student", "s5"},
                    {"user-teacher-1", "teacher", "Mrs. Folake Adebayo", "teacher", "NULL"}}));
    // created_at is the column default: "YYYY-MM-DD HH:MM:SS".
    EXPECT_THAT(rows("SELECT created_at FROM users LIMIT 1")[0][0],
                ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));

    // One distinct hash for all students means a single hash string is stored for every student.
    // The teacher's hash differs, starts with the bcrypt prefix for cost 10, and each hash
    // verifies against its default password.
    const Rows hashes = rows("SELECT DISTINCT password_hash FROM users WHERE role = 'student'");
    ASSERT_EQ(hashes.size(), 1u) << "the students share one hash";
    const std::string teacher = rows("SELECT password_hash FROM users WHERE username = 'teacher'")[0][0];
    EXPECT_NE(teacher, hashes[0][0]);
    EXPECT_EQ(teacher.substr(0, 7), "$2b$10$");
    EXPECT_TRUE(password::verify("mentor4821", teacher));
    EXPECT_TRUE(password::verify("pupil07465", hashes[0][0]));
}

TEST_F(SeededDatabase, HoldsTheSubjectsWithTheirDescriptions) {
    // ORDER BY rowid gives insertion order, which differs from the order the ids are listed in the
    // query.
    EXPECT_EQ(rows("SELECT id, name, icon, class_level, description FROM subjects WHERE id IN "
                   "('maths-pry5', 'agric-jss1', 'gov-ss3', 'ict-jss3') ORDER BY rowid"),
              (Rows{{"maths-pry5", "Mathematics", "calculator", "Pry 5",
                     "Pry 5 Mathematics covering whole numbers, fractions, and basic measurement"},
                    {"gov-ss3", "Government", "globe", "SS3",
                     "SS3 Government covering international organizations and Nigerian foreign policy"},
                    {"agric-jss1", "Agricultural Science", "flask-conical", "JSS1",
                     "JSS1 Agric covering meaning of agriculture, soil, and farm tools"},
                    {"ict-jss3", "Computer Studies", "wrench", "JSS3",
                     "JSS3 Computer Studies covering databases, programming concepts, and web basics"}}));
    // Every id is the subject's prefix and its class level's code.
    const std::map<std::string, std::string> codes = {{"Pry 5", "pry5"}, {"Pry 6", "pry6"}, {"JSS1", "jss1"},
                                                      {"JSS2", "jss2"},  {"JSS3", "jss3"},  {"SS1", "ss1"},
                                                      {"SS2", "ss2"},    {"SS3", "ss3"}};
    // For each subject, the part of the id after the first '-' must be the code of its class
    // level: "maths-pry5" has level Pry 5, whose code is pry5. codes.at throws on a level missing
    // from the map.
    for (const auto& row : rows("SELECT id, class_level FROM subjects")) {
        const std::string& id = row[0];
        EXPECT_EQ(id.substr(id.find('-') + 1), codes.at(row[1])) << id;
    }
}

TEST_F(SeededDatabase, HoldsTheTopicsOf28Subjects) {
    // Only 28 of the 56 subjects have topics.
    EXPECT_EQ(rows("SELECT id, subject_id, name, description, sort_order, is_locked, is_taught, estimated_minutes "
                   "FROM topics WHERE id IN ('maths-pry5-t1', 'maths-jss2-t4', 'sci-jss2-t1', 'bio-ss1-t1') "
                   "ORDER BY rowid"),
              (Rows{{"maths-pry5-t1", "maths-pry5", "Whole Numbers", "Place value, ordering, and rounding whole numbers",
                     "1", "0", "0", "35"},
                    {"maths-jss2-t4", "maths-jss2", "Linear Equations", "Solving linear equations in one variable",
                     "4", "1", "0", "45"},
                    {"sci-jss2-t1", "sci-jss2", "Photosynthesis", "How green plants make food using sunlight", "1",
                     "0", "0", "40"},
                    {"bio-ss1-t1", "bio-ss1", "Cell Structure",
                     "Plant and animal cells, organelles, and cell division", "1", "1", "0", "50"}}));
    // Exactly five topics are unlocked.
    EXPECT_EQ(rows("SELECT id FROM topics WHERE is_locked = 0 ORDER BY id"),
              (Rows{{"eng-jss1-t1"}, {"maths-jss1-t1"}, {"maths-jss2-t1"}, {"maths-pry5-t1"}, {"sci-jss2-t1"}}));
    EXPECT_EQ(rows("SELECT COUNT(DISTINCT subject_id) FROM topics")[0][0], "28");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM topics WHERE subject_id IN ('maths-ss3', 'eng-ss1', 'gov-ss1')")[0][0], "0");
    // Every topic id is its subject id, then "-t", then its sort order: maths-jss2 with sort order
    // 4 gives maths-jss2-t4.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM topics WHERE id <> subject_id || '-t' || sort_order")[0][0], "0");
    // Every topic has a description and an estimated time from a fixed set of 25 to 55 minutes in
    // steps of 5.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM topics WHERE description IS NULL OR description = '' "
                   "OR estimated_minutes NOT IN (25, 30, 35, 40, 45, 50, 55)")[0][0],
              "0");
    EXPECT_EQ(rows("SELECT name FROM topics WHERE subject_id = 'maths-pry5' ORDER BY sort_order"),
              (Rows{{"Whole Numbers"}, {"Addition and Subtraction"}, {"Multiplication and Division"}, {"Fractions"},
                    {"Measurement"}, {"Shapes and Geometry"}, {"Money"}, {"Time"}}));
}

TEST_F(SeededDatabase, HoldsNineQuestionSets) {
    EXPECT_EQ(rows("SELECT id, topic_id, question_text, question_type, options, correct_answer, explanation, "
                   "difficulty FROM questions WHERE id IN ('q1', 'q5', 'q-mp5-3', 'q-bio-1') ORDER BY rowid"),
              (Rows{{"q-mp5-3", "maths-pry5-t1", "Round 6,847 to the nearest hundred.", "mcq",
                     R"(["6,800", "6,900", "6,850", "7,000"])", "6,800",
                     "Look at the tens digit (4). Since 4 < 5, round down to 6,800.", "2"},
                    {"q1", "maths-jss2-t4", "Solve for x: 2x + 5 = 15", "mcq", R"(["x = 3", "x = 5", "x = 7", "x = 10"])",
                     "x = 5", "Subtract 5 from both sides: 2x = 10. Divide by 2: x = 5.", "2"},
                    {"q5", "maths-jss2-t4", "Solve: x/3 + 4 = 10", "mcq", R"(["x = 18", "x = 2", "x = 6", "x = 12"])",
                     "x = 18", "Subtract 4: x/3 = 6. Multiply by 3: x = 18.", "3"},
                    {"q-bio-1", "bio-ss1-t1", "Which organelle is known as the powerhouse of the cell?", "mcq",
                     R"(["Nucleus", "Ribosome", "Mitochondria", "Golgi body"])", "Mitochondria",
                     "Mitochondria produce ATP through cellular respiration, providing energy for the cell.", "1"}}));
    // 27 + 17 + 1 = 45 questions, the seeded total, and only one question has difficulty 3.
    EXPECT_EQ(rows("SELECT difficulty, COUNT(*) FROM questions GROUP BY difficulty"),
              (Rows{{"1", "27"}, {"2", "17"}, {"3", "1"}}));
    // Difficulties per topic in insertion order: nine topics with five questions each, e.g.
    // "22213" for maths-jss2-t4.
    EXPECT_EQ(rows("SELECT topic_id, group_concat(difficulty, '') FROM (SELECT * FROM questions ORDER BY rowid) "
                   "GROUP BY topic_id ORDER BY topic_id"),
              (Rows{{"bio-ss1-t1", "11121"}, {"chem-ss1-t2", "11122"}, {"econ-ss1-t1", "12112"},
                    {"eng-jss1-t1", "11122"}, {"maths-jss2-t4", "22213"}, {"maths-pry5-t1", "11211"},
                    {"maths-pry5-t4", "11212"}, {"phy-ss1-t3", "11221"}, {"sci-jss2-t1", "11122"}}));
    // Four distinct options, one of them the answer, character for character.
    std::set<std::string> ids;
    for (const auto& row : rows("SELECT id, options, correct_answer, explanation FROM questions")) {
        ids.insert(row[0]);
        const Json options = Json::parse(row[1]);
        ASSERT_EQ(options.size(), 4u) << row[0];
        // A compact dump of four strings has three commas with no spaces. The stored text puts ",
        // " between options, three characters more, so the sizes differ by exactly 3 only when the
        // stored form uses that separator and nothing else.
        EXPECT_EQ(options.dump(-1).size() + 3, row[1].size()) << row[0] << ": written with \", \" between options";
        EXPECT_EQ(std::set<Json>(options.begin(), options.end()).size(), 4u) << row[0];
        // Nor one value written twice ("2/3" and "4/6").
        std::set<std::pair<int64_t, int64_t>> values;
        size_t numbers = 0;
        for (const Json& option : options) {
            const auto value = option_value(option.get<std::string>());
            if (!value) continue;
            values.insert(*value);
            ++numbers;
        }
        EXPECT_EQ(values.size(), numbers) << row[0] << ": " << row[1];
        // The correct answer must equal one option exactly, compared as a JSON string.
        EXPECT_NE(std::find(options.begin(), options.end(), Json(row[2])), options.end()) << row[0];
        EXPECT_FALSE(row[3].empty()) << row[0];
    }
    // The ids are unique: 45 rows give 45 distinct ids.
    EXPECT_EQ(ids.size(), 45u);
}

TEST(Seed, TakesTheDemoPasswordsFromTheEnvironment) {
    test::ScopedEnv teacher(seed_data::kTeacherPasswordVariable, "staffroom-key-77");
    test::ScopedEnv student(seed_data::kStudentPasswordVariable, "");  // empty counts as unset
    EmptyDatabase empty;
    seed_demo_data(empty.db);
    // ORDER BY id puts user-s1 before user-teacher-1, so the first hash is the student's, still
    // the default because the student variable is empty, and the second is the teacher's, taken
    // from the variable.
    auto stmt = empty.db.prepare("SELECT password_hash FROM users WHERE id IN ('user-teacher-1', 'user-s1') ORDER BY id");
    ASSERT_TRUE(stmt.step());
    EXPECT_TRUE(password::verify("pupil07465", stmt.text(0)));
    ASSERT_TRUE(stmt.step());
    EXPECT_TRUE(password::verify("staffroom-key-77", stmt.text(0)));
    EXPECT_FALSE(password::verify("mentor4821", stmt.text(0)));
}

// The enrolment page offers new students the demo students' password, from the same setting.
TEST(Seed, WritesTheDemoStudentPasswordAsTheDefaultForNewStudents) {
    // Runs once with the variable empty and once with it set; in both runs, the setting and the
    // first student's hash must agree.
    for (const char* variable : {"", "classroom-9"}) {
        test::ScopedEnv student(seed_data::kStudentPasswordVariable, variable);
        EmptyDatabase empty;
        seed_demo_data(empty.db);
        auto stmt = empty.db.prepare(
            "SELECT s.value, u.password_hash FROM settings s, users u "
            "WHERE s.key = 'default_student_password' AND u.id = 'user-s1'");
        ASSERT_TRUE(stmt.step()) << variable;
        // An empty variable falls back to kDefaultStudentPassword, the same rule the seed follows.
        const std::string expected = *variable ? variable : seed_data::kDefaultStudentPassword;
        EXPECT_EQ(stmt.text(0), expected);
        EXPECT_TRUE(password::verify(expected, stmt.text(1))) << "the setting is the seeded students' password";
    }
}

}  // namespace
}  // namespace orvane
