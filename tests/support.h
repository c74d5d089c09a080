#pragma once

// Shared test fixtures: a private temporary folder, and a whole command stack (database in that folder,
// worker pool, dispatcher with the program's command table) driven the way the window drives it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/setup.h"
#include "commands/table.h"
#include "dispatch/dispatcher.h"
#include "platform/json.h"
#include "platform/paths.h"

namespace orvane::test {

// How long a test waits for something that must happen before it calls it a failure. It only ends a test
// that would otherwise hang: a passing test never waits it out, and no loaded machine comes near it.
inline constexpr std::chrono::seconds kWaitLimit{60};

// A fresh folder under the system's temporary directory, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets an environment variable for the life of the object, restoring the old value afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// The program's command stack over a database in a temporary data directory, prepared exactly as
// start-up prepares it (schema, demo seed, default pack).
class App {
public:
    App() : App(std::make_unique<TempDir>()) {}
    explicit App(std::unique_ptr<TempDir> dir)
        : dir_(std::move(dir)),
          db_(prepare_database(dir_->path(), std::filesystem::path(ORVANE_SOURCE_DIR) / "resources")),
          pool_(4),
          dispatcher_(command_table(), &db_, pool_) {}

    Outcome call(std::string_view name, Json args = Json::object()) { return dispatcher_.call(name, std::move(args)); }

    // The reply of a call that must succeed, parsed.
    Json ok(std::string_view name, Json args = Json::object()) {
        Outcome outcome = call(name, std::move(args));
        EXPECT_TRUE(outcome.ok) << name << " failed: " << outcome.text;
        return outcome.ok ? Json::parse(outcome.text) : Json();
    }

    // The error text of a call that must fail.
    std::string err(std::string_view name, Json args = Json::object()) {
        Outcome outcome = call(name, std::move(args));
        EXPECT_FALSE(outcome.ok) << name << " unexpectedly answered " << outcome.text;
        return outcome.text;
    }

    DbState& db() { return db_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    const std::filesystem::path& data_dir() const { return dir_->path(); }

private:
    std::unique_ptr<TempDir> dir_;
    DbState db_;
    WorkerPool pool_;
    Dispatcher dispatcher_;
};

}  // namespace orvane::test
