/*
 * Moves a whole knowledge base to and from curriculum-pack JSON. Export runs build_pack, which
 * reads documents, their chunks from the full-text index and the stored lessons into a
 * CurriculumPack; write_pack then gives indented text, and save_pack puts it in the packs folder.
 * Import runs read_pack_to_import, which parses the text and refuses newer formats, then
 * import_pack, which upserts the lessons and adds the documents through add_document.
 * import_bundled_pack does the same for the default pack, and only on an empty base, inside one
 * transaction. Failures that reach the user are CommandError sentences built from the texts below.
 */
#include "knowledge/pack.h"

#include <system_error>
#include <unordered_map>

#include "knowledge/store.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/json_reader.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace orvane {
namespace {

// ---- Texts -------------------------------------------------------------------------------------------

constexpr const char* kNotAPack = "Not a valid Orvane curriculum pack: ";
constexpr const char* kNewerPack = "This pack needs a newer version of Orvane. Please update the app.";
constexpr const char* kInvalidBundledPack = "Invalid bundled pack: ";
constexpr const char* kNoHome = "Could not locate the home directory.";
constexpr const char* kNameLeavesFolder = "The pack's name and version cannot be used as a file name in the packs folder.";
// An export that meets a row it cannot read names it and stops: "{what} could not be read, so no pack
// was exported ({reason})."
constexpr const char* kUnreadableDocument = "The curriculum document ";
constexpr const char* kUnreadablePassage = "A passage of the curriculum document ";
constexpr const char* kUnreadableLesson = "The stored lesson ";
// unreadable joins these as what + name + end + reason + ").": kUnreadableLesson with the name
// "\"Fractions\"" and reason r gives: The stored lesson "Fractions" could not be read, so no pack
// was exported (r).
constexpr const char* kUnreadableEnd = " could not be read, so no pack was exported (";

// ---- SQL ---------------------------------------------------------------------------------------------

constexpr const char* kSelectPackDocuments =
    "SELECT rowid, id, title, subject, class_level, source_type FROM curriculum_documents ORDER BY created_at";
constexpr const char* kSelectPackChunks = "SELECT document_id, content FROM curriculum_fts ORDER BY rowid";
constexpr const char* kSelectPackLessons = "SELECT rowid, topic, content FROM generated_lessons ORDER BY rowid";

constexpr const char* kPacksFolder = "packs";

// ---- The format --------------------------------------------------------------------------------------

using json::Presence;

// "lessons" is Presence::Defaulted. The document's subject and class_level are Optional and are
// read through reader.optional, matching the nullable values to_json writes for them. The switch
// cases in the reads below follow these positions.
constexpr json::Field kPackFields[] = {
    {"orvane_pack_version"}, {"name"}, {"version"}, {"created_at"}, {"documents"}, {"lessons", Presence::Defaulted},
};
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
            case 4: reader.sequence([&] { pack.documents.push_back(read_document(reader)); }); break;
            case 5: reader.sequence([&] { pack.lessons.push_back(GeneratedLesson::read(reader)); }); break;
        }
    });
    return pack;
}

// ---- Export ------------------------------------------------------------------------------------------

std::string os_error_text(int code) {
    // Gives the system category's text for the code followed by its number, ending for example in
    // "(os error 13)".
    return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

// The name with every character that is not a letter or a digit replaced by "_".
std::string file_name_stem(std::string_view name) {
    // Works per code point, so a multi-byte character that is not alphanumeric becomes a single
    // "_": "Maths & Sci" gives "Maths___Sci", and an empty name gives an empty stem.
    std::string stem;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        if (text::is_alphanumeric(text::next_code_point(name, pos))) stem.append(name.substr(start, pos - start));
        else stem += '_';
    }
    return stem;
}

// The version as it may stand in a file name: no path separator, no NUL and no "..".
std::string file_name_version(std::string_view version) {
    std::string out;
    for (char c : version) {
        // A dot right after a dot turns both into "_", so "1..2" gives "1__2". A lone dot, or a
        // dot after "_", stays, so "..." gives "__.".
        const bool dot_after_dot = c == '.' && !out.empty() && out.back() == '.';
        if (c == '/' || c == '\\' || c == '\0') out += '_';
        else if (dot_after_dot) out.back() = '_', out += '_';
        else out += c;
    }
    return out;
}

std::filesystem::path packs_folder() {
    const auto folder = paths::home_data_dir();
    if (!folder) throw CommandError(kNoHome);
    return *folder / kPacksFolder;
}

[[noreturn]] void unreadable(const char* what, const std::string& name, const std::string& reason) {
    throw CommandError(what + name + kUnreadableEnd + reason + ").");
}

// How an export failure names a row: by a text column, or by its row number when that cannot be read.
std::string row_name(const Stmt& row, int text_column, int rowid_column) {
    // Quotes the text column when it holds text, and otherwise falls back to "at row N" from the
    // rowid column, so a row whose name cannot be read is still named.
    if (sqlite3_column_type(row.raw(), text_column) == SQLITE_TEXT) return "\"" + row.text(text_column) + "\"";
    return "at row " + std::to_string(row.i64(rowid_column));
}

}  // namespace

// ---- The format --------------------------------------------------------------------------------------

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

std::string write_pack(const CurriculumPack& pack) { return to_indented(pack.to_json()); }

CurriculumPack read_pack(std::string_view text) { return json::Reader(text).whole(read_whole_pack); }

Json PackImportResult::to_json() const {
    return Json{{"documents", documents}, {"chunks", chunks}, {"lessons", lessons}, {"replaced", replaced}};
}

// ---- Export ------------------------------------------------------------------------------------------

CurriculumPack build_pack(Db& db, std::string_view name, std::string_view version) {
    CurriculumPack pack;
    pack.name = name;
    pack.version = version;
    pack.created_at = clock::now_rfc3339();

    // emplace keeps the first place for a repeated id, so every chunk of that id goes to the first
    // document that has it.
    std::unordered_map<std::string, std::size_t> by_id;  // document id → its place in the pack
    {
        Stmt rows = db.prepare(kSelectPackDocuments);
        for_each_row_or_fail(rows, [&](const Stmt& row) {
            try {
                by_id.emplace(row.text(1), pack.documents.size());
                pack.documents.push_back(PackDocument{row.text(2), row.opt_text(3), row.opt_text(4), row.text(5), {}});
            } catch (const DbError& e) {
                unreadable(kUnreadableDocument, row_name(row, 2, 0), e.what());
            }
        });
    }
    {
        // One pass over the index in insertion order gives every document its chunks in chunk order.
        Stmt rows = db.prepare(kSelectPackChunks);
        for_each_row_or_fail(rows, [&](const Stmt& row) {
            if (sqlite3_column_type(row.raw(), 0) != SQLITE_TEXT) return;  // a row of no document
            // Chunks naming an id that was not among the documents read are left out, without
            // failing.
            const auto document = by_id.find(row.text(0));
            if (document == by_id.end()) return;
            PackDocument& target = pack.documents[document->second];
            try {
                target.chunks.push_back(row.text(1));
            } catch (const DbError& e) {
                unreadable(kUnreadablePassage, "\"" + target.title + "\"", e.what());
            }
        });
    }
    {
        Stmt rows = db.prepare(kSelectPackLessons);
        for_each_row_or_fail(rows, [&](const Stmt& row) {
            try {
                // Lessons are parsed from their content JSON, so the pack holds what the content
                // says rather than the row's topic column. Catching std::exception covers both a
                // DbError reading the column and a json::ReadError from parsing; the failure names
                // the row by topic, or by row number.
                pack.lessons.push_back(read_generated_lesson(row.text(2)));
            } catch (const std::exception& e) {
                unreadable(kUnreadableLesson, row_name(row, 1, 0), e.what());
            }
        });
    }
    return pack;
}

std::filesystem::path save_pack(std::string_view text, std::string_view name, std::string_view version) {
    const std::filesystem::path folder = packs_folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw CommandError(os_error_text(error.value()));
    // For the name "Maths & Sci" and the version "1/0", the file is "Maths___Sci-1_0.json".
    const std::string file_name = file_name_stem(name) + "-" + file_name_version(version) + ".json";
    const std::filesystem::path target = folder / file_name;
    // Refuses any joined name that the path library would not take as exactly one file name
    // directly inside the folder, whatever the sanitising let through.
    if (target.parent_path() != folder || target.filename() != file_name) throw CommandError(kNameLeavesFolder);
    try {
        files::write_replacing(target, text);
    } catch (const files::Error& e) {
        throw CommandError(os_error_text(e.code()));
    }
    return target;
}

// ---- Import ------------------------------------------------------------------------------------------

CurriculumPack read_pack_to_import(std::string_view text) {
    CurriculumPack pack;
    try {
        pack = read_pack(text);
    } catch (const json::ReadError& e) {
        throw CommandError(kNotAPack + std::string(e.what()));
    }
    // The version is checked only after the whole text has read in this format. Any value of 2 or
    // more is refused; 0 and 1 pass.
    if (pack.orvane_pack_version >= 2) throw CommandError(kNewerPack);
    return pack;
}

PackImportResult import_pack(Db& db, const CurriculumPack& pack, bool replace) {
    if (replace) {
        // With replace, all three tables are emptied before the first write, the full-text index
        // first.
        db.execute("DELETE FROM curriculum_fts");
        db.execute("DELETE FROM curriculum_documents");
        db.execute("DELETE FROM generated_lessons");
    }
    // Lessons go in first, through the upsert. Two pack lessons with the same subject, class level
    // and topic therefore end up in one row, the later one's title and content kept, while
    // result.lessons still counts both.
    for (const GeneratedLesson& lesson : pack.lessons) store_generated_lesson(db, lesson, lesson.to_compact_text());
    // chunks starts at 0 and is summed per document below. documents and lessons are the pack's
    // counts, and replaced echoes the flag.
    PackImportResult result{pack.documents.size(), 0, pack.lessons.size(), replace};
    for (const PackDocument& document : pack.documents) {
        add_document(db, NewDocument{document.title, document.subject, document.class_level, document.source_type},
                     document.chunks);
        result.chunks += document.chunks.size();
    }
    return result;
}

namespace {

// Whether the knowledge base has documents. One that cannot be counted is offered the default pack all
// the same.
bool has_documents(Db& db) {
    try {
        return count_documents(db) > 0;
    } catch (const DbError&) {
        return false;
    }
}

}  // namespace

PackImportResult import_bundled_pack(Db& db, std::string_view pack_text) {
    // A base with documents gets the all-zero result without the text being parsed, so a broken
    // bundled text only shows on an empty base.
    if (has_documents(db)) return {};
    CurriculumPack pack;
    // The text is parsed before the transaction is opened, so a text that is not a pack throws
    // before the Transaction is made.
    try {
        pack = read_pack(pack_text);
    } catch (const json::ReadError& e) {
        throw CommandError(kInvalidBundledPack + std::string(e.what()));
    }
    // Two programs starting at once on a new data folder both find it empty above: the one that takes the
    // write lock second must see the other's documents, so the question is asked again under the lock.
    Transaction transaction(db);
    if (has_documents(db)) return {};
    const PackImportResult result = import_pack(db, pack, false);
    transaction.commit();
    return result;
}

}  // namespace orvane
