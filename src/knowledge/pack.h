#pragma once

// Curriculum packs: the whole knowledge base as one JSON text (every document with its chunk texts, and
// every stored classroom lesson), written by export and read by import and at first start.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"
#include "knowledge/generated_lesson.h"
#include "platform/json.h"

namespace orvane {

struct PackDocument {
    std::string title;
    std::optional<std::string> subject;
    std::optional<std::string> class_level;
    std::string source_type;
    std::vector<std::string> chunks;

    Json to_json() const;
    bool operator==(const PackDocument&) const = default;
};

struct CurriculumPack {
    uint32_t orvane_pack_version = 1;
    std::string name;
    std::string version;
    std::string created_at;
    std::vector<PackDocument> documents;
    std::vector<GeneratedLesson> lessons;

    Json to_json() const;
    bool operator==(const CurriculumPack&) const = default;
};

// The pack's text: two-space indented, one member or element a line, no line end after the last brace.
std::string write_pack(const CurriculumPack& pack);

// Reads a whole text as a pack. Throws json::ReadError with the reason, line and column.
CurriculumPack read_pack(std::string_view text);

struct PackImportResult {
    uint64_t documents = 0;
    uint64_t chunks = 0;
    uint64_t lessons = 0;
    bool replaced = false;

    Json to_json() const;
    bool operator==(const PackImportResult&) const = default;
};

// ---- Export ------------------------------------------------------------------------------------------

// The whole knowledge base as a pack (documents oldest first, then every stored lesson). Only reads.
// A stored document, chunk or lesson that cannot be read fails with a sentence naming it.
CurriculumPack build_pack(Db& db, std::string_view name, std::string_view version);

// Writes a pack's text to "{name}-{version}.json" in the packs folder ("packs" in the home data folder,
// created when missing), where every character of the name that is not a letter or a digit becomes "_"
// and the version loses its path separators, NUL characters and "..". The file is replaced whole or not
// at all. Returns its path. Throws CommandError: "Could not locate the home directory.", or the system's
// error text and code.
std::filesystem::path save_pack(std::string_view text, std::string_view name, std::string_view version);

// ---- Import ------------------------------------------------------------------------------------------

// Reads a pack text for import. Throws CommandError "Not a valid Orvane curriculum pack: {reason}", or
// the newer-version message for a pack from a later version of the program.
CurriculumPack read_pack_to_import(std::string_view text);

// Writes a pack's lessons (one per subject, class and topic: a stored one is updated) and documents
// (always new rows), after emptying the knowledge base first when `replace` is set. Runs inside the
// caller's transaction.
PackImportResult import_pack(Db& db, const CurriculumPack& pack, bool replace);

// Imports the default pack's text into an empty knowledge base, in one transaction; with documents
// already present it reads nothing and reports zero documents. Throws CommandError when the text is
// not a pack, or with the database's message.
PackImportResult import_bundled_pack(Db& db, std::string_view pack_text);

}  // namespace orvane
