/*
 * Wraps one SQLite connection. Db opens the file, runs SQL batches and lends prepared statements
 * out of a small cache. Stmt is the borrowed statement: it binds parameters, steps, reads typed
 * columns and, when destroyed, hands itself back to the Db that lent it, so a Db must outlive
 * every Stmt it lent. Transaction and ReadTransaction bracket work between BEGIN and COMMIT.
 * SQLite failures surface as DbError, carrying the connection's message and result code.
 */
#include "db/connection.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/test_hook.h"

namespace orvane {

// ---- Stmt -------------------------------------------------------------------------------------------

Stmt::Stmt(Stmt&& other) noexcept : db_(other.db_), stmt_(other.stmt_), key_(other.key_) {
    // A null stmt_ marks the moved-from Stmt, so its destructor does not return the same statement
    // to the cache a second time.
    other.stmt_ = nullptr;
}

Stmt::~Stmt() {
    if (stmt_ != nullptr) db_->give_back(stmt_, key_);
}

Stmt& Stmt::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may point at a temporary that is
    // gone before step().
    const int rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) db_->fail(rc);
    return *this;
}

Stmt& Stmt::bind(int index, int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) db_->fail(rc);
    return *this;
}

Stmt& Stmt::bind(int index, double value) {
    const int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK) db_->fail(rc);
    return *this;
}

Stmt& Stmt::bind(int index, std::nullptr_t) {
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) db_->fail(rc);
    return *this;
}

bool Stmt::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // fail is [[noreturn]] and throws DbError, so control never runs off the end here. This covers
    // a busy timeout or a constraint failure.
    db_->fail(rc);
}

void Stmt::require_row() {
    // The code SQLITE_DONE separates an empty result from a failed step.
    if (!step()) throw DbError(kNoRows, SQLITE_DONE);
}

void Stmt::run() {
    while (step()) {
    }
}

Stmt& Stmt::reset() {
    sqlite3_reset(stmt_);
    return *this;
}

bool Stmt::is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// How a refused value names its column: " at index: 2, name: score".
std::string Stmt::column_label(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return " at index: " + std::to_string(column) + ", name: " + (name ? name : "");
}

void Stmt::fail_type(int column) const {
    // Indexed by SQLite's type codes, which run from 1 (INTEGER) to 5 (NULL). For example, a NULL
    // read as text gives "Invalid column type Null at index: 1, name: title".
    static const char* const kNames[] = {"", "Integer", "Real", "Text", "Blob", "Null"};
    const int type = sqlite3_column_type(stmt_, column);
    throw DbError(std::string("Invalid column type ") + kNames[type] + column_label(column));
}

std::string Stmt::text(int column) const { return std::string(text_view(column)); }

std::string_view Stmt::text_view(int column) const {
    // The type is checked first because sqlite3_column_text would otherwise convert an INTEGER, or
    // give null for NULL, without complaint.
    if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) fail_type(column);
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The length comes from column_bytes, called after column_text, and not from a terminator.
    return std::string_view(data, sqlite3_column_bytes(stmt_, column));
}

int64_t Stmt::i64(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER) fail_type(column);
    return sqlite3_column_int64(stmt_, column);
}

int32_t Stmt::i32(int column) const {
    const int64_t value = i64(column);
    // Example: 3000000000 is above 2147483647 and fails here instead of wrapping to a negative
    // int32_t.
    if (value < INT32_MIN || value > INT32_MAX) {
        throw DbError("Integer " + std::to_string(value) + " out of range" + column_label(column));
    }
    return int32_t(value);
}

double Stmt::f64(int column) const {
    const int type = sqlite3_column_type(stmt_, column);
    // An INTEGER is accepted and converted, so a score stored as 7 reads as 7.0.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) fail_type(column);
    return sqlite3_column_double(stmt_, column);
}

std::optional<std::string> Stmt::opt_text(int column) const {
    // NULL is checked first because the typed reads reject NULL as the wrong storage class.
    if (is_null(column)) return std::nullopt;
    return text(column);
}

std::optional<int64_t> Stmt::opt_i64(int column) const {
    if (is_null(column)) return std::nullopt;
    return i64(column);
}

std::optional<double> Stmt::opt_f64(int column) const {
    if (is_null(column)) return std::nullopt;
    return f64(column);
}

// ---- Db ---------------------------------------------------------------------------------------------

namespace {

TestHook<std::chrono::milliseconds> g_busy_timeout{std::chrono::seconds(5)};
TestHook<std::function<void()>> g_lock_wait_observer{nullptr};

// This is read only when a connection opens or switches back to BusyTimeout, so a changed hook
// affects later calls only.
int busy_timeout_ms() { return int(g_busy_timeout.get().count()); }

// The busy handler of LockWait::Unlimited. Like SQLite's own timeout it sleeps a little longer each time,
// up to a tenth of a second, but it gives up only when asked to stop.
int wait_without_limit(void* stop, int attempt) {
    // Returning 0 makes SQLite give up with SQLITE_BUSY, which DbError::locked() recognises.
    if (static_cast<const std::stop_token*>(stop)->stop_requested()) return 0;
    if (const auto observer = g_lock_wait_observer.get()) observer();
    // Example: attempt 0 sleeps 1 ms, attempt 6 sleeps 64 ms, and attempt 7 and later sleep 128
    // capped to 100 ms. Capping the exponent at 7 keeps the shift small however many attempts
    // pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1 << std::min(attempt, 7), 100)));
    return 1;
}

}  // namespace

void set_busy_timeout(std::chrono::milliseconds timeout) { g_busy_timeout.set(timeout); }

void set_lock_wait_observer(std::function<void()> observer) { g_lock_wait_observer.set(std::move(observer)); }

Db Db::open(const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still allocate a handle. Its message is the more specific one, and
        // closing it frees the handle.
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        throw DbError(message, rc);
    }
    // With extended codes, DbError::locked masks the low byte, so variants of SQLITE_BUSY still
    // count as locked.
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, busy_timeout_ms());
    // Debian's SQLite leaves foreign keys off by default; the schema relies on them being enforced.
    int enabled = 0;
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_FKEY, 1, &enabled);
    Db db(handle);
    // Reads see the file through a memory map instead of copying each page in with a system call: the
    // teacher's dashboard reads every student's progress rows at once. Writes still go through the journal.
    db.exec("PRAGMA mmap_size = 268435456");
    return db;
}

Db::Db(Db&& other) noexcept
    : handle_(other.handle_), idle_(std::move(other.idle_)), lock_wait_stop_(std::move(other.lock_wait_stop_)) {
    // The stop token moves as a pointer and keeps its heap address, so a busy handler installed
    // earlier still finds it.
    other.handle_ = nullptr;
}

Db::~Db() {
    // Cached statements are finalized before closing. Statements still lent out are not in idle_.
    for (auto& cached : idle_) sqlite3_finalize(cached.stmt);
    if (handle_ != nullptr) sqlite3_close_v2(handle_);
}

void Db::set_lock_wait(LockWait wait, std::stop_token stop) {
    if (wait == LockWait::Unlimited) {
        *lock_wait_stop_ = std::move(stop);
        // Installing a busy handler removes the timeout, and setting a timeout removes the
        // handler, so each branch undoes the other.
        sqlite3_busy_handler(handle_, wait_without_limit, lock_wait_stop_.get());
    } else {
        sqlite3_busy_timeout(handle_, busy_timeout_ms());
    }
}

void Db::fail(int rc) const { throw DbError(sqlite3_errmsg(handle_), rc); }

void Db::exec(std::string_view sql) {
    const char* tail = sql.data();
    const char* end = sql.data() + sql.size();
    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        // Each call prepares only the first statement. next points past it, which walks the batch
        // one statement at a time.
        int rc = sqlite3_prepare_v2(handle_, tail, int(end - tail), &stmt, &next);
        if (rc != SQLITE_OK) fail(rc);
        tail = next;
        if (stmt == nullptr) continue;  // white space or a comment
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        // The statement is finalized before any throw, and the step's result code is kept for the
        // error.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) fail(rc);
    }
}

Stmt Db::prepare(std::string_view sql) {
    // The hash is only a quick filter. Comparing against sqlite3_sql keeps a hash collision from
    // lending the wrong statement.
    const std::size_t key = std::hash<std::string_view>{}(sql);
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
        if (it->key == key && sql == sqlite3_sql(it->stmt)) {
            sqlite3_stmt* stmt = it->stmt;
            // A lent statement leaves idle_, so two live Stmts never share one sqlite3_stmt. Two
            // prepares of the same SQL at once get two statements.
            idle_.erase(it);
            return Stmt(*this, stmt, key);
        }
    }
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(handle_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                      nullptr);
    if (rc != SQLITE_OK) fail(rc);
    // SQL made only of white space or comments prepares with SQLITE_OK but gives no statement.
    if (stmt == nullptr) throw DbError("empty SQL statement");
    return Stmt(*this, stmt, key);
}

void Db::give_back(sqlite3_stmt* stmt, std::size_t key) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    idle_.push_front({key, stmt});
    // With a capacity of 16, the 17th idle statement pushes out the one returned longest ago, and
    // that one is finalized.
    if (idle_.size() > kCacheCapacity) {
        sqlite3_finalize(idle_.back().stmt);
        idle_.pop_back();
    }
}

// ---- Transaction ------------------------------------------------------------------------------------

Transaction::Transaction(Db& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (done_) return;
    try {
        // A destructor must not throw, so a failing ROLLBACK is swallowed.
        db_.exec("ROLLBACK");
    } catch (...) {
        // A failed rollback leaves SQLite to roll back on its own; nothing more can be done here.
    }
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // done_ is set only after COMMIT succeeds, so a COMMIT that throws still leads to a ROLLBACK
    // in the destructor.
    done_ = true;
}

// ---- ReadTransaction --------------------------------------------------------------------------------

namespace {
bool run_plain(sqlite3* handle, const char* sql) {
    // Failures come back as false rather than a DbError, which suits the best-effort BEGIN.
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
}  // namespace

ReadTransaction::ReadTransaction(Db& db)
    : db_(db), begun_(sqlite3_get_autocommit(db.handle()) != 0 && run_plain(db.handle(), "BEGIN")) {}

ReadTransaction::~ReadTransaction() {
    if (!ended_) finish();
}

void ReadTransaction::end() {
    // ended_ is set first, so the destructor does not try again after end() throws.
    ended_ = true;
    if (!finish()) throw std::runtime_error("A read transaction could not be ended: " + db_.last_error());
}

bool ReadTransaction::finish() {
    // After some failures SQLite has already rolled the transaction back itself.
    if (!begun_ || sqlite3_get_autocommit(db_.handle()) != 0) return true;
    if (!run_plain(db_.handle(), "COMMIT")) run_plain(db_.handle(), "ROLLBACK");
    // The result is judged by the autocommit state, not by the codes from COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(db_.handle()) != 0;
}

// ---- like_contains ----------------------------------------------------------------------------------

std::string like_contains(std::string_view text) {
    std::string pattern = "%";
    pattern.reserve(text.size() + 2);
    for (char c : text) {
        // Example: "50%_off" becomes "%50\%\_off%".
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

// ---- open_database ----------------------------------------------------------------------------------

Db open_database(const std::filesystem::path& data_dir) {
    namespace fs = std::filesystem;
    // The file holds password hashes and the keys typed into the settings: only its owner may read it.
    std::error_code ignored;
    // Owner-only permissions are applied only when the directory is created here. An existing
    // directory keeps its own permissions.
    if (fs::create_directories(data_dir, ignored)) fs::permissions(data_dir, fs::perms::owner_all, ignored);
    const fs::path file = data_dir / "orvane.db";
    try {
        Db db = Db::open(file);
        // The permissions are set after opening, since the open may be what creates the file. Any
        // error is ignored.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        return db;
    } catch (const DbError& e) {
        // e.code() is kept, so locked() still works on the wrapped error.
        throw DbError(std::string("Failed to open database: ") + e.what(), e.code());
    }
}

}  // namespace orvane
