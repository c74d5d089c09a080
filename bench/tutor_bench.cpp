// The tutor turn's own work, everything but the model's answer, on a school database grown large: 50,000
// curriculum passages besides the default pack, and 100,000 stored chat messages of 250 students. The fake
// model server answers at once, and the model is named by the setting, so the only request is the chat.
// The steps of a turn are measured apart as well.

#include <benchmark/benchmark.h>

#include <random>

#include "ai/tutor_context.h"
#include "commands/tutor.h"
#include "curriculum_corpus.h"
#include "dispatch/dispatcher.h"
#include "fakes/fake_model_server.h"
#include "platform/uuid.h"
#include "support.h"

namespace orvane {
namespace {

constexpr int kPassages = 50000;
constexpr int kChatStudents = 250;
constexpr int kConversationsEach = 40;
constexpr int kMessagesEach = 10;  // 250 × 40 × 10 = 100,000 messages

const char* const kQuestions[] = {
    "Please how do I add 3/4 and 2/3? I keep getting 5/7.",
    "What is the difference between a proper fraction and an improper fraction?",
    "My teacher said to find the LCM first. Why?",
    "Can you give me a word problem about sharing oranges in the market?",
};

std::string answer_text(std::mt19937& rng) {
    std::string answer = "Great question! Let us work through it step by step.\n\n";
    while (answer.size() < 500 + rng() % 400)
        answer += "1. Write both fractions with the same denominator, using the LCM of the denominators.\n";
    return answer + "\nDoes that make sense? Try this one and let me see.";
}

struct Turn {
    const char* label;
    Json args;
};

const Turn kTurns[] = {
    {"Fractions / JSS1",
     {{"studentId", "s5"}, {"message", "How do I add fractions with different denominators?"},
      {"subject", "Mathematics"}, {"topic", "Fractions"}, {"classLevel", "JSS1"}, {"conversationId", "bench-1"}}},
    {"no topic / Basic Science / JSS2",
     {{"studentId", "s5"}, {"message", "How do green plants make their own food?"}, {"subject", "Basic Science"},
      {"topic", nullptr}, {"classLevel", "JSS2"}, {"conversationId", "bench-2"}}},
};

struct School {
    test::TempDir dir;
    DbState state{prepare_database(dir.path(), std::filesystem::path(ORVANE_SOURCE_DIR) / "resources")};
    test::FakeModelServer server;
    test::ModelServerAddress address{server.base_url()};

    School() {
        std::mt19937 rng(20260301);
        server.set_chat_default(test::FakeReply::chat(answer_text(rng)));
        state.with([&](Db& db) {
            Transaction tx(db);
            corpus::add_passages(db, kPassages, rng);
            int minute = 0;
            auto add_message = [&](const std::string& student, const std::string& conversation, const char* role,
                                   const std::string& content) {
                db.execute("INSERT INTO chat_history (id, student_id, role, content, subject, topic, conversation_id, "
                           "created_at) VALUES (?1, ?2, ?3, ?4, 'Mathematics', 'Fractions', ?5, "
                           "datetime('2025-01-06 08:00:00', '+' || ?6 || ' minutes'))",
                           new_uuid(), student, role, content, conversation, int64_t(++minute));
            };
            for (int s = 0; s < kChatStudents; ++s) {
                const std::string student = "bench-student-" + std::to_string(s);
                db.execute("INSERT INTO students (id, full_name, class_level) VALUES (?1, ?2, 'JSS1')", student,
                           "Student " + std::to_string(s));
                for (int c = 0; c < kConversationsEach; ++c) {
                    const std::string conversation = new_uuid();
                    for (int m = 0; m < kMessagesEach; m += 2) {
                        add_message(student, conversation, "user", kQuestions[rng() % std::size(kQuestions)]);
                        add_message(student, conversation, "assistant", answer_text(rng));
                    }
                }
            }
            // The benched conversations already run to twenty messages.
            for (const Turn& turn : kTurns) {
                const std::string conversation = turn.args["conversationId"];
                for (int m = 0; m < 20; m += 2) {
                    add_message("s5", conversation, "user", kQuestions[rng() % std::size(kQuestions)]);
                    add_message("s5", conversation, "assistant", answer_text(rng));
                }
            }
            db.execute("INSERT OR REPLACE INTO settings (key, value) VALUES ('ollama_model', 'nyela')");
            tx.commit();
        });
    }
};

School& school() {
    static School instance;
    return instance;
}

const Command& chat_command() {
    for (const Command& command : command_table())
        if (command.name == "ai_agent_chat") return command;
    throw std::logic_error("no ai_agent_chat");
}

void BM_TutorTurn(benchmark::State& state) {
    School& s = school();
    const Turn& turn = kTurns[state.range(0)];
    state.SetLabel(turn.label);
    Outcome outcome{};
    for (auto _ : state) {
        outcome = run_command(chat_command(), &s.state, turn.args);
        benchmark::DoNotOptimize(outcome);
    }
    if (!outcome.ok) state.SkipWithError(outcome.text.c_str());
}

// One step of the turn for the first topic, each in its own lock scope as the turn takes it.
enum Step { kHistory, kTeaching, kLearner, kStore };

void BM_TutorTurnStep(benchmark::State& state) {
    School& s = school();
    const Json& args = kTurns[0].args;
    const std::string student = args["studentId"], conversation = args["conversationId"],
                      subject = args["subject"], topic = args["topic"], level = args["classLevel"];
    const char* const labels[] = {"history read", "teaching context", "learner context", "store and count"};
    state.SetLabel(labels[state.range(0)]);
    std::size_t size = 0;
    for (auto _ : state) {
        switch (Step(state.range(0))) {
            case kHistory:
                size = s.state.with([&](Db& db) {
                    return load_chat_history(db, student, conversation, 10, HistoryEnd::Latest).size();
                });
                break;
            case kTeaching:
                size = s.state.with([&](Db& db) {
                    return build_teaching_context(db, topic, subject, level, student).size();
                });
                break;
            case kLearner:
                size = s.state.with(
                    [&](Db& db) { return build_learner_context(db, student, "Zainab Ibrahim", level).size(); });
                break;
            case kStore:
                s.state.with([&](Db& db) {
                    Transaction tx(db);
                    for (const char* role : {"user", "assistant"})
                        db.execute("INSERT INTO chat_history (id, student_id, role, content, subject, topic, "
                                   "conversation_id) VALUES (?1, ?2, ?3, 'text', ?4, ?5, 'bench-store')",
                                   new_uuid(), student, role, subject, topic);
                    bump_chat_counters(db, student, Conversation::Continuing);
                    tx.commit();
                });
                size = 1;
                break;
        }
        benchmark::DoNotOptimize(size);
    }
    if (size == 0) state.SkipWithError("the step produced nothing");
}

BENCHMARK(BM_TutorTurn)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TutorTurnStep)
    ->DenseRange(kHistory, kStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orvane
