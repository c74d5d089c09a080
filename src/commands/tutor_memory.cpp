// What the tutor remembers between conversations: summaries of finished conversations, the learning
// profile and the student's recurring mistakes.

#include "ai/model_client.h"
#include "commands/tutor.h"
#include "platform/text.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts --------------------------------------------------------------------------------------------

constexpr const char* kSummarySystem = "You are a teaching assistant that summarizes tutoring conversations.";
constexpr std::string_view kSummaryRequest =
    "Summarize this tutoring conversation in 2-3 concise sentences. Focus on: what topic was discussed, what the "
    "student struggled with, what teaching approach worked, and what to try next time if the student returns.\n"
    "\n"
    "Conversation:\n";
constexpr const char* kTooShort = "Session too short to summarize.";
constexpr std::string_view kStudentLabel = "Student: ";
constexpr std::string_view kPersonaLabel = "Nyela (AI): ";

// ---- Limits -------------------------------------------------------------------------------------------

constexpr int64_t kSummaryWindow = 50;          // the latest messages of the conversation
constexpr std::size_t kTranscriptBytes = 500;   // of each message
constexpr uint32_t kSummaryTokens = 300;

// ---- Statements ---------------------------------------------------------------------------------------

constexpr const char* kInsertSummary =
    "INSERT INTO conversation_summaries (id, student_id, subject, topic, summary, messages_count) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kStoreLastSummary =
    "UPDATE student_learning_profile SET last_conversation_summary = ?1, updated_at = datetime('now') "
    "WHERE student_id = ?2";
// Newest first; summaries of one second newest-inserted first.
constexpr const char* kSelectSummaries =
    "SELECT id, student_id, subject, topic, summary, key_insights, messages_count, session_date "
    "FROM conversation_summaries WHERE student_id = ?1 ORDER BY session_date DESC, rowid DESC LIMIT ?2";

constexpr const char* kSelectProfile =
    "SELECT id, student_id, preferred_explanation_type, strongest_subjects, weakest_subjects, strongest_topics, "
    "weakest_topics, overall_mastery_level, confidence_level, frustration_indicators, total_ai_conversations, "
    "total_ai_messages, topics_discussed, last_conversation_summary, updated_at "
    "FROM student_learning_profile WHERE student_id = ?1";
// The descriptive fields a caller may set, each by its own statement, in this order.
struct ProfileField {
    const char* argument;
    const char* sql;
};
constexpr ProfileField kProfileFields[] = {
    {"overallMasteryLevel",
     "UPDATE student_learning_profile SET overall_mastery_level = ?1, updated_at = datetime('now') "
     "WHERE student_id = ?2"},
    {"confidenceLevel",
     "UPDATE student_learning_profile SET confidence_level = ?1, updated_at = datetime('now') WHERE student_id = ?2"},
    {"preferredExplanationType",
     "UPDATE student_learning_profile SET preferred_explanation_type = ?1, updated_at = datetime('now') "
     "WHERE student_id = ?2"},
};

constexpr const char* kFindMistake =
    "SELECT id, occurrence_count FROM student_mistakes WHERE student_id = ?1 AND topic_id = ?2 AND mistake_type = ?3";
constexpr const char* kRepeatMistake =
    "UPDATE student_mistakes SET occurrence_count = ?1, last_occurred = datetime('now'), is_resolved = 0 "
    "WHERE id = ?2";
constexpr const char* kInsertMistake =
    "INSERT INTO student_mistakes (id, student_id, topic_id, mistake_type, mistake_description) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSelectOpenMistakes =
    "SELECT id, student_id, topic_id, mistake_type, mistake_description, occurrence_count, last_occurred, "
    "is_resolved FROM student_mistakes WHERE student_id = ?1 AND is_resolved = 0 ORDER BY occurrence_count DESC";

// One line per message, each message cut to its first 500 bytes (never inside a character), with a
// blank line between messages.
std::string transcript(const std::vector<ChatMessage>& messages) {
    std::string text;
    for (const ChatMessage& message : messages) {
        if (!text.empty()) text += "\n\n";
        text += message.role == "user" ? kStudentLabel : kPersonaLabel;
        text += text::truncate_utf8(message.content, kTranscriptBytes);
    }
    return text;
}

// The profile row: its fifteen columns in table order.
StudentLearningProfile read_profile(const Stmt& row) {
    return StudentLearningProfile{row.text(0),  row.text(1),   row.text(2),  row.text(3),     row.text(4),
                                  row.text(5),  row.text(6),   row.text(7),  row.text(8),     row.i64(9),
                                  row.i64(10),  row.i64(11),   row.text(12), row.opt_text(13), row.text(14)};
}

}  // namespace

namespace commands {

// ---- Conversation summaries ---------------------------------------------------------------------------

Json generate_conversation_summary(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const std::optional<std::string> topic = args.opt_str("topic");
    const std::vector<ChatMessage> messages = state.with([&](Db& db) {
        return load_chat_history(db, student_id, args.str("conversationId"), kSummaryWindow, HistoryEnd::Latest);
    });
    if (messages.size() < 2) return kTooShort;  // without asking the server anything

    const std::string request = std::string(kSummaryRequest) + transcript(messages);
    const std::string summary = chat(choose_model(state), kSummarySystem, request, kSummaryTokens);

    // The summary and the profile's copy of it are stored together.
    state.with([&](Db& db) {
        Transaction transaction(db);
        db.execute(kInsertSummary, new_uuid(), student_id, args.str("subject"), topic, summary,
                   int64_t(messages.size()));
        db.execute(kStoreLastSummary, summary, student_id);
        transaction.commit();
    });
    return summary;
}

Json get_conversation_summaries(DbState& state, const Args& args) {
    return state.with([&](Db& db) {
        Stmt stmt = db.prepare(kSelectSummaries);
        stmt.bind_all(args.str("studentId"), args.i64("limit"));
        Json summaries = Json::array();
        for_each_row_skipping_bad(stmt, [&](const Stmt& row) {
            summaries.push_back(ConversationSummary{row.text(0), row.text(1), row.text(2), row.opt_text(3), row.text(4),
                                                    row.opt_text(5), row.opt_i64(6), row.text(7)}
                                    .to_json());
        });
        return summaries;
    });
}

// ---- The learning profile -----------------------------------------------------------------------------

Json update_student_learning_profile(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    state.with([&](Db& db) { ensure_learning_profile(db, student_id); });
    state.with([&](Db& db) {
        Transaction transaction(db);
        for (const ProfileField& field : kProfileFields)
            if (const auto value = args.opt_str(field.argument)) db.execute(field.sql, *value, student_id);
        transaction.commit();
    });
    return true;
}

Json get_student_learning_profile(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    state.with([&](Db& db) { ensure_learning_profile(db, student_id); });
    return state.with([&](Db& db) {
        Stmt stmt = db.prepare(kSelectProfile);
        stmt.bind(1, student_id);
        stmt.require_row();
        return read_profile(stmt).to_json();
    });
}

// ---- Mistakes -----------------------------------------------------------------------------------------

// One row per (student, topic, mistake type): a repeat counts up and keeps the first description. The
// look-up and the write share one lock scope and one transaction, so neither another task of this
// program nor another program on the same file can slip in between: two records of a new mistake
// cannot both insert, and two repeats cannot both write the same count.
Json record_student_mistake(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const std::string& topic_id = args.str("topicId");
    const std::string& mistake_type = args.str("mistakeType");
    state.with([&](Db& db) {
        Transaction transaction(db);
        std::optional<std::pair<std::string, int64_t>> found;
        {
            Stmt stmt = db.prepare(kFindMistake);
            stmt.bind_all(student_id, topic_id, mistake_type);
            if (stmt.step()) found.emplace(stmt.text(0), stmt.i64(1));
        }
        if (found) db.execute(kRepeatMistake, found->second + 1, found->first);
        else db.execute(kInsertMistake, new_uuid(), student_id, topic_id, mistake_type, args.str("mistakeDescription"));
        transaction.commit();
    });
    return true;
}

Json get_student_mistakes(DbState& state, const Args& args) {
    return state.with([&](Db& db) {
        Stmt stmt = db.prepare(kSelectOpenMistakes);
        stmt.bind(1, args.str("studentId"));
        Json mistakes = Json::array();
        for_each_row_skipping_bad(stmt, [&](const Stmt& row) {
            mistakes.push_back(StudentMistake{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                                              row.i64(5), row.text(6), row.flag(7)}
                                   .to_json());
        });
        return mistakes;
    });
}

}  // namespace commands
}  // namespace orvane
