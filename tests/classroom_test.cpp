// Classroom mode against the fake model server: every request's prompts as they reach the server, byte
// for byte; the model's answers read into records or refused with their sentence; the curriculum context
// and its cut; lessons baked, stored, looked up and listed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/classroom.h"
#include "ai/nyela.h"
#include "knowledge/search.h"
#include "fakes/fake_model_server.h"
#include "platform/text.h"
#include "support.h"

namespace orvane {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using test::FakeReply;

// A topic that nothing in the seeded knowledge base matches, so that its prompts carry no curriculum.
const Json kQuiet = {{"subject", "Mathematics"}, {"topic", "Qwxyz"}, {"classLevel", "JSS1"}};
// A topic that only the fixture's own document matches.
const Json kZorbit = {{"subject", "Mathematics"}, {"topic", "Zorbit"}, {"classLevel", "JSS1"}};

// Returns a copy of `args` in which every key of `more` is added or replaces the key of the same
// name, so a case can add segment fields or override the topic while the shared constants stay
// unchanged.
Json with(Json args, const Json& more) {
    args.update(more);
    return args;
}

// Counts code points by counting every byte that is not a UTF-8 continuation byte (top bits 10);
// "₦" is three bytes but only its first is a lead byte, so "a₦b" counts as 3.
std::size_t chars(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Keeps whole code points: the loop stops at the lead byte of character n+1, so the nth
// character's continuation bytes stay inside the cut. For "a₦b" with n = 2 it stops at byte 4
// ("b") and returns "a₦"; with n = 0 it stops at byte 0 and returns ""; a string of n characters
// or fewer runs to its end and comes back whole.
std::string first_chars(std::string_view s, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < s.size(); ++end) {
        if ((static_cast<unsigned char>(s[end]) & 0xC0) != 0x80 && seen++ == n) break;
    }
    return std::string(s.substr(0, end));
}

// Concatenates `piece` `times` times; zero times gives an empty string.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The system message every classroom request is expected to carry: the shared persona, one blank
// line, then the mode's own block.
std::string persona_and(std::string_view block) {
    return std::string(NYELA_SYSTEM_PROMPT) + "\n\n" + std::string(block);
}

// ---- The prompts, as the server must receive them -------------------------------------------------------

const std::string kPlanDemand =
    "Return ONLY JSON: { \"title\": \"<lesson title>\", \"segment_titles\": [\"<segment 1>\", \"...\"] } with 8 to "
    "10 segment titles.";
// The C++ escapes matter here: "\\(" is sent as one backslash before each parenthesis, and
// "\\\\frac" as two backslashes before "frac", which the first test checks on the exact bytes
// received.
const std::string kSegmentDemand =
    "Return ONLY JSON:\n"
    "{\n"
    "  \"board_steps\": [\n"
    "    { \"action\": \"<ONE of: heading, write, equation, highlight, diagram>\", \"content\": \"<short text on the "
    "board>\", \"narration\": \"<what you say>\" }\n"
    "  ],\n"
    "  \"check_question\": \"<one question>\"\n"
    "}\n"
    "Rules: pick exactly ONE action per step (never \"write|equation\"). Use action \"equation\" for any maths, and "
    "write the maths as plain LaTeX WITHOUT \\( \\) or $ delimiters (e.g. content: \"\\\\frac{2}{5} + \\\\frac{3}{5} "
    "= \\\\frac{5}{5}\"). Use 3 to 6 board_steps.";
// The explanation instruction used for mode "class" and, as the modes test shows, for any mode
// string other than exactly "simpler" or "prerequisites".
const std::string kWholeClass =
    "Explain this topic to the whole class clearly and step by step, as if teaching it fresh: what it is, why it "
    "matters in everyday Nigerian life, and one worked example.";
// The instruction for mode "prerequisites"; the student's name plays no part in it.
const std::string kPrerequisites =
    "List and briefly re-teach the things the class must already know before this topic (the prerequisites), in "
    "order, each with a one-line reminder of how it works.";

// Number and count are taken as strings and placed in the text unchanged, so a case can also pin
// values such as segment 5 of 3, which the command passes on without checking.
std::string segment_block(const std::string& number, const std::string& count, const std::string& level) {
    return "## CLASSROOM MODE — TEACHING ON A WHITEBOARD\nYou are teaching segment " + number + " of " + count +
           " of a live class for " + level +
           ". Write on the whiteboard AND say each line aloud. For maths and sciences, SHOW THE WORKING line by "
           "line (one equation per step). Keep what's written SHORT; put the full explanation in the narration. "
           "Use Nigerian examples. Finish with ONE short question to check the class understood this segment.";
}

// The class level is written in as JSS1, so this matches only explain requests whose class level
// is JSS1, as every comparison against it uses.
std::string explain_block(const std::string& instruction) {
    return "## CLASSROOM MODE — ON-DEMAND EXPLANATION\nYou are speaking live to a JSS1 class on a projector. " +
           instruction + " Keep it under 200 words — it is spoken aloud.";
}

// One chat request as the fake received it.
struct Sent {
    // The content of the first message, compared against `persona_and`.
    std::string system;
    // The content of the second message, which carries the topic lines, any curriculum block and
    // the output demand.
    std::string user;
    // Read from the request's options; each command's case table pins its value.
    int64_t num_predict = 0;
    // True only when the request's "format" field is the string "json"; a missing field reads as
    // "" and gives false.
    bool json_mode = false;
};

// Each test gets a fresh app, a fresh fake server and an address built from it, so scripted
// replies and recorded bodies never cross tests.
class ClassroomTest : public ::testing::Test {
protected:
    test::App app;
    test::FakeModelServer server;
    // Declared after `server`, so members are initialised in that order and the fake's base URL
    // exists when the address is built.
    test::ModelServerAddress address{server.base_url()};

    // Without the default pack's lessons, so that stored lessons are the tests' own.
    void SetUp() override {
        // Clearing the table also makes `lesson_rows` and the listing count only what the test
        // itself bakes or inserts.
        app.db().with([](Db& db) { return db.execute("DELETE FROM generated_lessons"); });
    }

    // Parses each chat body the fake recorded, in the order received, into a `Sent`; a body with
    // other than two messages is flagged but still read so later checks can report too.
    std::vector<Sent> sent() const {
        std::vector<Sent> out;
        for (const std::string& body : server.chat_bodies()) {
            const Json request = Json::parse(body);
            EXPECT_EQ(request["messages"].size(), 2u);
            out.push_back({request["messages"][0]["content"], request["messages"][1]["content"],
                           request["options"]["num_predict"], request.value("format", "") == "json"});
        }
        return out;
    }

    // On an empty record the failed expectation is logged and an empty `Sent` is returned, so the
    // caller's comparisons fail rather than reading past an empty vector.
    Sent last_sent() const {
        const auto all = sent();
        EXPECT_FALSE(all.empty());
        return all.empty() ? Sent{} : all.back();
    }

    // The topic is passed apart from `args` so a segment title can be looked up under the lesson's
    // subject and class, just as the commands do; the lookup runs under the database lock.
    std::string context_of(const Json& args, const std::string& topic) {
        return app.db().with([&](Db& db) {
            return build_curriculum_context(db, topic, args["subject"].get<std::string>(),
                                            args["classLevel"].get<std::string>());
        });
    }

    // A Mathematics JSS1 document about "Zorbit" sums, with many naira signs: its context is several
    // thousand characters, far fewer than its bytes.
    void ingest_zorbit() {
        // Each of the 16 paragraphs holds 21 naira signs (one after "pays", twenty in the repeated
        // piece), each three bytes and one character, which is what makes byte and character cuts
        // differ.
        std::string content;
        for (int i = 1; i <= 16; ++i) {
            content += "Zorbit sum " + std::to_string(i) + ": Ada pays ₦" + std::to_string(i * 50) + " for " +
                       repeat("₦₦ ", 10) + "and Musa counts the change " + repeat("at the market ", 12) + ".\n\n";
        }
        // Ingested through the command itself, so the context comes from the same path the
        // classroom commands read.
        app.ok("ingest_curriculum_text", {{"title", "Zorbit market sums"},
                                          {"subject", "Mathematics"},
                                          {"classLevel", "JSS1"},
                                          {"sourceType", "textbook"},
                                          {"content", content}});
    }

    // `require_row` makes the call fail if the count query yields no row instead of returning a
    // default.
    int64_t lesson_rows() {
        return app.db().with([](Db& db) {
            Stmt count = db.prepare("SELECT COUNT(*) FROM generated_lessons");
            count.require_row();
            return count.i64(0);
        });
    }

    // The column name is put into the SQL text because a placeholder can only stand for a value;
    // the topic is bound, and `require_row` fails the call when no lesson has that topic.
    std::string stored(const std::string& column, const std::string& topic) {
        return app.db().with([&](Db& db) {
            Stmt row = db.prepare("SELECT " + column + " FROM generated_lessons WHERE topic = ?1");
            row.bind(1, topic);
            row.require_row();
            return row.text(0);
        });
    }
};

// One case per classroom command, each checked on the whole request: system text, user text, token
// limit and JSON mode, plus the reply the app hands back.
TEST_F(ClassroomTest, EachRequestSendsThePersonaItsBlockAndItsUserPrompt) {
    // Both the topic and the segment title must find no curriculum, or the expected user prompts
    // below would carry an extra block.
    ASSERT_EQ(context_of(kQuiet, "Qwxyz"), "");
    ASSERT_EQ(context_of(kQuiet, "Xqzv"), "");
    struct Case {
        const char* command;
        Json args;
        std::string answer;
        std::string block;
        std::string user;
        int64_t num_predict;
        bool json_mode;
        std::string reply;
    };
    // The topic lines come in this order, Subject, then Class, then Topic, with no trailing
    // newline.
    const std::string topic_lines = "Subject: Mathematics\nClass: JSS1\nTopic: Qwxyz";
    // Replies show how answers are read: the start-lesson answer is an array taken by position, an
    // extra "difficulty" or "duration" key is dropped, an action such as "write|equation" is kept
    // unchecked, and each record comes back compact in field order.
    const Case cases[] = {
        {"classroom_plan_lesson", kQuiet, R"({"title": "Qwxyz", "segment_titles": ["One", "Two"]})",
         "## CLASSROOM MODE — LESSON PLANNING\nYou are planning a full ~30-minute class for JSS1 (a normal Nigerian "
         "school period). Break the topic into 8 to 10 SHORT teaching segments (~3 minutes each) that build on each "
         "other: start from the basics, work through clear examples, then practice. Each segment title is a few "
         "words.",
         topic_lines + "\n\n" + kPlanDemand, 350, true, R"({"title":"Qwxyz","segment_titles":["One","Two"]})"},
        // Numbers are passed on unchecked, and the segment's context is looked up by its title.
        {"classroom_teach_segment",
         with(kQuiet, {{"segmentTitle", "Xqzv"}, {"segmentIndex", 5}, {"totalSegments", 3}}),
         R"({"board_steps": [{"action": "write|equation", "content": "\\frac{1}{2}", "narration": "Half — ₦50."}],
             "check_question": "Why?"})",
         segment_block("5", "3", "JSS1"), topic_lines + "\nThis segment: Xqzv\n\n" + kSegmentDemand, 700, true,
         R"({"board_steps":[{"action":"write|equation","content":"\\frac{1}{2}","narration":"Half — ₦50."}],)"
         R"("check_question":"Why?"})"},
        // An empty answer is sent as an empty line, not refused.
        {"classroom_evaluate_answer",
         {{"subject", "Mathematics"},
          {"topic", "Fractions"},
          {"question", "What is 1/2 + 1/4?"},
          {"studentAnswer", ""}},
         R"({"is_correct": false, "feedback": "Nearly!", "remediation": "Cut a loaf into 4."})",
         "## CLASSROOM MODE — EVALUATION\nYou asked the class a question and a student answered. Judge fairly and "
         "kindly. If wrong, NEVER just give the answer — re-teach with a different, simpler approach so they can get "
         "there themselves.",
         "Subject: Mathematics\nTopic: Fractions\nQuestion you asked: What is 1/2 + 1/4?\nStudent's answer: \n\n"
         "Return ONLY a JSON object with exactly these keys:\n{\n  \"is_correct\": <true|false>,\n  \"feedback\": "
         "\"<warm feedback to the student>\",\n  \"remediation\": <\"<a different, simpler explanation>\" if wrong, "
         "otherwise null>\n}",
         400, true, R"({"is_correct":false,"feedback":"Nearly!","remediation":"Cut a loaf into 4."})"},
        {"classroom_start_lesson", kQuiet,
         R"(["Good morning, class!", ["Count", "Share"], "What is half of 10?"])",
         "## CLASSROOM MODE\nYou are now LEADING A LIVE CLASS on a big screen, not chatting one-on-one. Speak to the "
         "whole class warmly. Teach in small, clear steps suitable for JSS1. Use Nigerian examples (Naira, local "
         "names, everyday life). End by asking ONE question to check understanding.",
         topic_lines + "\n\nReturn ONLY a JSON object with exactly these keys:\n{\n  \"introduction\": \"<greet the "
                       "class and introduce the topic>\",\n  \"teaching_points\": [\"<step 1>\", \"<step 2>\", "
                       "\"...\"],\n  \"check_question\": \"<one question to check understanding>\"\n}",
         700, true,
         R"({"introduction":"Good morning, class!","teaching_points":["Count","Share"],)"
         R"("check_question":"What is half of 10?"})"},
        // The name is only used by "simpler"; the reply is the model's text as a JSON string.
        {"classroom_explain", with(kQuiet, {{"mode", "class"}, {"studentName", "Ada"}}), "A fraction is a \"part\".",
         explain_block(kWholeClass), topic_lines, 500, false, R"("A fraction is a \"part\".")"},
        {"classroom_class_quiz", kQuiet,
         R"({"title": "Quick check", "questions": [{"question": "1/2 of 8?", "answer": "4", "difficulty": 1}]})",
         "## CLASSROOM MODE — CLASS QUIZ\nYou are quizzing a live JSS1 class. Write clear, level-appropriate "
         "questions in WAEC/NECO style for exam classes and simple direct style for lower classes. Each question must "
         "be answerable from the topic taught, with Nigerian context where natural. Provide the correct answer (with "
         "brief working for maths) so the teacher can mark.",
         topic_lines + "\n\nReturn ONLY JSON:\n{\n  \"title\": \"<quiz title>\",\n  \"questions\": [\n    { "
                       "\"question\": \"<question text>\", \"answer\": \"<correct answer, with working for maths>\" "
                       "}\n  ]\n}\nUse 3 to 5 questions, ordered easiest first.",
         800, true, R"({"title":"Quick check","questions":[{"question":"1/2 of 8?","answer":"4"}]})"},
        {"classroom_lesson_note", kQuiet,
         R"({"title": "Halves", "objectives": ["o1", "o2"], "key_points": [], "examples": ["e"], "homework": ["h"],
             "duration": 40})",
         "## CLASSROOM MODE — LESSON NOTE\nYou are preparing a written lesson note for a JSS1 teacher, in the "
         "standard Nigerian format. Be concrete and curriculum-aligned: clear objectives (what pupils will be able to "
         "do), the key points in teaching order, worked examples with Nigerian context (Naira, local names), and "
         "homework the pupils can do without help.",
         topic_lines + "\n\nReturn ONLY JSON:\n{\n  \"title\": \"<lesson note title>\",\n  \"objectives\": "
                       "[\"<objective 1>\", \"...\"],\n  \"key_points\": [\"<point 1 in teaching order>\", "
                       "\"...\"],\n  \"examples\": [\"<worked example 1>\", \"...\"],\n  \"homework\": [\"<homework "
                       "question 1>\", \"...\"]\n}\nUse 3-4 objectives, 4-6 key points, 2-3 examples and 3-5 "
                       "homework questions.",
         900, true,
         R"({"title":"Halves","objectives":["o1","o2"],"key_points":[],"examples":["e"],"homework":["h"]})"},
    };
    // Cases run in array order with one scripted reply each, so the newest recorded body always
    // belongs to the current case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // One reply is queued per case and consumed by that case's single request.
        server.script_chat({FakeReply::chat(c.answer)});
        const Outcome outcome = app.call(c.command, c.args);
        EXPECT_TRUE(outcome.ok) << outcome.text;
        EXPECT_EQ(outcome.text, c.reply);
        const Sent request = last_sent();
        EXPECT_EQ(request.system, persona_and(c.block));
        EXPECT_EQ(request.user, c.user);
        EXPECT_EQ(request.num_predict, c.num_predict);
        EXPECT_EQ(request.json_mode, c.json_mode);
    }
    // The rules line carries one backslash before each parenthesis and two before each "frac".
    const std::string segment_user = sent()[1].user;
    // Index 1 is the teach-segment request because each case above sends exactly one body in array
    // order; the raw strings show the exact bytes, one backslash before each parenthesis and two
    // before each "frac".
    EXPECT_THAT(segment_user, HasSubstr(R"(WITHOUT \( \) or $ delimiters)"));
    EXPECT_THAT(segment_user, HasSubstr(R"((e.g. content: "\\frac{2}{5} + \\frac{3}{5} = \\frac{5}{5}").)"));
}

// The mode picks the instruction only on an exact, case-sensitive match: "Simpler", "simpler "
// with a space, "prerequisite" and "" all fall back to the whole-class text.
TEST_F(ClassroomTest, ExplanationModesAreComparedWholeAndCaseSensitively) {
    // A null or absent name is written as "one of the students" in all three places the name
    // appears.
    const std::string simpler_unnamed =
        "one of the students did not understand the explanation. Re-explain the idea to one of the students from a "
        "completely different angle: simpler words, a very concrete everyday Nigerian example, shorter sentences. "
        "Address one of the students warmly by name, then carry the whole class along.";
    // An empty name is inserted as is, leaving a leading space and doubled spaces where the name
    // would be.
    const std::string simpler_empty =
        " did not understand the explanation. Re-explain the idea to  from a completely different angle: simpler "
        "words, a very concrete everyday Nigerian example, shorter sentences. Address  warmly by name, then carry the "
        "whole class along.";
    // Fixes the two instructions' lengths in code points, so an edit to either constant fails here
    // before the comparisons below point at it.
    ASSERT_EQ(chars(kWholeClass), 166u);
    ASSERT_EQ(chars(kPrerequisites), 160u);
    struct Case {
        Json more;
        std::string instruction;
    };
    const Case cases[] = {
        {{{"mode", "simpler"}, {"studentName", nullptr}}, simpler_unnamed},
        {{{"mode", "simpler"}}, simpler_unnamed},
        {{{"mode", "simpler"}, {"studentName", ""}}, simpler_empty},
        {{{"mode", "simpler"}, {"studentName", "Chiamaka"}},
         "Chiamaka did not understand the explanation. Re-explain the idea to Chiamaka from a completely different "
         "angle: simpler words, a very concrete everyday Nigerian example, shorter sentences. Address Chiamaka warmly "
         "by name, then carry the whole class along."},
        {{{"mode", "prerequisites"}, {"studentName", "Chiamaka"}}, kPrerequisites},
        {{{"mode", "Simpler"}}, kWholeClass},
        {{{"mode", "simpler "}}, kWholeClass},
        {{{"mode", "prerequisite"}}, kWholeClass},
        {{{"mode", ""}}, kWholeClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more.dump());
        // Only the system message is compared, since that is where the chosen instruction ends up.
        EXPECT_EQ(app.ok("classroom_explain", with(kQuiet, c.more)), "ok");
        EXPECT_EQ(last_sent().system, persona_and(explain_block(c.instruction)));
    }
    // The explanation is returned verbatim: leading and trailing spaces, the blank line and the
    // code fence all survive, because this command is not in JSON mode and its answer is not
    // parsed.
    server.script_chat({FakeReply::chat("   Line one.\n\n```not json```  ")});
    EXPECT_EQ(app.ok("classroom_explain", with(kQuiet, {{"mode", "class"}})), "   Line one.\n\n```not json```  ");
}

// ---- Reading the model's answers ------------------------------------------------------------------------

TEST_F(ClassroomTest, AnswersAreReadStrictlyIntoTheirRecords) {
    // Records are read strictly: a missing or duplicate field or a wrong type is refused, unknown
    // keys (including "Title", since names are case-sensitive) are dropped, an array is read by
    // position and must have exactly the record's length, and JSON inside a fenced block after
    // prose is still found.
    const Json segment_args = with(kQuiet, {{"segmentTitle", "Xqzv"}, {"segmentIndex", 1}, {"totalSegments", 1}});
    const Json evaluation_args = {
        {"subject", "Mathematics"}, {"topic", "Fractions"}, {"question", "q"}, {"studentAnswer", "a"}};
    struct Case {
        const char* command;
        Json args;
        std::string answer;
        std::string expected;  // the reply, or the error when `ok` is false
        bool ok;
    };
    // Columns count from 1 and usually mark where the reader stopped: in {"title": "Fractions"}
    // the closing brace is column 22, so the missing field is reported there. For the duplicate,
    // the second "title" key ends at column 22. Twelve segment titles are accepted though the
    // prompt asks for 8 to 10, and "remediation" is optional in object form, becoming null, but
    // required in the three-element array form.
    const Case cases[] = {
        {"classroom_plan_lesson", kQuiet, R"({"title": "Fractions"})",
         "Could not understand the lesson plan: missing field `segment_titles` at line 1 column 22", false},
        {"classroom_plan_lesson", kQuiet, R"({"segment_titles": []})",
         "Could not understand the lesson plan: missing field `title` at line 1 column 22", false},
        {"classroom_plan_lesson", kQuiet,
         R"(["Fractions", ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"]])",
         R"({"title":"Fractions","segment_titles":["a","b","c","d","e","f","g","h","i","j","k","l"]})", true},
        {"classroom_plan_lesson", kQuiet, R"({"Title": "x", "title": "T", "segment_titles": [], "minutes": 30})",
         R"({"title":"T","segment_titles":[]})", true},
        {"classroom_plan_lesson", kQuiet, R"({"title": "T", "title": "U", "segment_titles": []})",
         "Could not understand the lesson plan: duplicate field `title` at line 1 column 22", false},
        {"classroom_plan_lesson", kQuiet, R"(["Fractions"])",
         "Could not understand the lesson plan: invalid length 1, expected struct LessonPlan with 2 elements at line 1 "
         "column 13",
         false},
        {"classroom_plan_lesson", kQuiet,
         "Sure! Here is the plan:\n```json\n{\"title\": \"T\", \"segment_titles\": [\"a\"]}\n```",
         R"({"title":"T","segment_titles":["a"]})", true},
        {"classroom_teach_segment", segment_args,
         R"({"board_steps": {"action": "write", "content": "x", "narration": "y"}, "check_question": "q"})",
         "Could not understand the teaching segment: invalid type: map, expected a sequence at line 1 column 16",
         false},
        {"classroom_teach_segment", segment_args,
         "{\n  \"board_steps\": [\n    {\"action\": \"write\", \"content\": \"x\"}\n  ],\n"
         "  \"check_question\": \"q\"\n}",
         "Could not understand the teaching segment: missing field `narration` at line 3 column 39", false},
        {"classroom_teach_segment", segment_args, R"({"board_steps": [], "check_question": "q"})",
         R"({"board_steps":[],"check_question":"q"})", true},
        {"classroom_evaluate_answer", evaluation_args, R"({"is_correct": true, "feedback": "Yes!", "score": 10})",
         R"({"is_correct":true,"feedback":"Yes!","remediation":null})", true},
        {"classroom_evaluate_answer", evaluation_args,
         R"({"remediation": "Also try halves.", "feedback": "Yes!", "is_correct": true})",
         R"({"is_correct":true,"feedback":"Yes!","remediation":"Also try halves."})", true},
        {"classroom_evaluate_answer", evaluation_args, R"({"is_correct": "false", "feedback": "No"})",
         "Could not understand Nyela's evaluation: invalid type: string \"false\", expected a boolean at line 1 column "
         "22",
         false},
        {"classroom_evaluate_answer", evaluation_args, R"({"remediation": null})",
         "Could not understand Nyela's evaluation: missing field `is_correct` at line 1 column 21", false},
        {"classroom_evaluate_answer", evaluation_args, R"([false, "No"])",
         "Could not understand Nyela's evaluation: invalid length 2, expected struct AnswerEvaluation with 3 elements "
         "at line 1 column 13",
         false},
        {"classroom_evaluate_answer", evaluation_args, R"([false, "No", null])",
         R"({"is_correct":false,"feedback":"No","remediation":null})", true},
        {"classroom_start_lesson", kQuiet,
         R"({"introduction": "Hello", "teaching_points": "Count", "check_question": "q"})",
         "Could not understand the lesson Nyela generated: invalid type: string \"Count\", expected a sequence at line "
         "1 column 52",
         false},
        {"classroom_start_lesson", kQuiet, R"({"introduction": "Hello", "teaching_points": []})",
         "Could not understand the lesson Nyela generated: missing field `check_question` at line 1 column 48", false},
        {"classroom_class_quiz", kQuiet,
         "{\n  \"title\": \"Q\",\n  \"questions\": [{\"question\": \"2+2?\", \"answer\": 4}]\n}",
         "Could not understand the quiz Nyela generated: invalid type: integer `4`, expected a string at line 3 "
         "column 48",
         false},
        {"classroom_class_quiz", kQuiet, R"({"quiz": []})",
         "Could not understand the quiz Nyela generated: missing field `title` at line 1 column 12", false},
        {"classroom_class_quiz", kQuiet, R"({"title": "Q", "questions": []})", R"({"title":"Q","questions":[]})", true},
        {"classroom_lesson_note", kQuiet,
         R"({"title": "T", "objectives": [], "keyPoints": [], "examples": [], "homework": []})",
         "Could not understand the lesson note Nyela generated: missing field `key_points` at line 1 column 81", false},
        {"classroom_lesson_note", kQuiet, R"({"title": "T", "key_points": [], "examples": []})",
         "Could not understand the lesson note Nyela generated: missing field `objectives` at line 1 column 48", false},
        {"classroom_lesson_note", kQuiet,
         R"({"title": "T", "objectives": [], "key_points": [], "examples": [], "homework": [{"q": "1+1"}]})",
         "Could not understand the lesson note Nyela generated: invalid type: map, expected a string at line 1 column "
         "80",
         false},
        {"classroom_lesson_note", kQuiet, R"(["T", [], [], []])",
         "Could not understand the lesson note Nyela generated: invalid length 4, expected struct LessonNote with 5 "
         "elements at line 1 column 17",
         false},
    };
    // Both the success flag and the text are compared, so a refusal must carry its exact sentence
    // and an accepted answer its exact compact record.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.answer);
        server.script_chat({FakeReply::chat(c.answer)});
        const Outcome outcome = app.call(c.command, c.args);
        EXPECT_EQ(outcome.ok, c.ok);
        EXPECT_EQ(outcome.text, c.expected);
    }
}

// Answers of any shape end in a sentence, never a crash; a bake that meets one stores nothing.
TEST_F(ClassroomTest, AnswersOfAnyShapeEndInTheirSentence) {
    // The sentence used when the answer is not JSON at all, such as an unclosed object or three
    // megabytes of letters.
    const std::string not_json =
        "The AI could not produce valid JSON (model returned text that was not valid JSON). Try a more capable model "
        "(e.g. qwen2.5:7b-instruct).";
    // 100000 nested arrays, deep enough that walking them fully would exceed any sensible nesting.
    const std::string deep = repeat("[", 100000) + repeat("]", 100000);
    struct Case {
        std::string answer;
        std::string error;
        bool both = true;  // sent to both commands; huge ones go to the bake alone, which reads the plan alike
    };
    // In the deep cases the reader stops early in different ways: as `segment_titles` it refuses
    // the first inner array as a non-string at column 34, under the unknown key "notes" it still
    // walks the ignored value and hits its nesting limit at column 151, and after the two
    // positional elements it reports trailing characters at the third element's first bracket,
    // column 14.
    const Case cases[] = {
        {R"({"title": "T", "segment_titles": ["a", "b")", not_json},
        {std::string(3 << 20, 'x'), not_json, false},  // near the 4 MiB a reply may hold
        {"{\"title\": \"T\", \"segment_titles\": " + deep + "}",
         "Could not understand the lesson plan: invalid type: sequence, expected a string at line 1 column 34", false},
        {"{\"title\": \"T\", \"notes\": " + deep + ", \"segment_titles\": []}",
         "Could not understand the lesson plan: recursion limit exceeded at line 1 column 151", false},
        {"[\"T\", [\"a\"], " + deep + "]",
         "Could not understand the lesson plan: trailing characters at line 1 column 14", false},
        {R"({"title": 7, "segment_titles": []})",
         "Could not understand the lesson plan: invalid type: integer `7`, expected a string at line 1 column 11"},
        {R"({"title": "T", "segment_titles": [1.5]})",
         "Could not understand the lesson plan: invalid type: floating point `1.5`, expected a string at line 1 column "
         "37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.substr(0, 60));
        // The default reply answers every request, so the bake reads the same text as its plan and
        // fails there, before any segment is asked for.
        server.set_chat_default(FakeReply::chat(c.answer));
        if (c.both) {
            EXPECT_EQ(app.err("classroom_plan_lesson", kQuiet), c.error);
        }
        EXPECT_EQ(app.err("bake_lesson", kQuiet), c.error);
    }
    // None of the failed bakes left a row.
    EXPECT_EQ(lesson_rows(), 0);
}

// The explanation returns the model server's error text as is, while a JSON-mode command puts the
// same text inside its "could not produce valid JSON" sentence.
TEST_F(ClassroomTest, ModelFailuresPassThroughUnchanged) {
    server.set_chat_default(FakeReply::http(500, "model not loaded"));
    EXPECT_EQ(app.err("classroom_explain", with(kQuiet, {{"mode", "class"}})),
              "Ollama error 500 Internal Server Error: model not loaded");
    EXPECT_EQ(app.err("classroom_lesson_note", kQuiet),
              "The AI could not produce valid JSON (Ollama error 500 Internal Server Error: model not loaded). Try a "
              "more capable model (e.g. qwen2.5:7b-instruct).");
}

// ---- Arguments and the lock -----------------------------------------------------------------------------

TEST_F(ClassroomTest, SegmentNumbersMustBeWholeAndNotNegative) {
    // Arguments are checked before any work: the index must be a non-negative whole number, and a
    // name must be a string or null, as the earlier null case shows.
    const Json args = with(kQuiet, {{"segmentTitle", "Xqzv"}, {"totalSegments", 3}});
    EXPECT_EQ(app.err("classroom_teach_segment", with(args, {{"segmentIndex", -1}})),
              "invalid args `segmentIndex` for command `classroom_teach_segment`: invalid value: integer `-1`, "
              "expected u64");
    EXPECT_EQ(app.err("classroom_teach_segment", with(args, {{"segmentIndex", 2.5}})),
              "invalid args `segmentIndex` for command `classroom_teach_segment`: invalid type: floating point `2.5`, "
              "expected u64");
    EXPECT_EQ(app.err("classroom_explain", with(kQuiet, {{"mode", "simpler"}, {"studentName", 7}})),
              "invalid args `studentName` for command `classroom_explain`: invalid type: integer `7`, expected a "
              "string");
    // None of the three refused calls reached the fake server.
    EXPECT_TRUE(server.requests().empty());
}

// A throw inside `with` is passed on to the caller and leaves the lock poisoned; afterwards every
// classroom and stored-lesson command fails with the poisoned-lock message.
TEST_F(ClassroomTest, APoisonedLockFailsBeforeAnyGenerationRequest) {
    EXPECT_ANY_THROW(app.db().with([](Db&) -> int { throw std::logic_error("a task failed"); }));
    const Json segment_args = with(kQuiet, {{"segmentTitle", "Xqzv"}, {"segmentIndex", 1}, {"totalSegments", 1}});
    const std::pair<const char*, Json> calls[] = {
        {"classroom_plan_lesson", kQuiet}, {"classroom_teach_segment", segment_args},
        {"classroom_start_lesson", kQuiet}, {"classroom_explain", with(kQuiet, {{"mode", "class"}})},
        {"classroom_class_quiz", kQuiet},  {"classroom_lesson_note", kQuiet},
        {"bake_lesson", kQuiet},           {"get_generated_lesson", kQuiet},
        {"list_generated_lessons", Json::object()},
    };
    // Each command is expected to fail on the lock before any chat request is sent, even those
    // that only need the database for their curriculum context.
    for (const auto& [command, args] : calls) EXPECT_EQ(app.err(command, args), kPoisonedLock) << command;
    EXPECT_TRUE(server.chat_bodies().empty());
}

// ---- Curriculum context ---------------------------------------------------------------------------------

TEST_F(ClassroomTest, ContextIsCutToFifteenHundredCharactersExceptForTheLessonStart) {
    // The Zorbit document makes a context long enough to be cut and rich enough in multibyte signs
    // that a byte cut and a character cut differ.
    ingest_zorbit();
    const std::string context = context_of(kZorbit, "Zorbit");
    ASSERT_GE(chars(context), 3000u);
    const std::string cut = first_chars(context, 1500);
    ASSERT_EQ(chars(cut), 1500u);
    ASSERT_GT(cut.size(), 1600u);  // multibyte: a cut after 1500 bytes would fall short

    struct Case {
        const char* command;
        Json args;
        std::string answer;
        std::string heading;
        std::string carried;
    };
    const std::string quiz = R"({"title": "Q", "questions": []})";
    // Every command carries the context cut to 1500 characters except the lesson start, which
    // carries all of it; each command uses its own heading.
    const Case cases[] = {
        {"classroom_plan_lesson", kZorbit, R"({"title": "T", "segment_titles": []})", "Curriculum to cover:", cut},
        {"classroom_explain", with(kZorbit, {{"mode", "class"}}), "ok", "Curriculum reference:", cut},
        {"classroom_class_quiz", kZorbit, quiz, "Curriculum reference:", cut},
        {"classroom_lesson_note", kZorbit, R"(["T", [], [], [], []])", "Curriculum to draw from:", cut},
        {"classroom_start_lesson", kZorbit, R"(["Hi", [], "q"])", "Relevant curriculum to teach from:", context},
        // A segment's context is its title's: the lesson topic does not count.
        {"classroom_teach_segment",
         with(kQuiet, {{"segmentTitle", "Zorbit"}, {"segmentIndex", 2}, {"totalSegments", 9}}),
         R"({"board_steps": [], "check_question": "q"})", "Curriculum reference:", cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        server.script_chat({FakeReply::chat(c.answer)});
        app.ok(c.command, c.args);
        const std::string user = last_sent().user;
        // Checking what follows the block proves the cut ends exactly there: if more of the
        // context had been carried, `after` would start with that text instead of being empty or
        // the output demand.
        const std::string block = "\n\n" + c.heading + "\n" + c.carried;
        const std::size_t at = user.find(block);
        ASSERT_NE(at, std::string::npos);
        const std::string after = user.substr(at + block.size());
        EXPECT_TRUE(after.empty() || after.starts_with("\n\nReturn ONLY")) << after.substr(0, 80);
    }

    // Under the Zorbit topic, a segment titled Xqzv gets no curriculum block, because the lookup
    // uses the segment title and not the lesson topic.
    server.script_chat({FakeReply::chat(R"({"board_steps": [], "check_question": "q"})")});
    app.ok("classroom_teach_segment",
           with(kZorbit, {{"segmentTitle", "Xqzv"}, {"segmentIndex", 1}, {"totalSegments", 1}}));
    EXPECT_EQ(last_sent().user,
              "Subject: Mathematics\nClass: JSS1\nTopic: Zorbit\nThis segment: Xqzv\n\n" + kSegmentDemand);
}

// Calls the generation functions directly with model "m"; context made only of whitespace,
// including a no-break space and an em space, adds no block, while other context is inserted
// untrimmed, leading em space and trailing newline included.
TEST_F(ClassroomTest, BlankContextAddsNothingAndOtherContextIsKeptVerbatim) {
    // The aggregate is given subject, topic and class level in that order, as the head line below
    // shows.
    const ClassTopic lesson{"Maths", "Halves", "Pry 5"};
    const std::string head = "Subject: Maths\nClass: Pry 5\nTopic: Halves";
    const std::string blank = " \n\t\u00A0\u2003\r\n";
    const std::string padded = "\u2003 Halves are two equal parts. \n";

    server.set_chat_default(FakeReply::chat(R"({"title": "T", "segment_titles": []})"));
    generate_lesson_plan("m", lesson, blank);
    EXPECT_EQ(last_sent().user, head + "\n\n" + kPlanDemand);
    generate_lesson_plan("m", lesson, padded);
    EXPECT_EQ(last_sent().user, head + "\n\nCurriculum to cover:\n" + padded + "\n\n" + kPlanDemand);

    server.set_chat_default(FakeReply::chat(R"({"board_steps": [], "check_question": "q"})"));
    // Segment numbers and the class level reach the system block unchanged, which is checked after
    // both calls.
    generate_teaching_segment("m", lesson, "Sharing", blank, 1, 1);
    const Sent first = last_sent();
    EXPECT_EQ(first.user, head + "\nThis segment: Sharing\n\n" + kSegmentDemand);
    generate_teaching_segment("m", lesson, "Sharing", padded, 9, 9);
    const Sent last = last_sent();
    EXPECT_EQ(last.user,
              head + "\nThis segment: Sharing\n\nCurriculum reference:\n" + padded + "\n\n" + kSegmentDemand);
    EXPECT_EQ(first.system, persona_and(segment_block("1", "1", "Pry 5")));
    EXPECT_EQ(last.system, persona_and(segment_block("9", "9", "Pry 5")));

    server.set_chat_default(FakeReply::chat("ok"));
    // Mode "class" with no name, so only the user message, topic lines plus any context, varies
    // between the two calls.
    explain_for_class("m", lesson, "class", std::nullopt, blank);
    EXPECT_EQ(last_sent().user, head);
    explain_for_class("m", lesson, "class", std::nullopt, padded);
    EXPECT_EQ(last_sent().user, head + "\n\nCurriculum reference:\n" + padded);
}

// ---- Baking and stored lessons --------------------------------------------------------------------------

// A plan of `parts` titles, "Part 1" onwards, then the segment answers.
std::vector<FakeReply> bake_answers(const std::string& title, std::size_t parts,
                                    const std::vector<std::string>& segments) {
    // The plan lists titles "Part 1" to "Part n", then the segment answers follow in order;
    // `script_chat` consumes them in that order, one per request.
    Json plan = {{"title", title}, {"segment_titles", Json::array()}};
    std::vector<FakeReply> replies;
    for (std::size_t i = 0; i < parts; ++i) plan["segment_titles"].push_back("Part " + std::to_string(i + 1));
    replies.push_back(FakeReply::chat(plan.dump()));
    for (const std::string& segment : segments) replies.push_back(FakeReply::chat(segment));
    return replies;
}

// The extra "title" key is dropped when the segment is read, so each baked segment takes its title
// from the plan; the escaped quotes in the narration must survive the round trip.
std::string segment_answer(const std::string& question) {
    return R"({"title": "ignored", "board_steps": [{"action": "equation", "content": "\\frac{1}{2}", )"
           R"("narration": "Say \"half\"."}], "check_question": ")" +
           question + R"("})";
}

// A bake sends the plan request, then one segment request per planned title in order, and stores
// the assembled lesson as one row keyed by subject, class and topic.
TEST_F(ClassroomTest, ABakeIsAPlanThenEachSegmentInTurnStoredAsOneLesson) {
    ingest_zorbit();
    const std::string cut = first_chars(context_of(kZorbit, "Zorbit"), 1500);
    server.script_chat(
        bake_answers("Zorbit sums", 3, {segment_answer("Q1?"), segment_answer("Q2?"), segment_answer("Q3?")}));
    const Outcome baked = app.call("bake_lesson", kZorbit);
    ASSERT_TRUE(baked.ok) << baked.text;

    const std::vector<Sent> requests = sent();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_THAT(requests[0].system, HasSubstr("LESSON PLANNING"));
    EXPECT_THAT(requests[0].user, HasSubstr("\n\nCurriculum to cover:\n" + cut + "\n\nReturn ONLY JSON"));
    for (std::size_t i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        // Segment numbers run from 1, and the count is the number of titles in the plan.
        EXPECT_EQ(requests[i].system, persona_and(segment_block(n, "3", "JSS1")));
        // Every segment carries the lesson topic's context, not its own title's.
        EXPECT_EQ(requests[i].user, "Subject: Mathematics\nClass: JSS1\nTopic: Zorbit\nThis segment: Part " + n +
                                        "\n\nCurriculum reference:\n" + cut + "\n\n" + kSegmentDemand);
    }

    // In this raw string the JSON text holds two backslashes before "frac", which stand for the
    // single backslash the segment answer carried.
    const std::string step = R"({"action":"equation","content":"\\frac{1}{2}","narration":"Say \"half\"."})";
    std::string expected =
        R"({"subject":"Mathematics","class_level":"JSS1","topic":"Zorbit","title":"Zorbit sums","segments":[)";
    for (int i = 1; i <= 3; ++i) {
        expected += std::string(i > 1 ? "," : "") + R"({"title":"Part )" + std::to_string(i) + R"(","board_steps":[)" +
                    step + R"(],"check_question":"Q)" + std::to_string(i) + R"(?"})";
    }
    expected += "]}";
    // The bake's reply is the stored lesson itself: subject, class level, topic, the plan title
    // and each segment with its plan title.
    EXPECT_EQ(baked.text, expected);
    EXPECT_EQ(lesson_rows(), 1);
    EXPECT_EQ(stored("content", "Zorbit"), baked.text);
    EXPECT_EQ(stored("title", "Zorbit"), "Zorbit sums");

    // The stored lesson comes back as baked; a key that differs at all finds nothing.
    EXPECT_EQ(app.call("get_generated_lesson", kZorbit).text, baked.text);
    // Lookup is exact on every key part: a lowercase topic, a trailing space or another class
    // level each find nothing and give "null".
    EXPECT_EQ(app.call("get_generated_lesson", with(kZorbit, {{"topic", "zorbit"}})).text, "null");
    EXPECT_EQ(app.call("get_generated_lesson", with(kZorbit, {{"topic", "Zorbit "}})).text, "null");
    EXPECT_EQ(app.call("get_generated_lesson", with(kZorbit, {{"classLevel", "JSS2"}})).text, "null");

    // The listing gives each lesson's title and its segment count, here the three baked segments.
    const Json listed = app.ok("list_generated_lessons");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["segment_count"], 3);
    EXPECT_EQ(listed[0]["title"], "Zorbit sums");
}

// A failed bake stores nothing and sends no further requests; a later successful bake of the same
// key updates the one row in place, keeping its id and renewing its title, content and creation
// time.
TEST_F(ClassroomTest, ABakeThatFailsStoresNothingAndARebakeKeepsTheId) {
    server.script_chat(bake_answers("First", 2, {segment_answer("a"), segment_answer("b")}));
    const std::string first = app.call("bake_lesson", kQuiet).text;
    const std::string id = stored("id", "Qwxyz");
    // Backdating the row lets the checks below tell whether a later bake rewrote it.
    app.db().with([](Db& db) { return db.execute("UPDATE generated_lessons SET created_at = '2000-01-01 00:00:00'"); });

    // The second of three segments fails: the third is never asked for and the stored lesson stands.
    const std::size_t before = server.chat_bodies().size();
    server.script_chat(bake_answers("Second", 3, {segment_answer("a"), R"({"board_steps": []})"}));
    EXPECT_EQ(app.err("bake_lesson", kQuiet),
              "Could not understand the teaching segment: missing field `check_question` at line 1 column 19");
    // Three requests, the plan and two segments, show that the bake stops at the first segment it
    // cannot read.
    EXPECT_EQ(server.chat_bodies().size() - before, 3u);
    EXPECT_EQ(stored("content", "Qwxyz"), first);
    EXPECT_EQ(stored("created_at", "Qwxyz"), "2000-01-01 00:00:00");

    server.script_chat(bake_answers("Third", 1, {segment_answer("x")}));
    const std::string third = app.call("bake_lesson", kQuiet).text;
    EXPECT_EQ(lesson_rows(), 1);
    EXPECT_EQ(stored("id", "Qwxyz"), id);
    EXPECT_EQ(stored("title", "Qwxyz"), "Third");
    EXPECT_EQ(stored("content", "Qwxyz"), third);
    // The renewed timestamp shows the row was rewritten, not just kept.
    EXPECT_NE(stored("created_at", "Qwxyz"), "2000-01-01 00:00:00");

    // A plan without segments asks for none and is stored as such.
    const std::size_t asked = server.chat_bodies().size();
    // With zero titles the bake sends only the plan request and stores a lesson with an empty
    // segment list.
    server.script_chat(bake_answers("Empty", 0, {}));
    EXPECT_EQ(app.call("bake_lesson", with(kQuiet, {{"topic", "Nothing"}})).text,
              R"({"subject":"Mathematics","class_level":"JSS1","topic":"Nothing","title":"Empty","segments":[]})");
    EXPECT_EQ(server.chat_bodies().size() - asked, 1u);
}

// Rows are written straight into the table to show how stored text is read back and listed,
// including rows no bake would produce.
TEST_F(ClassroomTest, StoredLessonsAreReadBackAndListedByKey) {
    const std::string lesson =
        R"({"subject":"Biology","class_level":"SS1","topic":"Cells","title":"Cells","extra":1,"segments":[)"
        R"({"title":"A","board_steps":[],"check_question":"check_question","more":[]},)"
        R"({"title":"B","board_steps":[],"check_question":"q"}]})";
    app.db().with([&](Db& db) {
        const char* insert =
            "INSERT INTO generated_lessons (id, subject, class_level, topic, title, content, created_at) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, '2026-01-01 08:00:00')";
        // The null binds SQL NULL for the title, and the content is an object cut off before its
        // closing brace.
        db.execute(insert, "g1", "biology", "SS1", "Cells", nullptr, "{\"subject\": \"biology\"");
        db.execute(insert, "g2", "Biology", "SS1", "Cells", "Cells", lesson);
        db.execute(insert, "g3", "Biology", "JSS1", "Cells", "Old", R"({"subject":"Biology","class_level":"JSS1",)"
                                                                    R"("topic":"Cells","Title":"Old","segments":[]})");
        return 0;
    });

    const Json cells = {{"subject", "Biology"}, {"topic", "Cells"}, {"classLevel", "SS1"}};
    // Reading back re-serialises the lesson, so unknown keys such as "extra" and "more" are
    // dropped.
    EXPECT_EQ(app.call("get_generated_lesson", cells).text,
              R"({"subject":"Biology","class_level":"SS1","topic":"Cells","title":"Cells","segments":[)"
              R"({"title":"A","board_steps":[],"check_question":"check_question"},)"
              R"({"title":"B","board_steps":[],"check_question":"q"}]})");
    // Text that no longer reads as a lesson fails with the reader's reason alone.
    EXPECT_EQ(app.err("get_generated_lesson", with(cells, {{"subject", "biology"}})),
              "EOF while parsing an object at line 1 column 21");
    // This row's content spells the key "Title", so "title" is missing when the reader reaches the
    // closing brace at column 86.
    EXPECT_EQ(app.err("get_generated_lesson", with(cells, {{"classLevel", "JSS1"}})),
              "missing field `title` at line 1 column 86");

    // Byte order, and the key counted in the text: the unreadable row is listed, the question that reads
    // "check_question" counts as well.
    EXPECT_EQ(app.call("list_generated_lessons").text,
              R"([{"subject":"Biology","class_level":"JSS1","topic":"Cells","title":"Old","segment_count":0,)"
              R"("created_at":"2026-01-01 08:00:00"},)"
              R"({"subject":"Biology","class_level":"SS1","topic":"Cells","title":"Cells","segment_count":3,)"
              R"("created_at":"2026-01-01 08:00:00"},)"
              R"({"subject":"biology","class_level":"SS1","topic":"Cells","title":null,"segment_count":0,)"
              R"("created_at":"2026-01-01 08:00:00"}])");

    // A null creation time makes the listing fail with the row reader's message; unlike the throw
    // in the lock test, this error leaves the lock usable.
    app.db().with([](Db& db) { return db.execute("UPDATE generated_lessons SET created_at = NULL WHERE id = 'g1'"); });
    EXPECT_EQ(app.err("list_generated_lessons"), "Invalid column type Null at index: 5, name: created_at");
    EXPECT_FALSE(app.db().poisoned());
}

// The library's cut behaves like the test helper: it counts code points, returns shorter text
// whole, and gives an empty string for zero.
TEST(ClassroomText, FirstCharactersCountCodePointsNotBytes) {
    const std::string naira = repeat("₦", 2000);
    EXPECT_EQ(text::first_chars(naira, 1500), repeat("₦", 1500));
    EXPECT_EQ(text::first_chars("abc", 1500), "abc");
    EXPECT_EQ(text::first_chars("a₦b", 2), "a₦");
    EXPECT_EQ(text::first_chars("a₦b", 0), "");
}

}  // namespace
}  // namespace orvane
