/*
 * Drives the account commands of test::App (login, register, enroll_students, get_all_users,
 * delete_student and delete_user) against seeded data that, as the count checks assume, starts
 * with six users and five students. app.ok returns the reply of a command expected to succeed, and
 * app.err returns the error text of one expected to fail. Tests then read the reply JSON or query
 * tables through test::scalar, test::exec and app.db(). Several tests plant a trigger or an extra
 * referencing table to make a write fail partway through, then check that every count is
 * unchanged. give_student_data and test::rows_of_student work together so the deletion tests can
 * compare per-table row counts for one student.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <crypt.h>

#include <memory>

#include "records_support.h"

namespace orvane {
namespace {

using ::testing::MatchesRegex;

// The user object on every refused sign-in or registration: string fields empty and student_id
// null, so a refusal keeps the same six keys as a success.
const Json kEmptyUser = Json::parse(
    R"({"id":"","username":"","full_name":"","role":"","student_id":null,"created_at":""})");
// Requires an explicit +00:00 offset rather than a Z suffix; fractional seconds are optional.
constexpr const char* kRfc3339 = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?\\+00:00";

// Goes through app.ok because a wrong password or unknown name is an ordinary reply with success
// false, not a command error.
Json login(test::App& app, const std::string& username, const std::string& password) {
    return app.ok("login", {{"username", username}, {"password", password}});
}

class AccountsTest : public ::testing::Test {
protected:
    test::App app;
    // COUNT(*) comes back as text and is converted here; the table name is pasted into the SQL, so
    // only fixed names are passed.
    int64_t count(const std::string& table) { return std::stoll(test::scalar(app, "SELECT COUNT(*) FROM " + table)); }
};

TEST_F(AccountsTest, SignsInTheDemoAccountsAndRefusesTheRest) {
    struct Case {
        const char* username;
        const char* password;
        const char* message;
        const char* student_id;  // of a successful sign-in; nullptr for the teacher
    };
    // Uppercase "Teacher" is reported as not found, so usernames match case-sensitively; an empty
    // password is a wrong password, not an error.
    const Case cases[] = {
        {"teacher", "mentor4821", "Login successful", nullptr},
        {"chiamaka", "pupil07465", "Login successful", "s1"},
        {"zainab", "pupil07465", "Login successful", "s5"},
        {"teacher", "pupil07465", "Incorrect password", nullptr},
        {"tunde", "", "Incorrect password", nullptr},
        {"Teacher", "mentor4821", "User not found", nullptr},
        {"nobody", "mentor4821", "User not found", nullptr},
    };
    for (const Case& c : cases) {
        const Json reply = login(app, c.username, c.password);
        EXPECT_EQ(reply["message"], c.message) << c.username;
        // Success is inferred from the expected message, so only the three successful rows check
        // the user fields below.
        const bool success = std::string(c.message) == "Login successful";
        EXPECT_EQ(reply["success"], success) << c.username;
        if (!success) {
            EXPECT_EQ(reply["user"], kEmptyUser) << c.username;
            continue;
        }
        EXPECT_EQ(reply["user"]["username"], c.username);
        EXPECT_EQ(reply["user"]["student_id"], c.student_id ? Json(c.student_id) : Json(nullptr));
        EXPECT_EQ(reply["user"]["role"], c.student_id ? "student" : "teacher");
        // Six keys are id, username, full_name, role, student_id and created_at; any extra key,
        // such as a stored hash, would make this fail.
        EXPECT_EQ(reply["user"].size(), 6u) << "no password hash";
    }
    EXPECT_EQ(login(app, "teacher", "mentor4821")["user"]["full_name"], "Mrs. Folake Adebayo");
}

TEST_F(AccountsTest, RefusesASuspendedStudentUntilActiveAgain) {
    app.ok("set_student_status", {{"studentId", "s1"}, {"status", "suspended"}});
    const Json refused = login(app, "chiamaka", "pupil07465");
    // The compact text pins both the key order of the reply and the empty user, not just the
    // message.
    EXPECT_EQ(to_compact(refused),
              R"({"user":{"id":"","username":"","full_name":"","role":"","student_id":null,"created_at":""},)"
              R"("success":false,"message":"This account has been suspended. Please contact your teacher."})");
    EXPECT_EQ(login(app, "tunde", "pupil07465")["success"], true) << "only that student";
    app.ok("set_student_status", {{"studentId", "s1"}, {"status", "active"}});
    EXPECT_EQ(login(app, "chiamaka", "pupil07465")["success"], true);
}

TEST_F(AccountsTest, StudentStatusMissingCountsAsActiveButUnreadableFailsTheSignIn) {
    // Foreign keys are switched off only for the delete, leaving tunde's account pointing at a
    // missing student row; sign-in still succeeds, so a missing status counts as active.
    test::exec(app, "PRAGMA foreign_keys = OFF; DELETE FROM students WHERE id = 's2'; PRAGMA foreign_keys = ON");
    EXPECT_EQ(login(app, "tunde", "pupil07465")["message"], "Login successful");
    // A blob status cannot be read as text, and the column-type error is passed back unchanged as
    // the command's error.
    test::exec(app, "UPDATE students SET status = X'73' WHERE id = 's3'");
    EXPECT_EQ(app.err("login", {{"username", "amina"}, {"password", "pupil07465"}}),
              "Invalid column type Blob at index: 0, name: status");
}

TEST_F(AccountsTest, AStoredTextThatIsNotBcryptNeverMatches) {
    // crypt() would verify "mentor4821" against this DES text; the sign-in must not.
    auto data = std::make_unique<crypt_data>();
    const std::string des = crypt_r("mentor4821", "ab", data.get());
    // The hash is bound as ?1 and never spliced into the SQL text.
    app.db().with([&](Db& db) { db.execute("UPDATE users SET password_hash = ?1 WHERE username = 'teacher'", des); });
    EXPECT_EQ(login(app, "teacher", "mentor4821")["message"], "Incorrect password");
}

TEST_F(AccountsTest, RegistersTeachersAndStudents) {
    const Json student = app.ok("register", {{"username", "ngozi"}, {"password", "exam-season"},
                                             {"fullName", "Ngozi Eze"}, {"role", "student"}, {"classLevel", nullptr}});
    EXPECT_EQ(student["success"], true);
    EXPECT_EQ(student["message"], "Account created successfully");
    EXPECT_THAT(student["user"]["id"].get<std::string>(), MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_THAT(student["user"]["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    const std::string student_id = student["user"]["student_id"];
    EXPECT_EQ(test::scalar(app, "SELECT full_name || '|' || class_level || '|' || status FROM students WHERE id = '" +
                                    student_id + "'"),
              "Ngozi Eze|Pry 5|active");
    // Signing in returns exactly the user that registration returned, created_at and id included.
    EXPECT_EQ(login(app, "ngozi", "exam-season")["user"], student["user"]);

    const Json teacher = app.ok("register", {{"username", "mr.okon"}, {"password", "chalk&board"},
                                             {"fullName", "Mr. Okon Etim"}, {"role", "teacher"}, {"classLevel", "SS2"}});
    EXPECT_EQ(teacher["user"]["student_id"], nullptr);
    EXPECT_EQ(teacher["user"]["role"], "teacher");
    // Only the student registration added a row: five seeded plus one.
    EXPECT_EQ(count("students"), 6) << "a teacher gets no student row";
    EXPECT_EQ(login(app, "mr.okon", "chalk&board")["success"], true);
}

TEST_F(AccountsTest, PasswordsOfAnyLengthRegisterAndSignIn) {
    const std::string long_password(600, 'x');
    EXPECT_EQ(app.ok("register", {{"username", "longpass"}, {"password", long_password}, {"fullName", "Ada Long"},
                                  {"role", "teacher"}, {"classLevel", nullptr}})["success"],
              true);
    EXPECT_EQ(login(app, "longpass", long_password)["success"], true);
    EXPECT_EQ(app.ok("enroll_students", {{"students", {{"Chidi Long", "chidi", "SS1"}}}, {"defaultPassword", long_password}})
                  .size(),
              1u);
    EXPECT_EQ(login(app, "chidi", long_password)["success"], true);
    // bcrypt reads only the first 72 bytes, so 599 x's and a y match 600 x's. The 71-byte string
    // below differs within those bytes and fails.
    EXPECT_EQ(login(app, "chidi", std::string(599, 'x') + "y")["success"], true) << "only 72 bytes count";
    EXPECT_EQ(login(app, "chidi", std::string(71, 'x'))["success"], false);
}

TEST_F(AccountsTest, RegistrationRefusalsWriteNothing) {
    struct Case {
        Json args;
        const char* message;
    };
    // A taken username is refused whether it belongs to a teacher or a student, and the role check
    // is case-sensitive, so "Student" is refused.
    const Case cases[] = {
        {{{"username", "teacher"}, {"password", "x"}, {"fullName", "Someone"}, {"role", "teacher"}},
         "Username already taken"},
        {{{"username", "chiamaka"}, {"password", "x"}, {"fullName", "Someone"}, {"role", "student"}},
         "Username already taken"},
        {{{"username", "newhead"}, {"password", "x"}, {"fullName", "Someone"}, {"role", "admin"}},
         "Role must be 'teacher' or 'student'."},
        {{{"username", "newhead"}, {"password", "x"}, {"fullName", "Someone"}, {"role", "Student"}},
         "Role must be 'teacher' or 'student'."},
    };
    for (const Case& c : cases) {
        // Each refusal is a normal reply through app.ok, unlike the embedded-NUL password below,
        // which is a command error.
        const Json reply = app.ok("register", c.args);
        EXPECT_EQ(reply["success"], false) << c.args;
        EXPECT_EQ(reply["message"], c.message) << c.args;
        EXPECT_EQ(reply["user"], kEmptyUser) << c.args;
    }
    // The length argument keeps the embedded NUL; the plain char pointer constructor would stop
    // after "ab".
    EXPECT_EQ(app.err("register", {{"username", "ifeoma"}, {"password", std::string("ab\0cd", 5)},
                                   {"fullName", "Ifeoma Obi"}, {"role", "student"}}),
              "Passwords cannot contain a NUL character.");
    EXPECT_EQ(count("users"), 6);
    EXPECT_EQ(count("students"), 5);
}

TEST_F(AccountsTest, AFailedRegistrationLeavesNoStudentBehind) {
    // The trigger aborts the users insert, so any student row written earlier in the same
    // registration must be rolled back for the count below to hold.
    test::exec(app, "CREATE TRIGGER no_users BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(app.err("register", {{"username", "ifeoma"}, {"password", "x"}, {"fullName", "Ifeoma Obi"},
                                   {"role", "student"}, {"classLevel", "JSS3"}}),
              "disk full");
    EXPECT_EQ(count("students"), 5);
}

TEST_F(AccountsTest, EnrolsABatchWithOneHashAndOneTime) {
    // The first of two rows with the same username wins, and a name already in use is skipped
    // rather than failing the batch.
    const Json created = app.ok("enroll_students",
                                {{"students", {{"Ifeoma Obi", "ifeoma", "JSS3"},
                                               {"Musa Danjuma", "tunde", "JSS3"},  // taken: skipped
                                               {"Bola Ade", "bola", "SS1"},
                                               {"Bola Adeyemi", "bola", "SS1"}}},  // second in the batch: skipped
                                 {"defaultPassword", "welcome123"}});
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]["username"], "ifeoma");
    EXPECT_EQ(created[1]["username"], "bola");
    EXPECT_EQ(created[1]["full_name"], "Bola Ade");
    // One timestamp is taken for the whole batch, so both rows share created_at.
    EXPECT_EQ(created[0]["created_at"], created[1]["created_at"]);
    EXPECT_THAT(created[0]["created_at"].get<std::string>(), MatchesRegex(kRfc3339));
    // A single hash of the default password is stored for every new account; separate bcrypt
    // hashes would each carry their own salt and differ.
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(DISTINCT password_hash) FROM users WHERE username IN ('ifeoma', 'bola')"),
              "1");
    EXPECT_EQ(test::scalar(app, "SELECT class_level FROM students WHERE full_name = 'Bola Ade'"), "SS1");
    EXPECT_EQ(login(app, "bola", "welcome123")["user"], created[1]);
    // An empty batch writes nothing and returns an empty array.
    EXPECT_EQ(app.ok("enroll_students", {{"students", Json::array()}, {"defaultPassword", "x"}}), Json::array());
}

TEST_F(AccountsTest, AFailedEnrolmentWritesNoneOfTheBatch) {
    // The trigger fires only on the third insert; the first two succeed first and must still be
    // undone.
    test::exec(app,
               "CREATE TRIGGER no_third BEFORE INSERT ON users WHEN NEW.username = 'third' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(app.err("enroll_students", {{"students", {{"First Pupil", "first", "JSS1"},
                                                        {"Second Pupil", "second", "JSS1"},
                                                        {"Third Pupil", "third", "JSS1"}}},
                                          {"defaultPassword", "welcome123"}}),
              "disk full");
    EXPECT_EQ(count("users"), 6);
    EXPECT_EQ(count("students"), 5);
}

TEST_F(AccountsTest, ListsStudentAccountsBeforeTeachersByName) {
    app.ok("register", {{"username", "okon"}, {"password", "x"}, {"fullName", "Mr. Okon Etim"}, {"role", "teacher"}});
    std::vector<std::string> names;
    for (const Json& user : app.ok("get_all_users")) names.push_back(user["full_name"]);
    // Students come first, then teachers, each sorted by full name; "Mr. Okon" sorts before "Mrs."
    // because '.' comes before 's' in byte order.
    EXPECT_EQ(names, (std::vector<std::string>{"Amina Bello", "Chiamaka Okafor", "Emeka Nwosu", "Tunde Adeyemi",
                                               "Zainab Ibrahim", "Mr. Okon Etim", "Mrs. Folake Adebayo"}));
}

// Gives s1 a row in every table that refers to students.
void give_student_data(test::App& app, const std::string& id) {
    app.ok("update_student_progress", {{"studentId", id}, {"topicId", "maths-pry5-t1"}, {"score", 90}, {"status", "completed"}});
    app.ok("save_quiz_attempt", {{"studentId", id}, {"quizType", "practice"}, {"totalQuestions", 5},
                                 {"correctAnswers", 4}, {"score", 80}});
    // The tables with no command here get rows by raw SQL; each id is prefixed with the student
    // id, so calling this for two students never repeats an id.
    app.db().with([&](Db& db) {
        db.execute("INSERT INTO chat_history (id, student_id, role, content, conversation_id) "
                   "VALUES ('c-' || ?1, ?1, 'user', 'Hello', 'conv')", id);
        db.execute("INSERT INTO student_learning_profile (id, student_id) VALUES ('p-' || ?1, ?1)", id);
        db.execute("INSERT INTO student_mistakes (id, student_id, topic_id, mistake_type, mistake_description) "
                   "VALUES ('m-' || ?1, ?1, 'maths-pry5-t1', 'rounding', 'Rounded up at 4')", id);
        db.execute("INSERT INTO conversation_summaries (id, student_id, subject, summary) "
                   "VALUES ('cs-' || ?1, ?1, 'Mathematics', 'Practised rounding')", id);
        db.execute("INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, "
                   "ai_response_text, student_question) VALUES ('f-' || ?1, ?1, 'conv', 'm', 'thumbs_up', 'a', 'q')", id);
    });
}

// One row in each of the nine tables that hold a student's data, users and students included, in
// the table:count form test::rows_of_student returns.
constexpr const char* kAllRows =
    "student_progress:1 quiz_attempts:1 chat_history:1 student_learning_profile:1 student_mistakes:1 "
    "conversation_summaries:1 ai_feedback:1 users:1 students:1";
constexpr const char* kNoRows =
    "student_progress:0 quiz_attempts:0 chat_history:0 student_learning_profile:0 student_mistakes:0 "
    "conversation_summaries:0 ai_feedback:0 users:0 students:0";

TEST_F(AccountsTest, DeletingAStudentRemovesEveryRowOfIt) {
    give_student_data(app, "s1");
    give_student_data(app, "s2");
    ASSERT_EQ(test::rows_of_student(app, "s1"), kAllRows);
    // A successful delete replies with null, and deleting s1 leaves s2's rows alone.
    EXPECT_EQ(app.ok("delete_student", {{"studentId", "s1"}}), nullptr);
    EXPECT_EQ(test::rows_of_student(app, "s1"), kNoRows);
    EXPECT_EQ(test::rows_of_student(app, "s2"), kAllRows) << "another student keeps everything";
    EXPECT_EQ(app.ok("delete_student", {{"studentId", "s1"}}), nullptr) << "no such student: nothing to do";
}

TEST_F(AccountsTest, AFailureMidCascadeLeavesEverythingInPlace) {
    give_student_data(app, "s1");
    // A table the cascade does not know still refers to the student, so the last delete fails.
    test::exec(app, "CREATE TABLE club_members (student_id TEXT REFERENCES students(id));"
                    "INSERT INTO club_members VALUES ('s1')");
    // The error surfaces, and the rows deleted before the failing step are all back, so the
    // cascade ran as one unit.
    EXPECT_EQ(app.err("delete_student", {{"studentId", "s1"}}), "FOREIGN KEY constraint failed");
    EXPECT_EQ(test::rows_of_student(app, "s1"), kAllRows);
    // Deleting the student's account runs the same cascade and fails in the same way.
    EXPECT_EQ(app.err("delete_user", {{"userId", "user-s1"}}), "FOREIGN KEY constraint failed");
    EXPECT_EQ(test::rows_of_student(app, "s1"), kAllRows);
}

TEST_F(AccountsTest, DeletingAnAccount) {
    give_student_data(app, "s4");
    // A second account of the same student goes with it.
    test::exec(app, "INSERT INTO users (id, username, password_hash, full_name, role, student_id) "
                    "VALUES ('user-s4b', 'emeka2', 'x', 'Emeka Nwosu', 'student', 's4')");
    // Deleting one account of s4 removes the student together with both of its accounts.
    EXPECT_EQ(app.ok("delete_user", {{"userId", "user-s4"}}), nullptr);
    EXPECT_EQ(test::rows_of_student(app, "s4"), kNoRows);

    EXPECT_EQ(app.ok("delete_user", {{"userId", "user-teacher-1"}}), nullptr);
    // Seven accounts after the extra insert, minus both s4 accounts and the teacher, leaves four;
    // an unknown id changes nothing.
    EXPECT_EQ(count("users"), 4);
    EXPECT_EQ(count("students"), 4);
    EXPECT_EQ(app.ok("delete_user", {{"userId", "no-such-user"}}), nullptr);
    EXPECT_EQ(count("users"), 4);
}

}  // namespace
}  // namespace orvane
