/*
 * Looks up and unpacks the interface files compiled into the program. find_asset tries several
 * spellings of a request path by binary search of the path-sorted table, falling back to
 * "/index.html". decompress turns the chosen entry's brotli bytes into the body.
 */
#include "shell/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <stdexcept>

namespace orvane::shell {
namespace {

const EmbeddedAsset* exact(std::span<const EmbeddedAsset> table, std::string_view path) {
    // lower_bound relies on the table being sorted by path.
    auto it = std::lower_bound(table.begin(), table.end(), path,
                               [](const EmbeddedAsset& asset, std::string_view key) { return asset.path < key; });
    return it != table.end() && it->path == path ? &*it : nullptr;
}

}  // namespace

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const std::string base(path);
    for (const std::string& candidate : {base, base + ".html", base + "/index.html"})
        if (const EmbeddedAsset* asset = exact(table, candidate)) return asset;
    return exact(table, "/index.html");
}

std::string decompress(const EmbeddedAsset& asset) {
    BrotliDecoderState* decoder = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (decoder == nullptr) throw std::bad_alloc();
    std::string out;
    size_t available_in = asset.brotli.size();
    const auto* next_in = reinterpret_cast<const uint8_t*>(asset.brotli.data());
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // With no output buffer, the decoder writes into its own, which BrotliDecoderTakeOutput
        // then drains.
        size_t available_out = 0;
        result = BrotliDecoderDecompressStream(decoder, &available_in, &next_in, &available_out, nullptr, nullptr);
        size_t size = 0;
        const uint8_t* chunk = BrotliDecoderTakeOutput(decoder, &size);
        out.append(reinterpret_cast<const char*>(chunk), size);
        while (BrotliDecoderHasMoreOutput(decoder)) {
            chunk = BrotliDecoderTakeOutput(decoder, &size);
            out.append(reinterpret_cast<const char*>(chunk), size);
        }
    }
    BrotliDecoderDestroyInstance(decoder);
    // The loop also ends on NEEDS_MORE_INPUT, a stream cut short since all input was given at
    // once, or on ERROR; both throw after the decoder is freed.
    if (result != BROTLI_DECODER_RESULT_SUCCESS)
        throw std::runtime_error("embedded file " + std::string(asset.path) + " is not valid brotli");
    return out;
}

}  // namespace orvane::shell
