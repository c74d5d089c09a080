/*
 * Runs the student tutor's chat turns and turns its stored rows and records into the JSON the
 * commands reply with. A turn reads the student's name, makes sure a learning profile exists,
 * loads the latest window of the conversation and builds the teaching and learner context, each
 * inside its own DbState::with lock scope. It then asks the model with no lock held, and finally
 * writes the question, the answer and the counters in one transaction. get_chat_history reads the
 * same store from the oldest end instead. Turn carries the fields that both stored messages of a
 * turn share.
 */
#include "commands/tutor.h"

#include "ai/model_client.h"
#include "ai/nyela.h"
#include "ai/tutor_context.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts --------------------------------------------------------------------------------------------

constexpr std::string_view kSessionHeading = "## Current Session";
constexpr std::string_view kNoTopic = "this topic";
constexpr const char* kDefaultStudentName = "Student";
constexpr const char* kUserRole = "user";
constexpr const char* kAssistantRole = "assistant";

// The model sees the latest messages of the conversation, up to this many, before the new one.
constexpr int64_t kHistoryWindow = 10;

// ---- Statements ---------------------------------------------------------------------------------------

constexpr const char* kInsertChatMessage =
    "INSERT INTO chat_history (id, student_id, role, content, subject, topic, conversation_id) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// Messages of one second are ordered by insertion, so a turn's question always comes before its answer.
constexpr const char* kSelectOldestMessages =
    "SELECT id, student_id, role, content, subject, topic, conversation_id, created_at "
    "FROM chat_history WHERE student_id = ?1 AND conversation_id = ?2 "
    "ORDER BY created_at, rowid LIMIT ?3";
// The inner query keeps the newest ?3 rows by descending time and rowid, and the outer query puts
// them back oldest first, using the rowid exposed as seq; with 14 messages and a limit of 10,
// messages 5 to 14 come back in that order.
constexpr const char* kSelectLatestMessages =
    "SELECT id, student_id, role, content, subject, topic, conversation_id, created_at FROM ("
    "SELECT rowid AS seq, id, student_id, role, content, subject, topic, conversation_id, created_at "
    "FROM chat_history WHERE student_id = ?1 AND conversation_id = ?2 "
    "ORDER BY created_at DESC, rowid DESC LIMIT ?3) "
    "ORDER BY created_at, seq";
constexpr const char* kSelectStudentName = "SELECT full_name FROM students WHERE id = ?1";
constexpr const char* kEnsureProfile = "INSERT OR IGNORE INTO student_learning_profile (id, student_id) VALUES (?1, ?2)";
// A turn always stores two messages, the question and the answer, so both counters statements add
// 2 to total_ai_messages; only a new conversation also adds one to total_ai_conversations.
constexpr const char* kCountNewConversation =
    "UPDATE student_learning_profile SET total_ai_conversations = total_ai_conversations + 1, "
    "total_ai_messages = total_ai_messages + 2, updated_at = datetime('now') WHERE student_id = ?1";
constexpr const char* kCountExchange =
    "UPDATE student_learning_profile SET total_ai_messages = total_ai_messages + 2, "
    "updated_at = datetime('now') WHERE student_id = ?1";

// Column positions must match the SELECT lists of both history statements; positions 4 and 5
// (subject, topic) are read as optional.
ChatMessage read_chat_message(const Stmt& row) {
    return ChatMessage{row.text(0),      row.text(1),      row.text(2), row.text(3),
                       row.opt_text(4), row.opt_text(5), row.text(6), row.text(7)};
}

// The student's full name, or "Student" when it cannot be read.
std::string read_student_name(Db& db, std::string_view student_id) {
    try {
        Stmt stmt = db.prepare(kSelectStudentName);
        stmt.bind(1, student_id);
        stmt.require_row();
        return stmt.text(0);
    } catch (const DbError&) {
        return kDefaultStudentName;
    }
}

// Holds views of the caller's strings and a reference to its topic optional, so it must not
// outlive them; in ai_agent_chat they all live for the whole call.
struct Turn {
    std::string_view student_id;
    std::string_view subject;
    const std::optional<std::string>& topic;
    std::string_view conversation_id;
};

void insert_chat_message(Db& db, const Turn& turn, std::string_view id, std::string_view role,
                         std::string_view content) {
    // Only the id, role and content differ between the question and the answer of one turn;
    // everything else comes from the shared Turn.
    db.execute(kInsertChatMessage, id, turn.student_id, role, content, turn.subject, turn.topic, turn.conversation_id);
}

}  // namespace

// ---- Records ------------------------------------------------------------------------------------------

Json ChatMessage::to_json() const {
    return Json{{"id", id},
                {"student_id", student_id},
                {"role", role},
                {"content", content},
                {"subject", nullable(subject)},
                {"topic", nullable(topic)},
                {"conversation_id", conversation_id},
                {"created_at", created_at}};
}

Json AgentChatResponse::to_json() const {
    return Json{{"message", message}, {"conversation_id", conversation_id}, {"message_id", message_id}};
}

Json ConversationSummary::to_json() const {
    return Json{{"id", id},
                {"student_id", student_id},
                {"subject", subject},
                {"topic", nullable(topic)},
                {"summary", summary},
                {"key_insights", nullable(key_insights)},
                {"messages_count", nullable(messages_count)},
                {"session_date", session_date}};
}

Json StudentLearningProfile::to_json() const {
    return Json{{"id", id},
                {"student_id", student_id},
                {"preferred_explanation_type", preferred_explanation_type},
                {"strongest_subjects", strongest_subjects},
                {"weakest_subjects", weakest_subjects},
                {"strongest_topics", strongest_topics},
                {"weakest_topics", weakest_topics},
                {"overall_mastery_level", overall_mastery_level},
                {"confidence_level", confidence_level},
                {"frustration_indicators", frustration_indicators},
                {"total_ai_conversations", total_ai_conversations},
                {"total_ai_messages", total_ai_messages},
                {"topics_discussed", topics_discussed},
                {"last_conversation_summary", nullable(last_conversation_summary)},
                {"updated_at", updated_at}};
}

Json StudentMistake::to_json() const {
    return Json{{"id", id},
                {"student_id", student_id},
                {"topic_id", topic_id},
                {"mistake_type", mistake_type},
                {"mistake_description", mistake_description},
                {"occurrence_count", occurrence_count},
                {"last_occurred", last_occurred},
                {"is_resolved", is_resolved}};
}

// ---- The chat store -----------------------------------------------------------------------------------

std::vector<ChatMessage> load_chat_history(Db& db, std::string_view student_id, std::string_view conversation_id,
                                           int64_t limit, HistoryEnd end) {
    // Both statements take the same three parameters in the same order, so one bind_all serves
    // either end.
    Stmt stmt = db.prepare(end == HistoryEnd::Oldest ? kSelectOldestMessages : kSelectLatestMessages);
    stmt.bind_all(student_id, conversation_id, limit);
    std::vector<ChatMessage> messages;
    for_each_row_skipping_bad(stmt, [&](const Stmt& row) { messages.push_back(read_chat_message(row)); });
    return messages;
}

std::vector<OllamaMessage> history_to_messages(const std::vector<ChatMessage>& history) {
    std::vector<OllamaMessage> messages;
    // One slot more than the history, for the new question that ai_agent_chat appends right after,
    // so that push does not reallocate.
    messages.reserve(history.size() + 1);
    for (const ChatMessage& message : history) messages.push_back({message.role, message.content});
    return messages;
}

std::string context_header(std::string_view subject, const std::optional<std::string>& topic,
                           std::string_view class_level) {
    std::string header(kSessionHeading);
    header.append("\nSubject: ").append(subject);
    // For subject "Biology", no topic and class "JSS2" the header reads "## Current Session", then
    // "Subject: Biology", "Topic: this topic" and "Class Level: JSS2", each on its own line.
    header.append("\nTopic: ").append(topic ? std::string_view(*topic) : kNoTopic);
    header.append("\nClass Level: ").append(class_level);
    return header;
}

// ---- The learning profile's chat counters -------------------------------------------------------------

void ensure_learning_profile(Db& db, std::string_view student_id) {
    // INSERT OR IGNORE makes this a no-op for a student who already has a profile (the fresh uuid
    // is then discarded), so it can run on every turn.
    db.execute(kEnsureProfile, new_uuid(), student_id);
}

void bump_chat_counters(Db& db, std::string_view student_id, Conversation conversation) {
    try {
        // A student with no profile row makes the UPDATE match nothing, which raises no error and
        // changes no counter.
        db.execute(conversation == Conversation::New ? kCountNewConversation : kCountExchange, student_id);
    } catch (const DbError&) {
        // The counters are a tally, not part of the turn: a failure to count loses nothing the student said.
    }
}

// ---- Commands -----------------------------------------------------------------------------------------

namespace commands {

Json get_chat_history(DbState& state, const Args& args) {
    // Reads from the oldest end, so `limit` caps how much of the conversation's beginning is
    // returned.
    const std::vector<ChatMessage> history = state.with([&](Db& db) {
        return load_chat_history(db, args.str("studentId"), args.str("conversationId"), args.i64("limit"),
                                 HistoryEnd::Oldest);
    });
    Json reply = Json::array();
    for (const ChatMessage& message : history) reply.push_back(message.to_json());
    return reply;
}

// One turn: gather the learner's context (each piece of database work in its own lock scope), ask the
// model with no lock held, then store the question, the answer and the counters together. The model is
// chosen only once the turn is ready to be asked, so a turn the database refuses sends nothing.
Json ai_agent_chat(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const std::string& message = args.str("message");
    const std::string& class_level = args.str("classLevel");
    const std::optional<std::string> topic = args.opt_str("topic");
    const Turn turn{student_id, args.str("subject"), topic, args.str("conversationId")};

    const std::string name = state.with([&](Db& db) { return read_student_name(db, student_id); });
    // This is not caught here: for an unknown student it throws, and the turn ends before any
    // model is chosen or asked.
    state.with([&](Db& db) { ensure_learning_profile(db, student_id); });
    const std::vector<ChatMessage> history = state.with([&](Db& db) {
        return load_chat_history(db, student_id, turn.conversation_id, kHistoryWindow, HistoryEnd::Latest);
    });
    // Without a topic, the student's own words are what the curriculum is searched for.
    const std::string teaching = state.with([&](Db& db) {
        // The teaching context is searched by the topic when one is given, otherwise by the
        // message text itself.
        return build_teaching_context(db, topic ? *topic : message, turn.subject, class_level, student_id);
    });
    const std::string learner =
        state.with([&](Db& db) { return build_learner_context(db, student_id, name, class_level); });

    std::string context = context_header(turn.subject, topic, class_level);
    // Empty context blocks are skipped, so the header is never followed by stray blank separators.
    for (const std::string* block : {&teaching, &learner})
        if (!block->empty()) context.append("\n\n").append(*block);
    std::vector<OllamaMessage> messages = history_to_messages(history);
    messages.push_back({kUserRole, message});

    // No lock is held during this call; choose_model runs only now, after every database read has
    // succeeded.
    const std::string answer = persona_chat(choose_model(state), context, std::move(messages));

    // The ids are made outside the lock; answer_id is also what the reply returns as message_id.
    const std::string question_id = new_uuid();
    const std::string answer_id = new_uuid();
    state.with([&](Db& db) {
        // Both messages and the counter update are committed together; bump_chat_counters swallows
        // its own DbError, so a failed count never keeps the two messages from being committed.
        Transaction transaction(db);
        insert_chat_message(db, turn, question_id, kUserRole, message);
        insert_chat_message(db, turn, answer_id, kAssistantRole, answer);
        bump_chat_counters(db, student_id, history.empty() ? Conversation::New : Conversation::Continuing);
        transaction.commit();
    });
    // conversation_id is copied into a string because Turn holds only a view of the argument.
    return AgentChatResponse{answer, std::string(turn.conversation_id), answer_id}.to_json();
}

}  // namespace commands
}  // namespace orvane
