// The test command, scripts/test, run in a copy of the repository whose build and test runners are
// stand-ins that print what the real ones print. Its last line must count every suite, and name each suite
// that gave nothing to count: a C++ suite whose listing ran out of time on a busy machine once went
// unnoticed beside "0 failed".

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/process.h"
#include "support.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// What each stand-in prints, and its exit status.
struct Runner {
    std::string out;
    int status = 0;
};

// What the real runners print when their suite ran.
const Runner kCtest{"100% tests passed, 0 tests failed out of 3\n\nTotal Test time (real) =   0.50 sec\n"};
const Runner kVitest{" Test Files  2 passed (2)\n      Tests  4 passed (4)\n"};
const Runner kNodeTest{"# tests 2\n# pass 2\n# fail 0\n"};
const Runner kWindow{"# tests 1\n# pass 1\n# fail 0\n"};
const Runner kCtestOneFailed{"67% tests passed, 1 tests failed out of 3\n", 8};
// ctest when the listing of the test program runs past its limit: no C++ test runs.
const Runner kListingTimedOut{
    "Test project /repo/build\n"
    "CMake Error at /usr/share/cmake-3.25/Modules/GoogleTestAddTests.cmake:112 (message):\n"
    "  Error running test executable.\n\n"
    "    Path: '/repo/build/orvane_tests'\n"
    "    Result: Process terminated due to timeout\n"
    "    Output:\n\n\n"
    "Errors while running CTest\n",
    8};

void write_file(const fs::path& path, const std::string& text, bool executable = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    if (executable) ::chmod(path.c_str(), 0755);
}

// A stand-in that prints what the runner would and exits with its status. xvfb-run stands for the
// window's test runner, which it would start.
void install_runner(const fs::path& bin, const std::string& name, const Runner& runner) {
    write_file(bin / (name + ".out"), runner.out);
    write_file(bin / name, "#!/bin/sh\ncat \"$(dirname \"$0\")/" + name + ".out\"\nexit " +
                               std::to_string(runner.status) + "\n",
               true);
}

struct Result {
    int status;
    std::string last_line;
};

Result run_test_command(const Runner& ctest, const Runner& vitest, const Runner& node, const Runner& window) {
    test::TempDir root;
    const fs::path repo = root.path() / "repo", bin = root.path() / "bin";
    fs::create_directories(repo / "scripts");
    fs::copy_file(fs::path(ORVANE_SOURCE_DIR) / "scripts/test", repo / "scripts/test");
    write_file(repo / "scripts/build", "#!/bin/sh\nexit 0\n", true);
    write_file(repo / "ui/package.json", "{}\n");
    write_file(repo / "ui/e2e/screens.test.mjs", "");
    write_file(repo / "ui/e2e/first-render.test.mjs", "");  // one of the timed files, run on its own
    fs::create_directories(repo / "tests/e2e");
    install_runner(bin, "ctest", ctest);
    install_runner(bin, "npm", vitest);
    install_runner(bin, "node", node);
    install_runner(bin, "xvfb-run", window);

    const process::Output output = process::run(
        {.program = "/bin/bash",
         .args = {(repo / "scripts/test").string()},
         .env = {{"PATH", bin.string() + ":/usr/bin:/bin"}}});
    std::string out = output.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return {output.status, out.substr(out.rfind('\n') + 1)};
}

TEST(TestCommand, TheLastLineCountsEverySuiteAndNamesThoseThatGaveNoResult) {
    struct Case {
        const char* what;
        Runner ctest, vitest, node, window;
        int status;
        std::string last_line;
    };
    const Runner silent{"", 1};
    const Case cases[] = {
        {"every suite ran", kCtest, kVitest, kNodeTest, kWindow, 0, "Totals: 12 passed, 0 failed"},
        {"the C++ listing ran out of time", kListingTimedOut, kVitest, kNodeTest, kWindow, 1,
         "Totals: 9 passed, 0 failed; no result from the C++ tests"},
        {"the window's runner stopped early", kCtest, kVitest, kNodeTest, silent, 1,
         "Totals: 11 passed, 0 failed; no result from the real window's tests"},
        {"only the C++ tests ran", kCtest, silent, silent, silent, 1,
         "Totals: 3 passed, 0 failed; no result from the web interface's unit tests, the browser tests, the timed "
         "browser tests, the real window's tests"},
        {"a test failed", kCtestOneFailed, kVitest, kNodeTest, kWindow, 1,
         "Totals: 11 passed, 1 failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result result = run_test_command(c.ctest, c.vitest, c.node, c.window);
        EXPECT_EQ(result.last_line, c.last_line);
        EXPECT_EQ(result.status, c.status);
    }
}

}  // namespace
}  // namespace orvane
