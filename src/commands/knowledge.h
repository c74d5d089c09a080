#pragma once

// The curriculum knowledge base's commands: texts ingested as chunked documents, the document list,
// and packs exported and imported (the knowledge base itself lives in src/knowledge/).

#include "commands/args.h"
#include "db/connection.h"
#include "platform/json.h"

namespace orvane::commands {

Json ingest_curriculum_text(DbState& state, const Args& args);
Json list_curriculum_documents(DbState& state, const Args& args);
Json delete_curriculum_document(DbState& state, const Args& args);
Json curriculum_stats(DbState& state, const Args& args);
Json export_curriculum_pack(DbState& state, const Args& args);
Json import_curriculum_pack(DbState& state, const Args& args);

}  // namespace orvane::commands
