#pragma once

// A stand-in for the model server's command line: an `ollama` shell script in a private folder that
// logs every call (its pid, OLLAMA_MODELS and its arguments) and answers
//   serve   by staying up until it is killed,
//   list    with the text set by set_list_output (nothing at first),
//   create  with the exit status set by set_create_status (0 at first).
// Put bin_dir() first on PATH, or use program() as a path.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support.h"

namespace orvane::test {

class FakeOllamaCli {
public:
    FakeOllamaCli();

    const std::filesystem::path& bin_dir() const { return bin_; }
    std::filesystem::path program() const { return bin_ / "ollama"; }

    void set_list_output(const std::string& text);
    void set_create_status(int status);

    struct Call {
        pid_t pid;
        std::optional<std::string> models;  // OLLAMA_MODELS as the call saw it
        std::vector<std::string> args;
    };
    std::vector<Call> calls() const;

    // The first call whose first argument is `command`, waiting for it up to `timeout`.
    std::optional<Call> wait_for(const std::string& command, std::chrono::milliseconds timeout = kWaitLimit) const;

private:
    TempDir dir_;
    std::filesystem::path bin_;
};

}  // namespace orvane::test
