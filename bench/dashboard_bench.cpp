// The teacher's dashboard at school scale, on the program's side of the bridge: one get_student_progress
// per student for 2,005 students with 25 progress rows each, through the dispatcher as the bridge runs
// them, and the reply texts that carry their outcomes back to the page, 64 to a message.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "dispatch/message.h"
#include "school.h"
#include "support.h"

namespace orvane {
namespace {

constexpr int kStudents = 2005;
constexpr int kRows = 25;
constexpr const char* kClassLevels[] = {"Pry 5", "Pry 6", "JSS1", "JSS2"};

struct School {
    test::App app;
    std::vector<std::string> students =
        app.db().with([](Db& db) { return bench::add_school(db, kStudents, kRows, kClassLevels); });

    std::vector<Outcome> progress_of_all() {
        std::vector<Outcome> outcomes(students.size());
        for (std::size_t at = 0; at < students.size(); at += 64) {
            std::vector<Dispatcher::Call> message;
            for (std::size_t i = at; i < std::min<std::size_t>(at + 64, students.size()); ++i)
                message.push_back({"get_student_progress", {{"studentId", students[i]}},
                                   [&outcomes, i](Outcome o) { outcomes[i] = std::move(o); }});
            app.dispatcher().dispatch_all(std::move(message));
        }
        return outcomes;
    }
};

// The commands themselves: reading the rows and writing each reply's JSON text.
void BM_DashboardProgressCommands(benchmark::State& state) {
    School school;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Outcome& outcome : school.progress_of_all()) bytes += outcome.text.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
    if (bytes < std::size_t(kStudents) * kRows * 100) state.SkipWithError("the replies are too short");
}
BENCHMARK(BM_DashboardProgressCommands)->Unit(benchmark::kMillisecond);

// The reply texts of the messages carrying those outcomes.
void BM_DashboardReplyTexts(benchmark::State& state) {
    School school;
    const std::vector<Outcome> outcomes = school.progress_of_all();
    const std::span<const Outcome> all(outcomes);
    for (auto _ : state)
        for (std::size_t at = 0; at < all.size(); at += 64)
            benchmark::DoNotOptimize(reply_text(all.subspan(at, std::min<std::size_t>(64, all.size() - at))));
}
BENCHMARK(BM_DashboardReplyTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
