#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvane::shell {

// One file of the built web interface, compiled into the program: its URL path ("/index.html",
// "/assets/index-1a2b3c.js"), its MIME type and its bytes compressed with brotli.
struct EmbeddedAsset {
    std::string_view path;
    std::string_view mime;
    std::string_view brotli;
};

// The table generated from the built interface at build time, sorted by path.
std::span<const EmbeddedAsset> embedded_assets();

// The "'sha256-…'" sources of the inline scripts in the interface's pages, for the content security policy.
std::span<const std::string_view> inline_script_hashes();

// The file served for a path of the app's origin: the path itself, else the path with ".html" appended,
// else the path followed by "/index.html", else "/index.html", so that every route of the interface,
// loaded directly or on reload, gets the page. `table` is sorted by path. Null only when the table has
// no "/index.html".
const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> table, std::string_view path);

// The file's bytes. Throws std::runtime_error when the stored bytes are not valid brotli.
std::string decompress(const EmbeddedAsset& asset);

}  // namespace orvane::shell
