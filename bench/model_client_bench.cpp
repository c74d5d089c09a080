// The model client's own cost around one chat call: request body, a fresh HTTP client and connection,
// the exchange with a fake server that answers at once, and reading the reply.

#include <benchmark/benchmark.h>

#include "ai/model_client.h"
#include "ai/ollama.h"
#include "fakes/fake_model_server.h"

namespace orvane {
namespace {

const std::string kSystem(1500, 's');  // about the size of the tutor's system prompt
const std::string kUser = "Explain photosynthesis to a Pry 5 pupil in three sentences.";

void BM_PostChatAgainstFakeServer(benchmark::State& state) {
    test::FakeModelServer server;
    server.set_chat_default(test::FakeReply::chat(std::string(800, 'a')));
    test::ModelServerAddress address(server.base_url());
    std::string answer;
    for (auto _ : state) {
        answer = post_chat("nyela", {{"system", kSystem}, {"user", kUser}}, 512, ReplyFormat::Text);
        benchmark::DoNotOptimize(answer);
    }
    if (answer.size() != 800) state.SkipWithError("unexpected answer");
}
BENCHMARK(BM_PostChatAgainstFakeServer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChatJsonAgainstFakeServer(benchmark::State& state) {
    test::FakeModelServer server;
    server.set_chat_default(test::FakeReply::chat("```json\n{\"questions\": [{\"q\": \"2+2\", \"a\": \"4\"}]}\n```"));
    test::ModelServerAddress address(server.base_url());
    std::string json;
    for (auto _ : state) {
        json = chat_json("nyela", kSystem, kUser, 512);
        benchmark::DoNotOptimize(json);
    }
    if (json.empty() || json.front() != '{') state.SkipWithError("unexpected answer");
}
BENCHMARK(BM_ChatJsonAgainstFakeServer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orvane
