#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"

// The curriculum search: passages of the full-text index ranked for a topic, and what the curriculum
// says about a topic as one block of prompt text. Every function here only reads, and runs under the
// database lock that its caller holds for the whole call.
namespace orvane {

// One curriculum passage found by the full-text search: its negated bm25 score (larger is better) and
// the passage under a one-line "[source type — class — title]" header.
struct Hit {
    double relevance = 0;
    std::string excerpt;
};

// Which passages a full-text search looks at: ordinary curriculum text or the exam bank (past questions).
enum class Passages { Ordinary, ExamBank };

// The quoted, lower-cased full-text terms of a topic, in order: each run of letters and digits longer
// than 2 bytes. Joined by " OR " they always form a valid MATCH expression, whatever the topic holds.
std::vector<std::string> fts_query_terms(std::string_view topic);

// The best 12 passages of the subject at any of the class keys that match the expression, in rank order.
// Throws DbError when the statement cannot be prepared or bound; a row that cannot be read is skipped
// and a failure part-way through keeps the hits read before it. No class keys: no hits, no query.
std::vector<Hit> search_curriculum_fts(Db& db, std::string_view match_expression, std::string_view subject,
                                       const std::vector<std::string>& class_keys, Passages passages);

// The matching topics, lessons and best four curriculum passages for a topic of a subject and class, as
// one block of prompt text, or "" when nothing matches. Throws DbError when the topics or lessons
// statement cannot be prepared or bound; a failing full-text search only drops the passages.
std::string build_curriculum_context(Db& db, std::string_view topic, std::string_view subject,
                                     std::string_view class_level);

}  // namespace orvane
