#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "platform/process.h"
#include "support.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

process::Invocation shell(const std::string& script, process::Lifetime lifetime = process::Lifetime::Independent) {
    return {.program = "/bin/sh", .args = {"-c", script}, .lifetime = lifetime};
}

// A child that ends with the program runs under a guardian: it must behave as any other child does.
constexpr process::Lifetime kLifetimes[] = {process::Lifetime::Independent, process::Lifetime::EndsWithProgram};

const char* name(process::Lifetime lifetime) {
    return lifetime == process::Lifetime::Independent ? "independent" : "ends with the program";
}

// Whether the process exists and has not ended; a zombie waiting for its parent counts as ended.
bool alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto state = line.find(") ");
    return state != std::string::npos && line[state + 2] != 'Z';
}

// Polls until the process is gone (reaped by whoever owns it), up to `timeout`.
bool gone_within(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (alive(pid) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    return !alive(pid);
}

TEST(Process, CapturesBothStreamsAndTheExitStatus) {
    struct Case {
        const char* script;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"printf 'one\\ntwo'", 0, "one\ntwo", ""},
        {"echo oops >&2; exit 3", 3, "", "oops\n"},
        {"kill -TERM $$", 128 + SIGTERM, "", ""},
        // More than a pipe holds, on both streams at once: neither may stall the other.
        {"head -c 200000 /dev/zero | tr '\\0' a; head -c 150000 /dev/zero | tr '\\0' b >&2", 0, nullptr, nullptr},
    };
    for (const process::Lifetime lifetime : kLifetimes) {
        for (const Case& c : cases) {
            const process::Output output = process::run(shell(c.script, lifetime));
            EXPECT_EQ(output.status, c.status) << c.script << ", " << name(lifetime);
            EXPECT_FALSE(output.timed_out);
            if (c.out != nullptr) {
                EXPECT_EQ(output.out, c.out) << c.script;
                EXPECT_EQ(output.err, c.err) << c.script;
            } else {
                EXPECT_EQ(output.out, std::string(200000, 'a'));
                EXPECT_EQ(output.err, std::string(150000, 'b'));
            }
        }
    }
}

TEST(Process, ChildGetsItsOwnVariablesStdinFromDevNullAndNoOtherDescriptor) {
    // A descriptor opened without close-on-exec, as a library might leave one.
    const int leaky = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaky, 3);
    test::ScopedEnv inherited("ORVANE_T_INHERITED", "kept"), replaced("ORVANE_T_REPLACED", "old");

    for (const process::Lifetime lifetime : kLifetimes) {
        process::Invocation invocation = shell(
            "echo \"$ORVANE_T_INHERITED $ORVANE_T_REPLACED $ORVANE_T_ADDED\"; readlink /proc/$$/fd/0; ls /proc/$$/fd",
            lifetime);
        invocation.env = {{"ORVANE_T_REPLACED", "new"}, {"ORVANE_T_ADDED", "added"}};
        EXPECT_EQ(process::run(invocation).out, "kept new added\n/dev/null\n0\n1\n2\n") << name(lifetime);
    }
    ::close(leaky);

    EXPECT_STREQ(std::getenv("ORVANE_T_REPLACED"), "old");  // our own environment is untouched
    EXPECT_EQ(std::getenv("ORVANE_T_ADDED"), nullptr);
}

TEST(Process, TimeoutKillsTheWholeGroupAndReturnsPromptly) {
    for (const process::Lifetime lifetime : kLifetimes) {
        // The grandchild keeps the output pipe open for as long as the test holds it; the run must not
        // wait for it.
        test::TempDir dir;
        const auto hold = dir.path() / "hold";
        std::ofstream(hold) << "";
        const std::string script = "(while [ -e '" + hold.string() + "' ]; do sleep 0.02; done) & echo $!; wait";
        // On a busy machine the shell may be killed before it has started the grandchild; the run is then
        // tried again with a longer time-out until the grandchild's pid arrives.
        process::Output output;
        for (auto timeout = 300ms; output.out.empty() && timeout < test::kWaitLimit; timeout *= 2) {
            auto running = std::async(std::launch::async, [&] { return process::run(shell(script, lifetime), timeout); });
            const bool returned = running.wait_for(test::kWaitLimit) == std::future_status::ready;
            if (!returned) std::filesystem::remove(hold);
            ASSERT_TRUE(returned) << "the run waited for the grandchild, " << name(lifetime);
            output = running.get();
            EXPECT_TRUE(output.timed_out);
            EXPECT_FALSE(output.success());
            EXPECT_EQ(output.status, 128 + SIGKILL);
        }
        ASSERT_FALSE(output.out.empty()) << "the shell never started the grandchild, " << name(lifetime);
        // Checked while the hold file is still there: a grandchild that outlived the kill keeps running.
        const pid_t grandchild = pid_t(std::stol(output.out));
        EXPECT_TRUE(gone_within(grandchild, test::kWaitLimit)) << "the grandchild outlived the timeout, " << name(lifetime);
        std::filesystem::remove(hold);
    }
}

TEST(Process, ProgramsAreFoundOnPathOrFailWithTheSystemsText) {
    test::TempDir dir;
    const auto script = dir.path() / "orvane-t-tool";
    std::ofstream(script) << "#!/bin/sh\necho found \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    std::ofstream(dir.path() / "orvane-t-plain") << "not executable\n";
    test::ScopedEnv path("PATH", dir.path().string() + ":" + std::getenv("PATH"));

    EXPECT_EQ(process::find_on_path("orvane-t-tool"), script);
    EXPECT_EQ(process::find_on_path("orvane-t-plain"), std::nullopt);
    EXPECT_EQ(process::find_on_path("orvane-t-missing"), std::nullopt);

    for (const process::Lifetime lifetime : kLifetimes) {
        EXPECT_EQ(process::run({.program = "orvane-t-tool", .args = {"a b", "c"}, .lifetime = lifetime}).out,
                  "found a b c\n");
        try {
            process::run({.program = "orvane-t-missing", .lifetime = lifetime});
            ADD_FAILURE() << "a missing program started, " << name(lifetime);
        } catch (const process::Error& e) {
            EXPECT_STREQ(e.what(), "No such file or directory");
        }
        try {
            process::Child::spawn({.program = (dir.path() / "orvane-t-plain").string(), .lifetime = lifetime});
            ADD_FAILURE() << "a file without the right to run started, " << name(lifetime);
        } catch (const process::Error& e) {
            EXPECT_STREQ(e.what(), "Permission denied");
        }
    }
}

// The number written to the file once it is there, 0 when it did not come within the safety bound.
pid_t read_pid(const std::filesystem::path& file) {
    pid_t pid = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + test::kWaitLimit;
         pid == 0 && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms))
        std::ifstream(file) >> pid;
    return pid;
}

TEST(Process, SpawnedChildRunsDetachedUntilKilled) {
    for (const process::Lifetime lifetime : kLifetimes) {
        test::TempDir dir;
        const auto marker = dir.path() / "children";
        process::Child child =
            process::Child::spawn(shell("sleep 30 & echo $! > " + marker.string() + "; wait", lifetime));
        const pid_t pid = child.pid();
        const pid_t grandchild = read_pid(marker);
        ASSERT_GT(grandchild, 0);
        EXPECT_EQ(::getpgid(pid), pid);  // a group of its own
        EXPECT_EQ(::getpgid(grandchild), pid);

        child.kill();
        EXPECT_EQ(child.wait(), 128 + SIGKILL);
        EXPECT_EQ(child.wait(), 128 + SIGKILL);
        EXPECT_TRUE(gone_within(grandchild, test::kWaitLimit)) << name(lifetime);
        child.kill();  // after the wait: nothing to do, and no stray signal
    }
}

TEST(Process, AKilledGuardianLeavesNothingOfItsGroupRunning) {
    // The guardian of a child that ends with the program can be killed on its own (out of memory, or a
    // kill of part of the process tree). The child and what it started must not run on without it.
    struct Case {
        const char* how;
        std::function<int(const process::Invocation&, const std::function<void()>& kill_guardian)> run;
    };
    const Case cases[] = {
        {"spawned and waited for",
         [](const process::Invocation& invocation, const std::function<void()>& kill_guardian) {
             process::Child child = process::Child::spawn(invocation);
             kill_guardian();
             return child.wait();
         }},
        {"run to its end",
         [](const process::Invocation& invocation, const std::function<void()>& kill_guardian) {
             auto running = std::async(std::launch::async, [&] { return process::run(invocation).status; });
             kill_guardian();
             return running.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        test::TempDir dir;
        const auto guardian_file = dir.path() / "guardian", started = dir.path() / "started";
        const auto invocation = shell("echo $PPID > " + guardian_file.string() + "; sleep 600 & echo $! > " +
                                          started.string() + "; wait",
                                      process::Lifetime::EndsWithProgram);
        pid_t grandchild = 0;
        const int status = c.run(invocation, [&] {
            grandchild = read_pid(started);
            const pid_t guardian = read_pid(guardian_file);
            if (grandchild > 0 && guardian > 0) ::kill(guardian, SIGKILL);
        });
        EXPECT_EQ(status, 128 + SIGKILL);
        ASSERT_GT(grandchild, 0);
        EXPECT_TRUE(gone_within(grandchild, test::kWaitLimit)) << "what the child started runs on";
    }
}

TEST(Process, AGuardedChildLeavesNothingOfItsGroupRunningWhenItEnds) {
    // A child that ends with the program may start a process of its own and end without it, well or not.
    // Left in the group, that process would run on for good. It must end with the child, also before the
    // program has waited for it: a program killed in between never does.
    enum class Way { Waited, Run, NotYetWaited };
    const std::pair<Way, const char*> ways[] = {
        {Way::Waited, "spawned and waited for"},
        {Way::Run, "run to its end"},
        {Way::NotYetWaited, "ended, not yet waited for"},
    };
    for (const auto& [way, how] : ways) {
        for (const int exit_code : {0, 3}) {
            SCOPED_TRACE(std::string(how) + ", exit " + std::to_string(exit_code));
            test::TempDir dir;
            const auto started = dir.path() / "started";
            const auto invocation = shell("sleep 600 & echo $! > " + started.string() + "; exit " +
                                              std::to_string(exit_code),
                                          process::Lifetime::EndsWithProgram);
            int status = -1;
            if (way == Way::Run) {
                status = process::run(invocation).status;
            } else {
                process::Child child = process::Child::spawn(invocation);
                if (way == Way::NotYetWaited) {
                    ASSERT_TRUE(child.wait_for_exit(test::kWaitLimit));
                    const pid_t grandchild = read_pid(started);
                    ASSERT_GT(grandchild, 0);
                    EXPECT_TRUE(gone_within(grandchild, test::kWaitLimit)) << "what the child started outlives it";
                }
                status = child.wait();
            }
            EXPECT_EQ(status, exit_code);
            const pid_t grandchild = read_pid(started);
            ASSERT_GT(grandchild, 0);
            EXPECT_TRUE(gone_within(grandchild, test::kWaitLimit)) << "what the child started runs on";
        }
    }
}

TEST(Process, FeedsInputInTheWorkingDirectoryWhileDrainingOutput) {
  for (const process::Lifetime lifetime : kLifetimes) {
    SCOPED_TRACE(name(lifetime));
    test::TempDir dir;
    // A megabyte through cat: both pipes fill up at once, and neither may stall the other.
    std::string input;
    while (input.size() < (1 << 20)) input += "line of text\n";
    process::Invocation invocation = shell("pwd -P; cat", lifetime);
    invocation.cwd = dir.path();
    invocation.input = input;
    const process::Output output = process::run(invocation);
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.input_error, std::nullopt);
    EXPECT_EQ(output.out, std::filesystem::canonical(dir.path()).string() + "\n" + input);

    // A child that never reads: the write breaks, and the program goes on.
    invocation = shell("exit 3", lifetime);
    invocation.input = input;
    const process::Output closed = process::run(invocation);
    EXPECT_EQ(closed.status, 3);
    EXPECT_EQ(closed.input_error, "Broken pipe");

    invocation = shell("true", lifetime);
    invocation.cwd = dir.path() / "missing";
    EXPECT_THROW(process::run(invocation), process::Error);
  }
}

TEST(Process, WaitForExitLeavesTheChildToBeReaped) {
    for (const process::Lifetime lifetime : kLifetimes) {
        process::Child child = process::Child::spawn(shell("sleep 30 & wait", lifetime));
        EXPECT_FALSE(child.wait_for_exit(100ms));  // it gives up after the time it is given
        child.terminate();
        EXPECT_TRUE(child.wait_for_exit(test::kWaitLimit));
        // Ended but not reaped: its pid stays reserved until wait().
        EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(child.pid())));
        EXPECT_EQ(child.wait(), 128 + SIGTERM) << name(lifetime);
        EXPECT_TRUE(child.wait_for_exit(0ms));
    }
}

TEST(Process, AChildOutlivesTheThreadThatStartedIt) {
    // Children are started from the worker pool's threads; a thread's end is not the program's.
    test::TempDir dir;
    const auto go = dir.path() / "go";
    std::optional<process::Child> child;
    std::thread([&] {
        child = process::Child::spawn(
            shell("while [ ! -e " + go.string() + " ]; do sleep 0.01; done; exit 7", process::Lifetime::EndsWithProgram));
    }).join();
    std::ofstream(go) << "";
    EXPECT_EQ(child->wait(), 7);
}

}  // namespace
}  // namespace orvane
