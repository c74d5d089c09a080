// The program's own work per classroom call on a school database with 50,000 curriculum passages besides
// the default pack: reading the arguments, looking up and cutting the curriculum context, building the
// prompts, the exchange with a fake model server that answers at once, reading the answer and writing the
// reply. The model is named by the setting, so the only request is the chat.

#include <benchmark/benchmark.h>

#include <random>

#include "commands/table.h"
#include "curriculum_corpus.h"
#include "dispatch/dispatcher.h"
#include "fakes/fake_model_server.h"
#include "knowledge/search.h"
#include "support.h"

namespace orvane {
namespace {

constexpr int kPassages = 50000;

// One answer that every classroom record can be read from (each takes its own keys and skips the rest):
// about the size of a real segment.
const std::string kAnswer = R"({
  "title": "Sharing into equal parts",
  "segment_titles": ["What a fraction is", "Numerator and denominator", "Halves and quarters"],
  "board_steps": [
    {"action": "heading", "content": "Fractions", "narration": "Good morning, class! Today we share things fairly."},
    {"action": "write", "content": "A fraction is a part of a whole", "narration": "When Amina cuts an orange into four equal parts, each part is one quarter."},
    {"action": "equation", "content": "\\frac{1}{4} + \\frac{1}{4} = \\frac{2}{4}", "narration": "Two quarters make two out of four parts, which is one half."},
    {"action": "highlight", "content": "Equal parts!", "narration": "The parts must be equal, or it is not a fair share."}
  ],
  "check_question": "If Tunde eats 3 of 8 slices of bread, what fraction is left?",
  "is_correct": false,
  "feedback": "Good try! You counted the slices he ate.",
  "remediation": "Count the slices that are still on the plate: 8 take away 3.",
  "introduction": "Good morning, class! Today we learn fractions.",
  "teaching_points": ["A fraction is a part of a whole", "The bottom number counts the equal parts"],
  "questions": [{"question": "What is half of 10?", "answer": "5"}, {"question": "1/4 + 1/4?", "answer": "1/2"}],
  "objectives": ["Name the parts of a fraction"],
  "key_points": ["Equal parts", "Numerator over denominator"],
  "examples": ["Sharing ₦200 between 4 pupils gives ₦50 each"],
  "homework": ["Draw a quarter of a circle"]
})";

struct Lesson {
    const char* subject;
    const char* topic;
    const char* class_level;
    const char* segment_title;
};
const Lesson kLessons[] = {
    {"Basic Science", "Photosynthesis", "JSS2", "Chlorophyll in leaves"},  // one search of the class's passages
    {"Mathematics", "Fractions", "Pry 5", "Numerator over denominator"},   // an exam class: three searches
};

const char* const kCommands[] = {
    "classroom_plan_lesson", "classroom_teach_segment", "classroom_evaluate_answer",
    "classroom_start_lesson", "classroom_explain",      "classroom_class_quiz",
    "classroom_lesson_note", "bake_lesson",  // a plan of three titles, then three segments, then the upsert
    "get_generated_lesson",
};

Json arguments(std::string_view command, const Lesson& lesson) {
    if (command == "classroom_evaluate_answer")
        return {{"subject", lesson.subject},
                {"topic", lesson.topic},
                {"question", "What is it?"},
                {"studentAnswer", "I think so"}};
    Json args = {{"subject", lesson.subject}, {"topic", lesson.topic}, {"classLevel", lesson.class_level}};
    if (command == "classroom_teach_segment")
        args.update({{"segmentTitle", lesson.segment_title}, {"segmentIndex", 2}, {"totalSegments", 9}});
    if (command == "classroom_explain") args.update({{"mode", "simpler"}, {"studentName", "Amina"}});
    return args;
}

struct School {
    test::TempDir dir;
    DbState state{prepare_database(dir.path(), std::filesystem::path(ORVANE_SOURCE_DIR) / "resources")};

    School() {
        std::mt19937 rng(20260401);
        state.with([&](Db& db) {
            Transaction tx(db);
            corpus::add_passages(db, kPassages, rng);
            db.execute("INSERT OR REPLACE INTO settings (key, value) VALUES ('ollama_model', 'nyela')");
            tx.commit();
            return 0;
        });
    }
};

DbState& classroom_db() {
    static School school;
    return school.state;
}

void BM_ClassroomCall(benchmark::State& state) {
    const std::string_view name = kCommands[state.range(0)];
    const Lesson& lesson = kLessons[state.range(1)];
    state.SetLabel(std::string(name) + " / " + lesson.topic + " / " + lesson.class_level);
    test::FakeModelServer server;
    server.set_chat_default(test::FakeReply::chat(kAnswer));
    test::ModelServerAddress address(server.base_url());
    const Command* command = nullptr;
    for (const Command& c : command_table())
        if (c.name == name) command = &c;
    const Json args = arguments(name, lesson);

    Outcome outcome{false, "not run"};
    for (auto _ : state) {
        outcome = run_command(*command, &classroom_db(), args);
        benchmark::DoNotOptimize(outcome);
    }
    if (!outcome.ok) state.SkipWithError(outcome.text.c_str());
}
BENCHMARK(BM_ClassroomCall)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kCommands) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The part of a call that is the knowledge base's: the curriculum context of the lesson topic.
void BM_ClassroomContextLookup(benchmark::State& state) {
    const Lesson& lesson = kLessons[state.range(0)];
    state.SetLabel(std::string(lesson.topic) + " / " + lesson.class_level);
    std::string context;
    for (auto _ : state) {
        context = classroom_db().with(
            [&](Db& db) { return build_curriculum_context(db, lesson.topic, lesson.subject, lesson.class_level); });
        benchmark::DoNotOptimize(context);
    }
}
BENCHMARK(BM_ClassroomContextLookup)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace orvane
