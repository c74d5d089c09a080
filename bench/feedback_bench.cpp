// The feedback loop at scale: a school whose students have rated `ratings` tutor answers. A rating, the
// batch run and the topic report each hold the database lock for their whole run, so their times are
// how long every other command waits behind them.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "app/setup.h"
#include "commands/feedback.h"
#include "commands/table.h"
#include "support.h"

namespace orvane {
namespace {

const std::filesystem::path kResources = std::filesystem::path(ORVANE_SOURCE_DIR) / "resources";

// Every rated answer is a stored turn (a question and its answer) of one of 200 students, on one of the
// seeded topics, rated thumbs-up two times in three.
struct RatedSchool {
    test::TempDir dir;
    DbState state{prepare_database(dir.path(), kResources)};

    explicit RatedSchool(int ratings) {
        state.with([&](Db& db) {
            std::mt19937 random(7);
            std::vector<std::string> topics;
            {
                Stmt stmt = db.prepare("SELECT id FROM topics");
                while (stmt.step()) topics.push_back(stmt.text(0));
            }
            Transaction transaction(db);
            for (int s = 0; s < 200; ++s)
                db.execute("INSERT INTO students (id, full_name, class_level) VALUES (?1, ?1, 'JSS2')",
                           "bench-" + std::to_string(s));
            for (int i = 0; i < ratings; ++i) {
                const std::string n = std::to_string(i);
                const std::string student = "bench-" + std::to_string(i % 200);
                const std::string conversation = "conv-" + std::to_string(i / 10);
                db.execute("INSERT INTO chat_history (id, student_id, role, content, conversation_id) "
                           "VALUES (?1, ?2, 'user', ?3, ?4)",
                           "q-" + n, student, "Question " + n, conversation);
                db.execute("INSERT INTO chat_history (id, student_id, role, content, conversation_id) "
                           "VALUES (?1, ?2, 'assistant', ?3, ?4)",
                           "a-" + n, student, "Answer " + n + std::string(600, '.'), conversation);
                db.execute("INSERT INTO ai_feedback (id, student_id, conversation_id, message_id, feedback_type, "
                           "topic_id, subject, ai_response_text, student_question) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'Mathematics', ?7, ?8)",
                           "f-" + n, student, conversation, "a-" + n, random() % 3 ? "thumbs_up" : "thumbs_down",
                           topics[random() % topics.size()], "Answer " + n, "Question " + n);
            }
            transaction.commit();
        });
    }
};

Args args_of(std::string_view command, const Json& values) {
    for (const Command& c : command_table())
        if (c.name == command) return Args::read(command, c.args, values);
    throw std::logic_error("no such command");
}

void BM_SubmitFeedback(benchmark::State& state) {
    RatedSchool school(int(state.range(0)));
    const int last = int(state.range(0)) - 1;
    const Args args = args_of("submit_ai_feedback", {{"studentId", "bench-" + std::to_string(last % 200)},
                                                     {"messageId", "a-" + std::to_string(last)},
                                                     {"conversationId", "conv-" + std::to_string(last / 10)},
                                                     {"feedbackType", "thumbs_down"},
                                                     {"aiResponseText", ""},
                                                     {"studentQuestion", ""}});
    for (auto _ : state) commands::submit_ai_feedback(school.state, args);
}
BENCHMARK(BM_SubmitFeedback)->Arg(2000)->Arg(20000)->ArgName("ratings")->Unit(benchmark::kMillisecond);

// A run that finds 50 new thumbs-up answers (the golden explanations of the run before are removed).
void BM_FeedbackBatch(benchmark::State& state) {
    RatedSchool school(int(state.range(0)));
    const Args none = args_of("process_feedback_batch", Json::object());
    for (auto _ : state) {
        state.PauseTiming();
        school.state.with([](Db& db) { db.exec("DELETE FROM golden_explanations"); });
        state.ResumeTiming();
        const Json result = commands::process_feedback_batch(school.state, none);
        if (result["golden_explanations_added"] != 50) state.SkipWithError("expected 50 golden explanations");
    }
}
BENCHMARK(BM_FeedbackBatch)->Arg(2000)->Arg(20000)->ArgName("ratings")->Unit(benchmark::kMillisecond);

void BM_TopicHealth(benchmark::State& state) {
    RatedSchool school(int(state.range(0)));
    const Args all = args_of("get_topic_health", Json::object());
    for (auto _ : state) benchmark::DoNotOptimize(commands::get_topic_health(school.state, all));
}
BENCHMARK(BM_TopicHealth)->Arg(2000)->Arg(20000)->ArgName("ratings")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
