/*
 * Stores curriculum documents as one row in curriculum_documents plus one curriculum_fts row per
 * chunk, joined by the document's new uuid. add_document writes the document row and then each
 * chunk through a single prepared statement that is reused for every chunk. delete_document
 * removes the chunks before the document. Listing and counting only read. Nothing here begins a
 * transaction of its own.
 */
#include "knowledge/store.h"

#include "platform/text.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// chunk_count is taken from the number of chunks at insert time, and nothing here updates it
// later.
constexpr const char* kInsertDocument =
    "INSERT INTO curriculum_documents (id, title, subject, class_level, source_type, chunk_count) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// Chunk rows carry what the curriculum search filters on: the curriculum, the class key and the
// exam-bank flag as text.
constexpr const char* kInsertChunk =
    "INSERT INTO curriculum_fts (content, title, curriculum, subject, class_level, source_type, is_exam_bank, "
    "document_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// created_at is never bound by the insert above, so it comes from the table itself.
constexpr const char* kSelectDocuments =
    "SELECT id, title, subject, class_level, source_type, chunk_count, created_at "
    "FROM curriculum_documents ORDER BY created_at DESC";
constexpr const char* kDeleteChunks = "DELETE FROM curriculum_fts WHERE document_id = ?1";
constexpr const char* kDeleteDocument = "DELETE FROM curriculum_documents WHERE id = ?1";
constexpr const char* kCountDocuments = "SELECT COUNT(*) FROM curriculum_documents";
constexpr const char* kCountChunks = "SELECT COUNT(*) FROM curriculum_fts";

// The curriculum value written on every chunk row.
constexpr const char* kCurriculum = "nigerian";
// Only this source type marks a document's chunks as exam bank ("1"); every other source type
// gives "0".
constexpr const char* kPastQuestions = "past_questions";

// Returns the first column of the single row that a COUNT(*) statement yields.
int64_t count(Db& db, const char* sql) {
    Stmt stmt = db.prepare(sql);
    stmt.require_row();
    return stmt.i64(0);
}

}  // namespace

Json IngestResult::to_json() const { return Json{{"document_id", document_id}, {"chunks", chunks}}; }

Json CurriculumDocument::to_json() const {
    return Json{{"id", id},
                {"title", title},
                {"subject", nullable(subject)},
                {"class_level", nullable(class_level)},
                {"source_type", source_type},
                {"chunk_count", chunk_count},
                {"created_at", created_at}};
}

Json CurriculumStats::to_json() const { return Json{{"documents", documents}, {"chunks", chunks}}; }

std::string add_document(Db& db, const NewDocument& document, const std::vector<std::string>& chunks) {
    const std::string id = new_uuid();
    db.execute(kInsertDocument, id, document.title, document.subject, document.class_level, document.source_type,
               int64_t(chunks.size()));
    // Chunk rows store text::class_key of the class level rather than the level as given, because
    // the search filters on that key. A document without a class level gets NULL.
    const std::optional<std::string> class_key =
        document.class_level ? std::optional(text::class_key(*document.class_level)) : std::nullopt;
    const char* exam_bank = document.source_type == kPastQuestions ? "1" : "0";
    // Prepared once and reset after each run so it can be bound again for the next chunk. For
    // example, three chunks give one document row with chunk_count 3 and three index rows that
    // share its id.
    Stmt insert_chunk = db.prepare(kInsertChunk);
    for (const std::string& chunk : chunks) {
        insert_chunk.bind_all(chunk, document.title, kCurriculum, document.subject, class_key, document.source_type,
                              exam_bank, id);
        insert_chunk.run();
        insert_chunk.reset();
    }
    return id;
}

std::vector<CurriculumDocument> list_documents(Db& db) {
    Stmt rows = db.prepare(kSelectDocuments);
    std::vector<CurriculumDocument> documents;
    for_each_row_or_fail(rows, [&](const Stmt& row) {
        // Columns are read in kSelectDocuments order. Only subject and class level may be NULL.
        documents.push_back(CurriculumDocument{row.text(0), row.text(1), row.opt_text(2), row.opt_text(3),
                                               row.text(4), row.i64(5), row.text(6)});
    });
    return documents;
}

void delete_document(Db& db, std::string_view id) {
    // Chunks go first, matched by document_id. An unknown id deletes nothing in either table.
    db.execute(kDeleteChunks, id);
    db.execute(kDeleteDocument, id);
}

int64_t count_documents(Db& db) { return count(db, kCountDocuments); }

CurriculumStats count_documents_and_chunks(Db& db) {
    return CurriculumStats{count(db, kCountDocuments), count(db, kCountChunks)};
}

}  // namespace orvane
