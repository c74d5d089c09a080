#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>

#include "shell/assets.h"

namespace orvane::shell {
namespace {

constexpr EmbeddedAsset kTable[] = {
    {"/about.html", "text/html", ""},
    {"/assets/app-1a2b.js", "text/javascript", ""},
    {"/docs/index.html", "text/html", ""},
    {"/index.html", "text/html", ""},
};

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
    EXPECT_EQ(find_asset(std::span(kTable).first(3), "/dashboard"), nullptr);
}

std::string compress(const std::string& text) {
    std::string out(BrotliEncoderMaxCompressedSize(text.size()), '\0');
    size_t size = out.size();
    EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                                      reinterpret_cast<const uint8_t*>(text.data()), &size,
                                      reinterpret_cast<uint8_t*>(out.data())));
    out.resize(size);
    return out;
}

TEST(Decompress, RestoresLargeFilesAndRefusesDamagedOnes) {
    std::string text;
    for (int i = 0; text.size() < 3'000'000; ++i) text += "line " + std::to_string(i * 7919 % 10007) + "\n";
    const std::string packed = compress(text);
    EXPECT_EQ(decompress({"/big.txt", "text/plain", packed}), text);
    EXPECT_EQ(decompress({"/empty.txt", "text/plain", compress("")}), "");

    const std::string cut = packed.substr(0, packed.size() / 2);
    EXPECT_THROW(decompress({"/cut.txt", "text/plain", cut}), std::runtime_error);
    EXPECT_THROW(decompress({"/junk.txt", "text/plain", "not brotli at all"}), std::runtime_error);
}

}  // namespace
}  // namespace orvane::shell
