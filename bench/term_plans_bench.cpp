// The term planner's commands block the window while they run: a school's plans over several years
// (every subject of every class, three terms a year, 13 weekly topics each) listed, one plan's topics
// read, and a new plan made.

#include <benchmark/benchmark.h>

#include "records_support.h"

namespace orvane {
namespace {

constexpr int kYears = 4;
constexpr int kWeeks = 13;

// 4 years of the seeded subjects (all classes) × 3 terms, each plan with 13 topics.
struct PlannedSchool {
    test::App app;
    std::string some_plan;
    int64_t plans = 0;

    PlannedSchool() {
        std::vector<std::pair<std::string, std::string>> subjects;
        app.db().with([&](Db& db) {
            auto stmt = db.prepare("SELECT id, class_level FROM subjects");
            while (stmt.step()) subjects.emplace_back(stmt.text(0), stmt.text(1));
            Transaction transaction(db);
            for (int year = 0; year < kYears; ++year)
                for (const auto& [subject, class_level] : subjects)
                    for (int term = 1; term <= 3; ++term) {
                        const std::string id = subject + "-" + std::to_string(year) + "-" + std::to_string(term);
                        db.execute("INSERT INTO term_plans (id, subject_id, subject_name, class_level, term, "
                                   "academic_year, title, is_active) VALUES (?1, ?2, 'Subject', ?3, ?4, ?5, 'Plan', ?6)",
                                   id, subject, class_level, int64_t(term), std::to_string(2020 + year),
                                   int64_t(year == kYears - 1));
                        for (int week = 1; week <= kWeeks; ++week)
                            db.execute("INSERT INTO term_plan_topics (id, plan_id, week_number, topic_name, "
                                       "lesson_notes, objectives, activities) VALUES (?1, ?2, ?3, 'Topic', ?4, "
                                       "'[\"a\",\"b\"]', '[\"c\",\"d\"]')",
                                       id + "-" + std::to_string(week), id, int64_t(week), std::string(3000, 'n'));
                        some_plan = id;
                        ++plans;
                    }
            transaction.commit();
            return 0;
        });
    }
};

void BM_ListEveryPlan(benchmark::State& state) {
    PlannedSchool school;
    std::size_t listed = 0;
    for (auto _ : state) listed = school.app.ok("get_term_plans").size();
    state.counters["plans"] = double(listed);
    if (int64_t(listed) != school.plans) state.SkipWithError("unexpected plan count");
}
BENCHMARK(BM_ListEveryPlan)->Unit(benchmark::kMillisecond);

void BM_ListOneClassesPlans(benchmark::State& state) {
    PlannedSchool school;
    const Json args = {{"subjectId", "maths-jss1"}, {"classLevel", "JSS1"}};
    for (auto _ : state) benchmark::DoNotOptimize(school.app.ok("get_term_plans", args));
}
BENCHMARK(BM_ListOneClassesPlans)->Unit(benchmark::kMicrosecond);

void BM_ReadOnePlansTopics(benchmark::State& state) {
    PlannedSchool school;
    const Json args = {{"planId", school.some_plan}};
    std::size_t topics = 0;
    for (auto _ : state) topics = school.app.ok("get_plan_topics", args).size();
    if (topics != kWeeks) state.SkipWithError("unexpected topic count");
}
BENCHMARK(BM_ReadOnePlansTopics)->Unit(benchmark::kMicrosecond);

void BM_CreatePlan(benchmark::State& state) {
    PlannedSchool school;
    const Json args = {{"subjectId", "maths-jss1"}, {"subjectName", "Mathematics"}, {"classLevel", "JSS1"},
                       {"term", 1}, {"academicYear", "2025/2026"}};
    for (auto _ : state) benchmark::DoNotOptimize(school.app.ok("create_term_plan", args));
}
BENCHMARK(BM_CreatePlan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
