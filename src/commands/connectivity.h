#pragma once

#include "commands/args.h"
#include "platform/json.h"

namespace orvane::commands {

// Whether the model server answers its tag list with a 2xx status within 3 s. Never fails.
Json check_connectivity(const Args& args);

}  // namespace orvane::commands
