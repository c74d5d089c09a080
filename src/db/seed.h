#pragma once

#include "db/connection.h"

namespace orvane {

// Fills an empty database with the demo school (students, accounts, subjects, topics, questions and
// default settings). Does nothing when `subjects` already has rows.
void seed_demo_data(Db& db);

}  // namespace orvane
