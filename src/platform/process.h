#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Child processes. Every child starts in a process group of its own (so killing it takes its own
// children too), reads standard input from /dev/null (or from the invocation's input) and inherits no
// descriptor but its three standard streams, whatever flags the program's other descriptors carry.
namespace orvane::process {

// Whether a child may outlive this program.
enum class Lifetime {
    // It runs on when the program ends unless someone stops it (the model server, which the program
    // stops at exit itself when it started it).
    Independent,
    // It ends with the program, however the program ends (killed included): its whole process group is
    // killed then. A small guardian process ("orvane-guardian"), the group's leader and the child's
    // parent, waits for the program's end; the handle's pid is the guardian's, and its status is the
    // child's own. When the child ends, the guardian kills whatever the child left in the group before it
    // ends itself, so that nothing of it outlives the child, whatever becomes of the program. Should the
    // guardian itself be killed, the child is killed with it, and whatever is left of the group is killed
    // once the guardian is waited for.
    EndsWithProgram,
};

// A program to run.
struct Invocation {
    std::string program;  // a path, or a bare name looked up on PATH
    std::vector<std::string> args = {};
    // Variables set for the child only, over the environment it inherits. The program's own environment
    // is never changed.
    std::vector<std::pair<std::string, std::string>> env = {};
    // The child's working directory; the program's own when unset.
    std::optional<std::filesystem::path> cwd = std::nullopt;
    // For run() only: written to the child's standard input, which is then closed.
    std::optional<std::string> input = std::nullopt;
    Lifetime lifetime = Lifetime::Independent;
    // For a child that ends with the program: a program and its arguments, run (for at most a few
    // seconds, found on PATH, its output discarded) when the program ends while the child still runs, to
    // stop what the child set going outside its group (a speech server's speech, say).
    std::vector<std::string> at_program_end = {};
};

// The program could not be started. The text is the system's, e.g. "No such file or directory".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a run ended. `status` is the exit code, or 128 plus the signal number when a signal ended it.
struct Output {
    int status = 0;
    bool timed_out = false;
    std::string out;
    std::string err;
    // Why the input could not be written in full (e.g. "Broken pipe" when the child closed its end).
    std::optional<std::string> input_error;
    bool success() const { return status == 0 && !timed_out; }
};

// Runs the program to its end and captures both output streams. When a timeout is given and runs out,
// the child's whole process group is killed and `timed_out` is set. Output that descendants write after
// the child itself has ended is not waited for. Throws Error when the program cannot be started.
Output run(const Invocation& invocation, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// A child running beside the program, its output discarded. Destroying the handle neither kills nor
// waits for the process: call kill() and wait() for that. kill() and terminate() may be called from one
// thread while another waits in wait_for_exit(); nothing may run beside wait().
class Child {
public:
    // Starts the program (its invocation may have no input). Throws Error when it cannot be started.
    static Child spawn(const Invocation& invocation);

    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    pid_t pid() const { return pid_; }

    // Sends SIGKILL to the child's whole process group, without waiting. Does nothing once the child has
    // been waited for; failures are ignored.
    void kill();
    // The same with SIGTERM, which lets a program finish what it writes (a recorder its WAV header).
    void terminate();

    // Waits until the child has ended without collecting its status, so that its process id stays
    // reserved and kill() can reach nothing else. False when the timeout ran out first.
    bool wait_for_exit(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    // Waits for the child to end and returns its status (as in Output). Later calls return the same.
    int wait();

private:
    Child(pid_t pid, int pidfd, bool guarded) : pid_(pid), pidfd_(pidfd), guarded_(guarded) {}
    void close_handle();
    void signal_group(int signal);

    pid_t pid_ = -1;
    int pidfd_ = -1;
    bool guarded_ = false;  // it runs under a guardian: it ends with the program
    std::optional<int> status_;
};

// The first executable file called `name` in the directories of PATH, as posix_spawnp would find it.
std::optional<std::filesystem::path> find_on_path(std::string_view name);

}  // namespace orvane::process
