#pragma once

#include <optional>
#include <string>

// The process environment: the one place the program reads or removes its variables.
namespace orvane::env {

// The variable's value; nothing when it is not set (an empty value is a value).
std::optional<std::string> get(const char* name);

// Removes the variable from the program's environment, and so from every child process started later.
void unset(const char* name);

}  // namespace orvane::env
