#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// A synchronous database command: the dispatcher holds the database lock for its whole run.
using LockedHandler = Json (*)(Db&, const Args&);
// A synchronous database read that writes its reply's JSON text itself (with a JsonWriter), for a reply
// read at school scale, where building a JSON value first would cost more than the reading. It only
// reads: the dispatcher runs several such calls in one read transaction.
using LockedWriter = std::string (*)(Db&, const Args&);
// An asynchronous database command: it takes the lock itself for each piece of database work and
// never holds it while waiting on the model server or a child process. A synchronous command uses this
// shape only when it must check its arguments before it takes the lock.
using StateHandler = Json (*)(DbState&, const Args&);
// A command that needs nothing but its arguments.
using PlainHandler = Json (*)(const Args&);
using Handler = std::variant<LockedHandler, LockedWriter, StateHandler, PlainHandler>;

enum class Kind { Sync, Async };

struct Command {
    std::string_view name;
    Kind kind;
    std::vector<ArgSpec> args;  // in reading order
    Handler handler;
};

}  // namespace orvane
