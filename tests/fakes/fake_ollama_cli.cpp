/*
 * Builds a fake model-server command in a private temporary folder and reads back what it was
 * asked to do. The constructor writes the shell script with the folder's path put in place of its
 * placeholder. The script appends one tab-separated line per call to calls.log and answers from
 * list.txt and create.status, which set_list_output and set_create_status may rewrite at any time.
 * calls() parses the whole log on each use, and wait_for polls calls() until a matching command
 * appears or time runs out.
 */
#include "fakes/fake_ollama_cli.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace orvane::test {
namespace {

// Each call appends: pid, "=" and OLLAMA_MODELS (or "-" when unset), then the arguments, tab-separated.
constexpr const char* kScript = R"sh(#!/bin/sh
dir='@DIR@'
if [ -n "${OLLAMA_MODELS+x}" ]; then models="=$OLLAMA_MODELS"; else models="-"; fi
line="$$	$models"
for arg in "$@"; do line="$line	$arg"; done
printf '%s\n' "$line" >> "$dir/calls.log"
case "$1" in
  serve) exec sleep 120 ;;
  list) cat "$dir/list.txt" 2>/dev/null; exit 0 ;;
  create) exit "$(cat "$dir/create.status" 2>/dev/null || echo 0)" ;;
esac
exit 2
)sh";

}  // namespace

FakeOllamaCli::FakeOllamaCli() : bin_(dir_.path() / "bin") {
    std::filesystem::create_directories(bin_);
    std::string script = kScript;
    // Replaces the one five-character placeholder with the folder path, so the script logs beside
    // list.txt and create.status whatever its working directory.
    script.replace(script.find("@DIR@"), 5, dir_.path().string());
    std::ofstream(program()) << script;
    // owner_all sets the mode outright to read, write and execute for the owner, so the script
    // runs both by path and through PATH.
    std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
}

void FakeOllamaCli::set_list_output(const std::string& text) { std::ofstream(dir_.path() / "list.txt") << text; }

void FakeOllamaCli::set_create_status(int status) { std::ofstream(dir_.path() / "create.status") << status; }

std::vector<FakeOllamaCli::Call> FakeOllamaCli::calls() const {
    std::vector<Call> calls;
    std::ifstream log(dir_.path() / "calls.log");
    for (std::string line; std::getline(log, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        // A line with fewer than two fields lacks the pid or the models marker and is skipped;
        // args takes every field from the third on, and is empty for a call without arguments.
        if (fields.size() < 2) continue;
        Call call{pid_t(std::stol(fields[0])), std::nullopt, {fields.begin() + 2, fields.end()}};
        // The script writes "-" for an unset OLLAMA_MODELS and "=" plus the value otherwise, so a
        // bare "=" gives an empty string and set-but-empty stays distinct from unset (nullopt).
        if (fields[1].starts_with('=')) call.models = fields[1].substr(1);
        calls.push_back(std::move(call));
    }
    return calls;
}

std::optional<FakeOllamaCli::Call> FakeOllamaCli::wait_for(const std::string& command,
                                                           std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The do-while reads the log at least once even with a zero timeout; each pass rereads the
    // whole file, and the earliest matching line wins.
    do {
        for (Call& call : calls())
            if (!call.args.empty() && call.args[0] == command) return call;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace orvane::test
