#pragma once

#include <span>

#include "commands/command.h"

namespace orvane {

// The program's 78 commands: the whole interface between the web interface and the rest of the program.
std::span<const Command> command_table();

}  // namespace orvane
