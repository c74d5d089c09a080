// One synchronous command through the dispatcher: name lookup, argument reading, the database read
// under the lock and reply encoding.

#include <benchmark/benchmark.h>

#include "support.h"

namespace orvane {
namespace {

void BM_GetSettingThroughDispatcher(benchmark::State& state) {
    test::App app;
    app.call("set_setting", {{"key", "school_name"}, {"value", "Orvane Demo School"}});
    const Json args = {{"key", "school_name"}};
    Outcome last{false, ""};
    for (auto _ : state) {
        app.dispatcher().dispatch("get_setting", args, [&](Outcome o) { last = std::move(o); });
        benchmark::DoNotOptimize(last);
    }
    if (last.text != "\"Orvane Demo School\"") state.SkipWithError("unexpected reply");
}
BENCHMARK(BM_GetSettingThroughDispatcher)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orvane
