#pragma once

// The student tutor: the chat with the persona and what it remembers of each learner — the stored
// conversation, summaries of finished conversations, the learning profile and recorded mistakes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/ollama.h"
#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

// One stored chat message: the student's ("user") or the persona's ("assistant").
struct ChatMessage {
    std::string id;
    std::string student_id;
    std::string role;
    std::string content;
    std::optional<std::string> subject;
    std::optional<std::string> topic;
    std::string conversation_id;
    std::string created_at;

    Json to_json() const;
};

// The reply of one tutor turn; `message_id` is the stored answer's id.
struct AgentChatResponse {
    std::string message;
    std::string conversation_id;
    std::string message_id;

    Json to_json() const;
};

struct ConversationSummary {
    std::string id;
    std::string student_id;
    std::string subject;
    std::optional<std::string> topic;
    std::string summary;
    std::optional<std::string> key_insights;
    std::optional<int64_t> messages_count;
    std::string session_date;

    Json to_json() const;
};

// The list fields hold JSON array text and travel as strings.
struct StudentLearningProfile {
    std::string id;
    std::string student_id;
    std::string preferred_explanation_type;
    std::string strongest_subjects;
    std::string weakest_subjects;
    std::string strongest_topics;
    std::string weakest_topics;
    std::string overall_mastery_level;
    std::string confidence_level;
    int64_t frustration_indicators = 0;
    int64_t total_ai_conversations = 0;
    int64_t total_ai_messages = 0;
    std::string topics_discussed;
    std::optional<std::string> last_conversation_summary;
    std::string updated_at;

    Json to_json() const;
};

struct StudentMistake {
    std::string id;
    std::string student_id;
    std::string topic_id;
    std::string mistake_type;
    std::string mistake_description;
    int64_t occurrence_count = 0;
    std::string last_occurred;
    bool is_resolved = false;

    Json to_json() const;
};

// ---- The chat store ----------------------------------------------------------------------------------

// Which end of a conversation a limited read keeps. Either way the messages come in the order they
// were written, oldest first (by time, then by insertion for messages of the same second).
enum class HistoryEnd { Oldest, Latest };

// At most `limit` messages of the student's conversation (a negative limit: all of them). Throws DbError
// when the statement cannot be prepared; an unreadable row is skipped and a failure while stepping ends
// the list there.
std::vector<ChatMessage> load_chat_history(Db& db, std::string_view student_id, std::string_view conversation_id,
                                           int64_t limit, HistoryEnd end);

// The messages as the model receives them: role and content of each, in the same order.
std::vector<OllamaMessage> history_to_messages(const std::vector<ChatMessage>& history);

// The "## Current Session" block that names the subject, topic ("this topic" when none) and class.
std::string context_header(std::string_view subject, const std::optional<std::string>& topic,
                           std::string_view class_level);

// ---- The learning profile ----------------------------------------------------------------------------

// Creates the student's profile row when there is none. Throws DbError ("FOREIGN KEY constraint
// failed" for a student that does not exist).
void ensure_learning_profile(Db& db, std::string_view student_id);

enum class Conversation { New, Continuing };

// Counts one exchange of two messages in the profile, and a conversation when it is new. Never fails:
// a database error or a missing profile row leaves the counters as they were.
void bump_chat_counters(Db& db, std::string_view student_id, Conversation conversation);

namespace commands {
Json ai_agent_chat(DbState& state, const Args& args);
Json get_chat_history(DbState& state, const Args& args);
Json generate_conversation_summary(DbState& state, const Args& args);
Json get_conversation_summaries(DbState& state, const Args& args);
Json update_student_learning_profile(DbState& state, const Args& args);
Json get_student_learning_profile(DbState& state, const Args& args);
Json record_student_mistake(DbState& state, const Args& args);
Json get_student_mistakes(DbState& state, const Args& args);
}  // namespace commands

}  // namespace orvane
