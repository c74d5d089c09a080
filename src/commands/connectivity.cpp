/*
 * Answers the connectivity check from the model server's tag list.
 */
#include "commands/connectivity.h"

#include "ai/ollama.h"

namespace orvane::commands {

Json check_connectivity(const Args&) { return tag_list_answers(kTagsTimeout); }

}  // namespace orvane::commands
