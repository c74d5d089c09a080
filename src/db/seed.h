#pragma once

#include <string>

#include "db/connection.h"

namespace orvane {

// The demo accounts' passwords: ORVANE_DEMO_TEACHER_PASSWORD and ORVANE_DEMO_STUDENT_PASSWORD (which a
// .env file may set) when set and not empty, else the defaults.
struct DemoPasswords {
    std::string teacher;
    std::string student;
};
DemoPasswords demo_passwords();

// The same, and removes both variables from the environment, so that no child process started later
// (the model server, the web view's processes) inherits them. Call while the program has one thread.
DemoPasswords take_demo_passwords();

// Fills an empty database with the demo school (students, accounts, subjects, topics, questions and
// default settings). Does nothing when `subjects` already has rows, which it asks again once it holds the
// write lock, so that of two programs starting at once on a new file only one seeds. The password hashes
// are made before the lock is taken. Everything goes in as one transaction, so a failure part-way leaves
// the database as it was and the next start seeds again.
// Failures: "Failed to seed students: …", "Failed to seed database: …", the hasher's or the database's
// message.
void seed_demo_data(Db& db, const DemoPasswords& passwords = demo_passwords());

}  // namespace orvane
