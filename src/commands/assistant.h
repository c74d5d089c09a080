#pragma once

// The one-shot AI commands: the teacher's teaching assistant, the student explainer and AI quiz
// generation. None of them stores anything; each asks the model once (twice for JSON that does not parse)
// and hands its answer back.

#include <string>
#include <string_view>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// The fixed system prompts and the explainer's filled-in template, exposed for the tests.
extern const std::string_view kTeachingAssistantPrompt;
extern const std::string_view kQuizGeneratorPrompt;
std::string student_explainer_prompt(std::string_view subject, std::string_view topic, std::string_view class_level);

namespace commands {

// A structured lesson (whiteboard, slide show or narration) as the JSON text the model wrote, grounded in
// the curriculum context and the teacher's own notes for a matching topic of an active term plan.
Json ask_ai_tutor(DbState& state, const Args& args);

// The tutor persona's plain-text answer to a conversation the caller sends whole. Only the roles "user"
// and "assistant" are taken; the system message is always our own.
Json ask_student_tutor(DbState& state, const Args& args);

// Multiple-choice questions for a subject, topic, class and difficulty, as the JSON text the model wrote.
Json generate_quiz_ai(DbState& state, const Args& args);

}  // namespace commands
}  // namespace orvane
