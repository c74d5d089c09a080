#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/process.h"

namespace orvane {

// The model server as start-up left it: the server process this program started itself, if any, behind
// a mutex. A server that was already running is not ours and is never stopped.
class AiRuntimeState {
public:
    AiRuntimeState() = default;
    explicit AiRuntimeState(process::Child server) : server_(std::move(server)) {}
    AiRuntimeState(const AiRuntimeState&) = delete;
    AiRuntimeState& operator=(const AiRuntimeState&) = delete;

    // At exit: takes the started server out of the state and kills its process group without waiting.
    // Does nothing when there is none. Dropping the state without this call leaves the server running.
    void stop_started_server();

    // Whether the state holds a server this program started.
    bool started_server() const;

private:
    mutable std::mutex mutex_;
    std::optional<process::Child> server_;
};

// Finds or starts the local model server and starts the tutor-model seeding in the background. Never
// fails: problems are logged and the AI features fail later, one request at a time.
//   - The server program is "runtime/ollama" in `resource_dir`, else `ollama` found on PATH.
//   - A server already answering where OLLAMA_HOST points is reused; otherwise `ollama serve` is started
//     with OLLAMA_MODELS set (for the child only) to "ollama-models" in `data_dir`.
std::unique_ptr<AiRuntimeState> start_ai_runtime(const std::filesystem::path& resource_dir,
                                                 const std::optional<std::filesystem::path>& data_dir);

// Whether a TCP connection to the host and port that the model client sends to (ollama_endpoint(), from
// OLLAMA_HOST, by default 127.0.0.1:11434) opens within 400 ms. Nothing is sent.
bool ollama_reachable();

// Creates the tutor model "nyela" from the shipped weights unless the server already lists it. Waits up
// to 40 probes for the server first. Only logs; run on a detached thread at start-up.
void seed_tutor_model(const std::string& program, const std::optional<std::filesystem::path>& models_dir,
                      const std::optional<std::filesystem::path>& modelfile,
                      const std::optional<std::filesystem::path>& data_dir);

// One line of the shipped Modelfile rewritten for weights elsewhere: a line whose first word, after any
// indentation, is "FROM " becomes "FROM " and the weights path; every other line is kept.
std::string rewrite_modelfile_from(std::string_view line, const std::filesystem::path& weights);

}  // namespace orvane
