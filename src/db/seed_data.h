#pragma once

// The demo school's fixed content: its people, the curriculum's subjects and topics, the sample
// question sets and the default settings. seed.cpp writes it into a new database.

#include <array>
#include <span>
#include <string>

namespace orvane::seed_data {

// The five demo students. Their user names are their first names in lower case; the web interface's
// browser-mode data and sign-in card use the same people.
struct DemoStudent {
    const char* id;
    const char* first_name;
    const char* surname;
    const char* class_level;
};

inline constexpr std::array<DemoStudent, 5> kDemoStudents = {{
    {"s1", "Chiamaka", "Okafor", "Pry 5"},
    {"s2", "Tunde", "Adeyemi", "Pry 5"},
    {"s3", "Amina", "Bello", "Pry 6"},
    {"s4", "Emeka", "Nwosu", "Pry 6"},
    {"s5", "Zainab", "Ibrahim", "JSS1"},
}};

inline constexpr const char* kTeacherUserId = "user-teacher-1";
inline constexpr const char* kTeacherUsername = "teacher";
inline constexpr const char* kTeacherFullName = "Mrs. Folake Adebayo";

// The demo passwords are settings: these variables (a .env file may set them) replace the defaults.
inline constexpr const char* kTeacherPasswordVariable = "ORVANE_DEMO_TEACHER_PASSWORD";
inline constexpr const char* kStudentPasswordVariable = "ORVANE_DEMO_STUDENT_PASSWORD";
inline constexpr const char* kDefaultTeacherPassword = "mentor4821";
inline constexpr const char* kDefaultStudentPassword = "pupil07465";
// The setting that holds the password the teacher's enrolment page offers new students: the demo
// students' password.
inline constexpr const char* kStudentPasswordSetting = "default_student_password";

std::string full_name(const DemoStudent& student);  // "Chiamaka Okafor"
std::string username(const DemoStudent& student);   // "chiamaka"
std::string user_id(const DemoStudent& student);    // "user-s1"

// One subject at one class level. The stored description is "{class level} {short name} covering {tail}".
struct Subject {
    const char* id;
    const char* name;
    const char* icon;
    const char* class_level;
    const char* tail;
};

std::string description(const Subject& subject);

// One topic; its id is "{subject id}-t{position}" and its sort order the position within its subject.
struct Topic {
    const char* subject_id;
    const char* name;
    const char* description;
    int estimated_minutes;
    bool unlocked;
};

// One multiple-choice question; the options are stored as the JSON text of an array of four texts.
struct Question {
    const char* id;
    const char* topic_id;
    const char* text;
    std::array<const char*, 4> options;
    const char* correct_answer;
    const char* explanation;
    int difficulty;
};

struct Setting {
    const char* key;
    const char* value;
};

std::span<const Subject> subjects();
std::span<const Topic> topics();  // grouped by subject, each group in sort order
std::span<const Question> questions();
std::span<const Setting> settings();

}  // namespace orvane::seed_data
