// The curriculum pack format and the stored-lesson record it carries: exact layouts, escapes, the
// reader's refusals, and write → read → write.

#include <gtest/gtest.h>

#include "knowledge/generated_lesson.h"
#include "knowledge/pack.h"

namespace orvane {
namespace {

// Two segments give the writer both a filled and an empty board_steps list. The first step's
// content holds a backslash and the check question holds the non-ASCII ₦, so both escaping and raw
// UTF-8 are exercised.
GeneratedLesson sample_lesson() {
    return GeneratedLesson{"Mathematics", "JSS1", "Fractions", "Sharing a loaf",
                           {GeneratedSegment{"Halves", {BoardStep{"equation", "\\frac{1}{2}", "One of two parts."}},
                                             "What is half of ₦500?"},
                            GeneratedSegment{"Recap", {}, "Any questions?"}}};
}

// Returns the reader's refusal message, or the word read when read_pack accepts the text. A case
// that should fail then shows up as a string mismatch rather than an uncaught exception.
std::string pack_reason(std::string_view text) {
    try {
        read_pack(text);
    } catch (const json::ReadError& e) {
        return e.what();
    }
    return "read";
}

TEST(GeneratedLesson, WritesItsCompactForm) {
    const GeneratedLesson lesson = sample_lesson();
    EXPECT_EQ(lesson.to_compact_text(),
              R"({"subject":"Mathematics","class_level":"JSS1","topic":"Fractions","title":"Sharing a loaf",)"
              R"("segments":[{"title":"Halves","board_steps":[{"action":"equation","content":"\\frac{1}{2}",)"
              R"("narration":"One of two parts."}],"check_question":"What is half of ₦500?"},)"
              R"({"title":"Recap","board_steps":[],"check_question":"Any questions?"}]})");
}

TEST(GeneratedLesson, ReadsBackWhatItWritesAndRefusesShortRecords) {
    const GeneratedLesson lesson = sample_lesson();
    EXPECT_EQ(read_generated_lesson(lesson.to_compact_text()), lesson);
    // Layout is ignored on reading: the indented form, wrapped in a space, a newline and a tab,
    // reads back to the same lesson.
    EXPECT_EQ(read_generated_lesson(" \n" + to_indented(lesson.to_json()) + "\t"), lesson);

    struct Case {
        const char* text;
        const char* reason;
    };
    // A record may be an object or a positional array, and the two can be mixed inside one record,
    // as the third case shows. Each place points at the character where reading stopped. For
    // example, ["M","JSS1","T","Title"] is 24 characters, so column 24 is its closing bracket,
    // reached with four of the five elements.
    const Case cases[] = {
        {R"(["M","JSS1","T","Title"])", "invalid length 4, expected struct GeneratedLesson with 5 elements at line 1 column 24"},
        {R"({"subject":"M","class_level":"J","topic":"T","title":"L","segments":[{"title":"G","check_question":"Q"}]})",
         "missing field `board_steps` at line 1 column 103"},
        {R"({"subject":"M","class_level":"J","topic":"T","title":"L","segments":[["G",[["a","b"]],"Q"]]})",
         "invalid length 2, expected struct BoardStep with 3 elements at line 1 column 84"},
        {R"({"subject":"M","class_level":"J","topic":"T","title":null,"segments":[]})",
         "invalid type: null, expected a string at line 1 column 57"},
        {R"("lesson")", "invalid type: string \"lesson\", expected struct GeneratedLesson at line 1 column 8"},
    };
    for (const Case& c : cases) {
        try {
            read_generated_lesson(c.text);
            // Reached only when no ReadError was thrown, so a refusal that never happens still
            // fails.
            ADD_FAILURE() << "read " << c.text;
        } catch (const json::ReadError& e) {
            EXPECT_STREQ(e.what(), c.reason) << c.text;
        }
    }
}

TEST(CurriculumPack, WritesTheTwoSpaceLayout) {
    CurriculumPack pack{1, "Orvane Curriculum Pack", "2026-12-12", "2026-12-12T08:30:00.250+00:00",
                        {PackDocument{"Fractions", "Mathematics", std::nullopt, "textbook",
                                      {"A fraction is a part of a whole.", "Tab\there, \"quotes\", back\\slash,\n"
                                                                           "line, \x01 and \x7f, é/₦"}}},
                        {}};
    EXPECT_EQ(write_pack(pack),
              "{\n"
              "  \"orvane_pack_version\": 1,\n"
              "  \"name\": \"Orvane Curriculum Pack\",\n"
              "  \"version\": \"2026-12-12\",\n"
              "  \"created_at\": \"2026-12-12T08:30:00.250+00:00\",\n"
              "  \"documents\": [\n"
              "    {\n"
              "      \"title\": \"Fractions\",\n"
              "      \"subject\": \"Mathematics\",\n"
              "      \"class_level\": null,\n"
              "      \"source_type\": \"textbook\",\n"
              "      \"chunks\": [\n"
              "        \"A fraction is a part of a whole.\",\n"
              "        \"Tab\\there, \\\"quotes\\\", back\\\\slash,\\nline, \\u0001 and \x7f, é/₦\"\n"
              "      ]\n"
              "    }\n"
              "  ],\n"
              "  \"lessons\": []\n"
              "}");

    pack.documents.clear();
    pack.lessons = {GeneratedLesson{"S", "C", "T", "L", {GeneratedSegment{"G", {BoardStep{"a", "b", "c"}}, "Q"}}}};
    const std::string text = write_pack(pack);
    // An empty array stays as [] on its key's line, while a filled one puts its items on lines of
    // their own.
    EXPECT_NE(text.find("  \"documents\": [],\n  \"lessons\": [\n    {\n      \"subject\": \"S\",\n"), std::string::npos);
    // Lesson keys sit at 6 spaces, segment items at 8, segment keys at 10, step items at 12 and
    // step keys at 14.
    EXPECT_NE(text.find("\n              \"narration\": \"c\"\n            }\n          ],\n"), std::string::npos)
        << "a step's keys stand at the seventh level";
    // Write, read and write again must agree both as values and byte for byte.
    EXPECT_EQ(read_pack(text), pack);
    EXPECT_EQ(write_pack(read_pack(text)), text);
}

TEST(CurriculumPack, ReadsOptionalAndDefaultedFields) {
    // Keys may come in any order, and an unknown key such as note is skipped together with its
    // nested value. subject and class_level become nullopt whether absent or null, an empty
    // created_at is kept, and a missing lessons list becomes empty.
    const CurriculumPack pack = read_pack(R"({
  "documents": [{"title": "T", "source_type": "x", "chunks": ["", "b"], "note": {"a": [1]}},
                {"title": "U", "subject": null, "class_level": "SS1", "source_type": "y", "chunks": []}],
  "created_at": "",
  "version": "v",
  "name": "n",
  "orvane_pack_version": 7
})");
    EXPECT_EQ(pack.orvane_pack_version, 7u);
    ASSERT_EQ(pack.documents.size(), 2u);
    EXPECT_EQ(pack.documents[0], (PackDocument{"T", std::nullopt, std::nullopt, "x", {"", "b"}}));
    EXPECT_EQ(pack.documents[1], (PackDocument{"U", std::nullopt, "SS1", "y", {}}));
    EXPECT_TRUE(pack.lessons.empty());

    // In array form five elements are enough: lessons falls back to empty, and version 0 is
    // accepted.
    const CurriculumPack array_form = read_pack(R"([0, "n", "v", "c", [["T", null, null, "x", []]]])");
    EXPECT_EQ(array_form.orvane_pack_version, 0u);
    EXPECT_EQ(array_form.documents.size(), 1u);
}

// The version must be a plain JSON integer within u32, so a quoted number, 1.0, -1 and 4294967296
// are all refused. Deep nesting is cut off early: the 200-bracket case fails at column 133, which
// after the six characters of {"x": is the 127th opening bracket.
TEST(CurriculumPack, RefusesWithTheReasonAndPlace) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const std::string head = "{\n  \"orvane_pack_version\": 1,\n  \"name\": \"n\",\n  \"version\": \"v\",\n";
    // A missing field is reported at the object's closing brace and names the first field absent
    // in field order. So {"orvane_pack_version": 1} reports name at column 26, although created_at
    // and documents are absent too. A byte-order mark is refused rather than skipped. A repeated
    // key is reported at its closing quote, column 20. A seventh array element counts as trailing
    // characters at its own column, 28.
    const Case cases[] = {
        {head + "  \"documents\": []\n}", "missing field `created_at` at line 6 column 1"},
        {head + "  \"created_at\": \"\",\n  \"documents\": [],\n  \"lessons\": null\n}",
         "invalid type: null, expected a sequence at line 7 column 17"},
        {"{\"orvane_pack_version\": 1}", "missing field `name` at line 1 column 26"},
        {"\xEF\xBB\xBF" + head, "expected value at line 1 column 1"},
        {"", "EOF while parsing a value at line 1 column 0"},
        {R"({"name": "a", "name": "b"})", "duplicate field `name` at line 1 column 20"},
        {R"({"orvane_pack_version": "1"})", "invalid type: string \"1\", expected u32 at line 1 column 27"},
        {R"({"orvane_pack_version": 1.0})", "invalid type: floating point `1.0`, expected u32 at line 1 column 27"},
        {R"({"orvane_pack_version": -1})", "invalid value: integer `-1`, expected u32 at line 1 column 26"},
        {R"({"orvane_pack_version": 4294967296})", "invalid value: integer `4294967296`, expected u32 at line 1 column 34"},
        {"{\"x\": " + std::string(200, '[') + std::string(200, ']') + "}", "recursion limit exceeded at line 1 column 133"},
        {R"([1, "n", "v", "c"])", "invalid length 4, expected struct CurriculumPack with 6 elements at line 1 column 18"},
        {R"([1, "n", "v", "c", [], [], 0])", "trailing characters at line 1 column 28"},
        {R"({"documents": [["t", null, null, "s"]]})", "invalid length 4, expected struct PackDocument with 5 elements at line 1 column 37"},
        {R"({"documents": [{"title": "t", "subject": 5}]})", "invalid type: integer `5`, expected a string at line 1 column 42"},
        {R"({"documents": {}})", "invalid type: map, expected a sequence at line 1 column 14"},
        {head + "  \"created_at\": \"\",\n  \"documents\": []\n} []", "trailing characters at line 7 column 3"},
        {"[]", "invalid length 0, expected struct CurriculumPack with 6 elements at line 1 column 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(pack_reason(c.text), c.reason) << c.text;
}

}  // namespace
}  // namespace orvane
