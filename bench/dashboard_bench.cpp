// The teacher's dashboard at school scale, on the program's side of the bridge: one get_student_progress
// per student for 2,005 students with 25 progress rows each, through the dispatcher as the bridge runs
// them, and the one reply text that carries their outcomes back to the page.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "commands/progress.h"
#include "dispatch/message.h"
#include "support.h"

namespace orvane {
namespace {

constexpr int kStudents = 2005;
constexpr int kRows = 25;

struct School {
    test::App app;
    std::vector<std::string> students;

    School() {
        app.db().with([&](Db& db) { fill(db); });
    }

    void fill(Db& db) {
        std::mt19937 random(27);
        std::uniform_int_distribution<int> score(0, 100);
        std::vector<std::string> topics;
        {
            auto stmt = db.prepare("SELECT id FROM topics ORDER BY id LIMIT 25");
            while (stmt.step()) topics.push_back(stmt.text(0));
        }
        Transaction transaction(db);
        db.execute("DELETE FROM student_progress");
        {
            auto stmt = db.prepare("SELECT id FROM students");
            while (stmt.step()) students.push_back(stmt.text(0));
        }
        while (students.size() < kStudents) {
            students.push_back("bench-student-" + std::to_string(students.size()));
            db.execute("INSERT INTO students (id, full_name, class_level) VALUES (?1, ?2, 'Pry 5')", students.back(),
                       "Student " + std::to_string(students.size()));
        }
        for (const std::string& student : students)
            for (const std::string& topic : topics) {
                const double s = score(random);
                db.execute("INSERT INTO student_progress (id, student_id, topic_id, status, score, time_spent_seconds, "
                           "last_accessed, mastery_level) VALUES (?1, ?2, ?3, 'completed', ?4, 600, datetime('now'), ?5)",
                           student + "-" + topic, student, topic, s, mastery_level(s));
            }
        transaction.commit();
    }

    std::vector<Outcome> progress_of_all() {
        std::vector<Outcome> outcomes(students.size());
        for (std::size_t i = 0; i < students.size(); ++i)
            app.dispatcher().dispatch("get_student_progress", {{"studentId", students[i]}},
                                      [&outcomes, i](Outcome o) { outcomes[i] = std::move(o); });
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

// The reply text of one message carrying all of those outcomes.
void BM_DashboardReplyText(benchmark::State& state) {
    School school;
    const std::vector<Outcome> outcomes = school.progress_of_all();
    for (auto _ : state) benchmark::DoNotOptimize(reply_text(outcomes));
}
BENCHMARK(BM_DashboardReplyText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
