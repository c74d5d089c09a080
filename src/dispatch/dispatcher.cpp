#include "dispatch/dispatcher.h"

#include <future>
#include <memory>

#include "platform/error.h"

namespace orvane {
namespace {

// The reply's JSON text.
std::string run_handler(const Command& command, DbState* db, const Args& args) {
    struct Visitor {
        DbState* db;
        const Args& args;
        std::string operator()(LockedHandler handler) const {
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

}  // namespace

std::string command_not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

Outcome run_command(const Command& command, DbState* db, const Json& args) {
    try {
        const Args read = Args::read(command.name, command.args, args);
        return {true, run_handler(command, db, read)};
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, std::string(command.name) + " failed unexpectedly."};
    }
}

Dispatcher::Dispatcher(std::span<const Command> table, DbState* db, WorkerPool& pool) : db_(db), pool_(pool) {
    for (const Command& command : table) by_name_.emplace(command.name, &command);
}

const Command* Dispatcher::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

bool Dispatcher::dispatch(std::string_view name, Json args, Respond respond) {
    const Command* command = find(name);
    if (command == nullptr) return false;
    if (command->kind == Kind::Sync) {
        respond(run_command(*command, db_, args));
    } else {
        pool_.post([command, db = db_, args = std::move(args), respond = std::move(respond)] {
            respond(run_command(*command, db, args));
        });
    }
    return true;
}

Outcome Dispatcher::call(std::string_view name, Json args) {
    auto promise = std::make_shared<std::promise<Outcome>>();
    auto future = promise->get_future();
    if (!dispatch(name, std::move(args), [promise](Outcome outcome) { promise->set_value(std::move(outcome)); }))
        return {false, command_not_found(name)};
    return future.get();
}

}  // namespace orvane
