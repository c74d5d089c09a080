#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// The one kind of failure a command reports to the interface: its text is shown to the user unchanged.
// Anything else that escapes a command is a programming fault (and poisons the database lock when it
// escapes while the lock is held).
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace orvane
