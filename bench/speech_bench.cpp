// Speech: rewriting a tutor answer into speakable words, and the whole speak_text path up to the
// player with fake engines (process starts dominate it).

#include <benchmark/benchmark.h>

#include "fakes/fake_speech.h"
#include "speech/text.h"
#include "support.h"

namespace orvane {
namespace {

std::string tutor_answer(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += "## Step 1\nThe **area** is $\\frac{1}{2} \\times b \\times h$ = 12 cm², so 3 x 4 = 12 (about 50%).\n";
    return text;
}

void BM_SpeechText(benchmark::State& state) {
    const std::string text = tutor_answer(std::size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(speech::speech_text(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_SpeechText)->Arg(2000)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_SpeakTextWithFakeKokoroAndPlayer(benchmark::State& state) {
    test::FakeSpeech fakes;
    fakes.kokoro({.wav_after = "--output", .wav_bytes = 2000});
    fakes.program("paplay", {});
    test::App app;
    const Json args = {{"text", tutor_answer(2000)}};
    for (auto _ : state)
        if (!app.call("speak_text", args).ok) state.SkipWithError("speak_text failed");
}
BENCHMARK(BM_SpeakTextWithFakeKokoroAndPlayer)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace orvane
