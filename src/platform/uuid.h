#pragma once

#include <string>

namespace orvane {

// A random version 4 UUID as hyphenated lower-case text (36 characters).
std::string new_uuid();

}  // namespace orvane
