#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Cutting curriculum texts into the chunks that the knowledge base indexes and searches.
namespace orvane {

// The largest chunk, in UTF-8 bytes, that paragraphs are packed into and long paragraphs are cut to.
inline constexpr std::size_t kChunkLimit = 1200;

// Cuts a text into the chunks the index stores: paragraphs (split at blank lines, trimmed of Unicode
// white space) packed up to the limit, each chunk but the last of a run repeated at the head of the
// next; a paragraph over the limit cut at white space into pieces of its own. Never fails; a text
// without any non-blank paragraph gives no chunks.
std::vector<std::string> chunk_text(std::string_view text);

}  // namespace orvane
