#pragma once

#include "db/connection.h"

namespace orvane {

// Creates every table that is missing and applies the two column migrations, all in one transaction.
// Run at every start; it leaves existing tables and rows alone. Throws DbError with the failed batch's message followed by
// SQLite's ("Failed to initialize database: …").
void create_schema(Db& db);

}  // namespace orvane
