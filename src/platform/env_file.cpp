#include "platform/env_file.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace orvane {
namespace {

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

void load_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        if (text.rfind("export ", 0) == 0) text = trim(text.substr(7));
        const auto eq = text.find('=');
        if (eq == std::string::npos || eq == 0) return;
        const std::string key = trim(text.substr(0, eq));
        for (char c : key)
            if (!is_key_char(c)) return;
        std::string value;
        if (!parse_value(text.substr(eq + 1), value)) return;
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
            load_file(candidate);
            return candidate;
        }
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace orvane
