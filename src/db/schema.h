#pragma once

#include "db/connection.h"

namespace orvane {

// Creates every table and index that is missing and applies the two column migrations, all in one
// transaction. Run at every start; it leaves existing tables and rows alone, and when nothing is missing
// it only reads. Throws DbError with the failed batch's message followed by SQLite's ("Failed to
// initialize database: …"), or with SQLite's alone when the file cannot be read.
void create_schema(Db& db);

}  // namespace orvane
