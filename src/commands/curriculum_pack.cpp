/*
 * Converts a curriculum pack to and from JSON text. Writing builds a Json value from each document
 * and lesson, then pretty-prints it. Reading goes through a json::Reader record per object: each
 * field declared in a field table is handed to a callback by its index in that table.
 */
#include "commands/curriculum_pack.h"

#include "platform/json_reader.h"

namespace orvane {
namespace {

using json::Presence;

// The index of each entry is the case number in read_whole_pack's switch, so the table and the
// switch must be reordered together. "lessons" is the only pack field marked Defaulted.
constexpr json::Field kPackFields[] = {
    {"orvane_pack_version"}, {"name"}, {"version"}, {"created_at"}, {"documents"}, {"lessons", Presence::Defaulted},
};
// Indices 0 to 4 match the cases in read_document; subject and class_level are Optional and are
// read through reader.optional.
constexpr json::Field kDocumentFields[] = {
    {"title"}, {"subject", Presence::Optional}, {"class_level", Presence::Optional}, {"source_type"}, {"chunks"},
};

PackDocument read_document(json::Reader& reader) {
    PackDocument document;
    reader.record("struct PackDocument", kDocumentFields, [&](std::size_t field) {
        switch (field) {
            case 0: document.title = reader.string(); break;
            case 1: document.subject = reader.optional([&] { return reader.string(); }); break;
            case 2: document.class_level = reader.optional([&] { return reader.string(); }); break;
            case 3: document.source_type = reader.string(); break;
            case 4: document.chunks = reader.strings(); break;
        }
    });
    return document;
}

CurriculumPack read_whole_pack(json::Reader& reader) {
    CurriculumPack pack;
    reader.record("struct CurriculumPack", kPackFields, [&](std::size_t field) {
        switch (field) {
            case 0: pack.orvane_pack_version = reader.u32(); break;
            case 1: pack.name = reader.string(); break;
            case 2: pack.version = reader.string(); break;
            case 3: pack.created_at = reader.string(); break;
            // Each element of the "documents" array is read as its own record and appended in
            // order.
            case 4: reader.sequence([&] { pack.documents.push_back(read_document(reader)); }); break;
            // Lessons use GeneratedLesson's own reader, so a pack lesson has the same form as a
            // stored lesson.
            case 5: reader.sequence([&] { pack.lessons.push_back(GeneratedLesson::read(reader)); }); break;
        }
    });
    return pack;
}

}  // namespace

Json PackDocument::to_json() const {
    return Json{{"title", title},
                {"subject", nullable(subject)},
                {"class_level", nullable(class_level)},
                {"source_type", source_type},
                {"chunks", chunks}};
}

Json CurriculumPack::to_json() const {
    Json document_list = Json::array();
    for (const PackDocument& document : documents) document_list.push_back(document.to_json());
    Json lesson_list = Json::array();
    for (const GeneratedLesson& lesson : lessons) lesson_list.push_back(lesson.to_json());
    return Json{{"orvane_pack_version", orvane_pack_version},
                {"name", name},
                {"version", version},
                {"created_at", created_at},
                {"documents", std::move(document_list)},
                {"lessons", std::move(lesson_list)}};
}

std::string write_pack(const CurriculumPack& pack) { return pretty_json(pack.to_json()); }

// whole() runs read_whole_pack over the entire text; a read failure comes back as json::ReadError.
CurriculumPack read_pack(std::string_view text) { return json::Reader(text).whole(read_whole_pack); }

}  // namespace orvane
