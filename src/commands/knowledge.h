#pragma once

#include <cstdint>
#include <string_view>

#include "db/connection.h"
#include "platform/json.h"

namespace orvane {

struct PackImportResult {
    uint64_t documents = 0;
    uint64_t chunks = 0;
    uint64_t lessons = 0;
    bool replaced = false;
    Json to_json() const {
        return Json{{"documents", documents}, {"chunks", chunks}, {"lessons", lessons}, {"replaced", replaced}};
    }
};

// Imports the default pack's text into an empty knowledge base; with documents already present it
// reads nothing and reports zero documents.
PackImportResult import_bundled_pack(Db& db, std::string_view pack_text);

}  // namespace orvane
