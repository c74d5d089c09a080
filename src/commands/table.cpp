/*
 * Defines every command the program answers to, in one constant list, and hands it out read-only
 * through command_table. Each entry gives a command's name, whether it runs as Sync or Async, its
 * arguments with their types and whether each is required (req) or optional (opt), and a wrapped
 * function from the commands namespace. Both the Db& form (create_term_plan) and the DbState& form
 * (suggest_term_topics, generate_plan_topic_ai) of those functions appear in the term plan code.
 * The argument names listed here are the ones each function reads, such as args.str("subjectId")
 * or args.has("expected").
 */
#include "commands/table.h"

#include "commands/ai_lessons.h"
#include "commands/assistant.h"
#include "commands/auth.h"
#include "commands/classroom.h"
#include "commands/connectivity.h"
#include "commands/feedback.h"
#include "commands/knowledge.h"
#include "commands/progress.h"
#include "commands/settings.h"
#include "commands/speech.h"
#include "commands/students.h"
#include "commands/subjects.h"
#include "commands/term_plans.h"
#include "commands/tutor.h"
#include "commands/videos.h"

namespace orvane {
namespace {

using enum ArgType;
// Short aliases for the two Kind values, so the table rows stay on few lines. The `using enum
// ArgType` above does the same for the argument types String, Int32, Int64, UInt64, Number, Bool,
// Object, Pairs and Triples.
constexpr Kind kSync = Kind::Sync;
// In this list, Async marks the knowledge base, tutor, classroom, speech and connectivity
// commands, and the two term planning commands that ask the model: suggest_term_topics and
// generate_plan_topic_ai.
constexpr Kind kAsync = Kind::Async;

const std::vector<Command> kTable = {
    // School records, accounts and settings.
    {"add_topic_video", kSync,
     {req("title", String), req("youtubeId", String), req("subject", String), req("topic", String),
      req("classLevel", String), opt("description", String)},
     LockedHandler(commands::add_topic_video)},
    {"create_student", kSync, {req("fullName", String), req("classLevel", String)},
     LockedHandler(commands::create_student)},
    {"delete_student", kSync, {req("studentId", String)}, LockedHandler(commands::delete_student)},
    {"delete_user", kSync, {req("userId", String)}, LockedHandler(commands::delete_user)},
    {"enroll_students", kSync, {req("students", Triples), req("defaultPassword", String)},
     LockedHandler(commands::enroll_students)},
    {"get_ai_lesson_history", kSync, {}, LockedHandler(commands::get_ai_lesson_history)},
    {"get_all_students", kSync, {}, LockedHandler(commands::get_all_students)},
    {"get_all_users", kSync, {}, LockedHandler(commands::get_all_users)},
    {"get_class_overview", kSync, {req("classLevel", String)}, LockedHandler(commands::get_class_overview)},
    {"get_questions", kSync, {req("topicId", String), opt("difficulty", Int32), opt("limit", Int32)},
     LockedHandler(commands::get_questions)},
    {"get_quiz_attempts", kSync, {req("studentId", String)}, LockedHandler(commands::get_quiz_attempts)},
    {"get_setting", kSync, {req("key", String)}, LockedHandler(commands::get_setting)},
    {"get_student", kSync, {req("studentId", String)}, LockedHandler(commands::get_student)},
    {"get_student_progress", kSync, {req("studentId", String)}, LockedWriter(commands::get_student_progress)},
    {"get_subjects", kSync, {opt("classLevel", String)}, LockedHandler(commands::get_subjects)},
    {"get_topic_videos", kSync, {req("subject", String), req("topic", String)},
     LockedHandler(commands::get_topic_videos)},
    {"get_topics", kSync, {req("subjectId", String)}, LockedHandler(commands::get_topics)},
    {"login", kSync, {req("username", String), req("password", String)}, LockedHandler(commands::login)},
    {"mark_topic_taught", kSync, {req("topicId", String), req("isTaught", Bool)},
     LockedHandler(commands::mark_topic_taught)},
    {"register", kSync,
     {req("username", String), req("password", String), req("fullName", String), req("role", String),
      opt("classLevel", String)},
     LockedHandler(commands::register_user)},
    {"save_ai_lesson", kSync,
     {req("teacherCommand", String), opt("subject", String), opt("classLevel", String), req("mode", String),
      req("lessonData", String)},
     LockedHandler(commands::save_ai_lesson)},
    {"save_quiz_attempt", kSync,
     {req("studentId", String), opt("subjectId", String), opt("topicId", String), req("quizType", String),
      req("totalQuestions", Int32), req("correctAnswers", Int32), req("score", Number),
      opt("timeTakenSeconds", Int32), opt("questionsData", String)},
     LockedHandler(commands::save_quiz_attempt)},
    {"set_setting", kSync, {req("key", String), req("value", String)}, LockedHandler(commands::set_setting)},
    {"set_student_status", kSync, {req("studentId", String), req("status", String)},
     StateHandler(commands::set_student_status)},
    {"update_student", kSync, {req("studentId", String), opt("fullName", String), opt("classLevel", String)},
     LockedHandler(commands::update_student)},
    {"update_student_progress", kSync,
     {req("studentId", String), req("topicId", String), req("score", Number), req("status", String)},
     LockedHandler(commands::update_student_progress)},

    // Local model server.
    {"check_connectivity", kAsync, {}, PlainHandler(commands::check_connectivity)},

    // Curriculum knowledge base.
    {"curriculum_stats", kAsync, {}, StateHandler(commands::curriculum_stats)},
    {"delete_curriculum_document", kAsync, {req("documentId", String)},
     StateHandler(commands::delete_curriculum_document)},
    {"export_curriculum_pack", kAsync, {req("name", String), req("version", String)},
     StateHandler(commands::export_curriculum_pack)},
    {"import_curriculum_pack", kAsync, {req("packJson", String), req("replace", Bool)},
     StateHandler(commands::import_curriculum_pack)},
    {"ingest_curriculum_text", kAsync,
     {req("title", String), req("subject", String), req("classLevel", String), req("sourceType", String),
      req("content", String)},
     StateHandler(commands::ingest_curriculum_text)},
    {"list_curriculum_documents", kAsync, {}, StateHandler(commands::list_curriculum_documents)},

    // AI tutor.
    {"ai_agent_chat", kAsync,
     {req("studentId", String), req("message", String), req("subject", String), opt("topic", String),
      req("classLevel", String), req("conversationId", String)},
     StateHandler(commands::ai_agent_chat)},
    {"ask_ai_tutor", kAsync,
     {req("prompt", String), req("subject", String), req("classLevel", String), req("mode", String)},
     StateHandler(commands::ask_ai_tutor)},
    {"ask_student_tutor", kAsync,
     {req("messages", Pairs), req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::ask_student_tutor)},
    {"generate_conversation_summary", kAsync,
     {req("studentId", String), req("conversationId", String), req("subject", String), opt("topic", String)},
     StateHandler(commands::generate_conversation_summary)},
    {"generate_quiz_ai", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String), req("difficulty", String),
      req("numQuestions", Int32)},
     StateHandler(commands::generate_quiz_ai)},
    {"get_chat_history", kAsync, {req("studentId", String), req("conversationId", String), req("limit", Int64)},
     StateHandler(commands::get_chat_history)},
    {"get_conversation_summaries", kAsync, {req("studentId", String), req("limit", Int64)},
     StateHandler(commands::get_conversation_summaries)},
    {"get_golden_explanations", kAsync, {req("topicId", String), req("limit", Int64)},
     StateHandler(commands::get_golden_explanations)},
    {"get_student_learning_profile", kAsync, {req("studentId", String)},
     StateHandler(commands::get_student_learning_profile)},
    {"get_student_mistakes", kAsync, {req("studentId", String)}, StateHandler(commands::get_student_mistakes)},
    {"get_topic_health", kAsync, {opt("subject", String)}, StateHandler(commands::get_topic_health)},
    {"process_feedback_batch", kAsync, {}, StateHandler(commands::process_feedback_batch)},
    {"record_student_mistake", kAsync,
     {req("studentId", String), req("topicId", String), req("mistakeType", String),
      req("mistakeDescription", String)},
     StateHandler(commands::record_student_mistake)},
    {"submit_ai_feedback", kAsync,
     {req("studentId", String), req("messageId", String), req("conversationId", String),
      req("feedbackType", String), opt("feedbackDetail", String), req("aiResponseText", String),
      req("studentQuestion", String), opt("topicId", String), opt("subject", String)},
     StateHandler(commands::submit_ai_feedback)},
    {"update_student_learning_profile", kAsync,
     {req("studentId", String), opt("overallMasteryLevel", String), opt("confidenceLevel", String),
      opt("preferredExplanationType", String)},
     StateHandler(commands::update_student_learning_profile)},

    // Classroom mode.
    {"bake_lesson", kAsync, {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::bake_lesson)},
    {"classroom_class_quiz", kAsync, {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::classroom_class_quiz)},
    {"classroom_evaluate_answer", kAsync,
     {req("subject", String), req("topic", String), req("question", String), req("studentAnswer", String)},
     StateHandler(commands::classroom_evaluate_answer)},
    {"classroom_explain", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String), req("mode", String),
      opt("studentName", String)},
     StateHandler(commands::classroom_explain)},
    {"classroom_lesson_note", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::classroom_lesson_note)},
    {"classroom_plan_lesson", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::classroom_plan_lesson)},
    {"classroom_start_lesson", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::classroom_start_lesson)},
    {"classroom_teach_segment", kAsync,
     {req("subject", String), req("topic", String), req("classLevel", String), req("segmentTitle", String),
      req("segmentIndex", UInt64), req("totalSegments", UInt64)},
     StateHandler(commands::classroom_teach_segment)},
    {"get_generated_lesson", kAsync, {req("subject", String), req("topic", String), req("classLevel", String)},
     StateHandler(commands::get_generated_lesson)},
    {"list_generated_lessons", kAsync, {}, StateHandler(commands::list_generated_lessons)},

    // Term planning.
    {"add_plan_topic", kSync,
     {req("planId", String), req("weekNumber", Int64), req("topicName", String), opt("topicId", String),
      opt("durationMinutes", Int64)},
     LockedHandler(commands::add_plan_topic)},
    {"create_term_plan", kSync,
     {req("subjectId", String), req("subjectName", String), req("classLevel", String), req("term", Int64),
      req("academicYear", String), opt("title", String)},
     LockedHandler(commands::create_term_plan)},
    {"delete_plan_topic", kSync, {req("topicId", String)}, LockedHandler(commands::delete_plan_topic)},
    {"delete_term_plan", kSync, {req("planId", String)}, LockedHandler(commands::delete_term_plan)},
    {"generate_plan_topic_ai", kAsync,
     {req("planTopicId", String), req("topicName", String), req("subject", String), req("classLevel", String),
      req("durationMinutes", Int64), opt("expected", Object)},
     StateHandler(commands::generate_plan_topic_ai)},
    {"get_active_term_plan", kSync, {req("subjectId", String), req("classLevel", String), req("term", Int64)},
     LockedHandler(commands::get_active_term_plan)},
    {"get_plan_topics", kSync, {req("planId", String)}, LockedHandler(commands::get_plan_topics)},
    {"get_term_plans", kSync, {opt("subjectId", String), opt("classLevel", String)},
     LockedHandler(commands::get_term_plans)},
    {"mark_plan_topic_taught", kSync, {req("topicId", String), req("isTaught", Bool)},
     LockedHandler(commands::mark_plan_topic_taught)},
    {"suggest_term_topics", kAsync,
     {req("subject", String), req("classLevel", String), req("term", Int64), req("numWeeks", Int64)},
     StateHandler(commands::suggest_term_topics)},
    {"update_plan_topic", kSync,
     {req("topicId", String), opt("topicName", String), opt("lessonNotes", String), opt("objectives", String),
      opt("activities", String), opt("weekNumber", Int64), opt("durationMinutes", Int64), opt("expected", Object)},
     LockedHandler(commands::update_plan_topic)},

    // Speech.
    {"get_tts_settings", kSync, {}, LockedHandler(commands::get_tts_settings)},
    {"save_tts_settings", kSync,
     {req("voice", String), req("speed", String), req("azureKey", String), req("azureRegion", String)},
     LockedHandler(commands::save_tts_settings)},
    {"speak_text", kAsync, {req("text", String)}, PlainHandler(commands::speak_text)},
    {"stop_speaking", kAsync, {}, PlainHandler(commands::stop_speaking)},
    {"stt_available", kAsync, {}, PlainHandler(commands::stt_available)},
    {"stt_cancel", kAsync, {}, PlainHandler(commands::stt_cancel)},
    {"stt_start", kAsync, {}, PlainHandler(commands::stt_start)},
    {"stt_stop", kAsync, {}, PlainHandler(commands::stt_stop)},
    {"tts_available", kAsync, {}, PlainHandler(commands::tts_available)},
};

}  // namespace

// Returns a view over the table, not a copy. It stays valid for as long as the program runs,
// because kTable has static storage and is const, so no entry is ever added, removed or moved
// after it is built.
std::span<const Command> command_table() { return kTable; }

}  // namespace orvane
