#pragma once

// The feedback loop of the tutor: students rate the tutor's stored answers, a batch run turns well-rated
// answers into golden explanations (the style references of later tutor prompts) and marks the teaching
// notes of topics that draw many thumbs-down as harder, and two reports show what it produced.

#include <cstdint>
#include <optional>
#include <string>

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct FeedbackBatchResult {
    int64_t golden_explanations_added = 0;
    int64_t problem_topics_flagged = 0;
    int64_t summaries_generated = 0;  // always 0: the batch writes no summaries

    Json to_json() const;
};

struct GoldenExplanation {
    std::string id;
    std::string topic_id;
    std::string student_question;
    std::string ai_response;
    double feedback_score = 0;
    int64_t times_reused = 0;
    std::string created_at;

    Json to_json() const;
};

struct TopicHealth {
    std::string topic_id;
    std::string topic_name;
    std::string subject_name;
    int64_t total_feedback = 0;
    int64_t negative_feedback = 0;
    std::optional<double> avg_quiz_score;

    Json to_json() const;
};

// The refusal of a rating that names no stored tutor answer of the student's conversation.
inline constexpr const char* kUnknownAnswer =
    "This answer was not found in the student's conversation, so the rating was not saved.";

namespace commands {

// Stores a student's rating of one stored tutor answer, with that answer's text and the student message
// before it; a later rating of the same answer by the same student replaces the earlier one.
Json submit_ai_feedback(DbState& state, const Args& args);

// Turns up to 50 new thumbs-up answers into golden explanations and raises the difficulty of the
// teaching notes of topics with many thumbs-down. Replies with what it actually wrote.
Json process_feedback_batch(DbState& state, const Args& args);

// A topic's golden explanations, best-scored first.
Json get_golden_explanations(DbState& state, const Args& args);

// Feedback figures of up to 20 topics, most thumbs-down first; of one subject when `subject` is given
// and not empty.
Json get_topic_health(DbState& state, const Args& args);

}  // namespace commands
}  // namespace orvane
