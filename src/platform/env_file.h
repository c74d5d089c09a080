#pragma once

#include <filesystem>
#include <optional>

namespace orvane {

// Looks for ".env" in `start` and then in each parent directory, and loads the first one found into the
// process environment. A variable the environment already holds keeps its value. Lines are KEY=VALUE,
// optionally preceded by "export "; values may be single- or double-quoted; "#" starts a comment.
// Loading stops at the first malformed line, keeping what was read before it. Returns the file loaded.
// The file is read only when no one else could have written it, as ssh treats its own files: it and every
// folder above it belong to this user or to root and no other user can write to them (a sticky folder
// such as /tmp excepted, where no one can replace what is not theirs); a symbolic link is followed and
// the folders of its target are checked too. A file refused so is logged and nothing is loaded (no file
// further up is tried). Loader variables (LD_*) are never taken from the file.
std::optional<std::filesystem::path> load_env_file(const std::filesystem::path& start);

}  // namespace orvane
