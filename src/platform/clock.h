#pragma once

#include <chrono>
#include <string>

namespace orvane::clock {

// RFC 3339 in UTC with the offset written "+00:00". A fraction of the second is written only when it is
// not zero, with 3, 6 or 9 digits: the fewest that give it exactly.
std::string rfc3339(std::chrono::system_clock::time_point when);

// The current UTC time in that form.
std::string now_rfc3339();

}  // namespace orvane::clock
