/*
 * Tests how the local model server is started and how the tutor model is seeded offline. The tests
 * use a fake command-line program that records each call (its arguments, its OLLAMA_MODELS value
 * and its pid) and a fake model server that answers probes. test::ModelServerAddress and
 * test::ScopedEnv point the code at a chosen address and PATH, and test::LogCapture collects the
 * messages so each test can pin them in order. The start tests follow the path from probing the
 * address, through finding a bundled or PATH program, to starting it and killing it; the seeding
 * tests follow the path from listing models to creating one from the right Modelfile.
 */
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "ai/runtime.h"
#include "fakes/fake_model_server.h"
#include "fakes/fake_ollama_cli.h"
#include "log_capture.h"
#include "support.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

// The exact message logged when no program is found among the resources or on PATH; tests compare
// whole messages, so a change to the wording must be made here too.
constexpr const char* kNoServerProgram =
    "No bundled or system Ollama found — the AI will be unavailable until one is installed. (Release installers "
    "bundle it under resources/runtime/.)";
// A listing with one model, nyela:latest, in the listing's column format, so the seeding step
// finds the model present and runs nothing more.
constexpr const char* kListedNyela = "NAME            ID      SIZE\nnyela:latest    abc     4.7 GB\n";

// Reads the whole file in binary mode, so no newline translation happens; used both to copy the
// fake program and to check the generated Modelfile byte for byte.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing parent folders first, so a test can drop a file anywhere under a temp tree; an
// existing file is overwritten.
void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// PATH with only the fake's folder and the system's own (so `sh`, `sleep` and `cat` are found).
std::string path_with(const fs::path& dir) { return dir.string() + ":/usr/bin:/bin"; }

// The signal that ended a child of this process, waiting for it to end; -1 if it did not.
int reaped_signal(pid_t pid) {
    // Polls with WNOHANG every 10 ms until test::kWaitLimit passes, so a child that never ends
    // cannot hang the test. A normal exit returns -1, and so does a timeout, which also sends
    // SIGKILL so the child does not outlive the test.
    int status = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + test::kWaitLimit;
         std::chrono::steady_clock::now() < deadline;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    return -1;
}

// Each case sets OLLAMA_HOST and checks only whether the probe connects. A bare host:port, a
// trailing slash and a user part all reach the fake. An address with no port goes to port 80, and
// a port that is not a number counts as unreachable instead of making the probe throw.
TEST(Runtime, ProbeUsesTheHostAndPortOfOllamaHost) {
    test::FakeModelServer server;
    test::QuietPort quiet;
    const std::string port = std::to_string(server.port());
    struct Case {
        std::string host;
        bool reachable;
    };
    const Case cases[] = {
        {server.base_url(), true},
        {"127.0.0.1:" + port, true},
        {"http://localhost:" + port + "/", true},
        {"http://user@127.0.0.1:" + port, true},
        {quiet.base_url(), false},
        {"http://127.0.0.1", false},  // port 80
        {"http://127.0.0.1:not-a-port", false},
    };
    for (const Case& c : cases) {
        test::ScopedEnv host("OLLAMA_HOST", c.host);
        // Streaming c.host names the address that gave the wrong answer.
        EXPECT_EQ(ollama_reachable(), c.reachable) << c.host;
    }
}

// With OLLAMA_HOST unset, the probe must use loopback port 11434. The test binds a fake server
// there and skips when something already holds that port, because a failed bind throws. Resetting
// the fake shows that the probe reports false once nothing answers, so an earlier true result is
// not reused.
TEST(Runtime, ProbeDefaultsToLoopbackPort11434) {
    test::ScopedEnv host("OLLAMA_HOST", std::nullopt);
    std::unique_ptr<test::FakeModelServer> server;
    try {
        server = std::make_unique<test::FakeModelServer>(11434);
    } catch (const std::exception&) {
        GTEST_SKIP() << "port 11434 is in use here";
    }
    EXPECT_TRUE(ollama_reachable());
    server.reset();
    EXPECT_FALSE(ollama_reachable());
}

// A server that already answers is reused: started_server() stays false, and the only program call
// is list. That call runs with OLLAMA_MODELS set to the data folder's ollama-models, and that
// folder is created even though no server is started.
TEST(Runtime, ReusesAServerThatAlreadyAnswersAndStopsNothing) {
    test::LogCapture logs;
    test::TempDir resources, data;
    test::FakeOllamaCli cli;
    cli.set_list_output(kListedNyela);
    test::FakeModelServer server;
    test::ModelServerAddress address(server.base_url());
    test::ScopedEnv path("PATH", path_with(cli.bin_dir()));

    auto state = start_ai_runtime(resources.path(), data.path());
    EXPECT_FALSE(state->started_server());
    // Seeding runs on another thread, so the test waits for its last message before it reads the
    // log or the recorded calls.
    ASSERT_TRUE(logs.wait_for("Model 'nyela' already present; no seed needed."));
    EXPECT_THAT(logs.messages(), ElementsAre("Ollama already running; using it.",
                                             "Model 'nyela' already present; no seed needed."));

    const auto calls = cli.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"list"});
    EXPECT_EQ(calls[0].models, (data.path() / "ollama-models").string());
    EXPECT_TRUE(fs::is_directory(data.path() / "ollama-models"));

    // Stopping must leave alone a server this process did not start, so no further program call
    // appears.
    state->stop_started_server();
    EXPECT_EQ(cli.calls().size(), 1u);
}

// Runs once with the program copied into resources/runtime/ollama and once with it found on PATH.
// The bundled case leaves the fake's folder off PATH, so the program that runs can only be the
// bundled copy, and the start message must name that copy's full path.
TEST(Runtime, StartsTheServerWhenNoneAnswersAndKillsItAtExit) {
    struct Case {
        bool bundled;  // the program among the resources, else on PATH
    };
    for (const Case c : {Case{true}, Case{false}}) {
        test::LogCapture logs;
        test::TempDir resources, data;
        test::FakeOllamaCli cli;
        cli.set_list_output(kListedNyela);
        test::QuietPort port;
        test::ModelServerAddress address(port.base_url());
        std::string program = "ollama";
        if (c.bundled) {
            program = (resources.path() / "runtime" / "ollama").string();
            write_file(program, read_file(cli.program()));
            // owner_all gives the copy execute permission, which write_file does not set.
            fs::permissions(program, fs::perms::owner_all);
        }
        test::ScopedEnv path("PATH", c.bundled ? std::string("/usr/bin:/bin") : path_with(cli.bin_dir()));

        auto state = start_ai_runtime(resources.path(), data.path());
        EXPECT_TRUE(state->started_server());
        // The start itself must run serve and hand the models folder to the child; this process's
        // own environment must not gain OLLAMA_MODELS.
        const auto serve = cli.wait_for("serve");
        ASSERT_TRUE(serve);
        EXPECT_EQ(serve->args, std::vector<std::string>{"serve"});
        EXPECT_EQ(serve->models, (data.path() / "ollama-models").string());
        EXPECT_EQ(std::getenv("OLLAMA_MODELS"), nullptr);  // given to the child only

        // The server comes up; the seeding thread finds the model listed.
        port.release();
        test::FakeModelServer server(port.port());
        ASSERT_TRUE(logs.wait_for("Model 'nyela' already present; no seed needed."));
        EXPECT_THAT(logs.messages(), ElementsAre("Starting bundled Ollama (" + program + ")",
                                                 "Model 'nyela' already present; no seed needed."));

        // Stopping clears started_server() and must end the child with SIGKILL; reaped_signal
        // returns the signal, or -1 if the child was still running when the wait ran out.
        state->stop_started_server();
        EXPECT_FALSE(state->started_server());
        EXPECT_EQ(reaped_signal(serve->pid), SIGKILL);
    }
}

// With PATH set to an empty folder and no bundled program, only the not-found message is logged
// and nothing is started.
TEST(Runtime, WithoutAServerProgramNothingStarts) {
    test::LogCapture logs;
    test::TempDir resources, data, empty;
    test::QuietPort port;
    test::ModelServerAddress address(port.base_url());
    test::ScopedEnv path("PATH", empty.path().string());

    auto state = start_ai_runtime(resources.path(), data.path());
    EXPECT_FALSE(state->started_server());
    EXPECT_THAT(logs.messages(), ElementsAre(kNoServerProgram));
}

// A folder in the bundled program's place is found but cannot be executed. The start message comes
// first, then the failure with the system's error text, and no seeding message follows. The data
// folder is passed as std::nullopt here.
TEST(Runtime, AServerProgramThatCannotStartIsLoggedAndNotSeeded) {
    test::LogCapture logs;
    test::TempDir resources, data;
    fs::create_directories(resources.path() / "runtime" / "ollama");  // a folder, not a program
    test::QuietPort port;
    test::ModelServerAddress address(port.base_url());

    auto state = start_ai_runtime(resources.path(), std::nullopt);
    EXPECT_FALSE(state->started_server());
    EXPECT_THAT(logs.messages(),
                ElementsAre("Starting bundled Ollama (" + (resources.path() / "runtime" / "ollama").string() + ")",
                            "Could not start Ollama: Permission denied"));
}

// kShipped mixes CRLF endings, an indented FROM, a second FROM, a lower-case from and a tab after
// FROM, so one file pins how each kind of line is rewritten.
TEST(Seeding, ListThenCreateFromTheRightModelfile) {
    const std::string kShipped =
        "# Nyela\r\n  FROM ./orvane-qwen.gguf\r\nPARAMETER num_ctx 4096\r\nFROM second\r\nfrom lower\r\nFROM\ttab\r\n";
    enum class Weights { None, Beside, AppData, Both };
    struct Case {
        const char* name;
        std::string listed;
        bool shipped_modelfile;
        Weights weights;
        int create_status;
        bool generated_is_folder;
        std::vector<std::string> logs;  // after the wait for the server
        bool creates;
        bool from_generated;
    };
    const std::string seeding = "Seeding 'nyela' from bundled GGUF (first run, offline)…";
    const std::string seeded = "Model 'nyela' seeded successfully.";
    const std::string no_weights =
        "No Modelfile with matching weights — cannot seed 'nyela' offline. (A dev machine can `ollama pull` instead.)";
    // A listed name that only begins with the model's name counts as present, while one differing
    // only in case does not. Weights beside the shipped Modelfile, or in both places, use that
    // file as it is. Weights only in app data need a generated copy that points at them. No
    // weights, no shipped Modelfile or an unwritable copy all refuse to seed, and a failing create
    // logs its exit code.
    const Case cases[] = {
        {"another model named like it", "nyela-old:latest\n", true, Weights::Beside, 0, false,
         {"Model 'nyela' already present; no seed needed."}, false, false},
        {"weights beside the Modelfile", "Nyela:latest\n", true, Weights::Beside, 0, false, {seeding, seeded}, true,
         false},
        {"weights in both places", "", true, Weights::Both, 0, false, {seeding, seeded}, true, false},
        {"weights in app data", "", true, Weights::AppData, 0, false,
         {"Using weights delivered to app data (@DATA@/orvane-qwen.gguf).", seeding, seeded}, true, true},
        {"no weights", "", true, Weights::None, 0, false, {no_weights}, false, false},
        {"no shipped Modelfile", "", false, Weights::AppData, 0, false, {no_weights}, false, false},
        {"create fails", "", true, Weights::Beside, 3, false, {seeding, "Seeding 'nyela' failed (exit 3)."}, true,
         false},
        {"generated Modelfile not writable", "", true, Weights::AppData, 0, true,
         {"Could not write generated Modelfile: Is a directory", no_weights}, false, false},
    };
    // One fake server answers for every case, so seed_tutor_model's wait for the server ends at
    // once.
    test::FakeModelServer server;
    test::ModelServerAddress address(server.base_url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture logs;
        test::TempDir resources, data;
        test::FakeOllamaCli cli;
        cli.set_list_output(c.listed);
        cli.set_create_status(c.create_status);
        const fs::path modelfile = resources.path() / "runtime" / "Nyela.offline.Modelfile";
        const fs::path models = data.path() / "ollama-models";
        if (c.shipped_modelfile) write_file(modelfile, kShipped);
        if (c.weights == Weights::Beside || c.weights == Weights::Both)
            write_file(resources.path() / "runtime" / "orvane-qwen.gguf", "GGUF");
        if (c.weights == Weights::AppData || c.weights == Weights::Both)
            write_file(data.path() / "orvane-qwen.gguf", "GGUF");
        const fs::path generated = data.path() / "Nyela.generated.Modelfile";
        if (c.generated_is_folder) fs::create_directories(generated);

        // Called directly, without a start; the fake program stands in for the server program and
        // records its calls.
        seed_tutor_model(cli.program().string(), models, modelfile, data.path());

        std::vector<std::string> expected_logs;
        for (std::string line : c.logs) {
            // @DATA@ marks the per-run temp data folder, which is only known at run time; 6 is the
            // length of that marker.
            if (const auto at = line.find("@DATA@"); at != std::string::npos) line.replace(at, 6, data.path().string());
            expected_logs.push_back(line);
        }
        EXPECT_EQ(logs.messages(), expected_logs);
        // Every message must be logged under the runtime's target name.
        for (const auto& line : logs.lines()) EXPECT_EQ(line.target, "app_lib::ai::runtime");

        const auto calls = cli.calls();
        // A list call always comes first, and create follows only when seeding goes ahead; every
        // call gets the same models folder.
        ASSERT_EQ(calls.size(), c.creates ? 2u : 1u);
        EXPECT_EQ(calls[0].args, std::vector<std::string>{"list"});
        for (const auto& call : calls) EXPECT_EQ(call.models, models.string());
        if (c.creates) {
            // create passes the generated copy only when the weights are found in app data alone;
            // otherwise it passes the shipped Modelfile.
            const fs::path used = c.from_generated ? generated : modelfile;
            EXPECT_EQ(calls[1].args, (std::vector<std::string>{"create", "nyela", "-f", used.string()}));
        }
        if (c.from_generated) {
            const std::string weights = (data.path() / "orvane-qwen.gguf").string();
            // The generated copy has LF line ends and no trailing newline. Each upper-case FROM
            // followed by a space, indented or not, now points at the absolute app-data weights
            // and has lost its indentation, while the lower-case line and the tab-separated line
            // are kept as they were.
            EXPECT_EQ(read_file(generated), "# Nyela\nFROM " + weights + "\nPARAMETER num_ctx 4096\nFROM " + weights +
                                                "\nfrom lower\nFROM\ttab");
        } else if (!c.generated_is_folder) {
            // When the shipped file is used, no copy may be left in the data folder.
            EXPECT_FALSE(fs::exists(generated));
        }
    }
}

// With no models folder, neither call gets OLLAMA_MODELS. The model is not listed, so create runs.
// When the program path does not exist, the failed listing logs nothing and seeding still goes
// ahead; then the failure to run create is logged with the system's error text.
TEST(Seeding, WithoutAModelsFolderOrAProgram) {
    test::FakeModelServer server;
    test::ModelServerAddress address(server.base_url());
    test::TempDir resources;
    write_file(resources.path() / "runtime" / "Nyela.offline.Modelfile", "FROM ./orvane-qwen.gguf\n");
    write_file(resources.path() / "runtime" / "orvane-qwen.gguf", "GGUF");
    {
        test::FakeOllamaCli cli;
        seed_tutor_model(cli.program().string(), std::nullopt, resources.path() / "runtime" / "Nyela.offline.Modelfile",
                         std::nullopt);
        const auto calls = cli.calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].models, std::nullopt);
        EXPECT_EQ(calls[1].models, std::nullopt);
    }
    test::LogCapture logs;
    seed_tutor_model((resources.path() / "missing-ollama").string(), std::nullopt,
                     resources.path() / "runtime" / "Nyela.offline.Modelfile", std::nullopt);
    EXPECT_THAT(logs.messages(), ElementsAre("Seeding 'nyela' from bundled GGUF (first run, offline)…",
                                             "Could not run `ollama create`: No such file or directory"));
}

// Pins the rewrite of a single line. Leading spaces, tabs and the ideographic space U+3000 are
// dropped before matching, and everything after FROM, a trailing comment included, is replaced by
// the weights path. Only an upper-case FROM followed by a space matches, so lower case, a tab
// separator, a longer word, a commented line and an empty line come back unchanged.
TEST(Seeding, FromLinesAreRewrittenWhateverTheirIndentation) {
    const fs::path weights = "/data/orvane-qwen.gguf";
    struct Case {
        const char* line;
        const char* rewritten;
    };
    const Case cases[] = {
        {"FROM ./orvane-qwen.gguf", "FROM /data/orvane-qwen.gguf"},
        {" \t\u3000FROM x # note", "FROM /data/orvane-qwen.gguf"},
        {"FROM ", "FROM /data/orvane-qwen.gguf"},
        {"from ./x", "from ./x"},
        {"FROM\t./x", "FROM\t./x"},
        {"FROMAGE", "FROMAGE"},
        {"# FROM x", "# FROM x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rewrite_modelfile_from(c.line, weights), c.rewritten) << c.line;
}

}  // namespace
}  // namespace orvane
