/*
 * Reads and writes single named settings through the db/settings helpers, passing the request's
 * key and value through.
 */
#include "commands/settings.h"

#include "db/settings.h"

namespace orvane::commands {

Json get_setting(Db& db, const Args& args) {
    auto value = read_setting(db, args.str("key"));
    // A missing setting replies as JSON null.
    return value ? Json(*value) : Json(nullptr);
}

Json set_setting(Db& db, const Args& args) {
    write_setting(db, args.str("key"), args.str("value"));
    return nullptr;
}

}  // namespace orvane::commands
