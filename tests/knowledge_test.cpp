// The curriculum knowledge base: chunking, ingest, the document commands, pack import and export, and
// the default pack. Exact figures come from small fixtures of the tests' own over an emptied knowledge
// base; the shipped default pack is only required to import.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "db/schema.h"
#include "knowledge/chunk.h"
#include "knowledge/pack.h"
#include "knowledge/search.h"
#include "knowledge/store.h"
#include "support.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A paragraph of exactly `bytes` bytes: words of "w" separated by single spaces.
std::string words(std::size_t bytes, char letter = 'w') {
    // Builds the text one byte at a time, so its length is exactly `bytes`; each byte at an index
    // ending in 9 (9, 19, 29, ...) is a space, which gives nine-letter words.
    std::string out;
    while (out.size() < bytes) out += (out.size() % 10 == 9) ? ' ' : letter;
    // A space that lands last becomes a letter, so the length holds and no paragraph ends in a
    // space: words(20) is nine letters, a space and ten letters.
    if (out.back() == ' ') out.back() = letter;
    return out;
}

// Used with a two-byte character, so the byte length is twice `times`: 600 copies make 1200 bytes.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys come out in field order, not sorted: "document_id" and "documents" both precede "chunks".
TEST(KnowledgeRecords, WriteTheirKeysInOrder) {
    EXPECT_EQ(to_compact(IngestResult{"d1", 3}.to_json()), R"({"document_id":"d1","chunks":3})");
    EXPECT_EQ(to_compact(CurriculumStats{23, 114}.to_json()), R"({"documents":23,"chunks":114})");
    EXPECT_EQ(to_compact(PackImportResult{2, 6, 1, true}.to_json()),
              R"({"documents":2,"chunks":6,"lessons":1,"replaced":true})");
    EXPECT_EQ(to_compact(CurriculumDocument{"d1", "Fractions", "Mathematics", "Pry 5", "textbook", 6,
                                            "2026-01-05 10:00:00"}
                             .to_json()),
              R"({"id":"d1","title":"Fractions","subject":"Mathematics","class_level":"Pry 5",)"
              R"("source_type":"textbook","chunk_count":6,"created_at":"2026-01-05 10:00:00"})");
}

// ---- chunk_text -----------------------------------------------------------------------------------------

TEST(ChunkText, PacksParagraphsWithOneParagraphOverlap) {
    // Two 700-byte paragraphs and their "\n\n" come to 1402 bytes, over the 1200-byte limit these
    // tests show, so each paragraph starts a new chunk; each later chunk opens with the previous
    // chunk's last paragraph, so the second and third chunks are 1402 bytes, the overlap being let
    // past the limit.
    const std::string p = words(700, 'p'), q = words(700, 'q'), r = words(700, 'r');
    EXPECT_THAT(chunk_text(p + "\n\n" + q + "\n\n" + r), ElementsAre(p, p + "\n\n" + q, q + "\n\n" + r));

    // Paragraphs that fit together share a chunk: 500 + 2 + 500 + 2 + 150 = 1154 bytes, under the
    // limit, so there is one chunk and no overlap.
    const std::string a = words(500, 'a'), b = words(500, 'b'), c = words(150, 'c');
    const auto packed = chunk_text(a + "\n\n" + b + "\n\n" + c);
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed[0].size(), 1154u);
}

TEST(ChunkText, CutsOnlyParagraphsOverTheLimit) {
    const std::string exact = words(1200);
    // Leading spaces and the trailing line end are trimmed before measuring, so a paragraph of
    // exactly 1200 bytes stays whole.
    EXPECT_THAT(chunk_text("  " + exact + "\n"), ElementsAre(exact));

    const std::string over = words(1201);
    const auto pieces = chunk_text(over);
    ASSERT_EQ(pieces.size(), 2u);
    for (const std::string& piece : pieces) EXPECT_LE(piece.size(), kChunkLimit);
    // The cut falls at a space between words and drops that one space, so rejoining the pieces
    // with a single space gives back the input.
    EXPECT_EQ(pieces[0] + " " + pieces[1], over);

    // Two-byte characters count as two bytes: 600 of them fit, 601 (one word of 1202 bytes) stand alone,
    // and the chunk pending before them goes out without overlap.
    const std::string fits = repeat("é", 600), too_long = repeat("é", 601);
    EXPECT_THAT(chunk_text(fits), ElementsAre(fits));
    // "After" also starts afresh: the overlong paragraph is not carried into the next chunk as
    // overlap.
    EXPECT_THAT(chunk_text("Intro\n\n" + too_long + "\n\nAfter"), ElementsAre("Intro", too_long, "After"));

    // A word longer than the limit ends the piece before it and starts none after it.
    const std::string run(3000, 'x');
    const auto around = chunk_text(words(600) + " " + run + " tail end\n\nNext");
    // "tail end" and "Next" come out apart, so the paragraph after a cut one gets no overlap
    // either.
    EXPECT_THAT(around, ElementsAre(words(600), run, "tail end", "Next"));

    // Line breaks and runs of spaces inside a cut paragraph become single spaces.
    const std::string ragged = words(700) + "\n  \t" + words(700);
    // The first piece is 700 + 1 + 499 = 1200 bytes, exactly the limit; the second half's byte at
    // index 499 is a space, as every tenth byte is, and the cut drops it, so the second piece
    // resumes at index 500.
    EXPECT_THAT(chunk_text(ragged), ElementsAre(words(700) + " " + words(499), words(700).substr(500)));
}

TEST(ChunkText, SplitsParagraphsAtBlankLinesAfterNormalisingLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> chunks;
    };
    // A line of spaces is not a blank line, so "one\n   \ntwo" stays one paragraph; a real blank
    // line splits, but "one" and "two" are short enough to pack into one chunk joined by exactly
    // "\n\n", however many blank lines stood between them. Text of only whitespace or line ends
    // yields no chunks.
    const Case cases[] = {
        {"one\r\ntwo", {"one\ntwo"}},
        {"one\r\rtwo", {"one\n\ntwo"}},
        {"one\r\r\ntwo", {"one\n\ntwo"}},
        {"one\n   \ntwo", {"one\n   \ntwo"}},
        {"one\n\n\ntwo", {"one\n\ntwo"}},
        {"\xC2\xA0 one \xE2\x80\x83\n\n\n\n", {"one"}},
        {"", {}},
        {" \t  ", {}},
        {"\n\n\r\n\r", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(chunk_text(c.text), c.chunks) << c.text;
}

// ---- Commands ------------------------------------------------------------------------------------------

// The program's command stack with an empty knowledge base.
class KnowledgeTest : public ::testing::Test {
protected:
    // The App's start-up imports the shipped pack (see DefaultPack below), so each test first
    // empties the index, the documents and the lessons to make exact counts possible.
    KnowledgeTest() {
        app.db().with([](Db& db) {
            db.exec("DELETE FROM curriculum_fts; DELETE FROM curriculum_documents; DELETE FROM generated_lessons;");
        });
    }

    Json stats() { return app.ok("curriculum_stats"); }

    // Title and subject are fixed as "Plants" and "Basic Science"; the search test below filters
    // on that subject.
    Json ingest(const std::string& content, const std::string& class_level = "JSS2",
                const std::string& source_type = "textbook") {
        return app.ok("ingest_curriculum_text", {{"title", "Plants"},
                                                 {"subject", "Basic Science"},
                                                 {"classLevel", class_level},
                                                 {"sourceType", source_type},
                                                 {"content", content}});
    }

    // Every index row of a document: content, curriculum, class_level, is_exam_bank.
    std::vector<std::array<std::optional<std::string>, 4>> index_rows(const std::string& document_id) {
        // Ordering by rowid returns rows in the order they were inserted, which the tests read as
        // chunk order.
        return app.db().with([&](Db& db) {
            std::vector<std::array<std::optional<std::string>, 4>> rows;
            Stmt stmt = db.prepare(
                "SELECT content, curriculum, class_level, is_exam_bank FROM curriculum_fts WHERE document_id = ?1 "
                "ORDER BY rowid");
            stmt.bind(1, document_id);
            while (stmt.step()) rows.push_back({stmt.opt_text(0), stmt.opt_text(1), stmt.opt_text(2), stmt.opt_text(3)});
            return rows;
        });
    }

    // Makes every later SQL value longer than `bytes` fail, as a full disk would fail a write part-way.
    void limit_value_length(int bytes) {
        // The limit stays on the App's connection for the rest of the test; SQLite then refuses
        // longer values with "string or blob too big", which the commands pass through as their
        // error text.
        app.db().with([&](Db& db) { sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, bytes); });
    }

    test::App app;
};

TEST_F(KnowledgeTest, IngestStoresADocumentWithChunksTheSearchCanFind) {
    const std::string s = "Photosynthesis makes food in green leaves.";
    const std::string p = words(700, 'p'), q = words(700, 'q'), r = words(700, 'r');
    const Json reply = ingest(s + "\n\n" + p + "\n\n" + q + "\n\n" + r);
    // s (42 bytes) and p share the first chunk at 744 bytes; q cannot join them, so the chunks are
    // s+p, then p+q with p as overlap, then q+r.
    EXPECT_EQ(reply["chunks"], 3);
    const std::string id = reply["document_id"];
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(stats(), (Json{{"documents", 1}, {"chunks", 3}}));

    const Json list = app.ok("list_curriculum_documents");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["id"], id);
    EXPECT_EQ(list[0]["class_level"], "JSS2");  // as typed
    EXPECT_EQ(list[0]["chunk_count"], 3);

    const auto rows = index_rows(id);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], s + "\n\n" + p);
    EXPECT_EQ(rows[2][0], q + "\n\n" + r);
    for (const auto& row : rows) {
        // Every row gets the curriculum "nigerian", the class key lower-cased from the typed
        // "JSS2", and the exam-bank flag stored as the text "0".
        EXPECT_EQ(row[1], "nigerian");
        EXPECT_EQ(row[2], "jss2");
        EXPECT_EQ(row[3], "0");
    }
    const auto hits = app.db().with([](Db& db) {
        // The query is a quoted FTS phrase and the class filter uses the stored key "jss2"; only
        // the first chunk holds the word, so there is one hit.
        return search_curriculum_fts(db, "\"photosynthesis\"", "Basic Science", {"jss2"}, Passages::Ordinary);
    });
    ASSERT_EQ(hits.size(), 1u);
    // The excerpt opens with a bracketed label of source type, class key and title, then a line
    // break and the chunk.
    EXPECT_THAT(hits[0].excerpt, StartsWith("[textbook — jss2 — Plants]\nPhotosynthesis"));
}

TEST_F(KnowledgeTest, IndexRowsUseTheClassKeyAndTheExamBankFlag) {
    struct Case {
        const char* class_level;
        const char* source_type;
        const char* class_key;
        const char* exam_bank;
    };
    // "Pry 5" maps to "primary5", "SS1" is only lower-cased, and "Form Four" is lower-cased with
    // its space kept; of these sources only past_questions sets the exam-bank flag.
    const Case cases[] = {
        {"Pry 5", "past_questions", "primary5", "1"},
        {"SS1", "lesson_notes", "ss1", "0"},
        {"Form Four", "tutor_qa", "form four", "0"},
    };
    for (const Case& c : cases) {
        const std::string id = ingest("Text", c.class_level, c.source_type)["document_id"];
        const auto rows = index_rows(id);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][2], c.class_key);
        EXPECT_EQ(rows[0][3], c.exam_bank);
    }
}

TEST_F(KnowledgeTest, IngestRefusesEmptyTextAndWritesNothingOnFailure) {
    for (const char* empty : {"", "  \t ", "\n\r\n\n"}) {
        // Empty means empty after parsing: text of only spaces, tabs or line ends is refused just
        // as "" is.
        EXPECT_EQ(app.err("ingest_curriculum_text", {{"title", "T"},
                                                     {"subject", "S"},
                                                     {"classLevel", "JSS1"},
                                                     {"sourceType", "textbook"},
                                                     {"content", empty}}),
                  "Document is empty after parsing — nothing to ingest.");
    }
    EXPECT_EQ(stats(), (Json{{"documents", 0}, {"chunks", 0}}));

    // The last chunk is too long for the database: the document and its first chunks go with it.
    limit_value_length(100'000);
    // The run has no spaces, so it becomes a single 200,000-byte chunk, twice the cap set above,
    // while the short paragraphs chunk normally ahead of it.
    const Json args = {{"title", "T"},
                       {"subject", "S"},
                       {"classLevel", "JSS1"},
                       {"sourceType", "textbook"},
                       {"content", "First.\n\nSecond.\n\n" + std::string(200'000, 'x')}};
    EXPECT_EQ(app.err("ingest_curriculum_text", args), "string or blob too big");
    EXPECT_EQ(stats(), (Json{{"documents", 0}, {"chunks", 0}}));
}

TEST_F(KnowledgeTest, ListsNewestFirstAndDeletesADocumentWithItsChunks) {
    EXPECT_EQ(app.ok("list_curriculum_documents"), Json::array());
    const std::string older = ingest("Old text")["document_id"];
    const std::string newer = ingest("New text\n\nMore")["document_id"];
    app.db().with([&](Db& db) {
        // Both ingests can share a created_at second, so the older one is moved back to make the
        // newest-first order definite.
        db.execute("UPDATE curriculum_documents SET created_at = '2025-01-01 08:00:00' WHERE id = ?1", older);
        // A row written directly with no subject, class level or chunks shows the list keeps it
        // and reports the missing columns as null.
        db.execute("INSERT INTO curriculum_documents (id, title, source_type, chunk_count, created_at) "
                   "VALUES ('bare', 'Bare', 'curriculum', 0, '2024-01-01 08:00:00')");
    });
    const Json list = app.ok("list_curriculum_documents");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["id"], newer);
    EXPECT_EQ(list[1]["id"], older);
    EXPECT_EQ(to_compact(list[2]), R"({"id":"bare","title":"Bare","subject":null,"class_level":null,)"
                                   R"("source_type":"curriculum","chunk_count":0,"created_at":"2024-01-01 08:00:00"})");

    EXPECT_EQ(app.ok("delete_curriculum_document", {{"documentId", newer}}), nullptr);
    EXPECT_TRUE(index_rows(newer).empty());
    // Older and bare remain; the one chunk left is older's, since bare has none.
    EXPECT_EQ(stats(), (Json{{"documents", 2}, {"chunks", 1}}));
    // Deleting an id that is already gone still succeeds with a null reply.
    EXPECT_EQ(app.ok("delete_curriculum_document", {{"documentId", newer}}), nullptr);
}

TEST_F(KnowledgeTest, ListAndCountsFailLoudly) {
    app.db().with([](Db& db) {
        db.exec("INSERT INTO curriculum_documents (id, title, chunk_count) VALUES ('n', 'No count', NULL)");
    });
    // chunk_count is read as column index 5; a NULL there fails the whole list instead of skipping
    // or zeroing the row.
    EXPECT_EQ(app.err("list_curriculum_documents"), "Invalid column type Null at index: 5, name: chunk_count");
    app.db().with([](Db& db) { db.exec("DROP TABLE curriculum_fts"); });
    // curriculum_stats reads curriculum_fts, so once that table is dropped the stats fail with
    // SQLite's message instead of reporting zero chunks.
    EXPECT_EQ(app.err("curriculum_stats"), "no such table: curriculum_fts");
}

// ---- Packs ---------------------------------------------------------------------------------------------

std::string small_pack(uint32_t version = 1, std::string last_chunk = "c3") {
    // The first field is the pack format version the import checks (2 is refused below, 0
    // accepted); both documents carry their chunks ready-made, three each, so one import adds 2
    // documents and 6 chunks, and `last_chunk` lets a test make the final chunk oversized.
    CurriculumPack pack{version, "Small", "1", "2026-01-05T10:00:00+00:00", {}, {}};
    pack.documents.push_back(PackDocument{"Fractions", "Mathematics", "Pry 5", "textbook", {"a1", "a2", "a3"}});
    pack.documents.push_back(PackDocument{"Past papers", "Mathematics", "JSS3", "past_questions", {"b1", "b2", std::move(last_chunk)}});
    pack.lessons.push_back(GeneratedLesson{"Mathematics", "Pry 5", "Fractions", "Halves", {}});
    return write_pack(pack);
}

TEST_F(KnowledgeTest, ImportTwiceDoublesDocumentsAndKeepsOneLessonPerTopic) {
    const Json args = {{"packJson", small_pack()}, {"replace", false}};
    const Json expected = {{"documents", 2}, {"chunks", 6}, {"lessons", 1}, {"replaced", false}};
    EXPECT_EQ(app.ok("import_curriculum_pack", args), expected);
    const Json list = app.ok("list_curriculum_documents");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["chunk_count"], 3);
    // Both documents come from one import, so their list order is not relied on; the past-papers
    // document is picked by title.
    const std::string exam_id = list[0]["title"] == "Past papers" ? list[0]["id"] : list[1]["id"];
    EXPECT_EQ(index_rows(exam_id)[0][3], "1");

    // Backdating the lesson lets the test tell a kept lesson from a replaced one: after the second
    // import there is still one lesson, and it no longer carries the old date.
    app.db().with([](Db& db) { db.exec("UPDATE generated_lessons SET created_at = '2000-01-01 00:00:00'"); });
    EXPECT_EQ(app.ok("import_curriculum_pack", args), expected);
    // Without replace, the second import adds beside the first, so documents and chunks double.
    EXPECT_EQ(stats(), (Json{{"documents", 4}, {"chunks", 12}}));
    const auto lessons = app.db().with([](Db& db) {
        Stmt stmt = db.prepare("SELECT COUNT(*), MIN(created_at) FROM generated_lessons");
        stmt.require_row();
        return std::pair(stmt.i64(0), stmt.text(1));
    });
    EXPECT_EQ(lessons.first, 1);
    EXPECT_NE(lessons.second, "2000-01-01 00:00:00");

    // With replace, the earlier documents go first, and the counts fall back to one import's
    // worth.
    EXPECT_EQ(app.ok("import_curriculum_pack", {{"packJson", small_pack()}, {"replace", true}})["replaced"], true);
    EXPECT_EQ(stats(), (Json{{"documents", 2}, {"chunks", 6}}));
}

TEST_F(KnowledgeTest, ImportRefusesBadAndNewerPacksWithoutTouchingAnything) {
    app.ok("import_curriculum_pack", {{"packJson", small_pack()}, {"replace", false}});
    const Json before = stats();
    EXPECT_EQ(app.err("import_curriculum_pack", {{"packJson", small_pack(2)}, {"replace", true}}),
              "This pack needs a newer version of Orvane. Please update the app.");
    EXPECT_EQ(app.err("import_curriculum_pack", {{"packJson", "{\"orvane_pack_version\": 1}"}, {"replace", true}}),
              "Not a valid Orvane curriculum pack: missing field `name` at line 1 column 26");
    EXPECT_EQ(app.err("import_curriculum_pack", {{"packJson", "<html>"}, {"replace", true}}),
              "Not a valid Orvane curriculum pack: expected value at line 1 column 1");
    EXPECT_EQ(stats(), before);
    // An older format version is still read; the reply counts only this import's documents, not
    // everything now stored.
    EXPECT_EQ(app.ok("import_curriculum_pack", {{"packJson", small_pack(0)}, {"replace", false}})["documents"], 2);
}

TEST_F(KnowledgeTest, AFailedReplacingImportLeavesTheKnowledgeBaseAsItWas) {
    app.ok("import_curriculum_pack", {{"packJson", small_pack()}, {"replace", false}});
    const Json documents = app.ok("list_curriculum_documents");
    const Json before = stats();

    limit_value_length(100'000);
    // The oversized chunk is the pack's last, so the import fails part-way; the list, the counts
    // and the single lesson all match what was there before, which shows the replacing import is
    // undone as a whole.
    const Json args = {{"packJson", small_pack(1, std::string(200'000, 'z'))}, {"replace", true}};
    EXPECT_EQ(app.err("import_curriculum_pack", args), "string or blob too big");
    EXPECT_EQ(app.ok("list_curriculum_documents"), documents);
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(app.db().with([](Db& db) {
        Stmt stmt = db.prepare("SELECT COUNT(*) FROM generated_lessons");
        stmt.require_row();
        return stmt.i64(0);
    }),
              1);
}

TEST_F(KnowledgeTest, ExportWritesAPackFileInThePacksFolder) {
    test::TempDir home;
    // HOME decides where the packs folder lies, so pointing it at a temporary folder keeps exports
    // inside the test's own folder.
    test::ScopedEnv home_env("HOME", home.path().string());
    const auto folder = home.path() / ".local/share/com.kelvaro.orvane/packs";

    const Json empty_path = app.ok("export_curriculum_pack", {{"name", "Empty"}, {"version", "0"}});
    // The file is named name-version.json, and even an empty pack writes empty documents and
    // lessons arrays, indented by two spaces.
    EXPECT_THAT(read_file(folder / "Empty-0.json"), HasSubstr("  \"documents\": [],\n  \"lessons\": []\n}"));

    ingest("Leaves are green.\n\nRoots hold water.");
    app.ok("import_curriculum_pack", {{"packJson", small_pack()}, {"replace", false}});
    const Json path = app.ok("export_curriculum_pack", {{"name", "Orvane Curriculum Pack"}, {"version", "2026-12-12"}});
    EXPECT_EQ(path, (folder / "Orvane_Curriculum_Pack-2026-12-12.json").string());
    const CurriculumPack pack = read_pack(read_file(path.get<std::string>()));
    EXPECT_EQ(pack.name, "Orvane Curriculum Pack");
    EXPECT_EQ(pack.version, "2026-12-12");
    EXPECT_EQ(pack.documents.size(), 3u);
    ASSERT_EQ(pack.lessons.size(), 1u);
    EXPECT_EQ(pack.lessons[0].title, "Halves");

    // Exported, emptied and imported again, the knowledge base comes back with the same passages.
    const Json imported = app.ok("import_curriculum_pack", {{"packJson", read_file(path.get<std::string>())}, {"replace", true}});
    // 7 chunks: the ingested text is short enough to be one chunk, plus three for each pack
    // document.
    EXPECT_EQ(imported, (Json{{"documents", 3}, {"chunks", 7}, {"lessons", 1}, {"replaced", true}}));

    struct Case {
        const char* name;
        const char* version;
        const char* file;
    };
    // Each case gives a name, a version and the expected file: punctuation, dots and both kinds of
    // slash become one underscore each, so "../x" gives "___x" and no name reaches outside the
    // folder; the space in the escaped name becomes an underscore while the escaped characters
    // stay; an empty name and version still give "-.json".
    const Case names[] = {
        {"", "", "-.json"},
        {"?!.", "v1", "___-v1.json"},
        {"\u00ccgb\u00e0 \u1eb8k\u1ecd \u4e8c\u00b2", "1", "\u00ccgb\u00e0_\u1eb8k\u1ecd_\u4e8c\u00b2-1.json"},
        {"a/b\\c", "../x", "a_b_c-___x.json"},
        {"p", "..\\..\\evil", "p-______evil.json"},
    };
    for (const Case& c : names) {
        const Json written = app.ok("export_curriculum_pack", {{"name", c.name}, {"version", c.version}});
        EXPECT_EQ(written, (folder / c.file).string()) << c.name;
    }
    // Seven files are expected: Empty-0.json, the named pack and one per case; a file written
    // elsewhere under HOME, or a temporary file left behind, would raise the count.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 2 + std::size(names)) << "nothing is written outside the packs folder, and no temporary file stays";
}

TEST_F(KnowledgeTest, ExportNeedsAHomeAndReadableRows) {
    for (const std::optional<std::string>& unusable : {std::optional<std::string>(), std::optional<std::string>("/tmp/\xFF")}) {
        test::ScopedEnv no_home("HOME", unusable);
        EXPECT_EQ(app.err("export_curriculum_pack", {{"name", "N"}, {"version", "1"}}),
                  "Could not locate the home directory.");
    }
    test::TempDir home;
    test::ScopedEnv home_env("HOME", home.path().string());
    app.ok("import_curriculum_pack", {{"packJson", small_pack()}, {"replace", false}});
    // Lessons are parsed back from their stored JSON for export; content lacking a field fails the
    // whole export, which names the lesson "Fractions" and quotes the parse error.
    app.db().with([](Db& db) { db.exec("UPDATE generated_lessons SET content = '{\"subject\": \"Mathematics\"}'"); });
    EXPECT_EQ(app.err("export_curriculum_pack", {{"name", "N"}, {"version", "1"}}),
              "The stored lesson \"Fractions\" could not be read, so no pack was exported "
              "(missing field `class_level` at line 1 column 26).");
    app.db().with([](Db& db) {
        // Removing the lessons ensures the document error is the one reached; a blob in subject
        // (column index 3) cannot be read as text.
        db.exec("DELETE FROM generated_lessons; UPDATE curriculum_documents SET subject = x'01' WHERE title = 'Fractions'");
    });
    EXPECT_EQ(app.err("export_curriculum_pack", {{"name", "N"}, {"version", "1"}}),
              "The curriculum document \"Fractions\" could not be read, so no pack was exported "
              "(Invalid column type Blob at index: 3, name: subject).");
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".local/share/com.kelvaro.orvane/packs/N-1.json"));
}

// ---- The default pack ----------------------------------------------------------------------------------

TEST(DefaultPack, TwoFirstStartsAtOnceImportItOnce) {
    // Two programs start together on a new data folder (a double click during a slow first start): both
    // find the knowledge base empty, and the second waits for the write lock while the first imports.
    test::TempDir dir;
    Db first = open_database(dir.path());
    // Only the first connection creates the schema; the second opens after it, as a second start
    // on the same folder would.
    create_schema(first);
    Db second = open_database(dir.path());
    struct FirstStart {
        Db& db;
        std::string pack;
        bool imported = false;
    } first_start{first, small_pack()};
    // The first start takes the lock; the second, finding it taken, waits until the first has committed.
    first.exec("BEGIN IMMEDIATE");
    // The handler runs on the second connection's thread the first time its lock request is
    // refused: there it finishes the first start's import and commit, then returns 1, so SQLite
    // retries and now gets the lock.
    sqlite3_busy_handler(
        second.handle(),
        [](void* data, int) {
            auto& start = *static_cast<FirstStart*>(data);
            if (!start.imported) {
                import_pack(start.db, read_pack(start.pack), false);
                start.db.exec("COMMIT");
                start.imported = true;
            }
            return 1;
        },
        &first_start);

    // An empty result means the second start imported nothing, so it must check whether the
    // knowledge base is empty only after getting the lock; checked earlier, it too would have
    // found it empty.
    EXPECT_EQ(import_bundled_pack(second, small_pack()), PackImportResult{});
    EXPECT_TRUE(first_start.imported) << "the second start never waited for the first";
    Stmt count = second.prepare("SELECT COUNT(*) FROM curriculum_documents");
    count.require_row();
    EXPECT_EQ(count.i64(0), 2) << "the default pack was imported twice";
}

TEST(DefaultPack, ImportsOnlyIntoAnEmptyKnowledgeBase) {
    test::App app;  // start-up has imported the shipped pack
    EXPECT_GT(app.ok("curriculum_stats")["documents"].get<int64_t>(), 0);

    test::TempDir dir;
    Db db = open_database(dir.path());
    create_schema(db);
    // The bundled import accepts even format version 9, which the command refuses as newer, and
    // reports replaced as false.
    EXPECT_EQ(import_bundled_pack(db, small_pack(9)), (PackImportResult{2, 6, 1, false}));
    // Once documents exist, it imports nothing and returns an empty result.
    EXPECT_EQ(import_bundled_pack(db, small_pack()), PackImportResult{});

    db.exec("DELETE FROM curriculum_fts; DELETE FROM curriculum_documents;");
    try {
        import_bundled_pack(db, "{");
        ADD_FAILURE() << "an unreadable default pack was accepted";
    } catch (const CommandError& e) {
        // A bundled pack that fails to parse raises a CommandError carrying the parser's message
        // behind "Invalid bundled pack: ".
        EXPECT_STREQ(e.what(), "Invalid bundled pack: EOF while parsing an object at line 1 column 1");
    }
    sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, 100'000);
    // A database failure comes out as DbError instead; the zero sum of documents and index rows
    // shows the first document's rows were rolled back too.
    EXPECT_THROW(import_bundled_pack(db, small_pack(1, std::string(200'000, 'z'))), DbError);
    Stmt count = db.prepare("SELECT (SELECT COUNT(*) FROM curriculum_documents) + (SELECT COUNT(*) FROM curriculum_fts)");
    count.require_row();
    EXPECT_EQ(count.i64(0), 0);
}

}  // namespace
}  // namespace orvane
