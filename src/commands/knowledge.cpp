#include "commands/knowledge.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/json_reader.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/uuid.h"

namespace orvane {
namespace {

// ---- Texts -------------------------------------------------------------------------------------------

constexpr const char* kEmptyDocument = "Document is empty after parsing — nothing to ingest.";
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
constexpr const char* kUnreadableEnd = " could not be read, so no pack was exported (";

// ---- SQL ---------------------------------------------------------------------------------------------

constexpr const char* kInsertDocument =
    "INSERT INTO curriculum_documents (id, title, subject, class_level, source_type, chunk_count) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// Chunk rows carry what the curriculum search filters on: the curriculum, the class key and the
// exam-bank flag as text.
constexpr const char* kInsertChunk =
    "INSERT INTO curriculum_fts (content, title, curriculum, subject, class_level, source_type, is_exam_bank, "
    "document_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr const char* kSelectDocuments =
    "SELECT id, title, subject, class_level, source_type, chunk_count, created_at "
    "FROM curriculum_documents ORDER BY created_at DESC";
constexpr const char* kDeleteChunks = "DELETE FROM curriculum_fts WHERE document_id = ?1";
constexpr const char* kDeleteDocument = "DELETE FROM curriculum_documents WHERE id = ?1";
constexpr const char* kCountDocuments = "SELECT COUNT(*) FROM curriculum_documents";
constexpr const char* kCountChunks = "SELECT COUNT(*) FROM curriculum_fts";
constexpr const char* kSelectPackDocuments =
    "SELECT rowid, id, title, subject, class_level, source_type FROM curriculum_documents ORDER BY created_at";
constexpr const char* kSelectPackChunks = "SELECT document_id, content FROM curriculum_fts ORDER BY rowid";
constexpr const char* kSelectPackLessons = "SELECT rowid, topic, content FROM generated_lessons ORDER BY rowid";

constexpr const char* kCurriculum = "nigerian";
constexpr const char* kPastQuestions = "past_questions";
constexpr const char* kPacksFolder = "packs";

// ---- Chunking ----------------------------------------------------------------------------------------

struct Char {
    std::size_t length;
    bool space;  // Unicode White_Space
};

Char char_at(std::string_view s, std::size_t pos) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) return {1, c == ' ' || (c >= 0x09 && c <= 0x0D)};
    std::size_t next = pos;
    const char32_t cp = text::next_code_point(s, next);
    return {next - pos, text::is_white_space(cp)};
}

// "\r\n" and then every other "\r" become "\n".
std::string normalise_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

std::vector<std::string_view> paragraphs(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\n\n", start);
        const std::string_view piece = text::trim(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!piece.empty()) out.push_back(piece);
        if (end == std::string_view::npos) return out;
        start = end + 2;
    }
}

// An over-long paragraph, cut at white space into pieces of at most the limit, words joined by one space.
// A word longer than the limit is a piece by itself.
void cut_long_paragraph(std::string_view paragraph, std::vector<std::string>& chunks) {
    std::string piece;
    auto add_word = [&](std::string_view word) {
        if (!piece.empty() && piece.size() + 1 + word.size() > kChunkLimit) {
            chunks.push_back(std::move(piece));
            piece.clear();
        }
        if (!piece.empty()) piece += ' ';
        piece += word;
    };
    std::size_t word_start = std::string_view::npos;
    for (std::size_t pos = 0; pos < paragraph.size();) {
        const Char ch = char_at(paragraph, pos);
        if (ch.space && word_start != std::string_view::npos) {
            add_word(paragraph.substr(word_start, pos - word_start));
            word_start = std::string_view::npos;
        } else if (!ch.space && word_start == std::string_view::npos) {
            word_start = pos;
        }
        pos += ch.length;
    }
    if (word_start != std::string_view::npos) add_word(paragraph.substr(word_start));
    if (!piece.empty()) chunks.push_back(std::move(piece));
}

std::string join_paragraphs(const std::vector<std::string_view>& pending) {
    std::string chunk;
    for (std::string_view paragraph : pending) {
        if (!chunk.empty()) chunk += "\n\n";
        chunk += paragraph;
    }
    return chunk;
}

// ---- Writing documents -------------------------------------------------------------------------------

struct DocumentRow {
    std::string title;
    std::optional<std::string> subject;
    std::optional<std::string> class_level;
    std::string source_type;
};

// Inserts one document and its chunk rows, in chunk order, through the prepared chunk statement.
// Returns the new document's id.
std::string insert_document(Db& db, Stmt& insert_chunk, const DocumentRow& document,
                            const std::vector<std::string>& chunks) {
    const std::string id = new_uuid();
    db.execute(kInsertDocument, id, document.title, document.subject, document.class_level, document.source_type,
               int64_t(chunks.size()));
    const std::optional<std::string> class_key =
        document.class_level ? std::optional(text::class_key(*document.class_level)) : std::nullopt;
    const char* exam_bank = document.source_type == kPastQuestions ? "1" : "0";
    for (const std::string& chunk : chunks) {
        insert_chunk.bind_all(chunk, document.title, kCurriculum, document.subject, class_key, document.source_type,
                              exam_bank, id);
        insert_chunk.run();
        insert_chunk.reset();
    }
    return id;
}

// ---- Exporting ---------------------------------------------------------------------------------------

std::string os_error_text(int code) {
    return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

// The name with every character that is not a letter or a digit replaced by "_".
std::string file_name_stem(std::string_view name) {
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
    if (sqlite3_column_type(row.raw(), text_column) == SQLITE_TEXT) return "\"" + row.text(text_column) + "\"";
    return "at row " + std::to_string(row.i64(rowid_column));
}

}  // namespace

// ---- Records -----------------------------------------------------------------------------------------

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

Json PackImportResult::to_json() const {
    return Json{{"documents", documents}, {"chunks", chunks}, {"lessons", lessons}, {"replaced", replaced}};
}

// ---- Chunking ----------------------------------------------------------------------------------------

std::vector<std::string> chunk_text(std::string_view text) {
    const std::string normalised = normalise_line_ends(text);
    std::vector<std::string> chunks;
    std::vector<std::string_view> pending;
    std::size_t pending_size = 0;  // the paragraphs' bytes, separators not counted
    for (std::string_view paragraph : paragraphs(normalised)) {
        if (paragraph.size() > kChunkLimit) {
            if (!pending.empty()) chunks.push_back(join_paragraphs(pending));
            pending.clear();
            pending_size = 0;
            cut_long_paragraph(paragraph, chunks);
            continue;
        }
        if (pending_size + paragraph.size() > kChunkLimit && !pending.empty()) {
            chunks.push_back(join_paragraphs(pending));
            // The last paragraph opens the next chunk too, so a passage cut here keeps its context.
            pending = {pending.back()};
            pending_size = pending.back().size();
        }
        pending.push_back(paragraph);
        pending_size += paragraph.size();
    }
    if (!pending.empty()) chunks.push_back(join_paragraphs(pending));
    return chunks;
}

// ---- Packs -------------------------------------------------------------------------------------------

CurriculumPack build_pack(Db& db, std::string_view name, std::string_view version) {
    CurriculumPack pack;
    pack.name = name;
    pack.version = version;
    pack.created_at = clock::now_rfc3339();

    std::unordered_map<std::string, std::size_t> by_id;  // document id → its place in the pack
    {
        Stmt rows = db.prepare(kSelectPackDocuments);
        while (rows.step()) {
            try {
                by_id.emplace(rows.text(1), pack.documents.size());
                pack.documents.push_back(
                    PackDocument{rows.text(2), rows.opt_text(3), rows.opt_text(4), rows.text(5), {}});
            } catch (const DbError& e) {
                unreadable(kUnreadableDocument, row_name(rows, 2, 0), e.what());
            }
        }
    }
    {
        // One pass over the index in insertion order gives every document its chunks in chunk order.
        Stmt rows = db.prepare(kSelectPackChunks);
        while (rows.step()) {
            if (sqlite3_column_type(rows.raw(), 0) != SQLITE_TEXT) continue;  // a row of no document
            const auto document = by_id.find(rows.text(0));
            if (document == by_id.end()) continue;
            PackDocument& target = pack.documents[document->second];
            try {
                target.chunks.push_back(rows.text(1));
            } catch (const DbError& e) {
                unreadable(kUnreadablePassage, "\"" + target.title + "\"", e.what());
            }
        }
    }
    {
        Stmt rows = db.prepare(kSelectPackLessons);
        while (rows.step()) {
            try {
                pack.lessons.push_back(read_generated_lesson(rows.text(2)));
            } catch (const std::exception& e) {
                unreadable(kUnreadableLesson, row_name(rows, 1, 0), e.what());
            }
        }
    }
    return pack;
}

PackImportResult import_pack(Db& db, const CurriculumPack& pack, bool replace) {
    if (replace) {
        db.execute("DELETE FROM curriculum_fts");
        db.execute("DELETE FROM curriculum_documents");
        db.execute("DELETE FROM generated_lessons");
    }
    for (const GeneratedLesson& lesson : pack.lessons) store_generated_lesson(db, lesson, lesson.to_compact_text());
    PackImportResult result{pack.documents.size(), 0, pack.lessons.size(), replace};
    Stmt insert_chunk = db.prepare(kInsertChunk);
    for (const PackDocument& document : pack.documents) {
        insert_document(db, insert_chunk,
                        DocumentRow{document.title, document.subject, document.class_level, document.source_type},
                        document.chunks);
        result.chunks += document.chunks.size();
    }
    return result;
}

PackImportResult import_bundled_pack(Db& db, std::string_view pack_text) {
    try {
        Stmt count = db.prepare(kCountDocuments);
        count.require_row();
        if (count.i64(0) > 0) return {};
    } catch (const DbError&) {
        // A knowledge base that cannot be counted is offered the default pack all the same.
    }
    CurriculumPack pack;
    try {
        pack = read_pack(pack_text);
    } catch (const json::ReadError& e) {
        throw CommandError(kInvalidBundledPack + std::string(e.what()));
    }
    Transaction transaction(db);
    const PackImportResult result = import_pack(db, pack, false);
    transaction.commit();
    return result;
}

// ---- Commands ----------------------------------------------------------------------------------------

namespace commands {

Json ingest_curriculum_text(DbState& state, const Args& args) {
    const std::vector<std::string> chunks = chunk_text(args.str("content"));
    if (chunks.empty()) throw CommandError(kEmptyDocument);
    const DocumentRow document{args.str("title"), args.str("subject"), args.str("classLevel"), args.str("sourceType")};
    const std::string id = state.with([&](Db& db) {
        Transaction transaction(db);
        Stmt insert_chunk = db.prepare(kInsertChunk);
        std::string new_id = insert_document(db, insert_chunk, document, chunks);
        transaction.commit();
        return new_id;
    });
    return IngestResult{id, chunks.size()}.to_json();
}

Json list_curriculum_documents(DbState& state, const Args&) {
    return state.with([](Db& db) {
        Stmt rows = db.prepare(kSelectDocuments);
        Json documents = Json::array();
        while (rows.step())
            documents.push_back(CurriculumDocument{rows.text(0), rows.text(1), rows.opt_text(2), rows.opt_text(3),
                                                   rows.text(4), rows.i64(5), rows.text(6)}
                                    .to_json());
        return documents;
    });
}

Json delete_curriculum_document(DbState& state, const Args& args) {
    const std::string& id = args.str("documentId");
    state.with([&](Db& db) {
        Transaction transaction(db);
        db.execute(kDeleteChunks, id);
        db.execute(kDeleteDocument, id);
        transaction.commit();
    });
    return nullptr;
}

Json curriculum_stats(DbState& state, const Args&) {
    return state.with([](Db& db) {
        auto count = [&](const char* sql) {
            Stmt stmt = db.prepare(sql);
            stmt.require_row();
            return stmt.i64(0);
        };
        return CurriculumStats{count(kCountDocuments), count(kCountChunks)}.to_json();
    });
}

Json export_curriculum_pack(DbState& state, const Args& args) {
    const std::string& name = args.str("name");
    const std::string& version = args.str("version");
    const std::string text = state.with([&](Db& db) { return write_pack(build_pack(db, name, version)); });

    const std::filesystem::path folder = packs_folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw CommandError(os_error_text(error.value()));
    const std::string file_name = file_name_stem(name) + "-" + file_name_version(version) + ".json";
    const std::filesystem::path target = folder / file_name;
    if (target.parent_path() != folder || target.filename() != file_name) throw CommandError(kNameLeavesFolder);
    try {
        files::write_replacing(target, text);
    } catch (const files::Error& e) {
        throw CommandError(os_error_text(e.code()));
    }
    return target.string();
}

Json import_curriculum_pack(DbState& state, const Args& args) {
    CurriculumPack pack;
    try {
        pack = read_pack(args.str("packJson"));
    } catch (const json::ReadError& e) {
        throw CommandError(kNotAPack + std::string(e.what()));
    }
    if (pack.orvane_pack_version >= 2) throw CommandError(kNewerPack);
    const bool replace = args.flag("replace");
    return state.with([&](Db& db) {
        Transaction transaction(db);
        const PackImportResult result = import_pack(db, pack, replace);
        transaction.commit();
        return result.to_json();
    });
}

}  // namespace commands
}  // namespace orvane
