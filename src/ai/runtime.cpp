#include "ai/runtime.h"

namespace orvane {

// Finding and starting the model server arrives with the model-runtime feature.
struct AiRuntimeState::Impl {};

AiRuntimeState::AiRuntimeState() : impl(std::make_unique<Impl>()) {}
AiRuntimeState::~AiRuntimeState() = default;
void AiRuntimeState::stop_started_server() {}

std::unique_ptr<AiRuntimeState> start_ai_runtime(const std::filesystem::path&,
                                                 const std::optional<std::filesystem::path>&) {
    return std::make_unique<AiRuntimeState>();
}

}  // namespace orvane
