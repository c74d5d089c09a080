#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <sys/pidfd.h>  // the header lacks C++ linkage guards
}

#include "platform/environment.h"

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

// Reaps a child that runs under a guardian (below). The guardian ends what the child left in its group
// before it ends itself; whatever is left once it has ended (the child and what it started, when the
// guardian was killed from outside) would run on with nobody to end it with the program: the group is
// ended first, while the guardian's pid, which is the group's id, is still ours. What means to outlive
// the child (a speech server) leaves the group when it starts.
int reap_guarded(pid_t pid) {
    siginfo_t info{};
    while (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    ::kill(-pid, SIGKILL);
    return reap(pid);
}

struct Started {
    pid_t pid;
    Fd pidfd;
};

// ---- Children that end with the program ----------------------------------------------------------
//
// posix_spawn runs no code of ours in the child, so such a child is started by fork: the forked copy
// becomes a guardian that leads the child's process group, starts the child, and waits for either the
// child's end (then it kills the rest of the group and ends the same way) or the program's (then it kills
// the whole group). The program's end is seen on a pipe whose write end only the program holds: the
// kernel closes it when the program ends, however it ends. Unlike a parent-death signal, which fires when
// the thread that forked ends, this ties the child to the process, whatever thread (a worker of the pool,
// say) started it.
//
// After fork only async-signal-safe calls may be made (another thread of the program may have held a
// lock, the allocator's included, at the moment of the fork): everything is prepared beforehand.

// The pipe whose write end only the program holds, for its whole life.
struct Lifeline {
    int read = -1;
    int write = -1;
};

const Lifeline& lifeline() {
    static const Lifeline fds = [] {
        int pipe_fds[2];
        if (::pipe2(pipe_fds, O_CLOEXEC) != 0) fail(errno);
        return Lifeline{pipe_fds[0], pipe_fds[1]};
    }();
    return fds;
}

// How long the program-end command may take: a speech server without a sound device never answers.
constexpr unsigned kProgramEndSeconds = 5;

// The guardian's process name. A copy of the program would keep the program's name, and a kill of every
// process by that name (`killall orvanedesk`, for a window that hangs) would take the guardian with the
// program, leaving nobody to end the group and stop what the child set going.
constexpr const char* kGuardianName = "orvane-guardian";

// What the guardian and the child need, in the form they use it.
struct GuardPlan {
    int in_fd, out_fd, err_fd;  // -1: /dev/null
    int lifeline_read, lifeline_write;
    int report;  // the write end of a close-on-exec pipe: a start failure's errno goes there
    const char* cwd;  // nullptr: the program's own
    char* const* argv;
    char* const* envp;
    char* const* at_end;  // nullptr when there is none
};

void write_errno(int fd, int error) {
    const ssize_t ignored = ::write(fd, &error, sizeof error);
    (void)ignored;
}

void default_signals() {
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        if (signal != SIGKILL && signal != SIGSTOP) ::sigaction(signal, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Puts the descriptors (/dev/null for -1) on standard input, output and error, without close-on-exec.
// Each is first copied above 2, so that placing one never overwrites another still to be placed.
void place_streams(const int (&sources)[3]) {
    int copies[3];
    for (int i = 0; i < 3; ++i)
        copies[i] = sources[i] >= 0 ? ::fcntl(sources[i], F_DUPFD_CLOEXEC, 3)
                                    : ::open("/dev/null", (i == 0 ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    for (int i = 0; i < 3; ++i) {
        if (copies[i] < 0) continue;
        ::dup2(copies[i], i);
        ::close(copies[i]);
    }
}

// Closes every descriptor from 3 up except the two given.
void close_all_but(int keep_a, int keep_b) {
    const int low = std::min(keep_a, keep_b), high = std::max(keep_a, keep_b);
    if (low > 3) ::close_range(3, unsigned(low - 1), 0);
    if (high > low + 1) ::close_range(unsigned(low + 1), unsigned(high - 1), 0);
    ::close_range(unsigned(high + 1), ~0U, 0);
}

[[noreturn]] void exec_child(const GuardPlan& plan, pid_t guardian) {
    ::close(plan.lifeline_read);
    default_signals();
    // Should the guardian be killed (out of memory, or along with the program), the child goes with it:
    // nobody would be left to end it with the program.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        write_errno(plan.report, errno);
        ::_exit(127);
    }
    if (::getppid() != guardian) ::_exit(127);
    if (plan.cwd != nullptr && ::chdir(plan.cwd) != 0) {
        write_errno(plan.report, errno);
        ::_exit(127);
    }
    ::execvpe(plan.argv[0], plan.argv, plan.envp);
    write_errno(plan.report, errno);
    ::_exit(127);
}

// The program has ended: run its program-end command outside the group, then kill the group, this
// guardian with it.
[[noreturn]] void end_with_program(const GuardPlan& plan) {
    if (plan.at_end != nullptr) {
        const pid_t last = ::fork();
        if (last == 0) {
            ::setpgid(0, 0);
            ::close_range(3, ~0U, 0);
            place_streams({-1, -1, -1});
            default_signals();
            ::alarm(kProgramEndSeconds);  // survives exec: ends a command that hangs
            ::execvpe(plan.at_end[0], plan.at_end, plan.envp);
            ::_exit(127);
        }
        if (last > 0) ::setpgid(last, last);  // out of the group before it is killed, whichever runs first
    }
    ::kill(0, SIGKILL);
    ::_exit(128 + SIGKILL);
}

// Ends the guardian as the child ended: with its exit code, or by the signal that ended it.
[[noreturn]] void end_as(int raw) {
    if (WIFEXITED(raw)) ::_exit(WEXITSTATUS(raw));
    const int signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    if (signal > 0) {
        const struct rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        struct sigaction action{};
        action.sa_handler = SIG_DFL;
        ::sigaction(signal, &action, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::kill(::getpid(), signal);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    }
    ::_exit(128 + signal);
}

// The child has ended: end whatever it left in the group, then end as the child did. The kill must reach
// every member but this guardian, so the guardian first steps out into the program's group: a member may
// join any group of its session, and a group lives on without its leader. The child, a zombie until it is
// reaped below, keeps the group's id reserved meanwhile. The guardian cannot step out only when the
// program's group is gone: once the program has ended nobody waits for the status, and the group is
// killed with the guardian in it; otherwise the rest is left to the program's reap.
[[noreturn]] void end_with_child(const GuardPlan& plan, pid_t child, pid_t program_group) {
    const pid_t group = ::getpid();
    if (::setpgid(0, program_group) == 0) {
        ::kill(-group, SIGKILL);
    } else {
        pollfd program{plan.lifeline_read, POLLIN, 0};
        if (::poll(&program, 1, 0) != 0) ::kill(0, SIGKILL);
    }
    int raw = 0;
    while (::waitpid(child, &raw, 0) < 0 && errno == EINTR) {
    }
    end_as(raw);
}

[[noreturn]] void guard(const GuardPlan& plan) {
    ::prctl(PR_SET_NAME, kGuardianName);
    const pid_t program_group = ::getpgrp();
    ::setpgid(0, 0);
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);  // only SIGKILL ends the guardian; the child gets the rest
    struct sigaction waitable{};
    waitable.sa_handler = SIG_DFL;  // an ignored SIGCHLD would reap the child before the guardian could
    ::sigaction(SIGCHLD, &waitable, nullptr);
    ::close(plan.lifeline_write);
    place_streams({plan.in_fd, plan.out_fd, plan.err_fd});
    close_all_but(plan.lifeline_read, plan.report);

    // The program may have ended while this guardian was being made: then nothing is started.
    pollfd program{plan.lifeline_read, POLLIN, 0};
    if (::poll(&program, 1, 0) != 0) ::_exit(127);

    const pid_t guardian = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        write_errno(plan.report, errno);
        ::_exit(127);
    }
    if (child == 0) exec_child(plan, guardian);
    const int child_fd = ::pidfd_open(child, 0);
    if (child_fd < 0) {
        write_errno(plan.report, errno);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::_exit(127);
    }
    // The streams and the report are the child's alone now: a reader sees their end when the child's
    // own end comes, and a writer to its input sees the child stop reading.
    ::close(plan.report);
    ::close(0);
    ::close(1);
    ::close(2);

    pollfd fds[2] = {{plan.lifeline_read, POLLIN, 0}, {child_fd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) <= 0) continue;
        if (fds[0].revents != 0) end_with_program(plan);
        if (fds[1].revents != 0) end_with_child(plan, child, program_group);
    }
}

// Reads the start failure's errno from the report pipe: 0 once the child runs (the pipe closed on exec).
int read_report(int fd) {
    int error = 0;
    std::size_t got = 0;
    while (got < sizeof error) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&error) + got, sizeof error - got);
        if (n > 0) got += std::size_t(n);
        else if (n == 0) return 0;
        else if (errno != EINTR) return errno;
    }
    return error;
}

// Starts the program under a guardian (see above), which leads its process group. Returns the
// guardian's pid.
pid_t spawn_guarded(const Invocation& invocation, char* const* argv, char* const* envp, int in_fd, int out_fd,
                    int err_fd) {
    const Lifeline& life = lifeline();
    std::vector<std::string> end_strings = invocation.at_program_end;
    std::vector<char*> at_end = pointers(end_strings);
    const std::string cwd = invocation.cwd ? invocation.cwd->string() : std::string();
    Pipe report = make_pipe();
    const GuardPlan plan{in_fd,
                         out_fd,
                         err_fd,
                         life.read,
                         life.write,
                         report.write.get(),
                         invocation.cwd ? cwd.c_str() : nullptr,
                         argv,
                         envp,
                         end_strings.empty() ? nullptr : at_end.data()};

    const pid_t pid = ::fork();
    if (pid < 0) fail(errno);
    if (pid == 0) guard(plan);
    report.write.reset();
    if (const int error = read_report(report.read.get()); error != 0) {
        reap(pid);
        fail(error);
    }
    return pid;
}

// Starts the program through posix_spawn, in a new process group.
pid_t spawn_plain(const Invocation& invocation, char* const* argv, char* const* envp, int in_fd, int out_fd,
                  int err_fd) {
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

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, invocation.program.c_str(), &actions, &attr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) fail(rc);
    return pid;
}

// Starts the program in a new process group with default signal handling, its standard streams on the
// given descriptors (/dev/null when -1), every other descriptor closed, in the invocation's working
// directory.
Started start(const Invocation& invocation, int in_fd, int out_fd, int err_fd) {
    std::vector<std::string> argv_strings{invocation.program};
    argv_strings.insert(argv_strings.end(), invocation.args.begin(), invocation.args.end());
    std::vector<std::string> env_strings = child_environment(invocation);
    std::vector<char*> argv = pointers(argv_strings), envp = pointers(env_strings);
    const pid_t pid = invocation.lifetime == Lifetime::EndsWithProgram
                          ? spawn_guarded(invocation, argv.data(), envp.data(), in_fd, out_fd, err_fd)
                          : spawn_plain(invocation, argv.data(), envp.data(), in_fd, out_fd, err_fd);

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
    output.status = invocation.lifetime == Lifetime::EndsWithProgram ? reap_guarded(child.pid) : reap(child.pid);
    return output;
}

Child Child::spawn(const Invocation& invocation) {
    if (invocation.input) throw std::invalid_argument("Child::spawn cannot feed an input");
    Started started = start(invocation, -1, -1, -1);
    return Child(started.pid, started.pidfd.release(), invocation.lifetime == Lifetime::EndsWithProgram);
}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      guarded_(other.guarded_),
      status_(other.status_) {}

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        close_handle();
        pid_ = std::exchange(other.pid_, -1);
        pidfd_ = std::exchange(other.pidfd_, -1);
        guarded_ = other.guarded_;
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
    if (!status_) status_ = pid_ <= 0 ? -1 : guarded_ ? reap_guarded(pid_) : reap(pid_);
    return *status_;
}

std::optional<std::filesystem::path> find_on_path(std::string_view name) {
    const std::optional<std::string> path = env::get("PATH");
    if (!path || name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string_view rest(*path);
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
