#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace orvane {

// The model server as start-up left it: the server process this program started itself, if any, behind
// a mutex. A server that was already running is not ours and is never stopped.
class AiRuntimeState {
public:
    AiRuntimeState();
    ~AiRuntimeState();
    AiRuntimeState(const AiRuntimeState&) = delete;
    AiRuntimeState& operator=(const AiRuntimeState&) = delete;

    // At exit: takes the started server out of the state and kills it without waiting. Does nothing
    // when there is none.
    void stop_started_server();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Finds or starts the local model server and starts the tutor-model seeding in the background. Never
// fails: problems are logged and the AI features fail later, one request at a time.
std::unique_ptr<AiRuntimeState> start_ai_runtime(const std::filesystem::path& resource_dir,
                                                 const std::optional<std::filesystem::path>& data_dir);

}  // namespace orvane
