/*
 * Exercises the asset layer of the shell. Lookup runs over a small fixed table whose blobs are
 * empty. Decompression gets Brotli data packed here, including whole, empty, truncated and
 * non-Brotli input. The embedding tool runs as a child process over a scratch build folder, and
 * the test checks the generated source and its dependency file.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/assets.h"
#include "support.h"

namespace orvane::shell {
namespace {

// Paths are in ascending order, and all blobs are empty because only the chosen entry matters
// here.
constexpr EmbeddedAsset kTable[] = {
    {"/about.html", "text/html", ""},
    {"/assets/app-1a2b.js", "text/javascript", ""},
    {"/docs/index.html", "text/html", ""},
    {"/index.html", "text/html", ""},
};

// Each case names the entry expected to be served: the exact path, then the path plus ".html",
// then "/index.html" under it, then "/index.html" itself. "/ASSETS/…" shows that matching is
// case-sensitive.
TEST(FindAsset, ServesTheFileThenItsHtmlThenItsIndexThenThePage) {
    const struct {
        const char* path;
        const char* served;
    } cases[] = {
        {"/assets/app-1a2b.js", "/assets/app-1a2b.js"},
        {"/about", "/about.html"},
        {"/docs", "/docs/index.html"},
        {"/docs/", "/docs/index.html"},
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/dashboard", "/index.html"},
        {"/teacher/classroom/", "/index.html"},
        {"/assets/app-9z9z.js", "/index.html"},
        {"/ASSETS/app-1a2b.js", "/index.html"},
    };
    for (const auto& c : cases) {
        const EmbeddedAsset* asset = find_asset(kTable, c.path);
        ASSERT_NE(asset, nullptr) << c.path;
        EXPECT_EQ(asset->path, c.served) << c.path;
    }
    // The first three entries lack "/index.html", so an unmatched path has nothing to fall back to
    // and yields null.
    EXPECT_EQ(find_asset(std::span(kTable).first(3), "/dashboard"), nullptr);
}

std::string compress(const std::string& text) {
    // The buffer starts at the encoder's worst-case bound, and `size` goes in as its capacity and
    // comes back as the bytes written.
    std::string out(BrotliEncoderMaxCompressedSize(text.size()), '\0');
    size_t size = out.size();
    EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                                      reinterpret_cast<const uint8_t*>(text.data()), &size,
                                      reinterpret_cast<uint8_t*>(out.data())));
    // Trims the buffer to the real compressed length so the decoder never sees trailing zero
    // bytes.
    out.resize(size);
    return out;
}

TEST(Decompress, RestoresLargeFilesAndRefusesDamagedOnes) {
    std::string text;
    for (int64_t i = 0; text.size() < 3'000'000; ++i) text += "line " + std::to_string(i * 7919 % 10007) + "\n";
    const std::string packed = compress(text);
    EXPECT_EQ(decompress({"/big.txt", "text/plain", packed}), text);
    EXPECT_EQ(decompress({"/empty.txt", "text/plain", compress("")}), "");

    // Half of a valid stream must be refused rather than returned as a shorter text.
    const std::string cut = packed.substr(0, packed.size() / 2);
    EXPECT_THROW(decompress({"/cut.txt", "text/plain", cut}), std::runtime_error);
    EXPECT_THROW(decompress({"/junk.txt", "text/plain", "not brotli at all"}), std::runtime_error);
}

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    // Reads the whole file; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The build step that turns the built interface into the program's table: sorted paths, MIME types,
// and the hash of every inline script for the content security policy.
TEST(EmbedAssets, WritesASortedTableAndTheInlineScriptHashes) {
    test::TempDir dir;
    const auto dist = dir.path() / "dist";
    std::filesystem::create_directories(dist / "assets");
    std::ofstream(dist / "index.html") << "<html><head><script type=\"module\" src=\"/assets/app.js\"></script>"
                                          "<SCRIPT>window.ready = true;</SCRIPT></head><body></body></html>";
    std::ofstream(dist / "assets" / "app.js") << "export {};";
    std::ofstream(dist / "assets" / "inter.woff2") << "wOF2";
    const auto source = dir.path() / "assets.cpp";
    // The tool's arguments are the built folder, the source file to write and a dependency file.
    const std::string command = std::string(ORVANE_EMBED_ASSETS) + " " + dist.string() + " " + source.string() + " " +
                                (dir.path() / "assets.d").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string text = read_text(source);
    const auto at = [&](const char* needle) { return text.find(needle); };
    ASSERT_NE(at("{\"/assets/app.js\", \"text/javascript\""), std::string::npos);
    ASSERT_NE(at("{\"/assets/inter.woff2\", \"font/woff2\""), std::string::npos);
    ASSERT_NE(at("{\"/index.html\", \"text/html\""), std::string::npos);
    // Both comparisons together require the entries to be written in ascending path order.
    EXPECT_LT(at("\"/assets/app.js\", "), at("\"/assets/inter.woff2\", "));
    EXPECT_LT(at("\"/assets/inter.woff2\", "), at("\"/index.html\", "));
    // Exactly one hash is expected: the script loaded by `src` is not hashed, while the upper-case
    // inline SCRIPT tag is.
    EXPECT_NE(at("std::array<std::string_view, 1> kInlineScriptHashes = {"
                 "\"'sha256-asm8aAmFS8uQhg2Eqy2o33b0pmZM8bVE6479NcKZ0mk='\""),
              std::string::npos);
    // The dependency file must list each input file, so that a changed asset regenerates the
    // table.
    EXPECT_NE(read_text(dir.path() / "assets.d").find((dist / "assets" / "app.js").string()), std::string::npos);

    // A source that cannot be written must fail the build, not leave it to compile what was there.
    const std::string unwritable = std::string(ORVANE_EMBED_ASSETS) + " " + dist.string() + " " +
                                   (dir.path() / "missing" / "assets.cpp").string() + " " +
                                   (dir.path() / "missing.d").string() + " 2>/dev/null";
    EXPECT_NE(std::system(unwritable.c_str()), 0);
    // A failed run must not leave a dependency file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.d"));

    std::filesystem::remove(dist / "index.html");
    // Without index.html the tool must fail.
    EXPECT_NE(std::system((command + " 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace orvane::shell
