#pragma once

#include <string_view>

// A tiny logging facade. Lines go nowhere unless ORVANE_LOG is set in the environment, in which case
// they are written to standard error as "LEVEL target: message". Secrets are never logged.
namespace orvane::log {

inline constexpr std::string_view kApp = "app_lib";
inline constexpr std::string_view kRuntime = "app_lib::ai::runtime";

enum class Level { Info, Warn, Error };

void write(Level level, std::string_view target, std::string_view message);

inline void info(std::string_view target, std::string_view message) { write(Level::Info, target, message); }
inline void warn(std::string_view target, std::string_view message) { write(Level::Warn, target, message); }
inline void error(std::string_view target, std::string_view message) { write(Level::Error, target, message); }

// Tests capture lines through a sink of their own; nullptr restores the default.
using Sink = void (*)(Level, std::string_view target, std::string_view message);
void set_sink(Sink sink);

}  // namespace orvane::log
