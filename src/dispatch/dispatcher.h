#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "commands/command.h"
#include "platform/worker_pool.h"

namespace orvane {

// What goes back to the interface: on success the reply as compact JSON text, on failure the plain
// error text the interface shows unchanged.
struct Outcome {
    bool ok;
    std::string text;
};

using Respond = std::function<void(Outcome)>;

// "Command {name} not found": the shell's answer to a name the dispatcher did not handle.
std::string command_not_found(std::string_view name);

// Runs one command to its end on the calling thread: reads its arguments, takes the database lock for
// a synchronous database command, runs the handler and encodes the result. Never throws.
Outcome run_command(const Command& command, DbState* db, const Json& args);

// Routes command calls by exact name. Synchronous commands run inside dispatch(); asynchronous ones
// are posted to the worker pool and answer from there. Knows nothing of the window: the caller decides
// on which thread a reply is delivered.
class Dispatcher {
public:
    Dispatcher(std::span<const Command> table, DbState* db, WorkerPool& pool);

    // False when the name is not in the table; respond is then never called.
    bool dispatch(std::string_view name, Json args, Respond respond);

    struct Call {
        std::string_view name;
        Json args;
        Respond respond;
    };
    // Dispatches the calls in order, as dispatch() would one after another, answering an unknown name
    // with its not-found text. Consecutive reads that write their own replies (LockedWriter) run under
    // one hold of the lock and in one read transaction, each still answered on its own: read alone,
    // each would lock the file, check it for changes and unlock it again, which costs SQLite as much
    // as a school's progress rows take to read.
    void dispatch_all(std::vector<Call> calls);

    // Dispatches and waits for the outcome, wherever it is produced; an unknown name gives the
    // not-found text. For tools and tests.
    Outcome call(std::string_view name, Json args);

    const Command* find(std::string_view name) const;

private:
    // Runs a command found in the table: at once when synchronous, on the worker pool otherwise.
    void start(const Command& command, Json args, Respond respond);
    void read_together(std::span<Call> calls, std::span<const Command* const> commands);

    std::unordered_map<std::string_view, const Command*> by_name_;
    DbState* db_;
    WorkerPool& pool_;
};

}  // namespace orvane
