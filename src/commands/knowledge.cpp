/*
 * Runs the curriculum knowledge-base commands by turning request arguments into calls on the
 * chunking, store and pack code. Each command reaches the database only inside DbState::with. Each
 * command that writes opens a transaction there and commits it only after its store call has
 * returned. Chunking the text and parsing an imported pack happen before the lock is taken, and
 * writing an exported pack to its file happens after the lock is released.
 */
#include "commands/knowledge.h"

#include "knowledge/chunk.h"
#include "knowledge/pack.h"
#include "knowledge/store.h"
#include "platform/error.h"

namespace orvane::commands {
namespace {

constexpr const char* kEmptyDocument = "Document is empty after parsing — nothing to ingest.";

}  // namespace

Json ingest_curriculum_text(DbState& state, const Args& args) {
    const std::vector<std::string> chunks = chunk_text(args.str("content"));
    // Checked before the lock is taken, so a text that chunks to nothing is refused without
    // touching the database.
    if (chunks.empty()) throw CommandError(kEmptyDocument);
    const NewDocument document{args.str("title"), args.str("subject"), args.str("classLevel"), args.str("sourceType")};
    // The lambda's return value, the new document's id, is what with() passes back out.
    const std::string id = state.with([&](Db& db) {
        Transaction transaction(db);
        std::string new_id = add_document(db, document, chunks);
        transaction.commit();
        return new_id;
    });
    // Built from the new id and the number of chunks chunk_text produced.
    return IngestResult{id, chunks.size()}.to_json();
}

Json list_curriculum_documents(DbState& state, const Args&) {
    return state.with([](Db& db) {
        Json documents = Json::array();
        for (const CurriculumDocument& document : list_documents(db)) documents.push_back(document.to_json());
        return documents;
    });
}

Json delete_curriculum_document(DbState& state, const Args& args) {
    const std::string& id = args.str("documentId");
    state.with([&](Db& db) {
        Transaction transaction(db);
        delete_document(db, id);
        transaction.commit();
    });
    return nullptr;
}

Json curriculum_stats(DbState& state, const Args&) {
    return state.with([](Db& db) { return count_documents_and_chunks(db).to_json(); });
}

// The pack is built under the lock and written to its file after the lock is released.
Json export_curriculum_pack(DbState& state, const Args& args) {
    const std::string& name = args.str("name");
    const std::string& version = args.str("version");
    // write_pack turns the built pack into text inside the lock, so only that string is carried
    // out of it.
    const std::string text = state.with([&](Db& db) { return write_pack(build_pack(db, name, version)); });
    // Replies with the path that save_pack returns, as text.
    return save_pack(text, name, version).string();
}

Json import_curriculum_pack(DbState& state, const Args& args) {
    // A pack that read_pack_to_import refuses never takes the lock.
    const CurriculumPack pack = read_pack_to_import(args.str("packJson"));
    const bool replace = args.flag("replace");
    return state.with([&](Db& db) {
        Transaction transaction(db);
        const PackImportResult result = import_pack(db, pack, replace);
        transaction.commit();
        return result.to_json();
    });
}

}  // namespace orvane::commands
