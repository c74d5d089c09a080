#include "speech/temp_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace orvane::speech {
namespace fs = std::filesystem;
namespace {

std::mutex g_folder_mutex;
fs::path g_folder;            // guarded by g_folder_mutex
bool g_folder_random = false;  // g_folder has a random name: it goes once it is empty

[[noreturn]] void fail() { throw std::system_error(errno, std::generic_category()); }

// Still ours, a real folder, and closed to everyone else?
bool usable(const fs::path& folder) {
    struct stat info{};
    return !folder.empty() && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 0077) == 0;
}

// The private folder: "orvane-speech-{uid}" in the temporary directory, or, when someone else holds
// that name (or a link stands there), a fresh one with a random name, which is removed once the files
// in it are. Made again when it has gone (a cleaner may remove it). Called with g_folder_mutex held.
fs::path private_folder() {
    if (usable(g_folder)) return g_folder;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    const fs::path stable = base / ("orvane-speech-" + std::to_string(::geteuid()));
    if ((::mkdir(stable.c_str(), 0700) == 0 || errno == EEXIST) && usable(stable)) {
        g_folder = stable;
        g_folder_random = false;
        return g_folder;
    }
    std::string pattern = (base / "orvane-speech-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail();  // mode 0700
    g_folder = pattern;
    g_folder_random = true;
    return g_folder;
}

}  // namespace

fs::path new_wav_file(std::string_view prefix) {
    std::lock_guard lock(g_folder_mutex);  // the folder cannot go between finding it and filling it
    std::string pattern = (private_folder() / (std::string(prefix) + "-XXXXXX.wav")).string();
    const int fd = ::mkostemps(pattern.data(), 4, O_CLOEXEC);  // O_EXCL, mode 0600
    if (fd < 0) fail();
    ::close(fd);
    return pattern;
}

void remove_quietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    std::lock_guard lock(g_folder_mutex);
    if (g_folder_random && path.parent_path() == g_folder && ::rmdir(g_folder.c_str()) == 0) g_folder.clear();
}

}  // namespace orvane::speech
