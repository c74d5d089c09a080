/*
 * Routes named commands to their handlers and turns each result or exception into an Outcome. The
 * constructor indexes a command table by name, and dispatch() and dispatch_all() look names up in
 * it. start() runs a synchronous command on the calling thread or posts an asynchronous one to the
 * worker pool, in both cases through run_command(). In a batch, consecutive reply-writing reads
 * share one lock hold in read_together(), and call() waits on a promise.
 */
#include "dispatch/dispatcher.h"

#include <future>
#include <memory>
#include <optional>
#include <variant>

#include "platform/error.h"

namespace orvane {
namespace {

// The reply's JSON text.
std::string run_handler(const Command& command, DbState* db, const Args& args) {
    // The handler kind decides the locking: LockedHandler and LockedWriter run inside db->with(),
    // StateHandler gets the DbState itself, and PlainHandler sees only arguments.
    struct Visitor {
        DbState* db;
        const Args& args;
        std::string operator()(LockedHandler handler) const {
            // The Json is encoded after with() returns, so encoding does not hold the lock.
            const Json reply = db->with([&](Db& connection) { return handler(connection, args); });
            return to_compact(reply);
        }
        std::string operator()(LockedWriter handler) const {
            return db->with([&](Db& connection) { return handler(connection, args); });
        }
        std::string operator()(StateHandler handler) const { return to_compact(handler(*db, args)); }
        std::string operator()(PlainHandler handler) const { return to_compact(handler(args)); }
    };
    return std::visit(Visitor{db, args}, command.handler);
}

// The outcome of a command that failed with `error`: its text.
Outcome failure(const Command& command, const std::exception_ptr& error) {
    // Rethrowing recovers the exception's type: a std::exception gives its own message, anything
    // else a generic failure text.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, std::string(command.name) + " failed unexpectedly."};
    }
}

}  // namespace

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

Outcome run_command(const Command& command, DbState* db, const Json& args) {
    try {
        const Args read = Args::read(command.name, command.args, args);
        return {true, run_handler(command, db, read)};
    } catch (...) {
        return failure(command, std::current_exception());
    }
}

Dispatcher::Dispatcher(std::span<const Command> table, DbState* db, WorkerPool& pool) : db_(db), pool_(pool) {
    // Keys view the table's names and values point into it, so the table must outlive the
    // dispatcher; emplace keeps the first command with a duplicate name.
    for (const Command& command : table) by_name_.emplace(command.name, &command);
}

const Command* Dispatcher::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

bool Dispatcher::dispatch(std::string_view name, Json args, Respond respond) {
    const Command* command = find(name);
    if (command == nullptr) return false;
    start(*command, std::move(args), std::move(respond));
    return true;
}

void Dispatcher::start(const Command& command, Json args, Respond respond) {
    if (command.kind == Kind::Sync) {
        respond(run_command(command, db_, args));
    } else {
        // The task holds pointers to the command and the DbState, so both must outlive it, and
        // respond runs on a pool thread.
        pool_.post([command = &command, db = db_, args = std::move(args), respond = std::move(respond)] {
            respond(run_command(*command, db, args));
        });
    }
}

void Dispatcher::dispatch_all(std::vector<Call> calls) {
    std::vector<const Command*> commands;
    for (const Call& call : calls) commands.push_back(find(call.name));
    const auto reads_itself = [&commands](std::size_t i) {
        return commands[i] != nullptr && std::holds_alternative<LockedWriter>(commands[i]->handler);
    };
    for (std::size_t first = 0; first < calls.size();) {
        std::size_t end = first;
        while (end < calls.size() && reads_itself(end)) ++end;
        // With the kinds LockedWriter, LockedWriter, sync, LockedWriter, the first two are read
        // together and the other two are started alone; a run of one goes the single way.
        if (end - first > 1) {
            read_together(std::span(calls).subspan(first, end - first),
                          std::span(commands).subspan(first, end - first));
            first = end;
            continue;
        }
        Call& call = calls[first];
        if (commands[first] == nullptr) call.respond({false, command_not_found(call.name)});
        else start(*commands[first], std::move(call.args), std::move(call.respond));
        ++first;
    }
}

// As run_command() for each call, but under one hold of the lock, in one read transaction.
void Dispatcher::read_together(std::span<Call> calls, std::span<const Command* const> commands) {
    // Arguments are read before the lock is taken, and a call whose arguments fail keeps that
    // error and is skipped inside.
    std::vector<std::optional<Args>> args(calls.size());
    std::vector<Outcome> outcomes(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        try {
            args[i].emplace(Args::read(commands[i]->name, commands[i]->args, calls[i].args));
        } catch (...) {
            outcomes[i] = failure(*commands[i], std::current_exception());
        }
    }
    std::size_t next = 0;  // the first call not yet run
    try {
        db_->with([&](Db& db) {
            ReadTransaction transaction(db);
            for (; next < calls.size(); ++next) {
                if (!args[next]) continue;
                // A CommandError fails only its own call and the loop continues; any other
                // exception leaves with() with next still at that call.
                try {
                    outcomes[next] = {true, std::get<LockedWriter>(commands[next]->handler)(db, *args[next])};
                } catch (const CommandError& e) {
                    outcomes[next] = {false, e.what()};
                }
            }
            transaction.end();
        });
    } catch (...) {
        // The lock was poisoned before, or a fault poisoned it. A fault in a call fails that call with its
        // error, and each later one meets the poisoned lock on its own. A read transaction that could not
        // be ended once every call had run leaves each call the reply it read.
        if (next < calls.size()) {
            if (args[next]) outcomes[next] = failure(*commands[next], std::current_exception());
            for (++next; next < calls.size(); ++next)
                if (args[next]) outcomes[next] = run_command(*commands[next], db_, calls[next].args);
        }
    }
    // Replies go out in call order, after the lock is released.
    for (std::size_t i = 0; i < calls.size(); ++i) calls[i].respond(std::move(outcomes[i]));
}

Outcome Dispatcher::call(std::string_view name, Json args) {
    // The promise is shared because a std::function needs a copyable callback; it may be set
    // before get() or later from a pool thread.
    auto promise = std::make_shared<std::promise<Outcome>>();
    auto future = promise->get_future();
    if (!dispatch(name, std::move(args), [promise](Outcome outcome) { promise->set_value(std::move(outcome)); }))
        return {false, command_not_found(name)};
    return future.get();
}

}  // namespace orvane
