#pragma once

// The curriculum knowledge base: curriculum texts cut into chunks and kept in the full-text index, the
// documents they belong to, and packs that carry them (with the stored classroom lessons) between
// installations.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/args.h"
#include "commands/curriculum_pack.h"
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

struct PackImportResult {
    uint64_t documents = 0;
    uint64_t chunks = 0;
    uint64_t lessons = 0;
    bool replaced = false;

    Json to_json() const;
    bool operator==(const PackImportResult&) const = default;
};

// The largest chunk, in UTF-8 bytes, that paragraphs are packed into and long paragraphs are cut to.
inline constexpr std::size_t kChunkLimit = 1200;

// Cuts a text into the chunks the index stores: paragraphs (split at blank lines, trimmed of Unicode
// white space) packed up to the limit, each chunk but the last of a run repeated at the head of the
// next; a paragraph over the limit cut at white space into pieces of its own. Never fails; a text
// without any non-blank paragraph gives no chunks.
std::vector<std::string> chunk_text(std::string_view text);

// The whole knowledge base as a pack (documents oldest first, then every stored lesson). Only reads.
// A stored document, chunk or lesson that cannot be read fails with a sentence naming it.
CurriculumPack build_pack(Db& db, std::string_view name, std::string_view version);

// Writes a pack's lessons (one per subject, class and topic: a stored one is updated) and documents
// (always new rows), after emptying the knowledge base first when `replace` is set. Runs inside the
// caller's transaction.
PackImportResult import_pack(Db& db, const CurriculumPack& pack, bool replace);

// Imports the default pack's text into an empty knowledge base, in one transaction; with documents
// already present it reads nothing and reports zero documents. Throws CommandError when the text is
// not a pack, or with the database's message.
PackImportResult import_bundled_pack(Db& db, std::string_view pack_text);

namespace commands {
Json ingest_curriculum_text(DbState& state, const Args& args);
Json list_curriculum_documents(DbState& state, const Args& args);
Json delete_curriculum_document(DbState& state, const Args& args);
Json curriculum_stats(DbState& state, const Args& args);
Json export_curriculum_pack(DbState& state, const Args& args);
Json import_curriculum_pack(DbState& state, const Args& args);
}  // namespace commands

}  // namespace orvane
