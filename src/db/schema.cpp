#include "db/schema.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {
namespace {

constexpr const char* kCoreTables = R"sql(
CREATE TABLE IF NOT EXISTS students (
    id TEXT PRIMARY KEY,
    full_name TEXT NOT NULL,
    class_level TEXT NOT NULL,
    avatar_url TEXT,
    streak_days INTEGER DEFAULT 0,
    total_points INTEGER DEFAULT 0,
    created_at TEXT DEFAULT (datetime('now')),
    updated_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS subjects (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    icon TEXT,
    class_level TEXT NOT NULL,
    description TEXT
);

CREATE TABLE IF NOT EXISTS topics (
    id TEXT PRIMARY KEY,
    subject_id TEXT NOT NULL REFERENCES subjects(id),
    name TEXT NOT NULL,
    description TEXT,
    sort_order INTEGER DEFAULT 0,
    is_locked INTEGER DEFAULT 1,
    is_taught INTEGER DEFAULT 0,
    estimated_minutes INTEGER DEFAULT 30
);

CREATE TABLE IF NOT EXISTS lessons (
    id TEXT PRIMARY KEY,
    topic_id TEXT NOT NULL REFERENCES topics(id),
    title TEXT NOT NULL,
    content_markdown TEXT,
    content_summary TEXT,
    sort_order INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS questions (
    id TEXT PRIMARY KEY,
    topic_id TEXT NOT NULL REFERENCES topics(id),
    question_text TEXT NOT NULL,
    question_type TEXT DEFAULT 'mcq',
    options TEXT,
    correct_answer TEXT NOT NULL,
    explanation TEXT,
    difficulty INTEGER DEFAULT 3,
    times_shown INTEGER DEFAULT 0,
    times_correct INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS student_progress (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL REFERENCES students(id),
    topic_id TEXT NOT NULL REFERENCES topics(id),
    status TEXT DEFAULT 'not_started',
    score REAL DEFAULT 0,
    time_spent_seconds INTEGER DEFAULT 0,
    last_accessed TEXT,
    mastery_level TEXT DEFAULT 'needs_attention',
    UNIQUE(student_id, topic_id)
);

CREATE TABLE IF NOT EXISTS quiz_attempts (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL REFERENCES students(id),
    subject_id TEXT,
    topic_id TEXT,
    quiz_type TEXT NOT NULL,
    total_questions INTEGER NOT NULL,
    correct_answers INTEGER NOT NULL,
    score REAL NOT NULL,
    time_taken_seconds INTEGER,
    questions_data TEXT,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS ai_lessons (
    id TEXT PRIMARY KEY,
    teacher_command TEXT NOT NULL,
    subject TEXT,
    class_level TEXT,
    mode TEXT NOT NULL,
    lesson_data TEXT NOT NULL,
    duration_seconds INTEGER,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS videos (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    youtube_id TEXT,
    subject TEXT NOT NULL,
    topic TEXT,
    class_level TEXT,
    duration_seconds INTEGER,
    description TEXT,
    file_path TEXT,
    is_downloaded INTEGER DEFAULT 0,
    source TEXT DEFAULT 'youtube',
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS sync_queue (
    id TEXT PRIMARY KEY,
    action TEXT NOT NULL,
    data TEXT NOT NULL,
    is_synced INTEGER DEFAULT 0,
    retry_count INTEGER DEFAULT 0,
    created_at TEXT DEFAULT (datetime('now')),
    synced_at TEXT
);

CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    full_name TEXT NOT NULL,
    role TEXT NOT NULL DEFAULT 'student',
    student_id TEXT REFERENCES students(id),
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql";

constexpr const char* kPlanTables = R"sql(
CREATE TABLE IF NOT EXISTS term_plans (
    id TEXT PRIMARY KEY,
    subject_id TEXT NOT NULL REFERENCES subjects(id),
    subject_name TEXT NOT NULL,
    class_level TEXT NOT NULL,
    term INTEGER NOT NULL,
    academic_year TEXT NOT NULL DEFAULT '2024/2025',
    title TEXT,
    is_active INTEGER DEFAULT 1,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS term_plan_topics (
    id TEXT PRIMARY KEY,
    plan_id TEXT NOT NULL REFERENCES term_plans(id),
    week_number INTEGER NOT NULL,
    topic_name TEXT NOT NULL,
    topic_id TEXT REFERENCES topics(id),
    lesson_notes TEXT,
    objectives TEXT,
    activities TEXT,
    duration_minutes INTEGER DEFAULT 40,
    is_ai_generated INTEGER DEFAULT 0,
    is_taught INTEGER DEFAULT 0,
    taught_at TEXT,
    created_at TEXT DEFAULT (datetime('now'))
);
)sql";

constexpr const char* kAgentTables = R"sql(
CREATE TABLE IF NOT EXISTS chat_history (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL REFERENCES students(id),
    role TEXT NOT NULL,
    content TEXT NOT NULL,
    subject TEXT,
    topic TEXT,
    conversation_id TEXT NOT NULL,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS student_learning_profile (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL UNIQUE REFERENCES students(id),
    preferred_explanation_type TEXT DEFAULT 'unknown',
    strongest_subjects TEXT DEFAULT '[]',
    weakest_subjects TEXT DEFAULT '[]',
    strongest_topics TEXT DEFAULT '[]',
    weakest_topics TEXT DEFAULT '[]',
    overall_mastery_level TEXT DEFAULT 'developing',
    confidence_level TEXT DEFAULT 'medium',
    frustration_indicators INTEGER DEFAULT 0,
    total_ai_conversations INTEGER DEFAULT 0,
    total_ai_messages INTEGER DEFAULT 0,
    topics_discussed TEXT DEFAULT '[]',
    last_conversation_summary TEXT,
    updated_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS student_mistakes (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL REFERENCES students(id),
    topic_id TEXT NOT NULL REFERENCES topics(id),
    mistake_type TEXT NOT NULL,
    mistake_description TEXT NOT NULL,
    occurrence_count INTEGER DEFAULT 1,
    last_occurred TEXT DEFAULT (datetime('now')),
    is_resolved INTEGER DEFAULT 0,
    resolved_at TEXT
);

CREATE TABLE IF NOT EXISTS conversation_summaries (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL REFERENCES students(id),
    subject TEXT NOT NULL,
    topic TEXT,
    summary TEXT NOT NULL,
    key_insights TEXT,
    messages_count INTEGER,
    session_date TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS teaching_notes (
    id TEXT PRIMARY KEY,
    topic_id TEXT NOT NULL REFERENCES topics(id),
    common_misconceptions TEXT,
    best_approaches TEXT,
    real_life_examples TEXT,
    prerequisite_topics TEXT,
    difficulty_rating REAL DEFAULT 3.0,
    estimated_teaching_minutes INTEGER,
    created_at TEXT DEFAULT (datetime('now')),
    updated_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS golden_explanations (
    id TEXT PRIMARY KEY,
    topic_id TEXT NOT NULL,
    student_question TEXT NOT NULL,
    ai_response TEXT NOT NULL,
    feedback_score REAL NOT NULL,
    times_reused INTEGER DEFAULT 0,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE TABLE IF NOT EXISTS ai_feedback (
    id TEXT PRIMARY KEY,
    student_id TEXT NOT NULL,
    conversation_id TEXT NOT NULL,
    message_id TEXT NOT NULL,
    feedback_type TEXT NOT NULL,
    feedback_detail TEXT,
    topic_id TEXT,
    subject TEXT,
    ai_response_text TEXT NOT NULL,
    student_question TEXT NOT NULL,
    quiz_score_after REAL,
    created_at TEXT DEFAULT (datetime('now'))
);
)sql";

constexpr const char* kKnowledgeTables = R"sql(
-- source_type: textbook, curriculum, past_questions, lesson_notes, tutor_qa
CREATE TABLE IF NOT EXISTS curriculum_documents (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    curriculum TEXT,
    subject TEXT,
    class_level TEXT,
    topic TEXT,
    source_type TEXT NOT NULL DEFAULT 'textbook',
    source_file TEXT,
    is_exam_bank INTEGER NOT NULL DEFAULT 0,
    chunk_count INTEGER DEFAULT 0,
    created_at TEXT DEFAULT (datetime('now'))
);

CREATE VIRTUAL TABLE IF NOT EXISTS curriculum_fts USING fts5(
    content,
    title UNINDEXED,
    curriculum UNINDEXED,
    subject UNINDEXED,
    class_level UNINDEXED,
    topic UNINDEXED,
    source_type UNINDEXED,
    is_exam_bank UNINDEXED,
    document_id UNINDEXED,
    tokenize = 'porter unicode61'
);
)sql";

constexpr const char* kGeneratedLessons = R"sql(
CREATE TABLE IF NOT EXISTS generated_lessons (
    id TEXT PRIMARY KEY,
    subject TEXT NOT NULL,
    class_level TEXT NOT NULL,
    topic TEXT NOT NULL,
    title TEXT,
    content TEXT NOT NULL,
    created_at TEXT DEFAULT (datetime('now')),
    UNIQUE(subject, class_level, topic)
);
)sql";

// Indexes for the teacher's class overview: a class's students, and their progress rows by student and
// mastery level with the score, so that the average and the mastery counts read the index alone. The
// term planner's topics by plan and week: a plan's weeks in order, the plans' topic counts and the
// foreign-key check of a plan's delete, without reading every topic's lesson notes. And one for the tutor
// chat: a conversation's messages in the order they were written, found without reading every stored
// message.
constexpr const char* kIndexes = R"sql(
CREATE INDEX IF NOT EXISTS idx_students_class_level ON students (class_level, id);
CREATE INDEX IF NOT EXISTS idx_student_progress_mastery ON student_progress (student_id, mastery_level, score);
CREATE INDEX IF NOT EXISTS idx_term_plan_topics_plan ON term_plan_topics (plan_id, week_number);
CREATE INDEX IF NOT EXISTS idx_chat_history_conversation ON chat_history (student_id, conversation_id, created_at);
)sql";

struct Batch {
    const char* sql;
    const char* failure;
};

constexpr Batch kBatches[] = {
    {kCoreTables, "Failed to initialize database: "},
    {kPlanTables, "Failed to create curriculum tables: "},
    {kAgentTables, "Failed to create agent tables: "},
    {kKnowledgeTables, "Failed to create curriculum knowledge-base tables: "},
    {kGeneratedLessons, "Failed to create generated_lessons table: "},
};

// Columns added after the first release. On a database that already has them the statement fails
// with a duplicate-column error, which is expected and ignored: it changes nothing, and the transaction
// around it goes on.
struct Migration {
    const char* table;
    const char* column;
    const char* sql;
};

constexpr Migration kMigrations[] = {
    {"topics", "is_taught", "ALTER TABLE topics ADD COLUMN is_taught INTEGER DEFAULT 0"},
    {"students", "status", "ALTER TABLE students ADD COLUMN status TEXT NOT NULL DEFAULT 'active'"},
};

// The names of the tables and indexes that a text of CREATE … IF NOT EXISTS statements makes: the word
// after each "IF NOT EXISTS".
std::vector<std::string_view> created_names(std::string_view sql) {
    constexpr std::string_view kMarker = "IF NOT EXISTS ";
    std::vector<std::string_view> names;
    for (auto at = sql.find(kMarker); at != std::string_view::npos; at = sql.find(kMarker, at)) {
        at += kMarker.size();
        names.push_back(sql.substr(at, sql.find_first_of(" (", at) - at));
    }
    return names;
}

// Whether the file already holds everything the schema makes: every table and index, and the columns
// that the migrations add. A file that an older release made may lack some of them, and one whose
// first start was cut short may hold none. This only reads, so that a start on a database that is set up
// never asks for the write lock, which another program may hold for as long as a large import takes.
bool has_whole_schema(Db& db) {
    ReadTransaction read(db);  // one look at the file for all of the reads below
    std::unordered_set<std::string> present;
    {
        Stmt names = db.prepare("SELECT name FROM sqlite_schema");
        while (names.step()) present.insert(names.text(0));
    }
    const auto all_present = [&](const char* sql) {
        for (std::string_view name : created_names(sql))
            if (!present.contains(std::string(name))) return false;
        return true;
    };
    for (const Batch& batch : kBatches)
        if (!all_present(batch.sql)) return false;
    if (!all_present(kIndexes)) return false;
    for (const Migration& migration : kMigrations) {
        Stmt column = db.prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
        column.bind_all(migration.table, migration.column);
        if (!column.step()) return false;
    }
    return true;
}

}  // namespace

void create_schema(Db& db) {
    if (has_whole_schema(db)) return;
    // One transaction: a first start writes the whole schema with one commit instead of one per statement.
    Transaction transaction(db);
    for (const Batch& batch : kBatches) {
        try {
            db.exec(batch.sql);
        } catch (const DbError& e) {
            throw DbError(batch.failure + std::string(e.what()), e.code());
        }
    }
    for (const Migration& migration : kMigrations) {
        try {
            db.exec(migration.sql);
        } catch (const DbError&) {
        }
    }
    try {
        db.exec(kIndexes);
    } catch (const DbError& e) {
        throw DbError("Failed to create indexes: " + std::string(e.what()), e.code());
    }
    transaction.commit();
}

}  // namespace orvane
