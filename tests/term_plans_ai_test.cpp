// The model's help with term planning: topic suggestions for a term and the teaching material of one
// weekly topic, against the fake model server.

#include <gtest/gtest.h>

#include <future>
#include <set>

#include "commands/term_plans.h"
#include "fakes/fake_model_server.h"
#include "knowledge/search.h"
#include "records_support.h"

namespace orvane {
namespace {

using test::FakeReply;

// The error text of a generation whose answer came after the week's notes had been changed.
constexpr const char* kNotStored = "Nyela's notes were not stored, because this week's notes changed while she wrote.";
// The error text of a generation whose topic name or lesson length changed while the model wrote.
constexpr const char* kTopicChanged =
    "Nyela's notes were not stored, because this week's topic or lesson length changed while she wrote.";
// A well-formed lesson answer carrying all three required fields.
constexpr const char* kAnswer = R"({"lesson_notes": "Nyela's notes", "objectives": ["o"], "activities": ["a"]})";
// What stored() shows after kAnswer. SQLite's quote() doubles the apostrophe, the arrays are kept
// as compact JSON text, and the AI flag becomes 1.
constexpr const char* kAnswerStored = "'Nyela''s notes'|'[\"o\"]'|'[\"a\"]'|1";

// Splits on '\n', keeping empty pieces, so a text always yields one more line than it has
// newlines. For example, "a\nb\n" gives "a", "b" and "".
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// C++ initialises members in declaration order, so server exists before address is built from its
// base URL.
class TermPlanAiTest : public ::testing::Test {
protected:
    test::App app;
    test::FakeModelServer server;
    test::ModelServerAddress address{server.base_url()};

    // The chat requests sent so far, parsed.
    std::vector<Json> chats() {
        // Parses the request bodies in the order the fake server received them.
        std::vector<Json> out;
        for (const std::string& body : server.chat_bodies()) out.push_back(Json::parse(body));
        return out;
    }
    // The defaults ask for Term 1 of JSS1 over 12 weeks.
    Outcome suggest(const std::string& subject, const std::string& class_level = "JSS1", int64_t term = 1,
                    int64_t weeks = 12) {
        return app.call("suggest_term_topics",
                        {{"subject", subject}, {"classLevel", class_level}, {"term", term}, {"numWeeks", weeks}});
    }
    // A plan topic whose teacher has already written notes.
    std::string plan_topic() {
        // Makes a new plan with one week-4 topic and saves teacher-written notes. This leaves
        // activities NULL and the AI flag 0, which later checks rely on.
        const Json plan = app.ok("create_term_plan", {{"subjectId", "maths-pry5"}, {"subjectName", "Mathematics"},
                                                      {"classLevel", "Pry 5"}, {"term", 1},
                                                      {"academicYear", "2024/2025"}});
        const std::string id = app.ok("add_plan_topic", {{"planId", plan["id"]}, {"weekNumber", 4},
                                                         {"topicName", "Fractions"}})["id"];
        app.ok("update_plan_topic", {{"topicId", id}, {"lessonNotes", "My own notes"}, {"objectives", R"(["mine"])"}});
        return id;
    }
    // Runs the command to completion on the calling thread.
    Outcome generate(const std::string& id, const std::string& topic = "Fractions",
                     const std::string& class_level = "Pry 5", int64_t minutes = 40) {
        return app.call("generate_plan_topic_ai", {{"planTopicId", id}, {"topicName", topic},
                                                   {"subject", "Mathematics"}, {"classLevel", class_level},
                                                   {"durationMinutes", minutes}});
    }
    // A generation that answers later, with more arguments when given.
    std::future<Outcome> start_generating(const std::string& id, const Json& more = Json::object()) {
        // Values in more override these defaults; the tests use it to add "expected".
        Json args = {{"planTopicId", id}, {"topicName", "Fractions"}, {"subject", "Mathematics"},
                     {"classLevel", "Pry 5"}, {"durationMinutes", 40}};
        args.update(more);
        // The promise is shared because the callback holds its own copy and fulfils it when the
        // worker finishes. The future then yields the command's Outcome.
        auto promise = std::make_shared<std::promise<Outcome>>();
        EXPECT_TRUE(app.dispatcher().dispatch("generate_plan_topic_ai", args,
                                              [promise](Outcome o) { promise->set_value(std::move(o)); }));
        return promise->get_future();
    }
    // The teacher's save of her editor's notes, given the notes her editor was opened on.
    Json save(const std::string& id, const std::string& notes, const Json& shown) {
        // The reply is true when the save was stored and false when it was refused because the
        // stored notes no longer match shown.
        return app.ok("update_plan_topic", {{"topicId", id}, {"lessonNotes", notes}, {"objectives", "[]"},
                                            {"activities", "[]"}, {"expected", shown}});
    }
    std::string stored(const std::string& id) {
        // quote() keeps NULL apart from an empty string. The four columns are joined with '|', as
        // in "'My own notes'|'[\"mine\"]'|NULL|0".
        return test::scalar(app, "SELECT quote(lesson_notes) || '|' || quote(objectives) || '|' || quote(activities) "
                                 "|| '|' || is_ai_generated FROM term_plan_topics WHERE id = '" + id + "'");
    }
};

// The cases cover the following. White space is trimmed, Unicode spaces included. Only a lowercase
// json tag is removed. A json block beats an earlier untagged one, but only if it is closed. Text
// with no closed fence stays as it was.
TEST(StripCodeFences, KeepsTheFirstFencedBlockPreferringJson) {
    struct Case {
        const char* answer;
        const char* cleaned;
    };
    const Case cases[] = {
        {"  [\"a\"]\n", "[\"a\"]"},
        {"```json\n[\"a\"]\n```", "[\"a\"]"},
        {"Here you are: ```json [\"a\"] ``` Enjoy!", "[\"a\"]"},
        {"```\n[\"a\"]\n```", "[\"a\"]"},
        {"```JSON\n[\"a\"]\n```", "JSON\n[\"a\"]"},                          // another tag stays
        {"```python\nx = 1\n```\n```json\n[\"a\"]\n```", "[\"a\"]"},          // the json block wins
        {"```\n[\"plain\"]\n```\nor see ```json", "[\"plain\"]"},             // an unclosed json block
        {"```json\n[\"a\"]", "```json\n[\"a\"]"},                            // nothing closed
        {"\u3000```json\n[\"a\"]\n```\u2003", "[\"a\"]"},                    // Unicode white space
        {"``````", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(strip_code_fences(c.answer), c.cleaned) << c.answer;
}

// A valid array is written back in compact form; duplicates and empty names pass through. Parse
// errors are reported as "Failed to parse topic suggestions: " followed by the parser's message.
TEST_F(TermPlanAiTest, SuggestionsAreTheModelsArrayOfNames) {
    struct Case {
        std::string answer;
        bool ok;
        std::string reply;  // the JSON reply, or the error
    };
    // In the second case the trailing "```json" is never closed, so the closed untagged block is
    // used. In the "```JSON" case the tag survives stripping and parsing fails at column 1.
    const Case cases[] = {
        {"```json\n[\"Whole Numbers\", \"Fractions\"]\n```", true, R"(["Whole Numbers","Fractions"])"},
        {"Sure!\n```\n[\"Ratio\"]\n```\nDo you want more? ```json", true, R"(["Ratio"])"},
        {"[\"A\", \"\", \"A\", \"B\"]", true, R"(["A","","A","B"])"},  // neither counted nor cleaned
        {"[]", true, "[]"},
        {"```JSON\n[\"Fractions\"]\n```", false,
         "Failed to parse topic suggestions: expected value at line 1 column 1"},
        {R"([{"name": "Fractions"}])", false,
         "Failed to parse topic suggestions: invalid type: map, expected a string at line 1 column 1"},
        {"[\"Fractions\"] and more", false, "Failed to parse topic suggestions: trailing characters at line 1 column 15"},
        {R"({"topics": ["Fractions"]})", false,
         "Failed to parse topic suggestions: invalid type: map, expected a sequence at line 1 column 0"},
    };
    for (const Case& c : cases) {
        // One scripted reply per case matches the single chat request each suggestion makes.
        server.script_chat({FakeReply::chat(c.answer)});
        const Outcome outcome = suggest("Mathematics");
        EXPECT_EQ(outcome.ok, c.ok) << c.answer;
        EXPECT_EQ(outcome.text, c.reply) << c.answer;
    }

    server.script_chat({FakeReply::http(500, "model crashed")});
    const Outcome failed = suggest("Mathematics");
    EXPECT_FALSE(failed.ok);
    // rfind with position 0 is a prefix test: the text must begin with the status.
    EXPECT_EQ(failed.text.rfind("Ollama error 500", 0), 0u) << failed.text;
}

TEST_F(TermPlanAiTest, SuggestionPromptNamesTheKnownTopics) {
    server.script_chat({FakeReply::chat("[]")});
    // The subject "math" still finds the Mathematics topics for JSS1, which are listed in the
    // prompt.
    ASSERT_TRUE(suggest("math", "JSS1", 2, 8).ok);
    const std::vector<Json> sent = chats();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["model"], "qwen2.5:7b-instruct");
    EXPECT_EQ(sent[0]["options"]["num_predict"], 500);
    // No "format" member is sent, so the model's output is not held to JSON mode. The fence
    // stripping and parsing must handle any prose around it.
    EXPECT_FALSE(sent[0].contains("format"));
    EXPECT_EQ(sent[0]["messages"][0],
              (Json{{"role", "system"},
                    {"content", "You are a Nigerian curriculum expert. Return only a JSON array of topic names."}}));
    EXPECT_EQ(sent[0]["messages"][1]["role"], "user");
    EXPECT_EQ(sent[0]["messages"][1]["content"],
              "You are a Nigerian NERDC curriculum expert.\n"
              "\n"
              "Suggest 8 topics to teach in Term 2 for JSS1 students studying math.\n"
              "These should follow the Nigerian NERDC syllabus, be ordered logically (easier to harder),\n"
              "and be appropriate for a 8 week term.\n"
              "Known topics in the curriculum: Whole Numbers, Basic Operations, Factors and Multiples, Fractions, "
              "Decimals and Percentages, Basic Algebra, Geometry Basics, Statistics\n"
              "\n"
              "Return ONLY a JSON array of topic name strings, e.g.:\n"
              "[\"Topic 1\", \"Topic 2\", \"Topic 3\"]\n"
              "\n"
              "No explanation, no markdown, just the JSON array.");
}

TEST_F(TermPlanAiTest, SuggestionPromptWithoutKnownTopicsAndWildcardsMatchedAsThemselves) {
    struct Case {
        const char* subject;
        bool known;
    };
    // As LIKE wildcards, "%" and "_" would match every subject, and "Math_matics" would match
    // Mathematics. Since none finds topics, they are matched as plain characters. "MATHEMATICS"
    // shows the match ignores letter case.
    const Case cases[] = {{"Astrology", false}, {"%", false}, {"_", false}, {"Math_matics", false},
                          {"MATHEMATICS", true}};
    for (const Case& c : cases) {
        server.script_chat({FakeReply::chat("[]")});
        ASSERT_TRUE(suggest(c.subject).ok) << c.subject;
        const std::vector<std::string> lines = lines_of(chats().back()["messages"][1]["content"]);
        ASSERT_EQ(lines.size(), c.known ? 11u : 10u) << c.subject;
        EXPECT_EQ(lines[4], "and be appropriate for a 12 week term.") << c.subject;
        EXPECT_EQ(lines[5].rfind("Known topics in the curriculum: Whole Numbers, ", 0) == 0, c.known) << c.subject;
    }
    // The topics of every matching subject come in one list, by sort order alone.
    const auto names = app.db().with([](Db& db) { return known_topic_names(db, "basic", "JSS1"); });
    ASSERT_EQ(names.size(), 9u);  // Basic Science 5, Basic Technology 4
    EXPECT_EQ((std::set<std::string>{names[0], names[1]}),
              (std::set<std::string>{"Living and Non-Living Things", "Technology and Society"}));
    EXPECT_EQ(names[8], "Plant Biology");
}

TEST_F(TermPlanAiTest, StoresTheModelsLessonContentOnThePlanTopic) {
    const std::string id = plan_topic();
    // The answer has prose before its fence and an unexpected "extra" member, which is dropped. It
    // also has an activity that is an object, which is stored as compact JSON, and the ₦ sign is
    // kept as-is.
    server.script_chat({FakeReply::chat(
        "Here is the plan:\n```json\n{\n  \"lesson_notes\": \"# Fractions\\nHalf of \u20a6100 is \u20a650.\",\n"
        "  \"objectives\": [\"a\", \"b\"],\n  \"activities\": [\"Starter (5 min)\", {\"minutes\": 20}],\n"
        "  \"extra\": true\n}\n```")});
    const Outcome outcome = generate(id);
    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(stored(id), "'# Fractions\nHalf of \u20a6100 is \u20a650.'|'[\"a\",\"b\"]'|"
                          "'[\"Starter (5 min)\",{\"minutes\":20}]'|1");

    // The reply is the stored row, all thirteen keys of it.
    const Json reply = Json::parse(outcome.text);
    const Json plan_id = reply["plan_id"];
    // The reply is exactly the row get_plan_topics returns afterwards.
    EXPECT_EQ(reply, app.ok("get_plan_topics", {{"planId", plan_id}})[0]);
    EXPECT_EQ(reply.size(), 13u);
    EXPECT_EQ(reply["objectives"], R"(["a","b"])");
    EXPECT_EQ(reply["is_ai_generated"], true);
    EXPECT_EQ(reply["topic_name"], "Fractions");

    const std::vector<Json> sent = chats();
    ASSERT_EQ(sent.size(), 1u);
    // Lesson generation allows 2000 predicted tokens against 500 for suggestions.
    EXPECT_EQ(sent[0]["options"]["num_predict"], 2000);
    EXPECT_FALSE(sent[0].contains("format"));
    EXPECT_EQ(sent[0]["messages"][0]["content"], "You are a Nigerian curriculum expert. Generate lesson plans in JSON "
                                                 "format only. No markdown outside the JSON.");

    // A second answer replaces the first.
    server.script_chat({FakeReply::chat(R"({"lesson_notes": "", "objectives": [], "activities": ["Quiz"]})")});
    // Even empty notes and objectives replace what was stored, and the AI flag stays 1.
    ASSERT_TRUE(generate(id).ok);
    EXPECT_EQ(stored(id), "''|'[]'|'[\"Quiz\"]'|1");
}

TEST_F(TermPlanAiTest, AnAnswerOfAnyOtherShapeChangesNothing) {
    const std::string id = plan_topic();
    const std::string before = stored(id);
    // This is plan_topic's state: own notes, NULL activities, and the AI flag 0.
    EXPECT_EQ(before, "'My own notes'|'[\"mine\"]'|NULL|0");
    struct Case {
        const char* answer;
        const char* reason;
    };
    // Any shape error fails the whole answer. This includes prose after unfenced JSON, a missing
    // or duplicated field, a null, or the wrong type for any field.
    const Case cases[] = {
        {R"({"lesson_notes": "n", "objectives": ["a"], "activities": []} Hope this helps!)",
         "trailing characters at line 1 column 62"},
        {R"(["n", ["a"], ["b"]])", "invalid type: sequence, expected struct LessonContent at line 1 column 0"},
        {R"({"lesson_notes": "n", "activities": []})", "missing field `objectives` at line 1 column 39"},
        {R"({"lesson_notes": ["n"], "objectives": [], "activities": []})",
         "invalid type: sequence, expected a string at line 1 column 17"},
        {R"({"lesson_notes": "n", "objectives": "a", "activities": []})",
         "invalid type: string \"a\", expected a sequence at line 1 column 39"},
        {R"({"lesson_notes": "n", "objectives": null, "activities": []})",
         "invalid type: null, expected a sequence at line 1 column 40"},
        {R"({"lesson_notes": "n", "objectives": [], "activities": [], "objectives": ["b"]})",
         "duplicate field `objectives` at line 1 column 70"},
        {"I'm sorry, I can't help with that.", "expected value at line 1 column 1"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    for (const Case& c : cases) {
        server.script_chat({FakeReply::chat(c.answer)});
        EXPECT_EQ(generate(id).text, std::string("Failed to parse AI response: ") + c.reason) << c.answer;
        EXPECT_EQ(stored(id), before) << c.answer;
    }

    // The HTTP error text carries the status with its reason phrase and the response body.
    server.script_chat({FakeReply::http(503, "loading model")});
    EXPECT_EQ(generate(id).text, "Ollama error 503 Service Unavailable: loading model");
    EXPECT_EQ(stored(id), before);
}

// The notes plan_topic() stores, as an editor opened on them is given them.
const Json kOwnNotesShown = {{"lessonNotes", "My own notes"}, {"objectives", R"(["mine"])"}, {"activities", nullptr}};

// The teacher saves while the model writes the same week: her notes are stored, and the answer that comes
// after them is not; the command says so.
TEST_F(TermPlanAiTest, ASaveWhileTheModelWritesIsKeptAndTheAnswerIsNotStored) {
    const std::string id = plan_topic();
    // held() keeps the answer back until release_held. Waiting for the chat to arrive ensures the
    // save lands while the generation is in flight.
    server.script_chat({FakeReply::chat(kAnswer).held()});
    std::future<Outcome> generating = start_generating(id);
    ASSERT_TRUE(server.wait_for_chats(1));

    // The shown notes match what is stored, so the save is accepted; it stores empty arrays and
    // resets the AI flag to 0.
    EXPECT_EQ(save(id, "Saved while the model wrote", kOwnNotesShown), true);
    EXPECT_EQ(stored(id), "'Saved while the model wrote'|'[]'|'[]'|0");
    server.release_held();
    // Released after the save, the answer no longer starts from the stored notes, so it is refused
    // and the row keeps her save.
    const Outcome outcome = generating.get();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.text, kNotStored);
    EXPECT_EQ(stored(id), "'Saved while the model wrote'|'[]'|'[]'|0");

    // A generation asked after her save begins from her notes, and replaces them.
    server.script_chat({FakeReply::chat(kAnswer)});
    // This generation reads her saved notes when it starts, so its answer is stored.
    ASSERT_TRUE(generate(id).ok);
    EXPECT_EQ(stored(id), kAnswerStored);
}

// The other order: the answer is stored first, so the save of an editor opened before it is refused.
TEST_F(TermPlanAiTest, ASaveOfNotesShownBeforeAnAnswerWasStoredIsRefused) {
    const std::string id = plan_topic();
    server.script_chat({FakeReply::chat(kAnswer).held()});
    std::future<Outcome> generating = start_generating(id);
    ASSERT_TRUE(server.wait_for_chats(1));
    server.release_held();
    ASSERT_TRUE(generating.get().ok);
    EXPECT_EQ(stored(id), kAnswerStored);

    // The stored notes are now the model's, not the ones the editor showed, so the save answers
    // false and changes nothing.
    EXPECT_EQ(save(id, "Typed over the old notes", kOwnNotesShown), false);
    EXPECT_EQ(stored(id), kAnswerStored);
}

// A caller may say which notes it saw (Generate All does, from its read at the topic's turn): notes stored
// since fail the generation before the model is asked; unchanged ones are replaced as usual.
TEST_F(TermPlanAiTest, AGenerationGivenTheNotesItSawBeginsOnlyFromThose) {
    // Each case fails before the model is asked. A null or empty lessonNotes mismatches stored
    // text. topicName is compared with letter case. When both name and notes differ, the notes
    // error is reported. A member of the wrong type is an argument error naming `expected`.
    const std::string id = plan_topic();
    const std::string before = stored(id);
    struct Case {
        const char* what;
        Json expected;
        const char* outcome;  // the error, or nullptr for stored
    };
    const auto shown = [](const Json& more) {
        Json expected = kOwnNotesShown;
        expected.update(more);
        return expected;
    };
    const Case cases[] = {
        {"no notes, where there are some", {{"lessonNotes", nullptr}}, kNotStored},
        {"empty notes, where there are some", {{"lessonNotes", ""}, {"objectives", R"(["mine"])"}}, kNotStored},
        {"another name", shown({{"topicName", "Decimals"}}), kTopicChanged},
        {"the name in another letter case", shown({{"topicName", "fractions"}}), kTopicChanged},
        {"another length", shown({{"topicName", "Fractions"}, {"durationMinutes", 60}}), kTopicChanged},
        {"another name and other notes", {{"lessonNotes", nullptr}, {"topicName", "Decimals"}}, kNotStored},
        {"a member of another type", {{"lessonNotes", "My own notes"}, {"activities", false}},
         "invalid args `expected` for command `generate_plan_topic_ai`: invalid type: boolean `false`, expected a "
         "string"},
        {"a length as text", shown({{"durationMinutes", "40"}}),
         "invalid args `expected` for command `generate_plan_topic_ai`: invalid type: string \"40\", expected i64"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(start_generating(id, {{"expected", c.expected}}).get().text, c.outcome) << c.what;
        EXPECT_EQ(stored(id), before) << c.what;
    }
    // No case reached the fake server, so every check ran before the model was asked.
    EXPECT_TRUE(server.requests().empty());

    server.script_chat({FakeReply::chat(kAnswer)});
    // With all given fields matching, the answer replaces the notes as usual.
    const Outcome outcome =
        start_generating(id, {{"expected", shown({{"topicName", "Fractions"}, {"durationMinutes", 40}})}}).get();
    EXPECT_TRUE(outcome.ok) << outcome.text;
    EXPECT_EQ(stored(id), kAnswerStored);
}

// The answer belongs to the topic the model was asked about: renamed or given another length while the
// model writes, the topic keeps what it has. A caller that names no name or length is not held to them.
TEST_F(TermPlanAiTest, AnAnswerIsStoredOnlyOnTheTopicTheModelWasAskedAbout) {
    // The notes plus the name and length this generation asks the model about.
    Json asked = kOwnNotesShown;
    asked.update({{"topicName", "Fractions"}, {"durationMinutes", 40}});
    struct Case {
        const char* what;
        Json expected;
        Json change;          // update_plan_topic's fields, made while the model writes
        const char* outcome;  // the error, or nullptr for stored
    };
    // Changing only the week does not block storing. When notes are saved as well as a rename, the
    // notes error wins. If the name is not given, a rename does not block.
    const Case cases[] = {
        {"renamed", asked, {{"topicName", "Photosynthesis"}}, kTopicChanged},
        {"another length", asked, {{"durationMinutes", 60}}, kTopicChanged},
        {"moved to another week", asked, {{"weekNumber", 9}}, nullptr},
        {"renamed and notes saved", asked, {{"topicName", "Photosynthesis"}, {"lessonNotes", "Theirs"}}, kNotStored},
        {"renamed, the name not given", kOwnNotesShown, {{"topicName", "Photosynthesis"}}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh plan and topic. The server is shared across cases, so the chat
        // count is read before the request.
        const std::string id = plan_topic();
        server.script_chat({FakeReply::chat(kAnswer).held()});
        const std::size_t chats_before = server.chat_bodies().size();
        std::future<Outcome> generating = start_generating(id, {{"expected", c.expected}});
        ASSERT_TRUE(server.wait_for_chats(chats_before + 1)) << c.what;
        Json change = c.change;
        change["topicId"] = id;
        EXPECT_EQ(app.ok("update_plan_topic", change), true) << c.what;
        // Recorded after the change, so a refused answer can be shown to leave exactly this row.
        const std::string changed = stored(id);
        server.release_held();

        const Outcome outcome = generating.get();
        if (c.outcome == nullptr) {
            EXPECT_TRUE(outcome.ok) << c.what << ": " << outcome.text;
            EXPECT_EQ(stored(id), kAnswerStored) << c.what;
        } else {
            EXPECT_EQ(outcome.text, c.outcome) << c.what;
            EXPECT_EQ(stored(id), changed) << c.what;
        }
    }
}

// A topic deleted while the model writes fails as an unknown one does; nothing is made again.
TEST_F(TermPlanAiTest, ATopicDeletedWhileTheModelWritesIsNotMadeAgain) {
    const std::string id = plan_topic();
    server.script_chat({FakeReply::chat(kAnswer).held()});
    std::future<Outcome> generating = start_generating(id);
    ASSERT_TRUE(server.wait_for_chats(1));
    // The command answers true when the delete succeeds.
    EXPECT_EQ(app.ok("delete_plan_topic", {{"topicId", id}}), true);
    server.release_held();
    // The answer finds no row to update and fails; the count of zero shows no row was inserted in
    // its place.
    EXPECT_EQ(generating.get().text, "Query returned no rows");
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM term_plan_topics"), "0");
}

TEST_F(TermPlanAiTest, AnUnknownPlanTopicFailsBeforeAnyRequest) {
    // The topic is looked up before any request, so no model call and no row follow.
    EXPECT_EQ(generate("no-such-topic").text, "Query returned no rows");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(test::scalar(app, "SELECT COUNT(*) FROM term_plan_topics"), "0");
}

TEST_F(TermPlanAiTest, LessonPromptCarriesTheCurriculumContextWhole) {
    const std::string id = plan_topic();
    // A default reply answers every chat, so each generate below succeeds without scripting.
    server.set_chat_default(FakeReply::chat(R"({"lesson_notes": "n", "objectives": [], "activities": []})"));

    // Nothing in the curriculum matches: the context line is empty.
    ASSERT_TRUE(generate(id, "Zorbian Arithmetic", "JSS1", -5).ok);
    EXPECT_EQ(chats().back()["messages"][1]["content"],
              "You are an experienced Nigerian secondary school teacher preparing a lesson plan.\n"
              "\n"
              "Create a detailed, practical lesson plan for the following:\n"
              "- Topic: Zorbian Arithmetic\n"
              "- Subject: Mathematics\n"
              "- Class: JSS1\n"
              "- Duration: -5 minutes\n"
              "\n"
              "\n"
              "\n"
              "Return ONLY valid JSON in this exact format:\n"
              "{\n"
              "  \"lesson_notes\": \"Full markdown lesson notes with explanations, examples using Nigerian context "
              "(Naira, local examples, familiar situations). Include key concepts, worked examples, and common "
              "student mistakes to watch for.\",\n"
              "  \"objectives\": [\"By the end of this lesson, students will be able to...\", \"...\"],\n"
              "  \"activities\": [\"Introduction activity (5 min): ...\", \"Main teaching (20 min): ...\", "
              "\"Practice (10 min): ...\", \"Wrap-up (5 min): ...\"]\n"
              "}");

    ASSERT_TRUE(generate(id, "Fractions", "Pry 5", 40).ok);
    const std::string context = app.db().with(
        [](Db& db) { return build_curriculum_context(db, "Fractions", "Mathematics", "Pry 5"); });
    // The context for Fractions in Pry 5 is over 1500 characters. Finding it whole between the
    // duration line and the instructions shows it is not shortened.
    ASSERT_GT(context.size(), 1500u);
    const std::string prompt = chats().back()["messages"][1]["content"];
    EXPECT_NE(prompt.find("- Duration: 40 minutes\n\n" + context + "\n\nReturn ONLY valid JSON"), std::string::npos);
}

}  // namespace
}  // namespace orvane
