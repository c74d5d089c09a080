#pragma once

#include "db/connection.h"

namespace orvane {

// Fills an empty database with the demo school (students, accounts, subjects, topics, questions and
// default settings). Does nothing when `subjects` already has rows. Everything goes in as one
// transaction, so a failure part-way leaves the database as it was and the next start seeds again.
// The demo passwords come from ORVANE_DEMO_TEACHER_PASSWORD and ORVANE_DEMO_STUDENT_PASSWORD when set.
// Failures: "Failed to seed students: …", "Failed to seed database: …", the hasher's or the database's
// message.
void seed_demo_data(Db& db);

}  // namespace orvane
