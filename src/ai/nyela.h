#pragma once

#include <string_view>

// The tutor persona, Nyela: the fixed text that opens the system message of the student tutor chat and of
// every classroom request. Callers put it first, then "\n\n", then their own block; it is never cut,
// escaped or rewritten.
namespace orvane {

// 88 lines, every one ending in CR LF (the last included); UTF-8, with em dashes and the naira sign.
extern const std::string_view NYELA_SYSTEM_PROMPT;

}  // namespace orvane
