#include "ai/classroom.h"

#include "ai/model_client.h"
#include "ai/nyela.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orvane {
namespace {

// ---- Texts -------------------------------------------------------------------------------------------
// Each request's classroom block follows the persona prompt after a blank line; "{}" are filled in order.
// The user prompts open with the subject, class and topic lines, then the curriculum reference (a blank
// line, its heading line, the context), then a blank line and the JSON demand.

constexpr std::string_view kPlanBlock =
    "## CLASSROOM MODE — LESSON PLANNING\n"
    "You are planning a full ~30-minute class for {} (a normal Nigerian school period). Break the topic into 8 "
    "to 10 SHORT teaching segments (~3 minutes each) that build on each other: start from the basics, work "
    "through clear examples, then practice. Each segment title is a few words.";
constexpr std::string_view kPlanReference = "Curriculum to cover:";
constexpr std::string_view kPlanDemand =
    R"(Return ONLY JSON: { "title": "<lesson title>", "segment_titles": ["<segment 1>", "..."] } with 8 to 10 segment titles.)";

constexpr std::string_view kSegmentBlock =
    "## CLASSROOM MODE — TEACHING ON A WHITEBOARD\n"
    "You are teaching segment {} of {} of a live class for {}. Write on the whiteboard AND say each line aloud. "
    "For maths and sciences, SHOW THE WORKING line by line (one equation per step). Keep what's written SHORT; "
    "put the full explanation in the narration. Use Nigerian examples. Finish with ONE short question to check "
    "the class understood this segment.";
constexpr std::string_view kSegmentReference = "Curriculum reference:";
constexpr std::string_view kSegmentDemand = R"~(Return ONLY JSON:
{
  "board_steps": [
    { "action": "<ONE of: heading, write, equation, highlight, diagram>", "content": "<short text on the board>", "narration": "<what you say>" }
  ],
  "check_question": "<one question>"
}
Rules: pick exactly ONE action per step (never "write|equation"). Use action "equation" for any maths, and write the maths as plain LaTeX WITHOUT \( \) or $ delimiters (e.g. content: "\\frac{2}{5} + \\frac{3}{5} = \\frac{5}{5}"). Use 3 to 6 board_steps.)~";

constexpr std::string_view kEvaluationBlock =
    "## CLASSROOM MODE — EVALUATION\n"
    "You asked the class a question and a student answered. Judge fairly and kindly. If wrong, NEVER just give "
    "the answer — re-teach with a different, simpler approach so they can get there themselves.";
constexpr std::string_view kEvaluationUser = R"~(Subject: {}
Topic: {}
Question you asked: {}
Student's answer: {}

Return ONLY a JSON object with exactly these keys:
{
  "is_correct": <true|false>,
  "feedback": "<warm feedback to the student>",
  "remediation": <"<a different, simpler explanation>" if wrong, otherwise null>
})~";

constexpr std::string_view kStartBlock =
    "## CLASSROOM MODE\n"
    "You are now LEADING A LIVE CLASS on a big screen, not chatting one-on-one. Speak to the whole class warmly. "
    "Teach in small, clear steps suitable for {}. Use Nigerian examples (Naira, local names, everyday life). End "
    "by asking ONE question to check understanding.";
constexpr std::string_view kStartReference = "Relevant curriculum to teach from:";
constexpr std::string_view kStartDemand = R"~(Return ONLY a JSON object with exactly these keys:
{
  "introduction": "<greet the class and introduce the topic>",
  "teaching_points": ["<step 1>", "<step 2>", "..."],
  "check_question": "<one question to check understanding>"
})~";

constexpr std::string_view kExplainBlock =
    "## CLASSROOM MODE — ON-DEMAND EXPLANATION\n"
    "You are speaking live to a {} class on a projector. {} Keep it under 200 words — it is spoken aloud.";
constexpr std::string_view kExplainReference = "Curriculum reference:";
constexpr std::string_view kExplainWholeClass =
    "Explain this topic to the whole class clearly and step by step, as if teaching it fresh: what it is, why it "
    "matters in everyday Nigerian life, and one worked example.";
constexpr std::string_view kExplainPrerequisites =
    "List and briefly re-teach the things the class must already know before this topic (the prerequisites), in "
    "order, each with a one-line reminder of how it works.";
constexpr std::string_view kExplainSimpler =
    "{} did not understand the explanation. Re-explain the idea to {} from a completely different angle: simpler "
    "words, a very concrete everyday Nigerian example, shorter sentences. Address {} warmly by name, then carry "
    "the whole class along.";
constexpr std::string_view kUnnamedStudent = "one of the students";

constexpr std::string_view kQuizBlock =
    "## CLASSROOM MODE — CLASS QUIZ\n"
    "You are quizzing a live {} class. Write clear, level-appropriate questions in WAEC/NECO style for exam "
    "classes and simple direct style for lower classes. Each question must be answerable from the topic taught, "
    "with Nigerian context where natural. Provide the correct answer (with brief working for maths) so the "
    "teacher can mark.";
constexpr std::string_view kQuizReference = "Curriculum reference:";
constexpr std::string_view kQuizDemand = R"~(Return ONLY JSON:
{
  "title": "<quiz title>",
  "questions": [
    { "question": "<question text>", "answer": "<correct answer, with working for maths>" }
  ]
}
Use 3 to 5 questions, ordered easiest first.)~";

constexpr std::string_view kNoteBlock =
    "## CLASSROOM MODE — LESSON NOTE\n"
    "You are preparing a written lesson note for a {} teacher, in the standard Nigerian format. Be concrete and "
    "curriculum-aligned: clear objectives (what pupils will be able to do), the key points in teaching order, "
    "worked examples with Nigerian context (Naira, local names), and homework the pupils can do without help.";
constexpr std::string_view kNoteReference = "Curriculum to draw from:";
constexpr std::string_view kNoteDemand = R"~(Return ONLY JSON:
{
  "title": "<lesson note title>",
  "objectives": ["<objective 1>", "..."],
  "key_points": ["<point 1 in teaching order>", "..."],
  "examples": ["<worked example 1>", "..."],
  "homework": ["<homework question 1>", "..."]
}
Use 3-4 objectives, 4-6 key points, 2-3 examples and 3-5 homework questions.)~";

// An answer that is JSON but not the record fails with one of these, then the reader's reason.
constexpr std::string_view kUnreadablePlan = "Could not understand the lesson plan: ";
constexpr std::string_view kUnreadableSegment = "Could not understand the teaching segment: ";
constexpr std::string_view kUnreadableEvaluation = "Could not understand Nyela's evaluation: ";
constexpr std::string_view kUnreadableStart = "Could not understand the lesson Nyela generated: ";
constexpr std::string_view kUnreadableQuiz = "Could not understand the quiz Nyela generated: ";
constexpr std::string_view kUnreadableNote = "Could not understand the lesson note Nyela generated: ";

// Reply-length limits (the model server's num_predict).
constexpr uint32_t kPlanTokens = 350;
constexpr uint32_t kSegmentTokens = 700;
constexpr uint32_t kEvaluationTokens = 400;
constexpr uint32_t kStartTokens = 700;
constexpr uint32_t kExplainTokens = 500;
constexpr uint32_t kQuizTokens = 800;
constexpr uint32_t kNoteTokens = 900;

// The requests whose user prompt is the topic lines, the curriculum reference and a JSON demand.
struct TopicRequest {
    std::string_view block;      // the classroom block; its one "{}" is the class level
    std::string_view reference;  // the heading of the curriculum reference
    std::string_view demand;
    uint32_t num_predict;
    std::string_view unreadable;
};
constexpr TopicRequest kPlan{kPlanBlock, kPlanReference, kPlanDemand, kPlanTokens, kUnreadablePlan};
constexpr TopicRequest kStart{kStartBlock, kStartReference, kStartDemand, kStartTokens, kUnreadableStart};
constexpr TopicRequest kQuiz{kQuizBlock, kQuizReference, kQuizDemand, kQuizTokens, kUnreadableQuiz};
constexpr TopicRequest kNote{kNoteBlock, kNoteReference, kNoteDemand, kNoteTokens, kUnreadableNote};

// ---- Record fields -----------------------------------------------------------------------------------

constexpr json::Field kPlanFields[] = {{"title"}, {"segment_titles"}};
constexpr json::Field kSegmentFields[] = {{"board_steps"}, {"check_question"}};
constexpr json::Field kEvaluationFields[] = {{"is_correct"}, {"feedback"}, {"remediation", json::Presence::Optional}};
constexpr json::Field kStartFields[] = {{"introduction"}, {"teaching_points"}, {"check_question"}};
constexpr json::Field kQuestionFields[] = {{"question"}, {"answer"}};
constexpr json::Field kQuizFields[] = {{"title"}, {"questions"}};
constexpr json::Field kNoteFields[] = {{"title"}, {"objectives"}, {"key_points"}, {"examples"}, {"homework"}};

// ---- Prompts -----------------------------------------------------------------------------------------

std::string classroom_system(std::string_view block) {
    std::string system;
    system.reserve(NYELA_SYSTEM_PROMPT.size() + 2 + block.size());
    system.append(NYELA_SYSTEM_PROMPT).append("\n\n").append(block);
    return system;
}

// The curriculum context under its heading after a blank line; nothing when the context is blank.
std::string reference(std::string_view heading, std::string_view context) {
    if (text::trim(context).empty()) return {};
    std::string out;
    out.reserve(heading.size() + context.size() + 3);
    out.append("\n\n").append(heading).append("\n").append(context);
    return out;
}

// The opening lines of every user prompt but the evaluation's.
std::string topic_lines(const ClassTopic& lesson) {
    return text::fill("Subject: {}\nClass: {}\nTopic: {}", {lesson.subject, lesson.class_level, lesson.topic});
}

template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string out;
    out.reserve((std::string_view(parts).size() + ...));
    (out.append(std::string_view(parts)), ...);
    return out;
}

// Reads the model's JSON text as a record; a text of another shape fails with `unreadable` and the
// reader's reason.
template <class Record>
Record read_answer(std::string_view json_text, std::string_view unreadable) {
    try {
        return json::Reader(json_text).whole([](json::Reader& reader) { return Record::read(reader); });
    } catch (const json::ReadError& e) {
        throw CommandError(std::string(unreadable) + e.what());
    }
}

template <class Record>
Record ask(const std::string& model, const std::string& system, const std::string& user, uint32_t num_predict,
           std::string_view unreadable) {
    return read_answer<Record>(chat_json(model, system, user, num_predict), unreadable);
}

template <class Record>
Record ask_about_topic(const TopicRequest& request, const std::string& model, const ClassTopic& lesson,
                       std::string_view context) {
    return ask<Record>(model, classroom_system(text::fill(request.block, {lesson.class_level})),
                       concat(topic_lines(lesson), reference(request.reference, context), "\n\n", request.demand),
                       request.num_predict, request.unreadable);
}

Json string_list(const std::vector<std::string>& items) {
    Json list = Json::array();
    for (const std::string& item : items) list.push_back(item);
    return list;
}

template <class Record>
Json record_list(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) list.push_back(record.to_json());
    return list;
}

}  // namespace

// ---- Records -----------------------------------------------------------------------------------------

Json LessonPlan::to_json() const { return Json{{"title", title}, {"segment_titles", string_list(segment_titles)}}; }

LessonPlan LessonPlan::read(json::Reader& reader) {
    LessonPlan plan;
    reader.record("struct LessonPlan", kPlanFields, [&](std::size_t field) {
        switch (field) {
            case 0: plan.title = reader.string(); break;
            case 1: plan.segment_titles = reader.strings(); break;
        }
    });
    return plan;
}

Json TeachingSegment::to_json() const {
    return Json{{"board_steps", record_list(board_steps)}, {"check_question", check_question}};
}

TeachingSegment TeachingSegment::read(json::Reader& reader) {
    TeachingSegment segment;
    reader.record("struct TeachingSegment", kSegmentFields, [&](std::size_t field) {
        switch (field) {
            case 0: reader.sequence([&] { segment.board_steps.push_back(BoardStep::read(reader)); }); break;
            case 1: segment.check_question = reader.string(); break;
        }
    });
    return segment;
}

Json AnswerEvaluation::to_json() const {
    return Json{{"is_correct", is_correct}, {"feedback", feedback}, {"remediation", nullable(remediation)}};
}

AnswerEvaluation AnswerEvaluation::read(json::Reader& reader) {
    AnswerEvaluation evaluation;
    reader.record("struct AnswerEvaluation", kEvaluationFields, [&](std::size_t field) {
        switch (field) {
            case 0: evaluation.is_correct = reader.boolean(); break;
            case 1: evaluation.feedback = reader.string(); break;
            case 2: evaluation.remediation = reader.optional([&] { return reader.string(); }); break;
        }
    });
    return evaluation;
}

Json LessonSegment::to_json() const {
    return Json{{"introduction", introduction},
                {"teaching_points", string_list(teaching_points)},
                {"check_question", check_question}};
}

LessonSegment LessonSegment::read(json::Reader& reader) {
    LessonSegment segment;
    reader.record("struct LessonSegment", kStartFields, [&](std::size_t field) {
        switch (field) {
            case 0: segment.introduction = reader.string(); break;
            case 1: segment.teaching_points = reader.strings(); break;
            case 2: segment.check_question = reader.string(); break;
        }
    });
    return segment;
}

Json ClassQuizQuestion::to_json() const { return Json{{"question", question}, {"answer", answer}}; }

ClassQuizQuestion ClassQuizQuestion::read(json::Reader& reader) {
    ClassQuizQuestion question;
    reader.record("struct ClassQuizQuestion", kQuestionFields, [&](std::size_t field) {
        switch (field) {
            case 0: question.question = reader.string(); break;
            case 1: question.answer = reader.string(); break;
        }
    });
    return question;
}

Json ClassQuiz::to_json() const { return Json{{"title", title}, {"questions", record_list(questions)}}; }

ClassQuiz ClassQuiz::read(json::Reader& reader) {
    ClassQuiz quiz;
    reader.record("struct ClassQuiz", kQuizFields, [&](std::size_t field) {
        switch (field) {
            case 0: quiz.title = reader.string(); break;
            case 1: reader.sequence([&] { quiz.questions.push_back(ClassQuizQuestion::read(reader)); }); break;
        }
    });
    return quiz;
}

Json LessonNote::to_json() const {
    return Json{{"title", title},
                {"objectives", string_list(objectives)},
                {"key_points", string_list(key_points)},
                {"examples", string_list(examples)},
                {"homework", string_list(homework)}};
}

LessonNote LessonNote::read(json::Reader& reader) {
    LessonNote note;
    reader.record("struct LessonNote", kNoteFields, [&](std::size_t field) {
        switch (field) {
            case 0: note.title = reader.string(); break;
            case 1: note.objectives = reader.strings(); break;
            case 2: note.key_points = reader.strings(); break;
            case 3: note.examples = reader.strings(); break;
            case 4: note.homework = reader.strings(); break;
        }
    });
    return note;
}

// ---- Requests ----------------------------------------------------------------------------------------

LessonPlan generate_lesson_plan(const std::string& model, const ClassTopic& lesson, std::string_view context) {
    return ask_about_topic<LessonPlan>(kPlan, model, lesson, context);
}

TeachingSegment generate_teaching_segment(const std::string& model, const ClassTopic& lesson,
                                          std::string_view segment_title, std::string_view context,
                                          uint64_t number, uint64_t count) {
    const std::string position = std::to_string(number), total = std::to_string(count);
    const std::string system = classroom_system(text::fill(kSegmentBlock, {position, total, lesson.class_level}));
    const std::string user = concat(topic_lines(lesson), "\nThis segment: ", segment_title,
                                    reference(kSegmentReference, context), "\n\n", kSegmentDemand);
    return ask<TeachingSegment>(model, system, user, kSegmentTokens, kUnreadableSegment);
}

AnswerEvaluation evaluate_answer(const std::string& model, std::string_view subject, std::string_view topic,
                                 std::string_view question, std::string_view student_answer) {
    return ask<AnswerEvaluation>(model, classroom_system(kEvaluationBlock),
                                 text::fill(kEvaluationUser, {subject, topic, question, student_answer}),
                                 kEvaluationTokens, kUnreadableEvaluation);
}

LessonSegment generate_lesson_start(const std::string& model, const ClassTopic& lesson, std::string_view context) {
    return ask_about_topic<LessonSegment>(kStart, model, lesson, context);
}

std::string explain_for_class(const std::string& model, const ClassTopic& lesson, std::string_view mode,
                              const std::optional<std::string>& student_name, std::string_view context) {
    std::string instruction;
    if (mode == "simpler") {
        const std::string_view name = student_name ? std::string_view(*student_name) : kUnnamedStudent;
        instruction = text::fill(kExplainSimpler, {name, name, name});
    } else if (mode == "prerequisites") {
        instruction = kExplainPrerequisites;
    } else {
        instruction = kExplainWholeClass;
    }
    return chat(model, classroom_system(text::fill(kExplainBlock, {lesson.class_level, instruction})),
                concat(topic_lines(lesson), reference(kExplainReference, context)), kExplainTokens);
}

ClassQuiz generate_class_quiz(const std::string& model, const ClassTopic& lesson, std::string_view context) {
    return ask_about_topic<ClassQuiz>(kQuiz, model, lesson, context);
}

LessonNote generate_lesson_note(const std::string& model, const ClassTopic& lesson, std::string_view context) {
    return ask_about_topic<LessonNote>(kNote, model, lesson, context);
}

}  // namespace orvane
