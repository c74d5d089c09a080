// School records at scale: the first start of an empty data directory (schema, demo seed with its two
// bcrypt hashes, default pack), a later start, and the teacher's class overview over a large school.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/setup.h"
#include "commands/progress.h"
#include "school.h"
#include "support.h"

namespace orvane {
namespace {

const std::filesystem::path kResources = std::filesystem::path(ORVANE_SOURCE_DIR) / "resources";
// The first has no demo students, so the benchmark class holds only the school's.
constexpr const char* kClassLevels[] = {"SS2", "Pry 5", "Pry 6", "JSS1", "JSS2", "JSS3", "SS1", "SS3"};

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<test::TempDir>();
        state.ResumeTiming();
        Db db = prepare_database(dir->path(), kResources);
        benchmark::DoNotOptimize(db.handle());
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(10);

// A later start: the same database part of start-up on a data directory that is already set up.
void BM_LaterStart(benchmark::State& state) {
    test::TempDir dir;
    prepare_database(dir.path(), kResources);
    for (auto _ : state) {
        Db db = prepare_database(dir.path(), kResources);
        benchmark::DoNotOptimize(db.handle());
    }
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond);

// 2,000 students, each with a progress row on each of the 150 seeded topics (300,000 rows), spread over
// `classes` class levels; the overview asks for the first class level.
struct School {
    test::TempDir dir;
    Db db = prepare_database(dir.path(), kResources);

    explicit School(int classes) { bench::add_school(db, 2000, 150, std::span(kClassLevels, classes)); }
};

void BM_ClassOverview(benchmark::State& state) {
    School school(int(state.range(0)));
    const std::string class_level = kClassLevels[0];
    for (auto _ : state) benchmark::DoNotOptimize(read_class_overview(school.db, class_level));
    const ClassOverview overview = read_class_overview(school.db, class_level);
    state.counters["students"] = overview.total_students;
    if (overview.total_students != 2000 / state.range(0)) state.SkipWithError("unexpected class size");
}
// The whole school in one class, and spread over the eight class levels.
BENCHMARK(BM_ClassOverview)->Arg(1)->Arg(8)->ArgName("classes")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
