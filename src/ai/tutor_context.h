#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/connection.h"

// The tutor's prompt context from the school's own records: how to teach a topic, and who the student
// is. Every function here only reads, and runs under the database lock that its caller holds for the
// whole call.
namespace orvane {

// How to teach a topic: its curriculum context, teaching notes, best-rated explanations and, given a
// student, that student's open mistakes on it. "" when there is none of these. Never fails.
std::string build_teaching_context(Db& db, std::string_view topic, std::string_view subject,
                                   std::string_view class_level, std::optional<std::string_view> student_id);

// Who the student is: the profile, the last three conversation summaries and quiz results, and the five
// most frequent open mistakes. Always starts with the profile heading, name and class. Never fails.
std::string build_learner_context(Db& db, std::string_view student_id, std::string_view student_name,
                                  std::string_view class_level);

}  // namespace orvane
