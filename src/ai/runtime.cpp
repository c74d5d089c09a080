/*
 * Finds the model server program, reuses a server that already answers or starts one, and seeds
 * the tutor model in the background. start_ai_runtime probes the endpoint with ollama_reachable
 * and spawns `serve` only when nothing answers. It then passes the program, the models folder and
 * the shipped Modelfile path to seed_tutor_model on a detached thread. That thread polls until the
 * server answers, checks `list` for the model, picks a Modelfile through choose_modelfile
 * (rewriting its FROM lines when the weights sit in the data directory) and runs `create`. Every
 * child is built by server_command, so all of them get the same OLLAMA_MODELS setting, and the
 * only state kept is the started child, inside AiRuntimeState behind its mutex.
 */
#include "ai/runtime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "ai/ollama.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Log lines, word for word.
constexpr const char* kNoServerProgram =
    "No bundled or system Ollama found — the AI will be unavailable until one is installed. (Release installers "
    "bundle it under resources/runtime/.)";
constexpr const char* kAlreadyRunning = "Ollama already running; using it.";
// The "{}" markers are filled by text::fill from the list given at each use, as kSeedFailed shows
// with its two values.
constexpr const char* kStarting = "Starting bundled Ollama ({})";
constexpr const char* kCouldNotStart = "Could not start Ollama: {}";
constexpr const char* kNeverReachable = "Ollama did not become reachable; skipping model seed.";
constexpr const char* kAlreadyPresent = "Model '{}' already present; no seed needed.";
constexpr const char* kCouldNotRead = "Could not read bundled Modelfile: {}";
constexpr const char* kCouldNotWrite = "Could not write generated Modelfile: {}";
constexpr const char* kUsingAppDataWeights = "Using weights delivered to app data ({}).";
constexpr const char* kNoWeights =
    "No Modelfile with matching weights — cannot seed '{}' offline. (A dev machine can `ollama pull` instead.)";
constexpr const char* kSeeding = "Seeding '{}' from bundled GGUF (first run, offline)…";
constexpr const char* kCreateNotRun = "Could not run `ollama create`: {}";
constexpr const char* kSeedFailed = "Seeding '{}' failed (exit {}).";
constexpr const char* kSeeded = "Model '{}' seeded successfully.";

// The same name is passed to `create` and searched for in the output of `list`.
constexpr const char* kTutorModel = "nyela";
// Looked for first beside the shipped Modelfile, then in the data directory.
constexpr const char* kWeightsFile = "orvane-qwen.gguf";
constexpr const char* kGeneratedModelfile = "Nyela.generated.Modelfile";
// Created under the data directory and handed to every child as OLLAMA_MODELS.
constexpr const char* kModelsFolder = "ollama-models";

// The budget for each resolved address, so one reachability check can take a multiple of it when
// the host resolves to several addresses.
constexpr auto kConnectTimeout = std::chrono::milliseconds(400);
// A failed probe is followed by a pause, including the last one, so a server that never answers
// costs 40 × 500 ms = 20 s of sleep plus the connect attempts.
constexpr int kSeedProbes = 40;
constexpr auto kSeedProbePause = std::chrono::milliseconds(500);

void log_info(std::string_view m) { log::info(log::kRuntime, m); }
void log_warn(std::string_view m) { log::warn(log::kRuntime, m); }
void log_error(std::string_view m) { log::error(log::kRuntime, m); }

// Errors such as a denied permission are swallowed and count as "absent" rather than throwing.
bool path_exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// ---- Where the server listens -------------------------------------------------------------------

bool connects_within(const addrinfo& address, std::chrono::milliseconds timeout) {
    // Non-blocking, so connect returns at once and only poll bounds the wait; close-on-exec keeps
    // the probe socket out of any child spawned meanwhile.
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    // Any other errno, such as a refused connection, fails at once without waiting.
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // A failed connect also makes the socket writable, so SO_ERROR decides the outcome; poll
        // returning 0 (timeout) or -1 counts as not connected.
        connected = ::poll(&p, 1, int(timeout.count())) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(fd);
    // The socket is closed in every case, and nothing is ever written to it.
    return connected;
}

// ---- Server program -----------------------------------------------------------------------------

// The bundled server program, else the bare name when PATH has one; nothing when neither exists.
std::optional<std::string> locate_server_program(const fs::path& resource_dir) {
    const fs::path bundled = resource_dir / "runtime" / "ollama";
    if (path_exists(bundled)) return bundled.string();
    // The bare name is returned rather than the path that was found.
    if (process::find_on_path("ollama")) return std::string("ollama");
    return std::nullopt;
}

process::Invocation server_command(const std::string& program, const std::optional<fs::path>& models_dir,
                             std::vector<std::string> args) {
    // Environment entries are only additions for the child; without models_dir, nothing about the
    // model store is set here.
    process::Invocation invocation{program, std::move(args), {}};
    if (models_dir) invocation.env.emplace_back("OLLAMA_MODELS", models_dir->string());
    return invocation;
}

// ---- Seeding helpers ----------------------------------------------------------------------------

// The file's text; on failure the system's error text is thrown.
std::string read_text(const fs::path& path) {
    std::string content = files::read(path);
    // files::read throws on its own failures; text that is not UTF-8 is rejected as well, and
    // choose_modelfile logs either one as kCouldNotRead.
    if (!text::is_valid_utf8(content)) throw std::runtime_error("stream did not contain valid UTF-8");
    return content;
}

// The shipped Modelfile with its FROM lines pointing at `weights`: lines end at a line feed (a carriage
// return before it goes too), and the result is joined with line feeds and has none at its end.
std::string rewrite_modelfile(std::string_view modelfile, const fs::path& weights) {
    // Example: "FROM ./a.gguf\r\nPARAMETER x 1\n" gives "FROM <weights>\nPARAMETER x 1"; the final
    // line feed adds no empty line, while blank lines in the middle are kept.
    std::string out;
    bool first = true;
    while (!modelfile.empty()) {
        const auto end = modelfile.find('\n');
        std::string_view line = modelfile.substr(0, end);
        // A carriage return is dropped only when a line feed follows it, so a lone "\r" at the
        // very end stays.
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        if (!first) out += '\n';
        out += rewrite_modelfile_from(line, weights);
        first = false;
        // Skips past the line feed, or consumes the rest when the last line has none, which ends
        // the loop.
        modelfile.remove_prefix(end == std::string_view::npos ? modelfile.size() : end + 1);
    }
    return out;
}

// The Modelfile to create the tutor model from, or nothing (after logging why) when there is none.
std::optional<fs::path> choose_modelfile(const std::optional<fs::path>& modelfile,
                                         const std::optional<fs::path>& data_dir) {
    // No shipped Modelfile: nothing is logged here, and the caller reports kNoWeights.
    if (!modelfile || !path_exists(*modelfile)) return std::nullopt;
    // Weights beside the shipped Modelfile: it is used unchanged.
    if (path_exists(modelfile->parent_path() / kWeightsFile)) return *modelfile;
    if (!data_dir || !path_exists(*data_dir / kWeightsFile)) return std::nullopt;

    const fs::path weights = *data_dir / kWeightsFile;
    std::string shipped;
    try {
        shipped = read_text(*modelfile);
    } catch (const std::exception& e) {
        log_error(text::fill(kCouldNotRead, {e.what()}));
        return std::nullopt;
    }
    // The rewritten copy is placed in the data directory next to the weights it names.
    const fs::path generated = *data_dir / kGeneratedModelfile;
    try {
        files::write(generated, rewrite_modelfile(shipped, weights));
    } catch (const std::exception& e) {
        log_error(text::fill(kCouldNotWrite, {e.what()}));
        return std::nullopt;
    }
    log_info(text::fill(kUsingAppDataWeights, {weights.string()}));
    return generated;
}

}  // namespace

// ---- Runtime state ------------------------------------------------------------------------------

void AiRuntimeState::stop_started_server() {
    // The child is moved out under the lock and killed after the lock is released; a second call
    // finds nothing and does nothing.
    std::optional<process::Child> server;
    {
        std::lock_guard lock(mutex_);
        server.swap(server_);
    }
    if (server) server->kill();
}

bool AiRuntimeState::started_server() const {
    std::lock_guard lock(mutex_);
    return server_.has_value();
}

bool ollama_reachable() {
    // Where the client would send its requests: an address the client cannot use counts as no server.
    const std::optional<ServerEndpoint> endpoint = ollama_endpoint();
    if (!endpoint) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port must be numeric; a service name makes resolution fail, which counts as unreachable.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    // On a resolution failure nothing was allocated, so there is nothing to free.
    if (::getaddrinfo(endpoint->host.c_str(), endpoint->port.c_str(), &hints, &found) != 0) return false;
    bool reached = false;
    // Addresses are tried in resolver order and the loop stops at the first one that connects; a
    // host giving IPv6 and IPv4 may cost up to 400 ms for each.
    for (const addrinfo* a = found; a != nullptr && !reached; a = a->ai_next) reached = connects_within(*a, kConnectTimeout);
    ::freeaddrinfo(found);
    return reached;
}

std::unique_ptr<AiRuntimeState> start_ai_runtime(const fs::path& resource_dir, const std::optional<fs::path>& data_dir) {
    const std::optional<std::string> program = locate_server_program(resource_dir);
    if (!program) {
        log_warn(kNoServerProgram);
        // An empty state: the caller has nothing to stop.
        return std::make_unique<AiRuntimeState>();
    }

    std::optional<fs::path> models_dir;
    if (data_dir) {
        std::error_code ec;
        // create_directories reports no error when the folder already exists, so models_dir is set
        // then too; on any error the children get no OLLAMA_MODELS.
        fs::create_directories(*data_dir / kModelsFolder, ec);
        if (!ec) models_dir = *data_dir / kModelsFolder;
    }

    std::optional<process::Child> server;
    // A server found running is not stored, so stop_started_server can never kill it.
    if (ollama_reachable()) {
        log_info(kAlreadyRunning);
    } else {
        log_info(text::fill(kStarting, {*program}));
        try {
            // On spawn failure the empty state is returned and no seeding starts.
            server = process::Child::spawn(server_command(*program, models_dir, {"serve"}));
        } catch (const process::Error& e) {
            log_error(text::fill(kCouldNotStart, {e.what()}));
            return std::make_unique<AiRuntimeState>();
        }
    }

    try {
        // std::thread copies its arguments, so the paths outlive this frame and the detached
        // thread never refers to the caller's locals.
        std::thread(seed_tutor_model, *program, models_dir, resource_dir / "runtime" / "Nyela.offline.Modelfile",
                    data_dir)
            .detach();
    } catch (const std::system_error&) {
        // When the thread cannot be created, the server just started is killed before the
        // exception leaves, so no child is left running untracked.
        if (server) server->kill();
        throw std::runtime_error("failed to spawn thread");
    }
    return server ? std::make_unique<AiRuntimeState>(std::move(*server)) : std::make_unique<AiRuntimeState>();
}

void seed_tutor_model(const std::string& program, const std::optional<fs::path>& models_dir,
                      const std::optional<fs::path>& modelfile, const std::optional<fs::path>& data_dir) {
    // 1. Wait for the server.
    bool reachable = false;
    // Stops at the first probe that connects.
    for (int probe = 0; probe < kSeedProbes && !reachable; ++probe) {
        reachable = ollama_reachable();
        if (!reachable) std::this_thread::sleep_for(kSeedProbePause);
    }
    if (!reachable) {
        log_warn(kNeverReachable);
        return;
    }

    // 2. Is the tutor model there already? A list that cannot run counts as "no".
    try {
        const process::Output listed = process::run(server_command(program, models_dir, {"list"}));
        // A plain substring search: any output containing the model name counts as present.
        if (listed.out.find(kTutorModel) != std::string::npos) {
            log_info(text::fill(kAlreadyPresent, {kTutorModel}));
            return;
        }
    } catch (const process::Error&) {
    }

    // 3. Choose the Modelfile.
    const std::optional<fs::path> chosen = choose_modelfile(modelfile, data_dir);
    if (!chosen) {
        log_warn(text::fill(kNoWeights, {kTutorModel}));
        return;
    }

    // 4. Create the model, and 5. report how that went.
    log_info(text::fill(kSeeding, {kTutorModel}));
    int status;
    try {
        // Spawning and then waiting blocks this thread until `create` exits; its exit status
        // decides which message is logged.
        status = process::Child::spawn(server_command(program, models_dir, {"create", kTutorModel, "-f", chosen->string()}))
                     .wait();
    } catch (const process::Error& e) {
        log_error(text::fill(kCreateNotRun, {e.what()}));
        return;
    }
    if (status != 0) log_error(text::fill(kSeedFailed, {kTutorModel, std::to_string(status)}));
    else log_info(text::fill(kSeeded, {kTutorModel}));
}

// Example: "  FROM ./x.gguf" gives "FROM " plus the weights path, while "FROMAGE", "from x" or
// "FROM" followed by a tab are kept as they are.
std::string rewrite_modelfile_from(std::string_view line, const fs::path& weights) {
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t next = pos;
        // next_code_point advances `next` past one code point; the loop stops with pos at the
        // first code point that is not white space.
        if (!text::is_white_space(text::next_code_point(line, next))) break;
        pos = next;
    }
    if (line.substr(pos).starts_with("FROM ")) return "FROM " + weights.string();
    return std::string(line);
}

}  // namespace orvane
