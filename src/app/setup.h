#pragma once

#include <filesystem>
#include <stdexcept>
#include <stop_token>

#include "db/connection.h"
#include "db/seed.h"

namespace orvane {

// A failure that leaves the program unusable; start-up stops with its text.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The database file could not be opened: "Failed to open database: …". The window reports it as a
// failure to build the application; the other start-up errors are fatal in their own words.
class OpenDatabaseError : public StartupError {
public:
    using StartupError::StartupError;
};

// The database part of start-up, shared by the window and the command tool: opens "orvane.db" in
// `data_dir`, creates the schema, seeds the demo school when it is empty and loads the default
// curriculum pack from `resource_dir` into an empty knowledge base. On a database that is set up it only
// reads. It waits for another program's lock however long it is held, unless `stop` is requested (the
// program is closing); the connection it returns has the busy timeout again. Throws StartupError with
// "Failed to open database: …" (as OpenDatabaseError), "Failed to init database schema: …" or "Failed to
// seed database: …".
// Only logs what happens to the default pack.
Db prepare_database(const std::filesystem::path& data_dir, const std::filesystem::path& resource_dir,
                    const DemoPasswords& passwords = demo_passwords(), std::stop_token stop = {});

}  // namespace orvane
