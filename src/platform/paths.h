#pragma once

#include <filesystem>
#include <optional>

namespace orvane::paths {

inline constexpr const char* kIdentifier = "com.kelvaro.orvane";

// The user's home folder: $HOME when it is set and valid UTF-8 (an empty value stands for the working
// folder), else nothing. The program's one rule for finding it.
std::optional<std::filesystem::path> home_dir();

// The program's folder under the home folder, home_dir()/.local/share/com.kelvaro.orvane, which holds
// the speech engines and exported packs; nothing without a home folder.
std::optional<std::filesystem::path> home_data_dir();

// The application data directory, which holds the database: $XDG_DATA_HOME/com.kelvaro.orvane, else
// home_dir()/.local/share/com.kelvaro.orvane. Only an absolute folder is taken. Throws
// CommandError("failed to get app data dir: …") when neither gives one.
std::filesystem::path app_data_dir();

// The folder of the files shipped beside the program: "resources" next to the executable in a build
// tree, "share/orvanedesk" under the install prefix otherwise.
std::filesystem::path resource_dir();

// The directory of the running executable.
std::filesystem::path executable_dir();

}  // namespace orvane::paths
