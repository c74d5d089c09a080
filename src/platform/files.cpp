/*
 * Reads and writes whole files through raw descriptors, and turns each failing system call into
 * files::Error carrying its errno. Fd closes the descriptor on every exit path. The write paths
 * call close() themselves so that a failure reported at close is thrown rather than lost.
 * write_replacing writes to a uniquely named temporary in the target's folder, syncs it and
 * renames it over the target, and removes the temporary on any Error.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/uuid.h"

namespace orvane::files {
namespace {

// A descriptor closed when it goes out of scope, unless close() ran.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes the descriptor; throws Error when the system reports a failure (a delayed write error).
    void close() {
        // fd_ becomes -1 before the call, so the destructor never closes the descriptor a second
        // time, even when this close throws.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw Error(errno);
    }

private:
    int fd_;
};

Fd open_file(const std::filesystem::path& path, int flags) {
    // 0666 applies only when the file is created, less the process umask.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) throw Error(errno);
    return Fd(fd);
}

void write_all(const Fd& file, std::string_view text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(file.get(), text.data() + written, text.size() - written);
        // An interrupted write is retried, and a short write loops on to send the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Error(errno);
        written += std::size_t(n);
    }
}

}  // namespace

Error::Error(int code) : std::runtime_error(std::system_category().message(code)), code_(code) {}

std::string read(const std::filesystem::path& path) {
    const Fd file = open_file(path, O_RDONLY);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Error(errno);
        // A read of zero bytes is end of file, and it is the only way out of this loop apart from
        // a throw.
        if (n == 0) return content;
        content.append(buffer, std::size_t(n));
    }
}

std::optional<std::string> read_or_none(const std::filesystem::path& path) {
    try {
        return read(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void write(const std::filesystem::path& path, std::string_view text) {
    Fd file = open_file(path, O_WRONLY | O_CREAT | O_TRUNC);
    write_all(file, text);
    file.close();
}

void write_replacing(const std::filesystem::path& target, std::string_view text) {
    const std::filesystem::path temporary = target.parent_path() / (".orvane-" + new_uuid() + ".tmp");
    // O_EXCL makes the open fail rather than reuse a file already at that name.
    Fd file = open_file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    try {
        write_all(file, text);
        // The data is synced before the rename, so the target name never points at a file whose
        // content is still unwritten.
        if (::fsync(file.get()) != 0) throw Error(errno);
        file.close();
        if (::rename(temporary.c_str(), target.c_str()) != 0) throw Error(errno);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        // An open failure at the line above throws before this try, and no temporary exists to
        // remove in that case.
        throw;
    }
}

}  // namespace orvane::files
