#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <latch>
#include <regex>

#include "platform/clock.h"
#include "platform/env_file.h"
#include "platform/uuid.h"
#include "platform/worker_pool.h"
#include "support.h"

namespace orvane {
namespace {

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
    for (const Case& c : cases)
        EXPECT_EQ(clock::rfc3339(system_clock::time_point(duration_cast<system_clock::duration>(base.time_since_epoch() + c.fraction))), c.text);
    EXPECT_TRUE(std::regex_match(clock::now_rfc3339(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?\+00:00)")));
}

TEST(Uuid, IsVersion4LowerCase) {
    const std::string id = new_uuid();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_NE(new_uuid(), id);
}

TEST(EnvFile, LoadsTheNearestFileWithoutOverriding) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "a" / "b");
    std::ofstream(dir.path() / "a" / ".env") << "# model server\n"
                                                "ORVANE_T_HOST=127.0.0.1:9\n"
                                                "export ORVANE_T_QUOTED=\"two words\"\n"
                                                "ORVANE_T_SINGLE='x#y'\n"
                                                "ORVANE_T_KEPT=from-file\n"
                                                "this line is malformed\n"
                                                "ORVANE_T_AFTER=never\n";
    std::ofstream(dir.path() / ".env") << "ORVANE_T_OUTER=outer\n";
    test::ScopedEnv host("ORVANE_T_HOST", std::nullopt), quoted("ORVANE_T_QUOTED", std::nullopt),
        single("ORVANE_T_SINGLE", std::nullopt), kept("ORVANE_T_KEPT", "from-env"),
        after("ORVANE_T_AFTER", std::nullopt), outer("ORVANE_T_OUTER", std::nullopt);

    EXPECT_EQ(load_env_file(dir.path() / "a" / "b"), dir.path() / "a" / ".env");
    EXPECT_STREQ(std::getenv("ORVANE_T_HOST"), "127.0.0.1:9");
    EXPECT_STREQ(std::getenv("ORVANE_T_QUOTED"), "two words");
    EXPECT_STREQ(std::getenv("ORVANE_T_SINGLE"), "x#y");
    EXPECT_STREQ(std::getenv("ORVANE_T_KEPT"), "from-env");
    EXPECT_EQ(std::getenv("ORVANE_T_AFTER"), nullptr);
    EXPECT_EQ(std::getenv("ORVANE_T_OUTER"), nullptr);  // only the nearest file is read
}

TEST(Paths, AppDataFollowsXdgThenHome) {
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", "/data/x"), home("HOME", "/home/ada");
        EXPECT_EQ(paths::app_data_dir(), "/data/x/com.kelvaro.orvane");
    }
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt), home("HOME", "/home/ada");
        EXPECT_EQ(paths::app_data_dir(), "/home/ada/.local/share/com.kelvaro.orvane");
    }
    {
        test::ScopedEnv xdg("XDG_DATA_HOME", "relative"), home("HOME", std::nullopt);
        EXPECT_THROW(paths::app_data_dir(), CommandError);
        EXPECT_THROW(paths::home_dir(), CommandError);
    }
}

}  // namespace
}  // namespace orvane

#include "platform/text.h"

namespace orvane {
namespace {

TEST(Text, ClassKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pry 5", "primary5"}, {"Pry 6", "primary6"}, {"pry5", "primary5"}, {"JSS1", "jss1"}, {"JSS 3", "jss3"},
        {"SS1", "ss1"},        {"ss3", "ss3"},        {"Primary 4", "primary4"}, {"Year 7", "year 7"}, {"", ""},
    };
    for (const auto& [level, key] : cases) EXPECT_EQ(text::class_key(level), key) << level;
}

TEST(Text, LowerCasingAndCutting) {
    EXPECT_EQ(text::to_lower("PHOTOSYNTHESIS Ọ̀ṢUN ÉLÈ"), "photosynthesis ọ̀ṣun élè");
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

TEST(WorkerPool, ATaskNeverQueuesBehindBusyWorkers) {
    WorkerPool pool(1);
    std::latch release(1);
    pool.post([&] { release.wait(); });
    std::promise<void> ran;
    pool.post([&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(pool.size(), 2u);
    release.count_down();
}

}  // namespace
}  // namespace orvane
