#pragma once

#include <filesystem>
#include <optional>

namespace orvane {

// Looks for ".env" in `start` and then in each parent directory, and loads the first one found into the
// process environment. A variable the environment already holds keeps its value. Lines are KEY=VALUE,
// optionally preceded by "export "; values may be single- or double-quoted; "#" starts a comment.
// Loading stops at the first malformed line, keeping what was read before it. Returns the file loaded.
std::optional<std::filesystem::path> load_env_file(const std::filesystem::path& start);

}  // namespace orvane
