#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"
#include "platform/guarded.h"

namespace orvane {

// A database failure. Its text is SQLite's own message (for example "FOREIGN KEY constraint failed"),
// or the reader's when a row does not have the shape the caller asked for.
class DbError : public CommandError {
public:
    explicit DbError(const std::string& text, int code = SQLITE_ERROR) : CommandError(text), code_(code) {}
    int code() const { return code_; }
    // Whether the statement gave up because another connection to the file (another program) kept it
    // locked past the busy timeout ("database is locked"): nothing is wrong with the statement itself.
    bool locked() const { return (code_ & 0xff) == SQLITE_BUSY; }

private:
    int code_;
};

inline constexpr const char* kNoRows = "Query returned no rows";

class Db;

// A prepared statement borrowed from the connection's cache. It is reset and handed back when it goes
// out of scope. Parameters are numbered from 1, columns from 0.
class Stmt {
public:
    Stmt(Stmt&& other) noexcept;
    Stmt& operator=(Stmt&&) = delete;
    ~Stmt();

    Stmt& bind(int index, std::string_view text);
    Stmt& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Stmt& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Stmt& bind(int index, int64_t value);
    Stmt& bind(int index, int value) { return bind(index, int64_t(value)); }
    Stmt& bind(int index, double value);
    Stmt& bind(int index, bool value) { return bind(index, int64_t(value ? 1 : 0)); }
    Stmt& bind(int index, std::nullptr_t);
    template <class T>
    Stmt& bind(int index, const std::optional<T>& value) {
        return value ? bind(index, *value) : bind(index, nullptr);
    }

    // Binds the values to parameters 1, 2, … in order.
    template <class... T>
    Stmt& bind_all(const T&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Advances to the next row; false when there are no more. Throws DbError on failure.
    bool step();
    // Steps to the first row, throwing DbError("Query returned no rows") when there is none.
    void require_row();
    // Runs the statement to its end, ignoring any rows.
    void run();
    // Makes the statement ready to be bound and run again.
    Stmt& reset();

    bool is_null(int column) const;
    // Typed reads. A value of another storage class fails with DbError, as a row the caller cannot read:
    // text reads TEXT, i64, i32 and flag read INTEGER, f64 reads REAL or INTEGER.
    std::string text(int column) const;
    // The same text without a copy, valid until the statement steps on or is reset.
    std::string_view text_view(int column) const;
    int64_t i64(int column) const;
    double f64(int column) const;
    bool flag(int column) const { return i64(column) != 0; }
    std::optional<std::string> opt_text(int column) const;
    std::optional<int64_t> opt_i64(int column) const;
    // An INTEGER column of a 32-bit field. A value outside the 32-bit range fails with DbError too: the
    // program never writes one, so such a row is one it cannot read.
    int32_t i32(int column) const;
    std::optional<int32_t> opt_i32(int column) const {
        if (is_null(column)) return std::nullopt;
        return i32(column);
    }
    std::optional<double> opt_f64(int column) const;

    sqlite3_stmt* raw() const { return stmt_; }

private:
    friend class Db;
    Stmt(Db& db, sqlite3_stmt* stmt, std::size_t key) : db_(&db), stmt_(stmt), key_(key) {}
    [[noreturn]] void fail_type(int column) const;
    std::string column_label(int column) const;

    Db* db_;
    sqlite3_stmt* stmt_;
    std::size_t key_;
};

// The two ways to walk the rows of a list read, named for what a row that cannot be read does to it.

// Hands each row to `read`. A row that `read` cannot read (it throws DbError), like a failure while
// stepping, fails the whole read.
template <class Read>
void for_each_row_or_fail(Stmt& stmt, Read&& read) {
    while (stmt.step()) read(stmt);
}

// Hands each row to `read`, skipping a row that `read` cannot read (it throws DbError); a failure while
// stepping ends the walk, keeping what was read before it.
template <class Read>
void for_each_row_skipping_bad(Stmt& stmt, Read&& read) {
    for (;;) {
        try {
            if (!stmt.step()) return;
        } catch (const DbError&) {
            return;
        }
        try {
            read(stmt);
        } catch (const DbError&) {
        }
    }
}

// "%text%" for a LIKE ... ESCAPE '\' test of containment: the text's own "%", "_" and "\" are escaped
// with a backslash, so they match only themselves.
std::string like_contains(std::string_view text);

// How long a statement waits for a lock that another connection to the file (another program) holds.
enum class LockWait {
    // The busy timeout, 5 seconds, then it fails with "database is locked".
    BusyTimeout,
    // However long the lock is held, unless the program asks it to stop (it is closing): then it fails
    // with "database is locked". For start-up alone, which cannot go on without the database.
    Unlimited,
};

// One SQLite connection with a small cache of prepared statements.
class Db {
public:
    // Opens (creating when missing) the file read-write with foreign keys enforced, extended result codes
    // and the busy timeout (LockWait::BusyTimeout). Throws DbError with SQLite's message.
    static Db open(const std::filesystem::path& path);

    Db(Db&& other) noexcept;
    Db& operator=(Db&&) = delete;
    ~Db();

    // Runs a batch of statements in order; the first failure stops it with DbError.
    void exec(std::string_view sql);
    // Prepares (or takes from the cache) one statement.
    Stmt prepare(std::string_view sql);
    // Prepares, binds and runs one statement; returns the number of rows it changed.
    template <class... T>
    int64_t execute(std::string_view sql, const T&... values) {
        auto stmt = prepare(sql);
        stmt.bind_all(values...);
        stmt.run();
        return changes();
    }
    int64_t changes() const { return sqlite3_changes64(handle_); }
    std::string last_error() const { return sqlite3_errmsg(handle_); }
    sqlite3* handle() const { return handle_; }
    // Replaces the connection's busy handler: the timeout, or a wait without limit that ends once `stop`
    // is requested.
    void set_lock_wait(LockWait wait, std::stop_token stop = {});

    static constexpr std::size_t kCacheCapacity = 16;

private:
    friend class Stmt;
    explicit Db(sqlite3* handle) : handle_(handle) {}
    void give_back(sqlite3_stmt* stmt, std::size_t key);
    [[noreturn]] void fail(int rc) const;

    struct Cached {
        std::size_t key;  // hash of the SQL text
        sqlite3_stmt* stmt;
    };
    sqlite3* handle_;
    std::list<Cached> idle_;  // most recently returned first
    // What ends a wait without limit; on the heap, where the busy handler finds it after a move.
    std::unique_ptr<std::stop_token> lock_wait_stop_ = std::make_unique<std::stop_token>();
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless commit() ran. For every transaction of
// the program that writes: it takes the write lock at its start, where the busy timeout applies: a
// transaction that read first and asked for the write lock later would get "database is locked" at once
// whenever another program held it, since SQLite does not wait to upgrade a read lock it already holds.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Db& db_;
    bool done_ = false;
};

// A read transaction around several reads in a row, each of which would otherwise take the file's lock,
// check the file for changes and drop the lock again: BEGIN on construction when no transaction is
// open, COMMIT (else ROLLBACK) at end() or on destruction. The reads work without it, only slower, so
// a BEGIN that fails is no error.
class ReadTransaction {
public:
    explicit ReadTransaction(Db& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    // Ends the transaction. When neither COMMIT nor ROLLBACK ends it, throws std::runtime_error, a fault
    // rather than an SQL error: the connection is left inside the transaction, where a later write would
    // never be committed and the file would stay locked against other programs.
    void end();

private:
    bool finish();  // whether the connection is out of the transaction

    Db& db_;
    bool begun_;
    bool ended_ = false;
};

// The program's one connection. A piece of database work runs inside with(); a failure that is not a
// CommandError (a programming fault, not an SQL error) poisons it for the rest of the run.
using DbState = Guarded<Db>;

// Test hooks: the busy timeout of every connection (5 seconds), and a function that a connection waiting
// without limit calls each time it finds the lock still held, before it sleeps again.
void set_busy_timeout(std::chrono::milliseconds timeout);
void set_lock_wait_observer(std::function<void()> observer);

// Opens "orvane.db" in the directory, creating the directory first. Failures read
// "Failed to open database: " and SQLite's message.
Db open_database(const std::filesystem::path& data_dir);

}  // namespace orvane
