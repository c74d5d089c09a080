#pragma once

// A whole classroom lesson made once by the model and stored for replay: its title and, segment by
// segment, what goes on the board, what is said and the question that closes the segment. The same
// record travels in curriculum packs.

#include <string>
#include <string_view>
#include <vector>

#include "db/connection.h"
#include "platform/json.h"
#include "platform/json_reader.h"

namespace orvane {

// One step on the classroom board. `action` is asked of the model as "heading", "write", "equation",
// "highlight" or "diagram", but any text is kept.
struct BoardStep {
    std::string action;
    std::string content;
    std::string narration;

    Json to_json() const;
    static BoardStep read(json::Reader& reader);
    bool operator==(const BoardStep&) const = default;
};

struct GeneratedSegment {
    std::string title;
    std::vector<BoardStep> board_steps;
    std::string check_question;

    Json to_json() const;
    static GeneratedSegment read(json::Reader& reader);
    bool operator==(const GeneratedSegment&) const = default;
};

struct GeneratedLesson {
    std::string subject;
    std::string class_level;
    std::string topic;
    std::string title;
    std::vector<GeneratedSegment> segments;

    Json to_json() const;
    // One line of JSON without white space, as the lesson is stored.
    std::string to_compact_text() const;
    static GeneratedLesson read(json::Reader& reader);
    bool operator==(const GeneratedLesson&) const = default;
};

// Reads a whole text as one lesson; only white space may surround it. Throws json::ReadError.
GeneratedLesson read_generated_lesson(std::string_view text);

// Stores a lesson under its subject, class level and topic (compared byte for byte): a new row with a
// new id, or the stored row's title and content replaced and its time renewed, its id kept. `content` is
// the lesson's compact text. Throws DbError.
void store_generated_lesson(Db& db, const GeneratedLesson& lesson, const std::string& content);

}  // namespace orvane
