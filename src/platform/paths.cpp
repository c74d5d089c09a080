/*
 * Finds the program's folders from the environment and the running executable: the home folder,
 * the data folders built on it, and the folder of shipped files.
 */
#include "platform/paths.h"

#include <system_error>

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orvane::paths {
namespace {

constexpr const char* kLocalShare = ".local/share";

}  // namespace

std::optional<std::filesystem::path> home_dir() {
    std::optional<std::string> home = env::get("HOME");
    if (!home || !text::is_valid_utf8(*home)) return std::nullopt;
    return std::filesystem::path(std::move(*home));
}

std::optional<std::filesystem::path> home_data_dir() {
    auto home = home_dir();
    if (!home) return std::nullopt;
    return *home / kLocalShare / kIdentifier;
}

std::filesystem::path app_data_dir() {
    // A relative XDG_DATA_HOME is passed over in favour of the home folder.
    if (auto xdg = env::get("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / kIdentifier;
    auto home = home_dir();
    // A relative HOME, an empty one included, is refused here, though home_data_dir accepts it.
    if (!home || !home->is_absolute()) throw CommandError("failed to get app data dir: no home directory is set");
    return *home / kLocalShare / kIdentifier;
}

std::filesystem::path executable_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working folder stands in for the executable's.
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path resource_dir() {
    const auto exe_dir = executable_dir();
    std::error_code ec;
    // An error from is_directory counts as no folder, which leads to the install layout.
    if (std::filesystem::is_directory(exe_dir / "resources", ec)) return exe_dir / "resources";
    return (exe_dir.parent_path() / "share" / "orvanedesk");
}

}  // namespace orvane::paths
