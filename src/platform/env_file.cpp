#include "platform/env_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/log.h"
#include "platform/text.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Log lines.
constexpr const char* kNotLoaded = "Not loading {}: {}";
constexpr const char* kOthersOwnFile = "it belongs to another user";
constexpr const char* kOthersWriteFile = "other users can write to it";
constexpr const char* kOthersOwnFolder = "the folder {} belongs to another user";
constexpr const char* kOthersWriteFolder = "other users can write to the folder {}";
constexpr const char* kLoaderVariable = "Ignored {} in {}: loader variables are never taken from a .env file";

// ---- Whose file it is ---------------------------------------------------------------------------

bool owned_by_us_or_root(const struct stat& info) { return info.st_uid == ::geteuid() || info.st_uid == 0; }

bool writable_by_others(const struct stat& info) { return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// Why the folder, or one above it, lets someone else replace what lies below it; nothing when no one can.
// A folder others may write is safe when it is sticky (as /tmp is): there only an entry's owner may
// rename or delete it, and the entries on the way are checked in their turn.
std::optional<std::string> unsafe_folder(fs::path folder) {
    for (;;) {
        struct stat info{};
        if (::stat(folder.c_str(), &info) != 0) return std::string(std::strerror(errno));
        if (!owned_by_us_or_root(info)) return text::fill(kOthersOwnFolder, {folder.string()});
        if (writable_by_others(info) && (info.st_mode & S_ISVTX) == 0)
            return text::fill(kOthersWriteFolder, {folder.string()});
        if (folder == folder.parent_path()) return std::nullopt;
        folder = folder.parent_path();
    }
}

// The file's text when it can be trusted as ssh trusts its own files: it and every folder above it (both
// where it is named and, for a link, where it really lies) belong to this user or to root, and no one else
// can write to them. Otherwise the reason it cannot.
struct Trusted {
    std::optional<std::string> text;
    std::string refusal;
};

Trusted read_if_trusted(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, std::strerror(errno)};
    Trusted result;
    struct stat info{};
    if (::fstat(fd, &info) != 0) result.refusal = std::strerror(errno);
    else if (!owned_by_us_or_root(info)) result.refusal = kOthersOwnFile;
    else if (writable_by_others(info)) result.refusal = kOthersWriteFile;
    if (result.refusal.empty()) {
        std::error_code error;
        const fs::path real = fs::canonical(file, error);
        if (error) result.refusal = error.message();
        else if (auto why = unsafe_folder(file.parent_path())) result.refusal = *why;
        else if (auto why_real = unsafe_folder(real.parent_path())) result.refusal = *why_real;
    }
    if (result.refusal.empty()) {
        std::string content;
        char buffer[16384];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) content.append(buffer, std::size_t(n));
        if (n < 0) result.refusal = std::strerror(errno);
        else result.text = std::move(content);
    }
    ::close(fd);
    return result;
}

// ---- Reading it ---------------------------------------------------------------------------------

bool is_key_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Parses one value; false when the line is malformed (an unterminated quote).
bool parse_value(const std::string& raw, std::string& out) {
    std::string v = trim(raw);
    if (v.empty()) {
        out.clear();
        return true;
    }
    const char quote = v.front();
    if (quote == '"' || quote == '\'') {
        const auto end = v.find(quote, 1);
        if (end == std::string::npos) return false;
        std::string body = v.substr(1, end - 1);
        if (quote == '"') {
            std::string unescaped;
            for (size_t i = 0; i < body.size(); ++i) {
                if (body[i] == '\\' && i + 1 < body.size()) {
                    const char next = body[++i];
                    unescaped += next == 'n' ? '\n' : next == 't' ? '\t' : next;
                } else {
                    unescaped += body[i];
                }
            }
            body = unescaped;
        }
        out = body;
        return true;
    }
    const auto hash = v.find(" #");
    out = trim(hash == std::string::npos ? v : v.substr(0, hash));
    return true;
}

// The dynamic loader reads these from the environment of every program started later, speech engines
// included: a library named there runs inside them.
bool is_loader_variable(std::string_view key) { return key.starts_with("LD_"); }

void load_text(const std::string& content, const fs::path& file) {
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        std::string entry = trim(line);
        if (entry.empty() || entry.front() == '#') continue;
        if (entry.rfind("export ", 0) == 0) entry = trim(entry.substr(7));
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) return;
        const std::string key = trim(entry.substr(0, eq));
        for (char c : key)
            if (!is_key_char(c)) return;
        std::string value;
        if (!parse_value(entry.substr(eq + 1), value)) return;
        if (is_loader_variable(key)) {
            log::warn(log::kApp, text::fill(kLoaderVariable, {key, file.string()}));
            continue;
        }
        ::setenv(key.c_str(), value.c_str(), /*overwrite=*/0);
    }
}

}  // namespace

std::optional<std::filesystem::path> load_env_file(const std::filesystem::path& start) {
    std::error_code ec;
    auto dir = std::filesystem::absolute(start, ec);
    if (ec) return std::nullopt;
    for (; !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / ".env";
        std::error_code missing;
        if (std::filesystem::is_regular_file(candidate, missing)) {
            const Trusted trusted = read_if_trusted(candidate);
            if (!trusted.text) {
                log::warn(log::kApp, text::fill(kNotLoaded, {candidate.string(), trusted.refusal}));
                return std::nullopt;
            }
            load_text(*trusted.text, candidate);
            return candidate;
        }
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace orvane
