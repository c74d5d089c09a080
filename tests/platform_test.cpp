/*
 * Tests the platform helpers: RFC 3339 time text, version 4 UUIDs, `.env` loading and its
 * ownership and permission checks, data and home folders, whole-file reads and writes, Unicode
 * text helpers, the nesting limit on outside JSON, the direct JSON writer, the command tool's
 * argument depth and the worker pool's growth. Each test builds what it reads in a `test::TempDir`
 * and sets or clears the variables it reads through `test::ScopedEnv`, so cases do not see each
 * other's files or environment. The `.env` tests read what was logged through `test::LogCapture`
 * and compare it word for word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <future>
#include <latch>
#include <regex>

#include "platform/clock.h"
#include "platform/env_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/json_writer.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/uuid.h"
#include "platform/worker_pool.h"
#include "log_capture.h"
#include "support.h"

namespace orvane {
namespace {

// The fraction takes 3, 6 or 9 digits, whichever is the fewest that keep it exact: 120ms gives
// ".120", not ".12", and 123456700ns needs nine digits because its last two are below a
// microsecond. A zero fraction drops the point entirely.
TEST(Clock, WritesTheFewestFractionDigitsThatAreExact) {
    using namespace std::chrono;
    const sys_days day = 2026y / December / 13;
    const auto base = day + 9h + 5min + 7s;
    struct Case {
        nanoseconds fraction;
        const char* text;
    };
    const Case cases[] = {
        {0ns, "2026-12-13T09:05:07+00:00"},
        {120ms, "2026-12-13T09:05:07.120+00:00"},
        {1us, "2026-12-13T09:05:07.000001+00:00"},
        {123456700ns, "2026-12-13T09:05:07.123456700+00:00"},
        {999999999ns, "2026-12-13T09:05:07.999999999+00:00"},
    };
    // duration_cast turns the nanosecond sum into the system clock's own tick; the 999999999ns
    // case holds only where that tick keeps every nanosecond.
    for (const Case& c : cases)
        EXPECT_EQ(clock::rfc3339(system_clock::time_point(duration_cast<system_clock::duration>(base.time_since_epoch() + c.fraction))), c.text);
    // The current time can't be predicted, so only its shape is checked: no fraction or 3, 6 or 9
    // digits, and always the +00:00 offset.
    EXPECT_TRUE(std::regex_match(clock::now_rfc3339(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00)")));
}

TEST(Uuid, IsVersion4LowerCase) {
    const std::string id = new_uuid();
    // The third group must start with the version digit 4 and the fourth with 8, 9, a or b;
    // upper-case hex fails the pattern.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_NE(new_uuid(), id);
}

TEST(EnvFile, LoadsTheNearestFileWithoutOverriding) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "a" / "b");
    // A comment line, a plain line, an `export` line with double quotes and a single-quoted value
    // whose `#` stays literal are all read; ORVANE_T_AFTER, set only after the malformed line,
    // stays unset, so reading stops at the first malformed line.
    std::ofstream(dir.path() / "a" / ".env") << "# model server\n"
                                                "ORVANE_T_HOST=127.0.0.1:9\n"
                                                "export ORVANE_T_QUOTED=\"two words\"\n"
                                                "ORVANE_T_SINGLE='x#y'\n"
                                                "ORVANE_T_KEPT=from-file\n"
                                                "this line is malformed\n"
                                                "ORVANE_T_AFTER=never\n";
    std::ofstream(dir.path() / ".env") << "ORVANE_T_OUTER=outer\n";
    // Whatever the umask: a file that others may write is not read.
    std::filesystem::permissions(dir.path() / "a", std::filesystem::perms::owner_all);
    std::filesystem::permissions(dir.path() / "a" / ".env", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // ORVANE_T_KEPT already holds "from-env", so the file's value must not replace it.
    test::ScopedEnv host("ORVANE_T_HOST", std::nullopt), quoted("ORVANE_T_QUOTED", std::nullopt),
        single("ORVANE_T_SINGLE", std::nullopt), kept("ORVANE_T_KEPT", "from-env"),
        after("ORVANE_T_AFTER", std::nullopt), outer("ORVANE_T_OUTER", std::nullopt);

    // The search starts in a/b, which has no `.env`, and the returned path names the file that was
    // used.
    EXPECT_EQ(load_env_file(dir.path() / "a" / "b"), dir.path() / "a" / ".env");
    EXPECT_STREQ(std::getenv("ORVANE_T_HOST"), "127.0.0.1:9");
    EXPECT_STREQ(std::getenv("ORVANE_T_QUOTED"), "two words");
    EXPECT_STREQ(std::getenv("ORVANE_T_SINGLE"), "x#y");
    EXPECT_STREQ(std::getenv("ORVANE_T_KEPT"), "from-env");
    EXPECT_EQ(std::getenv("ORVANE_T_AFTER"), nullptr);
    EXPECT_EQ(std::getenv("ORVANE_T_OUTER"), nullptr);  // only the nearest file is read
}

TEST(EnvFile, IsReadOnlyWhenNoOtherUserCouldHaveWrittenIt) {
    namespace fs = std::filesystem;
    using fs::perms;
    // dir/outer/.env (always trusted) and dir/outer/inner/.env, the nearest, made as each case says.
    struct Case {
        const char* name;
        // These defaults make the baseline that loads: other users may read the file and enter the
        // inner folder but write to neither, and the outer folder is owner-only.
        perms file = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
        perms inner = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
        perms outer = perms::owner_all;
        bool link_to_open_folder = false;  // inner/.env is a link to a file in a folder anyone may write
        bool loaded = true;
        const char* reason = "";
    };
    // A sticky world-writable folder still loads, since the sticky bit keeps other users from
    // renaming or deleting a file they don't own. The `{inner}`, `{outer}` and `{open}`
    // placeholders in reasons are filled in with real paths further down.
    const Case cases[] = {
        {.name = "private"},
        {.name = "group-writable file", .file = perms::owner_read | perms::owner_write | perms::group_write,
         .loaded = false, .reason = "other users can write to it"},
        {.name = "world-writable file", .file = perms::owner_read | perms::owner_write | perms::others_write,
         .loaded = false, .reason = "other users can write to it"},
        {.name = "world-writable folder", .inner = perms::all, .loaded = false,
         .reason = "other users can write to the folder {inner}"},
        {.name = "world-writable folder above", .outer = perms::all, .loaded = false,
         .reason = "other users can write to the folder {outer}"},
        {.name = "sticky world-writable folder", .inner = perms::all | perms::sticky_bit},
        {.name = "link into a world-writable folder", .link_to_open_folder = true, .loaded = false,
         .reason = "other users can write to the folder {open}"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path outer = dir.path() / "outer", inner = outer / "inner", open = dir.path() / "open";
        fs::create_directories(inner);
        fs::create_directories(open);
        // The open folder is writable by anyone, so a link into it must be refused even though
        // inner itself passes.
        fs::permissions(open, perms::all);
        std::ofstream(outer / ".env") << "ORVANE_T_OUTER=outer\n";
        const fs::path target = c.link_to_open_folder ? open / "settings" : inner / ".env";
        // The loader variables are written into every file: when the file is loaded they must be
        // skipped with one log line each, and when it is refused nothing at all is set.
        std::ofstream(target) << "ORVANE_T_HOST=127.0.0.1:9\nLD_PRELOAD=/tmp/evil.so\nLD_LIBRARY_PATH=/tmp\n";
        // For the link case the permissions at the next line land on the real file in the open
        // folder, so the refusal can come only from that folder's permissions.
        if (c.link_to_open_folder) fs::create_symlink(target, inner / ".env");
        fs::permissions(target, c.file);
        fs::permissions(inner, c.inner);
        fs::permissions(outer, c.outer);
        test::ScopedEnv host("ORVANE_T_HOST", std::nullopt), outer_var("ORVANE_T_OUTER", std::nullopt),
            preload("LD_PRELOAD", std::nullopt), library("LD_LIBRARY_PATH", std::nullopt);
        test::LogCapture logs;

        const auto loaded = load_env_file(inner);
        EXPECT_EQ(std::getenv("LD_PRELOAD"), nullptr) << c.name;
        EXPECT_EQ(std::getenv("LD_LIBRARY_PATH"), nullptr) << c.name;
        // The outer file is loadable in every case; checking it is unset shows a refused nearest
        // file does not fall back to the next one up.
        EXPECT_EQ(std::getenv("ORVANE_T_OUTER"), nullptr) << c.name;  // never the next file up
        if (c.loaded) {
            EXPECT_EQ(loaded, inner / ".env") << c.name;
            EXPECT_STREQ(std::getenv("ORVANE_T_HOST"), "127.0.0.1:9") << c.name;
            EXPECT_EQ(logs.messages(),
                      (std::vector<std::string>{
                          "Ignored LD_PRELOAD in " + (inner / ".env").string() +
                              ": loader variables are never taken from a .env file",
                          "Ignored LD_LIBRARY_PATH in " + (inner / ".env").string() +
                              ": loader variables are never taken from a .env file"}))
                << c.name;
        } else {
            EXPECT_EQ(loaded, std::nullopt) << c.name;
            EXPECT_EQ(std::getenv("ORVANE_T_HOST"), nullptr) << c.name;
            // For example, "other users can write to the folder {outer}" becomes that text with
            // dir/outer in place of the placeholder.
            std::string reason = c.reason;
            for (const auto& [name, path] : {std::pair{"{inner}", inner}, {"{outer}", outer}, {"{open}", open}})
                if (const auto at = reason.find(name); at != std::string::npos)
                    reason.replace(at, std::string(name).size(), path.string());
            EXPECT_EQ(logs.messages(), std::vector<std::string>{"Not loading " + (inner / ".env").string() + ": " + reason})
                << c.name;
        }
        // Case "world-writable folder above" left outer open to all; it is reset before TempDir
        // removes the tree.
        fs::permissions(outer, perms::owner_all);  // so that the folder can be removed
    }
}

TEST(EnvFile, IsNotReadWhenItOrAFolderAboveItBelongsToAnotherUser) {
    // chown to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    // The false pass gives the file to the other user, the true pass gives the folder; each
    // produces its own reason in the log.
    for (const bool folder : {false, true}) {
        test::TempDir dir;
        const fs::path inner = dir.path() / "inner";
        fs::create_directories(inner);
        std::ofstream(inner / ".env") << "ORVANE_T_HOST=127.0.0.1:9\n";
        ASSERT_EQ(::chown((folder ? inner : inner / ".env").c_str(), kNobody, kNobody), 0);
        test::ScopedEnv host("ORVANE_T_HOST", std::nullopt);
        test::LogCapture logs;
        EXPECT_EQ(load_env_file(inner), std::nullopt);
        EXPECT_EQ(std::getenv("ORVANE_T_HOST"), nullptr);
        EXPECT_EQ(logs.messages(), std::vector<std::string>{"Not loading " + (inner / ".env").string() + ": " +
                                                            (folder ? "the folder " + inner.string() +
                                                                          " belongs to another user"
                                                                    : "it belongs to another user")});
    }
}

// An absolute XDG_DATA_HOME wins; without it the folder sits under HOME/.local/share.
TEST(Paths, AppDataFollowsXdgThenHome) {
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", "/data/x"), home("HOME", "/home/ada");
        EXPECT_EQ(paths::app_data_dir(), "/data/x/com.kelvaro.orvane");
    }
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt), home("HOME", "/home/ada");
        EXPECT_EQ(paths::app_data_dir(), "/home/ada/.local/share/com.kelvaro.orvane");
    }
    // With XDG_DATA_HOME relative, a HOME that is unset, empty or relative yields no usable folder
    // and throws CommandError.
    for (const std::optional<std::string>& home_value : {std::optional<std::string>(), std::optional<std::string>(""),
                                                           std::optional<std::string>("relative")}) {
        test::ScopedEnv xdg("XDG_DATA_HOME", "relative"), home("HOME", home_value);
        EXPECT_THROW(paths::app_data_dir(), CommandError);
    }
}

TEST(Files, WholeFilesAndTheirFailures) {
    test::TempDir dir;
    const auto file = dir.path() / "a.txt";
    files::write(file, "a longer first text");
    // The shorter second write must leave none of the first text behind, so write truncates.
    files::write(file, "two");
    EXPECT_EQ(files::read(file), "two");
    files::write_replacing(file, "three");
    EXPECT_EQ(files::read_or_none(file), "three");

    try {
        files::read(dir.path() / "missing");
        ADD_FAILURE() << "a missing file was read";
    } catch (const files::Error& e) {
        // The error keeps the errno value and uses the system's text for it as its message.
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_STREQ(e.what(), "No such file or directory");
    }
    // read_or_none gives nullopt for a folder instead of throwing.
    EXPECT_EQ(files::read_or_none(dir.path()), std::nullopt);  // a folder
    EXPECT_THROW(files::write_replacing(dir.path() / "missing" / "b.txt", "x"), files::Error);
    std::filesystem::create_directory(dir.path() / "folder");
    // write_replacing writes a temporary file beside the target and renames it over the target; a
    // folder at the target makes the rename fail.
    EXPECT_THROW(files::write_replacing(dir.path() / "folder", "x"), files::Error);  // the rename fails
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    // After both failed write_replacing calls, only the files made here are left, so the temporary
    // file is removed on failure.
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "folder"})) << "no temporary file stays";
}

// One rule finds the home folder, for the speech engines and exported packs as for the data directory.
TEST(Paths, HomeIsHomeWhenSetAndUtf8) {
    struct Case {
        std::optional<std::string> home;
        std::optional<std::filesystem::path> found;
    };
    // Unlike app_data_dir, an empty HOME is kept as an empty path, meaning the working folder,
    // while a HOME that is not UTF-8 counts as unset; home_data_dir follows home_dir case for
    // case.
    const Case cases[] = {
        {"/home/ada", "/home/ada"},
        {"", ""},  // the working folder
        {std::nullopt, std::nullopt},
        {"/home/\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        test::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(paths::home_dir(), c.found) << c.home.value_or("(unset)");
        EXPECT_EQ(paths::home_data_dir(),
                  c.found ? std::optional(*c.found / ".local/share/com.kelvaro.orvane") : std::nullopt);
    }
}

}  // namespace
}  // namespace orvane

#include "platform/text.h"

namespace orvane {
namespace {

TEST(Text, ClassKeys) {
    // "Pry" and "Primary" become "primary", spaces go and letters are lowered; a form none of
    // these cases match, such as "Year 7", is only lower-cased and keeps its space.
    const std::pair<const char*, const char*> cases[] = {
        {"Pry 5", "primary5"}, {"Pry 6", "primary6"}, {"pry5", "primary5"}, {"JSS1", "jss1"}, {"JSS 3", "jss3"},
        {"SS1", "ss1"},        {"ss3", "ss3"},        {"Primary 4", "primary4"}, {"Year 7", "year 7"}, {"", ""},
    };
    for (const auto& [level, key] : cases) EXPECT_EQ(text::class_key(level), key) << level;
}

TEST(Text, LowerCasingAndCutting) {
    // Lower-casing reaches beyond ASCII and keeps combining marks attached to their letters.
    EXPECT_EQ(text::to_lower("PHOTOSYNTHESIS Ọ̀ṢUN ÉLÈ"), "photosynthesis ọ̀ṣun élè");
    // truncate_utf8 keeps at most the given bytes and backs off to a character boundary: "a₦500"
    // cut at 3 keeps only "a", because ₦ spans bytes 2 to 4.
    EXPECT_EQ(text::truncate_utf8("₦500", 2), "");      // the naira sign takes three bytes
    EXPECT_EQ(text::truncate_utf8("a₦500", 3), "a");
    EXPECT_EQ(text::truncate_utf8("a₦500", 4), "a₦");
    EXPECT_EQ(text::truncate_utf8("abc", 10), "abc");
    EXPECT_TRUE(text::is_white_space(U'\u00A0'));
    EXPECT_TRUE(text::is_white_space(U'\u2003'));
    EXPECT_FALSE(text::is_white_space(U'\u200B'));
    EXPECT_TRUE(text::is_alphanumeric(U'é'));
    EXPECT_TRUE(text::is_alphanumeric(U'٣'));
    EXPECT_FALSE(text::is_alphanumeric(U'-'));
}

TEST(Text, TrimsUnicodeWhiteSpaceAtBothEnds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t\r\n a b \n", "a b"},
        {"\u00A0\u3000₦500\u2003\u0085", "₦500"},  // no-break, ideographic, em space and next line
        {"\u200Bword\u200B", "\u200Bword\u200B"},   // a zero-width space is not white space
        {"\xFF x \xE2\x82", "\xFF x \xE2\x82"},     // nor is a byte that is not UTF-8
        {" \u2028 ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(text::trim(text), trimmed) << text;
}

// Arrays and objects nested `depth` deep around a value.
std::string nested(std::size_t depth, const std::string& inside = "1") {
    std::string text;
    // Even levels open an array and odd levels an object, and the closing loop runs the same
    // indices backwards; depth 3 gives [{"k":[1]}].
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inside;
    for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}

TEST(OutsideJson, RefusesNestingBeyond127LevelsWhereverItIs) {
    // Exactly 127 levels parse, and dumping them gives back text of the same length; brackets
    // inside a string do not count as nesting.
    EXPECT_EQ(parse_outside_json(nested(127)).dump().size(), nested(127).size());
    const std::string text_with_brackets = R"("[[[{{{ \"[[[ \\")";
    EXPECT_EQ(parse_outside_json(nested(127, text_with_brackets)).dump().size(),
              nested(127, text_with_brackets).size());
    // A 128th level fails whether at the top or inside an array, and 200000 levels inside an
    // object fail with the same limit error instead of exhausting the stack.
    for (const std::string& text : {nested(128), "[1, " + nested(128) + "]", R"({"a":)" + nested(200000) + R"(,"b":1})"}) {
        try {
            parse_outside_json(text);
            ADD_FAILURE() << text.substr(0, 40) << " was read";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "recursion limit exceeded");
        }
    }
    // Truncated text is a plain parse error, a different exception from the nesting limit.
    EXPECT_THROW(parse_outside_json("[1,"), Json::parse_error);
}

// Replies written straight into text must read byte for byte as the same values written by to_compact.
TEST(JsonWriter, WritesWhatToCompactWrites) {
    // The strings cover NUL, control bytes, DEL, non-ASCII text, invalid bytes and sequences cut
    // short: the writer must escape or replace each exactly as to_compact does.
    const std::string strings[] = {"", "2025-01-09 08:00:00", "say \"hi\"", "C:\\path", "line\nbreak\ttab\r\b\f",
                                   std::string("nul\0byte", 8), "\x01\x1f\x7f", "delete \x7f", "Adébáyọ̀ — ₦500",
                                   "bad \xff\xfe bytes", "cut \xc3", "\xe2\x82"};
    // Negative zero, the smallest subnormal, NaN and both infinities are included because these
    // are the cases where number text most often differs.
    const double numbers[] = {0.0, -0.0, 80.0, 82.5, -3.25, 0.1, 64.333333333333329, 1e-5, 1e15, 1e16, 1e21, 1e308,
                              5e-324, std::nan(""), INFINITY, -INFINITY};
    const int64_t integers[] = {0, -1, 42, INT64_MIN, INT64_MAX};
    for (const std::string& text : strings) EXPECT_EQ(JsonWriter().string(text).take(), to_compact(Json(text))) << text;
    for (const double number : numbers)
        EXPECT_EQ(JsonWriter().number(number).take(), to_compact(Json(number))) << number;
    for (const int64_t number : integers) EXPECT_EQ(JsonWriter().number(number).take(), to_compact(Json(number)));

    JsonWriter writer;
    // Inside an object every value follows key(); containers close in reverse order of opening.
    writer.begin_array().begin_object().key("a").number(int64_t(1)).key("b").begin_array().end_array();
    writer.key("c").begin_object().end_object().key("d").null().key("e \"").string("f").end_object();
    writer.begin_array().number(2.5).begin_array().null().end_array().end_array().end_array();
    const Json object = {{"a", 1}, {"b", Json::array()}, {"c", Json::object()}, {"d", nullptr}, {"e \"", "f"}};
    const Json same = Json::array({object, Json::array({2.5, Json::array({nullptr})})});
    EXPECT_EQ(writer.take(), to_compact(same));
    // After take() the writer starts empty, so it can be reused for a new value.
    EXPECT_EQ(writer.begin_array().end_array().take(), "[]");
}

// The command tool takes its arguments from the command line: a thread's stack of 2 MiB was enough to
// overflow while it built them.
TEST(CommandTool, RefusesArgumentsNestedTooDeep) {
    test::TempDir dir;
    // One argument holds at most 128 KiB.
    const std::string args = R"({"key":)" + std::string(65000, '[') + std::string(65000, ']') + R"(,"x":1})";
    // The shell lowers the stack to 2048 KiB and then execs the tool, with ORVANE_INVOKE, the data
    // folder and the arguments arriving as $0, $1 and $2.
    const auto output = process::run({"/bin/sh",
                                      {"-c", "ulimit -s 2048; exec \"$0\" --data-dir \"$1\" get_setting \"$2\"",
                                       ORVANE_INVOKE, dir.path().string(), args},
                                      {}});
    EXPECT_EQ(output.status, 2);
    EXPECT_EQ(output.err, "JSON-ARGS is not JSON: recursion limit exceeded\n");
    // A normal call against the same data folder still succeeds and returns the default school
    // name.
    const auto good = process::run({ORVANE_INVOKE, {"--data-dir", dir.path().string(), "get_setting", R"({"key":"school_name"})"}, {}});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "\"Orvane Demo School\"\n");
}

TEST(WorkerPool, ATaskNeverQueuesBehindBusyWorkers) {
    WorkerPool pool(1);
    std::latch release(1);
    // With one worker blocked on the latch, the second task can run only if the pool adds a
    // worker, hence the size of 2.
    pool.post([&] { release.wait(); });
    std::promise<void> ran;
    pool.post([&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(test::kWaitLimit), std::future_status::ready);
    EXPECT_EQ(pool.size(), 2u);
    // Releasing the blocked worker lets its task finish before the pool is destroyed.
    release.count_down();
}

}  // namespace
}  // namespace orvane
