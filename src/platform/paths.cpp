#include "platform/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/error.h"

namespace orvane::paths {
namespace {

std::filesystem::path absolute_env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path{};
}

}  // namespace

std::filesystem::path home_dir() {
    auto home = absolute_env("HOME");
    if (home.empty()) throw CommandError("Could not locate the home directory.");
    return home;
}

std::filesystem::path app_data_dir() {
    auto base = absolute_env("XDG_DATA_HOME");
    if (base.empty()) {
        auto home = absolute_env("HOME");
        if (home.empty()) throw CommandError("failed to get app data dir: no home directory is set");
        base = home / ".local" / "share";
    }
    return base / kIdentifier;
}

std::filesystem::path executable_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path resource_dir() {
    const auto exe_dir = executable_dir();
    std::error_code ec;
    if (std::filesystem::is_directory(exe_dir / "resources", ec)) return exe_dir / "resources";
    return (exe_dir.parent_path() / "share" / "orvanedesk");
}

std::filesystem::path resource(const std::filesystem::path& name) { return resource_dir() / name; }

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace orvane::paths
