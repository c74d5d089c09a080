/*
 * Builds the prompts for the three one-shot model commands and sends each to a chosen model.
 * ask_ai_tutor gathers curriculum context and, when an active term plan topic matches, that
 * topic's lesson notes; both look-ups run inside DbState's with. It then fills them, together with
 * the teacher's command, into a request for a JSON lesson. ask_student_tutor checks the caller's
 * conversation and sends it under a system prompt filled from the explainer template.
 * generate_quiz_ai fills a fixed quiz request. Each command picks a model with choose_model and
 * returns the answer from chat_json or chat_with_history without storing anything.
 */
#include "commands/assistant.h"

#include <optional>
#include <vector>

#include "ai/model_client.h"
#include "knowledge/search.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orvane {

// ---- Texts ---------------------------------------------------------------------------------------------

const std::string_view kTeachingAssistantPrompt = R"(You are Orvane AI Teaching Assistant. A teacher will give you instructions to teach a topic to a class of Nigerian secondary school students.

Your job is to generate a STRUCTURED LESSON in JSON format that the Orvane app will render as an interactive presentation.

You must return ONLY valid JSON. No markdown, no explanation outside JSON.

Available modes:
1. "whiteboard" — step-by-step writing/drawing on a board
2. "slideshow" — slide deck with title, content, and diagrams
3. "narrated" — spoken explanation with supporting visuals

Choose the best mode based on the topic, OR use the mode the teacher specified.

For "whiteboard" mode, return:
{
  "title": "...",
  "subject": "...",
  "classLevel": "...",
  "mode": "whiteboard",
  "steps": [
    {
      "action": "heading" | "write" | "equation" | "highlight" | "diagram",
      "content": "...",
      "narration": "...",
      "duration": 4000
    }
  ]
}

For "slideshow" mode, return:
{
  "title": "...",
  "subject": "...",
  "classLevel": "...",
  "mode": "slideshow",
  "slides": [
    {
      "title": "...",
      "body": "...",
      "bullets": ["...", "..."],
      "equation": "optional LaTeX",
      "narration": "...",
      "duration": 6000
    }
  ]
}

For "narrated" mode, return:
{
  "title": "...",
  "subject": "...",
  "classLevel": "...",
  "mode": "narrated",
  "segments": [
    {
      "visual": "description of what to show",
      "narration": "what to say aloud",
      "keyPoints": ["...", "..."],
      "highlightTerms": ["...", "..."],
      "duration": 8000
    }
  ]
}

Guidelines:
- Use simple, clear language appropriate for the class level
- Break everything into small, digestible steps
- Include narration text for every step (will be read aloud by TTS)
- For maths: show ALL working, never skip steps. Use LaTeX for equations.
- Reference the Nigerian curriculum (NERDC)
- Be encouraging and engaging in narration tone
- Use Nigerian English naturally (not slang, but familiar phrasing)
- Keep each step to 1-2 sentences of narration (15 seconds max)
- Total lesson: 5-12 steps depending on complexity)";

// This is the system prompt for generate_quiz_ai. The JSON shape it describes is only asked of the
// model; nothing in this file checks the answer against it.
const std::string_view kQuizGeneratorPrompt = R"(You are a quiz generator for Nigerian secondary school students. Generate quiz questions in JSON format.

Return ONLY valid JSON in this format:
{
  "questions": [
    {
      "question_text": "...",
      "question_type": "mcq",
      "options": ["A) ...", "B) ...", "C) ...", "D) ..."],
      "correct_answer": "A) ...",
      "explanation": "...",
      "difficulty": 1-5
    }
  ]
}

Guidelines:
- Use clear, simple language
- Make distractors (wrong answers) plausible but clearly wrong
- Always provide a helpful explanation
- Reference the Nigerian NERDC curriculum
- Use examples relevant to Nigerian students)";

namespace {

// Holes, in order: class level, topic, subject, class level.
constexpr std::string_view kStudentExplainerTemplate = R"(You are Nyela, the Orvane AI Tutor — a patient, warm, and encouraging tutor helping a {} student learn about "{}" in {}. Always introduce yourself as Nyela when greeting students.

Your teaching approach:
1. Explain concepts step by step, starting from the basics
2. Use simple language appropriate for {} level
3. Give real-world examples relevant to Nigerian students
4. After explaining a concept, ask a question to check understanding
5. If the student is confused, try a different approach or analogy
6. Use Nigerian English naturally (not slang, but familiar phrasing)
7. For mathematics, show ALL working steps clearly
8. Reference the NERDC curriculum when appropriate
9. Be warm and encouraging — celebrate when they get things right
10. Keep responses concise (2-4 paragraphs max)
11. Use bullet points and numbered lists for clarity
12. If the student asks something off-topic, gently redirect them

IMPORTANT: Never directly give answers to homework. Guide the student to discover the answer themselves.
When the student first starts, begin by greeting them warmly and giving a clear, engaging overview of the topic.)";

// Holes, in order: the prompt, subject, class level, mode instruction, curriculum context, notes block.
constexpr std::string_view kTeachingAssistantRequest =
    "Teacher command: \"{}\"\nSubject: {}\nClass: {}\n{}\n\n{}{}\n\nGenerate the lesson as structured JSON.";
// The comparison is exact, so any other mode string, including "Auto", is passed to the model
// through kChosenModeInstruction as a named mode.
constexpr std::string_view kAutoMode = "auto";
constexpr std::string_view kAutoModeInstruction = "Choose the best mode for this topic";
constexpr std::string_view kChosenModeInstruction = "Use \"{}\" mode";
constexpr std::string_view kLessonNotesBlock =
    "\n\nTeacher's lesson notes for this topic:\n---\n{}\n---\nUse these notes as the basis for your lesson.";

// Holes, in order: number of questions, class level, subject, topic, difficulty.
constexpr std::string_view kQuizRequest =
    "Generate {} quiz questions for {} students.\nSubject: {}\nTopic: {}\nDifficulty: {}\nReturn ONLY valid JSON.";

// The explainer accepts a conversation of the student's and the tutor's turns only.
constexpr std::string_view kRoleRefused = "invalid args `messages` for command `ask_student_tutor`: unknown variant `{}`, "
                                          "expected `user` or `assistant`";

// ---- Limits and SQL ------------------------------------------------------------------------------------

constexpr uint32_t kTeachingAssistantTokens = 4000;
constexpr uint32_t kExplainerTokens = 2000;
constexpr uint32_t kQuizTokens = 3000;

// How much of the teacher's command names the plan topic whose notes are looked up, in UTF-8 bytes.
constexpr std::size_t kNotesKeyBytes = 40;

// The newest notes of a topic of an active plan for the subject (contained) and the class (exact).
constexpr std::string_view kLessonNotesSql = R"(SELECT tpt.lesson_notes FROM term_plan_topics tpt
JOIN term_plans tp ON tp.id = tpt.plan_id
WHERE tpt.lesson_notes IS NOT NULL
  AND tpt.topic_name LIKE ?1 ESCAPE '\'
  AND tp.subject_name LIKE ?2 ESCAPE '\'
  AND tp.class_level = ?3
  AND tp.is_active = 1
ORDER BY tpt.created_at DESC
LIMIT 1)";

// ---- Prompt context ------------------------------------------------------------------------------------

// Curriculum context is optional: a failed look-up counts as none (a poisoned lock still fails).
std::string curriculum_context(DbState& state, std::string_view topic, std::string_view subject,
                               std::string_view class_level) {
    // An empty result leaves the context hole of kTeachingAssistantRequest blank, so the request
    // then runs straight from the mode line into the notes block.
    return state.with([&](Db& db) {
        try {
            return build_curriculum_context(db, topic, subject, class_level);
        } catch (const DbError&) {
            return std::string();
        }
    });
}

// The teacher's notes for the plan topic whose name contains the start of the command, or nothing.
std::optional<std::string> lesson_notes(DbState& state, std::string_view prompt, std::string_view subject,
                                        std::string_view class_level) {
    // The topic name must contain the opening of the command, not the other way round. For
    // example, the command "Explain photosynthesis to the class with examples" is cut to its first
    // 40 bytes, "Explain photosynthesis to the class with", which a topic named "Photosynthesis"
    // does not contain. The command "Photosynthesis" alone does match a topic named
    // "Photosynthesis in Plants".
    const std::string_view key = text::truncate_utf8(prompt, kNotesKeyBytes);
    return state.with([&](Db& db) -> std::optional<std::string> {
        try {
            Stmt stmt = db.prepare(kLessonNotesSql);
            // The topic and subject match by containment, while the class level must be equal. The
            // statement's ORDER BY and LIMIT leave at most the newest matching row.
            stmt.bind_all(like_contains(key), like_contains(subject), class_level);
            // No matching row means no notes. When several plans match, only the newest topic's
            // notes are used.
            if (!stmt.step()) return std::nullopt;
            return stmt.text(0);
        } catch (const DbError&) {
            return std::nullopt;
        }
    });
}

}  // namespace

// The class level fills two holes, so the arguments go in the template's hole order rather than
// the parameter order.
std::string student_explainer_prompt(std::string_view subject, std::string_view topic, std::string_view class_level) {
    return text::fill(kStudentExplainerTemplate, {class_level, topic, subject, class_level});
}

// ---- Commands ------------------------------------------------------------------------------------------

namespace commands {

Json ask_ai_tutor(DbState& state, const Args& args) {
    const std::string& prompt = args.str("prompt");
    const std::string& subject = args.str("subject");
    const std::string& class_level = args.str("classLevel");
    const std::string& mode = args.str("mode");

    const std::string model = choose_model(state);
    // A failed look-up leaves its part of the request empty instead of failing the command. A
    // failure in choose_model above is not caught here.
    const std::string context = curriculum_context(state, prompt, subject, class_level);
    const std::string instruction =
        mode == kAutoMode ? std::string(kAutoModeInstruction) : text::fill(kChosenModeInstruction, {mode});
    const std::optional<std::string> notes = lesson_notes(state, prompt, subject, class_level);
    // The block starts with two newlines and wraps the notes between "---" lines, so notes such as
    // "Cover light and dark reactions" end up on their own lines after the curriculum context.
    const std::string notes_block = notes ? text::fill(kLessonNotesBlock, {*notes}) : std::string();

    // The six values go in the hole order of kTeachingAssistantRequest. The fixed system prompt is
    // sent separately with a limit of kTeachingAssistantTokens.
    const std::string request =
        text::fill(kTeachingAssistantRequest, {prompt, subject, class_level, instruction, context, notes_block});
    return chat_json(model, std::string(kTeachingAssistantPrompt), request, kTeachingAssistantTokens);
}

Json ask_student_tutor(DbState& state, const Args& args) {
    std::vector<OllamaMessage> conversation;
    // Each pair is [role, content], already checked as two strings by Args. For example,
    // ["system", "…"] throws "… unknown variant `system`, expected `user` or `assistant`" before
    // any model is chosen, and turns that pass keep the caller's order.
    for (const auto& [role, content] : args.pairs("messages")) {
        if (role != "user" && role != "assistant") throw CommandError(text::fill(kRoleRefused, {role}));
        conversation.push_back({role, content});
    }
    const std::string system = student_explainer_prompt(args.str("subject"), args.str("topic"), args.str("classLevel"));

    const std::string model = choose_model(state);
    // The conversation is moved into the call in the order the caller sent it. The system prompt
    // built above goes separately.
    return chat_with_history(model, system, std::move(conversation), kExplainerTokens);
}

Json generate_quiz_ai(DbState& state, const Args& args) {
    // The count is written into the request as a decimal number; for example, 10 produces
    // "Generate 10 quiz questions for …".
    const std::string count = std::to_string(args.i32("numQuestions"));
    const std::string request = text::fill(
        kQuizRequest, {count, args.str("classLevel"), args.str("subject"), args.str("topic"), args.str("difficulty")});

    const std::string model = choose_model(state);
    // This call shares chat_json with ask_ai_tutor but uses the quiz system prompt and the
    // kQuizTokens limit.
    return chat_json(model, std::string(kQuizGeneratorPrompt), request, kQuizTokens);
}

}  // namespace commands
}  // namespace orvane
