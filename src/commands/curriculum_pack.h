#pragma once

// Curriculum packs: the whole knowledge base as one JSON text (every document with its chunk texts, and
// every stored classroom lesson), written by export and read by import and at first start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/generated_lesson.h"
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

}  // namespace orvane
