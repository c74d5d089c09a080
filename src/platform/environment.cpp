/*
 * Wraps getenv and unsetenv. get copies the value out, so later environment changes cannot alter
 * the returned string.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace orvane::env {

std::optional<std::string> get(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void unset(const char* name) { ::unsetenv(name); }

}  // namespace orvane::env
