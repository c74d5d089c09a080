/*
 * Declares the two setting commands, each run on a Db the caller holds.
 */
#pragma once

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane::commands {

Json get_setting(Db& db, const Args& args);
Json set_setting(Db& db, const Args& args);

}  // namespace orvane::commands
