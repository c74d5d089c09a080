/*
 * Checks the student commands (create, read, list, update and status change) by calling them by
 * name with JSON arguments on a test App and inspecting replies, error texts and database rows.
 * Each test gets its own App because gtest builds a new fixture object per TEST_F, so raw SQL
 * edits, triggers and the poisoned lock stay inside one test. The expected names and the account
 * count reflect rows already present when each test starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records_support.h"

namespace orvane {
namespace {

using ::testing::MatchesRegex;

// kDbTime is the stored form (space separator, no zone) that reads return; kRfc3339 is the form a
// create reply returns (T separator, optional fraction, +00:00 offset).
constexpr const char* kDbTime = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
constexpr const char* kRfc3339 = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\+00:00";

class StudentsTest : public ::testing::Test {
protected:
    test::App app;
};

TEST_F(StudentsTest, CreatesAndReadsAStudent) {
    const Json created = app.ok("create_student", {{"fullName", "Ngozi Eze"}, {"classLevel", "SS2"}});
    // The third group must start with 4, the version-4 UUID layout.
    EXPECT_THAT(created["id"].get<std::string>(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_THAT(created["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    const Json read = app.ok("get_student", {{"studentId", created["id"]}});
    EXPECT_THAT(read["created_at"].get<std::string>(), MatchesRegex(kDbTime));
    // The create reply and the read differ only in timestamp format, so read's created_at is
    // copied in before the whole objects are compared.
    Json expected = created;
    expected["created_at"] = read["created_at"];
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read["status"], "active");
    EXPECT_EQ(read["avatar_url"], nullptr);
    EXPECT_EQ(read["streak_days"], 0);

    const Json twin = app.ok("create_student", {{"fullName", "Ngozi Eze"}, {"classLevel", "SS2"}});
    EXPECT_NE(twin["id"], created["id"]);
    // The count stays at 6 after two creates.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM users"), "6") << "no account is made";
}

TEST_F(StudentsTest, AnUnknownIdIsNotFound) {
    // Both a missing row and a row that cannot be decoded are reported under the same "Student not
    // found:" prefix.
    EXPECT_EQ(app.err("get_student", {{"studentId", "s9"}}), "Student not found: Query returned no rows");
    test::exec(app, "UPDATE students SET total_points = 'many' WHERE id = 's1'");
    EXPECT_EQ(app.err("get_student", {{"studentId", "s1"}}),
              "Student not found: Invalid column type Text at index: 5, name: total_points");
    // A 32-bit field holding a value the program never writes is as unreadable as a wrong type.
    test::exec(app, "UPDATE students SET total_points = 0; UPDATE students SET streak_days = 3000000000 WHERE id = 's2'");
    EXPECT_EQ(app.err("get_student", {{"studentId", "s2"}}),
              "Student not found: Integer 3000000000 out of range at index: 4, name: streak_days");
    // Listing reports the same decode error without the prefix, and one unreadable row fails the
    // whole list.
    EXPECT_EQ(app.err("get_all_students"), "Integer 3000000000 out of range at index: 4, name: streak_days");
}

TEST_F(StudentsTest, ListsStudentsByNameInByteOrder) {
    app.ok("create_student", {{"fullName", "adaeze Umeh"}, {"classLevel", "JSS2"}});
    std::vector<std::string> names;
    for (const Json& s : app.ok("get_all_students")) names.push_back(s["full_name"]);
    // Byte order puts the lowercase "adaeze" after every capitalised name, since 'a' (0x61) sorts
    // above 'Z' (0x5A).
    EXPECT_EQ(names, (std::vector<std::string>{"Amina Bello", "Chiamaka Okafor", "Emeka Nwosu", "Tunde Adeyemi",
                                               "Zainab Ibrahim", "adaeze Umeh"}));
    test::exec(app, "DELETE FROM users; DELETE FROM students");
    // An empty table yields an empty array, not null.
    EXPECT_EQ(app.ok("get_all_students"), Json::array());
}

TEST_F(StudentsTest, UpdatesNameAndClassTogetherWithTheAccounts) {
    // A successful update replies null, and the new name is also written to the linked users row
    // 'user-s2'.
    EXPECT_EQ(app.ok("update_student", {{"studentId", "s2"}, {"fullName", "Tunde Bakare"}, {"classLevel", "Pry 6"}}),
              nullptr);
    const Json student = app.ok("get_student", {{"studentId", "s2"}});
    EXPECT_EQ(student["full_name"], "Tunde Bakare");
    EXPECT_EQ(student["class_level"], "Pry 6");
    EXPECT_EQ(test::scalar(app, "SELECT full_name FROM users WHERE id = 'user-s2'"), "Tunde Bakare");

    const Json created = app.ok("create_student", {{"fullName", "Ngozi Eze"}, {"classLevel", "SS2"}});
    app.ok("update_student", {{"studentId", created["id"]}, {"fullName", ""}});
    EXPECT_EQ(app.ok("get_student", {{"studentId", created["id"]}})["full_name"], "") << "an empty name is a value";

    // The marker 'then' shows whether updated_at is rewritten: an update with no fields, or with
    // null fields, leaves it alone.
    test::exec(app, "UPDATE students SET updated_at = 'then' WHERE id = 's3'");
    app.ok("update_student", {{"studentId", "s3"}});
    app.ok("update_student", {{"studentId", "s3"}, {"fullName", nullptr}, {"classLevel", nullptr}});
    EXPECT_EQ(test::scalar(app, "SELECT updated_at FROM students WHERE id = 's3'"), "then");
    // An unknown id is not an error for update; it replies null like a success.
    EXPECT_EQ(app.ok("update_student", {{"studentId", "s9"}, {"fullName", "Nobody"}}), nullptr);
}

TEST_F(StudentsTest, AFailedUpdateChangesNothing) {
    // The trigger aborts any class change, so the name change sent with it must be undone as well.
    test::exec(app, "CREATE TRIGGER no_moves BEFORE UPDATE OF class_level ON students "
                    "BEGIN SELECT RAISE(ABORT, 'class lists are closed'); END");
    EXPECT_EQ(app.err("update_student", {{"studentId", "s1"}, {"fullName", "Chiamaka Eze"}, {"classLevel", "Pry 6"}}),
              "class lists are closed");
    EXPECT_EQ(test::scalar(app, "SELECT full_name FROM students WHERE id = 's1'"), "Chiamaka Okafor");
    // The account name is also unchanged, so the student row and the account are written together
    // or not at all.
    EXPECT_EQ(test::scalar(app, "SELECT full_name FROM users WHERE id = 'user-s1'"), "Chiamaka Okafor");
    // The accounts' rename fails too: the student keeps the old name.
    test::exec(app, "CREATE TRIGGER no_renames BEFORE UPDATE OF full_name ON users "
                    "BEGIN SELECT RAISE(ABORT, 'accounts are read-only'); END");
    // Here only the account rename aborts, yet the student row keeps its old name too.
    EXPECT_EQ(app.err("update_student", {{"studentId", "s1"}, {"fullName", "Chiamaka Eze"}}), "accounts are read-only");
    EXPECT_EQ(test::scalar(app, "SELECT full_name FROM students WHERE id = 's1'"), "Chiamaka Okafor");
}

TEST_F(StudentsTest, SetsOnlyAKnownStatusCheckedBeforeTheLock) {
    test::exec(app, "UPDATE students SET updated_at = 'then'");
    EXPECT_EQ(app.ok("set_student_status", {{"studentId", "s4"}, {"status", "suspended"}}), nullptr);
    EXPECT_EQ(test::scalar(app, "SELECT status FROM students WHERE id = 's4'"), "suspended");
    // A status change rewrites updated_at with a fresh database time.
    EXPECT_THAT(test::scalar(app, "SELECT updated_at FROM students WHERE id = 's4'"), MatchesRegex(kDbTime));
    EXPECT_EQ(app.ok("set_student_status", {{"studentId", "s9"}, {"status", "active"}}), nullptr);

    // With the lock poisoned, bad statuses still get the validation message, so the status is
    // checked before the lock is taken; case, padding and empty text are all rejected.
    test::poison(app);
    for (const char* status : {"Active", "SUSPENDED", "expelled", "", "active "})
        EXPECT_EQ(app.err("set_student_status", {{"studentId", "s4"}, {"status", status}}),
                  "Status must be 'active' or 'suspended'.")
            << status;
    // A valid status does reach the lock and fails, as does a plain read.
    EXPECT_EQ(app.err("set_student_status", {{"studentId", "s4"}, {"status", "active"}}),
              "poisoned lock: another task failed inside");
    EXPECT_EQ(app.err("get_student", {{"studentId", "s4"}}), "poisoned lock: another task failed inside");
}

}  // namespace
}  // namespace orvane
