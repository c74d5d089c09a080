#include "commands/feedback.h"

#include <vector>

#include "platform/error.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- SQL -----------------------------------------------------------------------------------------------

// The rated answer: an assistant row of the student's conversation. Its rowid orders it among the rows of
// the turn, which share their created_at second.
constexpr std::string_view kRatedAnswerSql = R"(SELECT rowid, content FROM chat_history
WHERE id = ?1 AND student_id = ?2 AND conversation_id = ?3 AND role = 'assistant')";

// The student message the answer replied to: the conversation's last user row written before it.
constexpr std::string_view kQuestionSql = R"(SELECT content FROM chat_history
WHERE student_id = ?1 AND conversation_id = ?2 AND role = 'user' AND rowid < ?3
ORDER BY rowid DESC
LIMIT 1)";

constexpr std::string_view kDeleteEarlierRatingSql = "DELETE FROM ai_feedback WHERE student_id = ?1 AND message_id = ?2";

constexpr std::string_view kInsertFeedbackSql = R"(INSERT INTO ai_feedback
(id, student_id, conversation_id, message_id, feedback_type, feedback_detail,
 topic_id, subject, ai_response_text, student_question)
VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10))";

// Thumbs-up answers of a topic whose question no golden explanation holds yet.
constexpr std::string_view kNewThumbsUpSql = R"(SELECT topic_id, student_question, ai_response_text, quiz_score_after
FROM ai_feedback
WHERE feedback_type = 'thumbs_up'
  AND topic_id IS NOT NULL
  AND student_question NOT IN (SELECT DISTINCT student_question FROM golden_explanations)
LIMIT 50)";

constexpr std::string_view kInsertGoldenSql = R"(INSERT OR IGNORE INTO golden_explanations
(id, topic_id, student_question, ai_response, feedback_score)
VALUES (?1,?2,?3,?4,?5))";

// Topics with at least three thumbs-down that are more than 40 per cent of all their ratings.
constexpr std::string_view kProblemTopicsSql = R"(SELECT topic_id,
       COUNT(*) as total,
       SUM(CASE WHEN feedback_type = 'thumbs_down' THEN 1 ELSE 0 END) as negative
FROM ai_feedback
WHERE topic_id IS NOT NULL
GROUP BY topic_id
HAVING negative > 2 AND (CAST(negative AS REAL) / total) > 0.4)";

constexpr std::string_view kRaiseDifficultySql =
    "UPDATE teaching_notes SET difficulty_rating = MIN(5.0, difficulty_rating + 0.5) WHERE topic_id = ?1";

constexpr std::string_view kGoldenExplanationsSql =
    R"(SELECT id, topic_id, student_question, ai_response, feedback_score, times_reused, created_at
FROM golden_explanations
WHERE topic_id = ?1
ORDER BY feedback_score DESC
LIMIT ?2)";

// Every topic that belongs to a subject, with the count of its ratings, of its thumbs-down and its average
// quiz score; `kTopicHealthFilter` between the two halves keeps the topics of one subject name.
constexpr std::string_view kTopicHealthHead = R"(SELECT t.id, t.name, s.name as subject_name,
       COUNT(af.id) as total_feedback,
       SUM(CASE WHEN af.feedback_type = 'thumbs_down' THEN 1 ELSE 0 END) as negative_feedback,
       AVG(af.quiz_score_after) as avg_quiz_score
FROM topics t
JOIN subjects s ON s.id = t.subject_id
LEFT JOIN ai_feedback af ON af.topic_id = t.id
)";
constexpr std::string_view kTopicHealthFilter = "WHERE s.name = ?1\n";
constexpr std::string_view kTopicHealthTail = R"(GROUP BY t.id
ORDER BY negative_feedback DESC
LIMIT 20)";

// The score of a golden explanation whose rating carried no quiz score.
constexpr double kDefaultGoldenScore = 75.0;

struct ThumbsUp {
    std::string topic_id;
    std::string question;
    std::string answer;
    double score;
};

}  // namespace

// ---- Records -------------------------------------------------------------------------------------------

Json FeedbackBatchResult::to_json() const {
    return Json{{"golden_explanations_added", golden_explanations_added},
                {"problem_topics_flagged", problem_topics_flagged},
                {"summaries_generated", summaries_generated}};
}

Json GoldenExplanation::to_json() const {
    return Json{{"id", id},
                {"topic_id", topic_id},
                {"student_question", student_question},
                {"ai_response", ai_response},
                {"feedback_score", feedback_score},
                {"times_reused", times_reused},
                {"created_at", created_at}};
}

Json TopicHealth::to_json() const {
    return Json{{"topic_id", topic_id},
                {"topic_name", topic_name},
                {"subject_name", subject_name},
                {"total_feedback", total_feedback},
                {"negative_feedback", negative_feedback},
                {"avg_quiz_score", nullable(avg_quiz_score)}};
}

// ---- Commands ------------------------------------------------------------------------------------------

namespace commands {

Json submit_ai_feedback(DbState& state, const Args& args) {
    const std::string& student_id = args.str("studentId");
    const std::string& conversation_id = args.str("conversationId");
    const std::string& message_id = args.str("messageId");
    // The texts the caller sends (aiResponseText, studentQuestion) are not stored: the rating carries
    // what the conversation holds, so no caller can plant text that would become a golden explanation.
    state.with([&](Db& db) {
        Transaction transaction(db);
        int64_t answer_position = 0;
        std::string answer;
        {
            Stmt stmt = db.prepare(kRatedAnswerSql);
            stmt.bind_all(message_id, student_id, conversation_id);
            if (!stmt.step()) throw CommandError(kUnknownAnswer);
            answer_position = stmt.i64(0);
            answer = stmt.text(1);
        }
        std::string question;
        {
            Stmt stmt = db.prepare(kQuestionSql);
            stmt.bind_all(student_id, conversation_id, answer_position);
            if (stmt.step()) question = stmt.text(0);
        }
        db.execute(kDeleteEarlierRatingSql, student_id, message_id);
        db.execute(kInsertFeedbackSql, new_uuid(), student_id, conversation_id, message_id, args.str("feedbackType"),
                   args.opt_str("feedbackDetail"), args.opt_str("topicId"), args.opt_str("subject"), answer, question);
        transaction.commit();
    });
    return true;
}

// Each half of the run commits as one transaction, so the lock is held for two disk syncs rather than
// one per row; a row that fails is left out of its half, and the golden explanations stay when the
// second half fails. A write that fails because another program keeps the file locked fails the run
// instead: answering with counts of rows that were never written would hide it.
Json process_feedback_batch(DbState& state, const Args&) {
    return state.with([](Db& db) {
        FeedbackBatchResult result;
        {
            Transaction transaction(db);
            std::vector<ThumbsUp> selected;
            {
                Stmt stmt = db.prepare(kNewThumbsUpSql);
                for_each_row_skipping_bad(stmt, [&](Stmt& row) {
                    selected.push_back({row.text(0), row.text(1), row.text(2),
                                        row.opt_f64(3).value_or(kDefaultGoldenScore)});
                });
            }
            for (const ThumbsUp& row : selected) {
                try {
                    result.golden_explanations_added +=
                        db.execute(kInsertGoldenSql, new_uuid(), row.topic_id, row.question, row.answer, row.score);
                } catch (const DbError& e) {
                    if (e.locked()) throw;
                    // Not written, so not counted; the others go on.
                }
            }
            transaction.commit();
        }
        {
            Transaction transaction(db);
            std::vector<std::string> problem_topics;
            {
                Stmt stmt = db.prepare(kProblemTopicsSql);
                for_each_row_skipping_bad(stmt, [&](Stmt& row) { problem_topics.push_back(row.text(0)); });
            }
            // A topic that meets the thresholds counts, whether or not it has teaching notes to raise.
            for (const std::string& topic_id : problem_topics) {
                try {
                    db.execute(kRaiseDifficultySql, topic_id);
                } catch (const DbError& e) {
                    if (e.locked()) throw;
                    // The topic's notes stay as they were; it is still a problem topic.
                }
                ++result.problem_topics_flagged;
            }
            transaction.commit();
        }
        return result.to_json();
    });
}

Json get_golden_explanations(DbState& state, const Args& args) {
    return state.with([&](Db& db) {
        Stmt stmt = db.prepare(kGoldenExplanationsSql);
        stmt.bind_all(args.str("topicId"), args.i64("limit"));
        Json list = Json::array();
        for_each_row_skipping_bad(stmt, [&](Stmt& row) {
            list.push_back(GoldenExplanation{row.text(0), row.text(1), row.text(2), row.text(3), row.f64(4),
                                             row.i64(5), row.text(6)}
                               .to_json());
        });
        return list;
    });
}

Json get_topic_health(DbState& state, const Args& args) {
    const std::optional<std::string> subject = args.opt_str("subject");
    const bool filtered = subject && !subject->empty();
    return state.with([&](Db& db) {
        const std::string sql = std::string(kTopicHealthHead) + std::string(filtered ? kTopicHealthFilter : "") +
                                std::string(kTopicHealthTail);
        Stmt stmt = db.prepare(sql);
        if (filtered) stmt.bind(1, *subject);
        Json list = Json::array();
        for_each_row_skipping_bad(stmt, [&](Stmt& row) {
            list.push_back(TopicHealth{row.text(0), row.text(1), row.text(2), row.opt_i64(3).value_or(0),
                                       row.opt_i64(4).value_or(0), row.opt_f64(5)}
                               .to_json());
        });
        return list;
    });
}

}  // namespace commands
}  // namespace orvane
