#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files read and written in one go.
namespace orvane::files {

// A file that could not be read or written. what() is the system's text for the error ("No such file or
// directory"); code() is its errno.
class Error : public std::runtime_error {
public:
    explicit Error(int code);
    int code() const { return code_; }

private:
    int code_;
};

// The whole content of a file. Throws Error.
std::string read(const std::filesystem::path& path);

// The whole content of a file, or nothing when it is missing or cannot be read.
std::optional<std::string> read_or_none(const std::filesystem::path& path);

// Creates the file or empties it, and writes the text. Throws Error.
void write(const std::filesystem::path& path, std::string_view text);

// Writes the text to a new file beside the target, flushes it to the disk and renames it over the target,
// so the target is either the old file or the whole new one. Throws Error, leaving no new file behind.
void write_replacing(const std::filesystem::path& target, std::string_view text);

}  // namespace orvane::files
