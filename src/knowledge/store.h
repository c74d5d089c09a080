#pragma once

// The curriculum knowledge base's documents: each a title with its chunks in the full-text index, which
// the curriculum search reads (knowledge/search.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct IngestResult {
    std::string document_id;
    uint64_t chunks = 0;

    Json to_json() const;
};

struct CurriculumDocument {
    std::string id;
    std::string title;
    std::optional<std::string> subject;
    std::optional<std::string> class_level;
    std::string source_type;
    int64_t chunk_count = 0;
    std::string created_at;

    Json to_json() const;
};

struct CurriculumStats {
    int64_t documents = 0;
    int64_t chunks = 0;

    Json to_json() const;
};

// What a new document is filed under.
struct NewDocument {
    std::string title;
    std::optional<std::string> subject;
    std::optional<std::string> class_level;
    std::string source_type;
};

// Adds a document and its chunks, in chunk order, to the index; returns the new document's id. Runs
// inside the caller's transaction.
std::string add_document(Db& db, const NewDocument& document, const std::vector<std::string>& chunks);

// Every document, newest first. A row that cannot be read fails the whole list.
std::vector<CurriculumDocument> list_documents(Db& db);

// Removes the document and its chunks (nothing when there is no such document). Runs inside the caller's
// transaction.
void delete_document(Db& db, std::string_view id);

// How many documents there are.
int64_t count_documents(Db& db);

// How many documents and chunks there are.
CurriculumStats count_documents_and_chunks(Db& db);

}  // namespace orvane
