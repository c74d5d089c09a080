#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <sys/pidfd.h>  // the header lacks C++ linkage guards
}

extern char** environ;

namespace orvane::process {
namespace {

[[noreturn]] void fail(int error) { throw Error(std::strerror(error)); }

// A descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read, write;
};

Pipe make_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) fail(errno);
    return {Fd(fds[0]), Fd(fds[1])};
}

// The child's environment: the program's own, with the invocation's variables replacing or adding entries.
std::vector<std::string> child_environment(const Invocation& invocation) {
    std::vector<std::string> entries;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [key, value] : invocation.env) replaced = replaced || key == name;
        if (!replaced) entries.emplace_back(entry);
    }
    for (const auto& [key, value] : invocation.env) entries.push_back(key + "=" + value);
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

int decode_status(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

int reap(pid_t pid) {
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return decode_status(raw);
}

struct Started {
    pid_t pid;
    Fd pidfd;
};

// Starts the program in a new process group with default signal handling, its standard streams on the
// given descriptors (/dev/null when -1), every other descriptor closed, in the invocation's working
// directory.
Started start(const Invocation& invocation, int in_fd, int out_fd, int err_fd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in_fd >= 0) posix_spawn_file_actions_adddup2(&actions, in_fd, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (err_fd >= 0) posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
    else posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (invocation.cwd) posix_spawn_file_actions_addchdir_np(&actions, invocation.cwd->c_str());

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);

    std::vector<std::string> argv_strings{invocation.program};
    argv_strings.insert(argv_strings.end(), invocation.args.begin(), invocation.args.end());
    std::vector<std::string> env_strings = child_environment(invocation);
    std::vector<char*> argv = pointers(argv_strings), envp = pointers(env_strings);

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, invocation.program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) fail(rc);

    // The child is not reaped before we hold its pidfd, so the pid cannot have been reused.
    Fd pidfd(::pidfd_open(pid, 0));
    if (pidfd.get() < 0) {
        const int error = errno;
        ::kill(-pid, SIGKILL);
        reap(pid);
        fail(error);
    }
    return {pid, std::move(pidfd)};
}

// Appends whatever the descriptor holds now. False at end of file or on an error.
bool drain(int fd, std::string& into) {
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Writes what the descriptor takes now. False once everything is written or the write failed; the
// failure's text then goes to `error`.
bool feed(int fd, std::string_view& rest, std::optional<std::string>& error) {
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n > 0) {
            rest.remove_prefix(std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        error = std::strerror(n < 0 ? errno : EIO);
        return false;
    }
    return false;
}

// Keeps SIGPIPE from this thread while it feeds a child that may close its input early: the write then
// fails with EPIPE instead of ending the program. A signal left pending is taken before unblocking.
class NoSigpipe {
public:
    NoSigpipe() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~NoSigpipe() {
        const timespec zero{};
        while (sigtimedwait(&pipe_, nullptr, &zero) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }

private:
    sigset_t pipe_, old_;
};

}  // namespace

Output run(const Invocation& invocation, std::optional<std::chrono::milliseconds> timeout) {
    Pipe in, out = make_pipe(), err = make_pipe();
    if (invocation.input) in = make_pipe();
    std::optional<NoSigpipe> no_sigpipe;
    if (invocation.input) no_sigpipe.emplace();
    Started child = start(invocation, in.read.get(), out.write.get(), err.write.get());
    in.read.reset();
    out.write.reset();
    err.write.reset();
    ::fcntl(out.read.get(), F_SETFL, O_NONBLOCK);
    ::fcntl(err.read.get(), F_SETFL, O_NONBLOCK);
    if (in.write.get() >= 0) ::fcntl(in.write.get(), F_SETFL, O_NONBLOCK);

    Output output;
    std::string_view input = invocation.input ? std::string_view(*invocation.input) : std::string_view();
    using Clock = std::chrono::steady_clock;
    const auto deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    pollfd fds[4] = {{out.read.get(), POLLIN, 0},
                     {err.read.get(), POLLIN, 0},
                     {child.pidfd.get(), POLLIN, 0},
                     {in.write.get(), POLLOUT, 0}};
    std::string* sinks[2] = {&output.out, &output.err};
    bool killed = false;

    for (;;) {
        int wait_ms = -1;
        if (timeout && !killed) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait_ms = int(std::max<long long>(left, 0));
        }
        const int ready = ::poll(fds, 4, wait_ms);
        if (ready < 0 && errno != EINTR) break;
        if (ready == 0) {  // the time ran out: end the child and everything it started
            ::kill(-child.pid, SIGKILL);
            output.timed_out = killed = true;
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !drain(fds[i].fd, *sinks[i]))
                fds[i].fd = -1;  // poll ignores negative descriptors
        }
        if (fds[3].fd >= 0 && (fds[3].revents & (POLLOUT | POLLHUP | POLLERR)) &&
            !feed(fds[3].fd, input, output.input_error)) {
            in.write.reset();  // everything written, or the child stopped reading: close its input
            fds[3].fd = -1;
        }
        if (fds[2].revents & POLLIN) {
            // The child has ended. What it wrote is already in the pipes; descendants holding them
            // open are not waited for.
            for (int i = 0; i < 2; ++i)
                if (fds[i].fd >= 0) drain(fds[i].fd, *sinks[i]);
            break;
        }
    }
    if (!input.empty() && !output.input_error) output.input_error = std::strerror(EPIPE);
    output.status = reap(child.pid);
    return output;
}

Child Child::spawn(const Invocation& invocation) {
    if (invocation.input) throw std::invalid_argument("Child::spawn cannot feed an input");
    Started started = start(invocation, -1, -1, -1);
    return Child(started.pid, started.pidfd.release());
}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), pidfd_(std::exchange(other.pidfd_, -1)), status_(other.status_) {}

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        close_handle();
        pid_ = std::exchange(other.pid_, -1);
        pidfd_ = std::exchange(other.pidfd_, -1);
        status_ = other.status_;
    }
    return *this;
}

Child::~Child() { close_handle(); }

void Child::close_handle() {
    if (pidfd_ >= 0) ::close(pidfd_);
    pidfd_ = -1;
}

void Child::signal_group(int signal) {
    // Until the child is reaped its pid, and so its process group id, cannot be reused.
    if (pid_ > 0 && !status_) ::kill(-pid_, signal);
}

void Child::kill() { signal_group(SIGKILL); }

void Child::terminate() { signal_group(SIGTERM); }

bool Child::wait_for_exit(std::optional<std::chrono::milliseconds> timeout) {
    if (status_ || pidfd_ < 0) return true;
    using Clock = std::chrono::steady_clock;
    const auto deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    for (;;) {
        int wait_ms = -1;
        if (timeout) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait_ms = int(std::max<long long>(left, 0));
        }
        pollfd fd{pidfd_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, wait_ms);
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return true;  // cannot wait here: let wait() do it
    }
}

int Child::wait() {
    if (!status_) status_ = pid_ > 0 ? reap(pid_) : -1;
    return *status_;
}

std::optional<std::filesystem::path> find_on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
        struct stat info{};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace orvane::process
