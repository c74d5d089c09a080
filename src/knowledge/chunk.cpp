/*
 * Cuts a text into index chunks in three passes: line ends are made "\n", the text is split into
 * trimmed paragraphs at blank lines, and chunk_text packs those paragraphs into chunks, handing
 * any single paragraph over kChunkLimit to cut_long_paragraph. The paragraph views point into the
 * normalised copy that chunk_text holds, so that copy must outlive every view until the chunks are
 * built.
 */
#include "knowledge/chunk.h"

#include "platform/text.h"

namespace orvane {
namespace {

struct Char {
    std::size_t length;
    bool space;  // Unicode White_Space
};

// Gives the byte length and the white-space test of the character starting at pos. An ASCII byte
// is decided directly: space, tab, LF, VT, FF or CR count as white space. Anything else is decoded
// by text::next_code_point, and how far it advances gives the length.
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

// Splits at each "\n\n" and drops pieces that trim to nothing, so "a\n\n\nb" gives "a" and "b":
// the third newline stays at the head of the second piece and is trimmed away.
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
        // Flushes before a word that would overflow: a 1195-byte piece and a 5-byte word need 1195
        // + 1 + 5 = 1201 bytes, so the piece is pushed and the word starts the next one.
        if (!piece.empty() && piece.size() + 1 + word.size() > kChunkLimit) {
            chunks.push_back(std::move(piece));
            piece.clear();
        }
        if (!piece.empty()) piece += ' ';
        piece += word;
    };
    // npos while between words, otherwise the byte where the current word began.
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

}  // namespace

std::vector<std::string> chunk_text(std::string_view text) {
    const std::string normalised = normalise_line_ends(text);
    std::vector<std::string> chunks;
    std::vector<std::string_view> pending;
    std::size_t pending_size = 0;  // the paragraphs' bytes, separators not counted
    for (std::string_view paragraph : paragraphs(normalised)) {
        if (paragraph.size() > kChunkLimit) {
            // A long paragraph ends the current run with no overlap: the packed paragraphs are
            // pushed first, and nothing carries over into or out of its pieces.
            if (!pending.empty()) chunks.push_back(join_paragraphs(pending));
            pending.clear();
            pending_size = 0;
            cut_long_paragraph(paragraph, chunks);
            continue;
        }
        // The sizes leave out the "\n\n" separators, so three 400-byte paragraphs fit exactly and
        // join into a 1204-byte chunk.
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

}  // namespace orvane
