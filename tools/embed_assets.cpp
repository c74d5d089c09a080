// embed_assets: turns the built web interface into C++ source for the program.
//
//   embed_assets ASSET_DIR OUTPUT.cpp DEPFILE
//
// Every file under ASSET_DIR becomes one entry of a table sorted by URL path ("/index.html",
// "/assets/index-1a2b.js", …), holding its MIME type and its bytes compressed with brotli. The SHA-256
// hashes of the inline scripts of the HTML files go into a list that the content security policy admits.
// DEPFILE names every file read, so the build regenerates the source whenever one of them changes.

#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct File {
    std::string url_path;
    fs::path source;
    std::string mime;
    std::string compressed;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::string mime_type(const fs::path& path) {
    static const std::map<std::string, std::string> kTypes = {
        {".html", "text/html"},      {".js", "text/javascript"},   {".mjs", "text/javascript"},
        {".css", "text/css"},        {".json", "application/json"}, {".map", "application/json"},
        {".svg", "image/svg+xml"},   {".png", "image/png"},        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},     {".gif", "image/gif"},        {".webp", "image/webp"},
        {".ico", "image/x-icon"},    {".woff2", "font/woff2"},     {".woff", "font/woff"},
        {".ttf", "font/ttf"},        {".otf", "font/otf"},         {".txt", "text/plain"},
        {".wasm", "application/wasm"},
    };
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = kTypes.find(ext);
    return it == kTypes.end() ? "application/octet-stream" : it->second;
}

std::string brotli(const std::string& data) {
    std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
    size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                               reinterpret_cast<const uint8_t*>(data.data()), &size,
                               reinterpret_cast<uint8_t*>(out.data())))
        throw std::runtime_error("brotli compression failed");
    out.resize(size);
    return out;
}

// "'sha256-…'" for the text of every <script> element without a src attribute.
void collect_inline_script_hashes(const std::string& html, std::vector<std::string>& hashes) {
    std::string lower = html;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t at = 0;
    while ((at = lower.find("<script", at)) != std::string::npos) {
        const size_t tag_end = lower.find('>', at);
        if (tag_end == std::string::npos) break;
        const size_t close = lower.find("</script", tag_end);
        if (close == std::string::npos) break;
        const std::string tag = lower.substr(at, tag_end - at);
        if (tag.find(" src=") == std::string::npos && close > tag_end + 1) {
            const std::string body = html.substr(tag_end + 1, close - tag_end - 1);
            GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
            g_checksum_update(sum, reinterpret_cast<const guchar*>(body.data()), static_cast<gssize>(body.size()));
            guint8 digest[32];
            gsize length = sizeof digest;
            g_checksum_get_digest(sum, digest, &length);
            g_checksum_free(sum);
            gchar* base64 = g_base64_encode(digest, length);
            hashes.push_back("'sha256-" + std::string(base64) + "'");
            g_free(base64);
        }
        at = close;
    }
}

// A C++ string literal of any bytes, split over lines; every byte outside printable ASCII is a
// three-digit octal escape, so no escape can swallow the character after it.
void write_literal(std::ostream& out, const std::string& bytes) {
    out << "\n    \"";
    int column = 0;
    for (unsigned char c : bytes) {
        if (column >= 96) {
            out << "\"\n    \"";
            column = 0;
        }
        if (c == '"' || c == '\\') {
            out << '\\' << c;
            column += 2;
        } else if (c >= 0x20 && c < 0x7f && c != '?') {
            out << c;
            column += 1;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out << escape;
            column += 4;
        }
    }
    out << '"';
}

std::string quoted(const std::string& text) {
    std::ostringstream out;
    write_literal(out, text);
    std::string s = out.str();
    return s.substr(s.find('"'));
}

std::string depfile_escape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '$') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: embed_assets ASSET_DIR OUTPUT.cpp DEPFILE\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const fs::path output = argv[2];
    const fs::path depfile = argv[3];
    try {
        std::vector<File> files;
        std::vector<std::string> hashes;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string data = read_file(entry.path());
            File file;
            file.url_path = "/" + fs::relative(entry.path(), root).generic_string();
            file.source = entry.path();
            file.mime = mime_type(entry.path());
            file.compressed = brotli(data);
            if (file.mime == "text/html") collect_inline_script_hashes(data, hashes);
            files.push_back(std::move(file));
        }
        if (std::none_of(files.begin(), files.end(), [](const File& f) { return f.url_path == "/index.html"; }))
            throw std::runtime_error(root.string() + " holds no index.html");
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.url_path < b.url_path; });
        std::sort(hashes.begin(), hashes.end());
        hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());

        std::ostringstream out;
        out << "// Generated by embed_assets from " << root.generic_string() << ". Do not edit.\n"
            << "#include <array>\n\n#include \"shell/assets.h\"\n\nnamespace orvane::shell {\nnamespace {\n\n";
        for (size_t i = 0; i < files.size(); ++i) {
            out << "// " << files[i].url_path << "\nconstexpr char kData" << i << "[] =";
            write_literal(out, files[i].compressed);
            out << ";\n\n";
        }
        out << "constexpr EmbeddedAsset kAssets[] = {\n";
        for (size_t i = 0; i < files.size(); ++i)
            out << "    {" << quoted(files[i].url_path) << ", " << quoted(files[i].mime) << ", {kData" << i
                << ", sizeof kData" << i << " - 1}},\n";
        out << "};\n\n";
        out << "constexpr std::array<std::string_view, " << hashes.size() << "> kInlineScriptHashes = {";
        for (const auto& hash : hashes) out << quoted(hash) << ", ";
        out << "};\n\n}  // namespace\n\n"
            << "std::span<const EmbeddedAsset> embedded_assets() { return kAssets; }\n\n"
            << "std::span<const std::string_view> inline_script_hashes() { return kInlineScriptHashes; }\n\n"
            << "}  // namespace orvane::shell\n";

        std::ofstream source(output, std::ios::binary);
        source << out.str();
        source.close();
        if (!source) throw std::runtime_error("cannot write " + output.string());
        std::ofstream deps(depfile);
        deps << depfile_escape(fs::absolute(output).string()) << ":";
        for (const auto& file : files) deps << " \\\n  " << depfile_escape(file.source.string());
        deps << "\n";
        if (!deps) throw std::runtime_error("cannot write " + depfile.string());
    } catch (const std::exception& e) {
        std::cerr << "embed_assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
