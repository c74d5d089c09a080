// The knowledge base's bulk writes through the command stack: ingesting a 1 MB curriculum text (about 900
// chunks) and importing a 10 MB pack, plus reading that pack alone.

#include <benchmark/benchmark.h>

#include <random>

#include "knowledge/pack.h"
#include "support.h"

namespace orvane {
namespace {

// Shared by curriculum_text and by the lesson board steps of ten_megabyte_pack, which read
// kSentences[s] and kSentences[s + 1] for s up to 7, so the array needs at least nine entries.
const char* const kSentences[] = {
    "A fraction names a part of a whole: in 3/4 the denominator 4 tells how many equal parts the whole is cut into.",
    "Mama Nkechi sold 12 tubers of yam at \u20a6850 each in Onitsha market; multiply the price by the quantity.",
    "A common mistake is to add the denominators as well as the numerators, so that 1/2 + 1/3 is wrongly 2/5.",
    "Photosynthesis is the process by which green plants make their own food using sunlight, water and carbon dioxide.",
    "Ask learners to explain the idea in their own words and to give one example from home or the community.",
    "Worked example: Tunde walks 2.5 km to school in Ibadan and back every day; how far does he walk in a week?",
    "The scheme of work places this topic in the second term, after the lessons on whole numbers and place value.",
    "Past question: define a noun and state two ways in which a proper noun differs from a common noun.",
    "Use local materials such as bottle tops, sticks, cartons and leaves to show the idea clearly to the class.",
    "Summary: the numerator counts the parts taken, the denominator names the size of each part.",
};

// Paragraphs of about `paragraph_bytes` bytes made of the sentences above, up to `total` bytes in all.
std::string curriculum_text(std::size_t total, std::size_t paragraph_bytes, unsigned seed) {
    // Seeded by the caller, so a given seed gives the same text on every call.
    std::mt19937 random(seed);
    std::string text, paragraph;
    // Only text is tested here, so a paragraph still being built when text reaches total is
    // dropped; the result is at least total bytes and ends with a blank line.
    while (text.size() < total) {
        paragraph += kSentences[random() % std::size(kSentences)];
        // A paragraph closes at the first sentence that takes it to paragraph_bytes: at 1,100
        // bytes with sentences of about 100 bytes, that is about eleven sentences.
        if (paragraph.size() >= paragraph_bytes) {
            text += paragraph + "\n\n";
            paragraph.clear();
        } else {
            paragraph += ' ';
        }
    }
    return text;
}

void BM_IngestOneMegabyte(benchmark::State& state) {
    test::App app;
    // 1 << 20 is 1,048,576 bytes, in paragraphs of at least 1,100 bytes.
    const std::string content = curriculum_text(1 << 20, 1100, 1);
    const Json args = {{"title", "Mathematics scheme of work"},
                       {"subject", "Mathematics"},
                       {"classLevel", "JSS1"},
                       {"sourceType", "curriculum"},
                       {"content", content}};
    int64_t chunks = 0;
    for (auto _ : state) {
        const Outcome outcome = app.call("ingest_curriculum_text", args);
        if (!outcome.ok) state.SkipWithError(outcome.text.c_str());
        // Keeps the chunk count from the last call's reply, reported below as the chunks counter.
        chunks = Json::parse(outcome.text)["chunks"];
    }
    state.counters["chunks"] = double(chunks);
    // Reports throughput as bytes of content ingested per second.
    state.SetBytesProcessed(int64_t(state.iterations() * content.size()));
}

// A pack of about 10 MB: 1,000 documents of ten chunks of about 1,000 bytes, and 50 lessons.
const std::string& ten_megabyte_pack() {
    // Built once on first use and kept for the program's life, so both pack benchmarks use the
    // same text.
    static const std::string text = [] {
        CurriculumPack pack{1, "Benchmark", "1", "2026-01-05T10:00:00+00:00", {}, {}};
        const char* const levels[] = {"Pry 5", "Pry 6", "JSS1", "JSS2", "JSS3", "SS1", "SS2", "SS3"};
        // 1,000 documents of ten 1,000-byte chunks make 10,000,000 bytes of chunk text; levels
        // cycle through the eight entries, and documents 0, 10, 20 and so on, 100 in all, are past
        // questions.
        for (unsigned d = 0; d < 1000; ++d) {
            PackDocument document{"Document " + std::to_string(d), "Mathematics", levels[d % 8],
                                  d % 10 == 0 ? "past_questions" : "textbook", {}};
            for (unsigned c = 0; c < 10; ++c)
                document.chunks.push_back(curriculum_text(1000, 1000, d * 10 + c).substr(0, 1000));
            pack.documents.push_back(std::move(document));
        }
        for (unsigned l = 0; l < 50; ++l) {
            GeneratedLesson lesson{"Mathematics", levels[l % 8], "Topic " + std::to_string(l), "Lesson", {}};
            // Each of the 50 lessons gets eight segments, each with one write step whose two
            // strings are consecutive sentences.
            for (unsigned s = 0; s < 8; ++s)
                lesson.segments.push_back(GeneratedSegment{
                    "Segment", {BoardStep{"write", kSentences[s], kSentences[s + 1]}}, "What did we learn?"});
            pack.lessons.push_back(std::move(lesson));
        }
        return write_pack(pack);
    }();
    return text;
}

void BM_ImportTenMegabytePack(benchmark::State& state) {
    test::App app;
    const Json args = {{"packJson", ten_megabyte_pack()}, {"replace", true}};
    for (auto _ : state) {
        const Outcome outcome = app.call("import_curriculum_pack", args);
        if (!outcome.ok) state.SkipWithError(outcome.text.c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * ten_megabyte_pack().size()));
}

void BM_ReadTenMegabytePack(benchmark::State& state) {
    // Parses the pack text alone, with no database involved.
    for (auto _ : state) benchmark::DoNotOptimize(read_pack(ten_megabyte_pack()));
    state.SetBytesProcessed(int64_t(state.iterations() * ten_megabyte_pack().size()));
}

// The two write benchmarks are timed by wall clock, so any time the calls spend waiting or on
// other threads is counted.
BENCHMARK(BM_IngestOneMegabyte)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportTenMegabytePack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadTenMegabytePack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
