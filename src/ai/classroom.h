#pragma once

// Classroom mode's model requests: the persona teaching a whole class on a board. Each request builds
// its prompts (the persona prompt, then a "## CLASSROOM MODE" block), asks the model once through the
// model client, and reads the answer into its record with the strict JSON reader. None of them reads
// the database or keeps state: the callers choose the model and bring the curriculum context.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/generated_lesson.h"
#include "platform/json.h"
#include "platform/json_reader.h"

namespace orvane {

// The plan of one lesson: its title and the titles of its short segments, in teaching order.
struct LessonPlan {
    std::string title;
    std::vector<std::string> segment_titles;

    Json to_json() const;
    static LessonPlan read(json::Reader& reader);
};

// What is taught in one segment: the board steps, then one question for the class.
struct TeachingSegment {
    std::vector<BoardStep> board_steps;
    std::string check_question;

    Json to_json() const;
    static TeachingSegment read(json::Reader& reader);
};

// The persona's judgement of one student's answer; `remediation` is a re-explanation, when given.
struct AnswerEvaluation {
    bool is_correct = false;
    std::string feedback;
    std::optional<std::string> remediation;

    Json to_json() const;
    static AnswerEvaluation read(json::Reader& reader);
};

// A lesson opened in one request: a greeting and introduction, teaching points, one question.
struct LessonSegment {
    std::string introduction;
    std::vector<std::string> teaching_points;
    std::string check_question;

    Json to_json() const;
    static LessonSegment read(json::Reader& reader);
};

struct ClassQuizQuestion {
    std::string question;
    std::string answer;  // with brief working for maths, for the teacher to mark by

    Json to_json() const;
    static ClassQuizQuestion read(json::Reader& reader);
};

struct ClassQuiz {
    std::string title;
    std::vector<ClassQuizQuestion> questions;

    Json to_json() const;
    static ClassQuiz read(json::Reader& reader);
};

// A written lesson note in the Nigerian format, for the teacher to review.
struct LessonNote {
    std::string title;
    std::vector<std::string> objectives;
    std::vector<std::string> key_points;  // in teaching order
    std::vector<std::string> examples;
    std::vector<std::string> homework;

    Json to_json() const;
    static LessonNote read(json::Reader& reader);
};

// What a classroom request is about, the texts exactly as the teacher chose them.
struct ClassTopic {
    std::string_view subject;
    std::string_view topic;
    std::string_view class_level;
};

// How many characters of curriculum context the classroom's prompts carry (the lesson start excepted).
inline constexpr std::size_t kClassroomContextChars = 1500;

// The plan of a lesson on the topic. `context` is the curriculum context, already cut; it may be empty.
LessonPlan generate_lesson_plan(const std::string& model, const ClassTopic& lesson, std::string_view context);

// Segment `number` of `count` (counted from 1, passed on unchecked) of the lesson, titled `segment_title`.
TeachingSegment generate_teaching_segment(const std::string& model, const ClassTopic& lesson,
                                          std::string_view segment_title, std::string_view context,
                                          uint64_t number, uint64_t count);

// Whether a student's answer to the question the class was asked is right, with feedback.
AnswerEvaluation evaluate_answer(const std::string& model, std::string_view subject, std::string_view topic,
                                 std::string_view question, std::string_view student_answer);

// A whole lesson opened in one request; `context` is used whole.
LessonSegment generate_lesson_start(const std::string& model, const ClassTopic& lesson, std::string_view context);

// A short spoken explanation, as plain text. `mode` "simpler" re-explains for one student (named, or
// "one of the students" without a name), "prerequisites" re-teaches what must come first, and any
// other text explains the topic to the whole class.
std::string explain_for_class(const std::string& model, const ClassTopic& lesson, std::string_view mode,
                              const std::optional<std::string>& student_name, std::string_view context);

ClassQuiz generate_class_quiz(const std::string& model, const ClassTopic& lesson, std::string_view context);

LessonNote generate_lesson_note(const std::string& model, const ClassTopic& lesson, std::string_view context);

}  // namespace orvane
