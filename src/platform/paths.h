#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvane::paths {

inline constexpr const char* kIdentifier = "com.kelvaro.orvane";

// $XDG_DATA_HOME/com.kelvaro.orvane, else $HOME/.local/share/com.kelvaro.orvane.
// Throws CommandError("failed to get app data dir: …") when neither variable gives an absolute path.
std::filesystem::path app_data_dir();

// The user's home directory from $HOME; throws CommandError("Could not locate the home directory.").
std::filesystem::path home_dir();

// The folder of the files shipped beside the program: "resources" next to the executable in a build
// tree, "share/orvanedesk" under the install prefix otherwise.
std::filesystem::path resource_dir();

// A file in the resource folder.
std::filesystem::path resource(const std::filesystem::path& name);

// The directory of the running executable.
std::filesystem::path executable_dir();

// The whole content of a file, or nothing when it is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace orvane::paths
