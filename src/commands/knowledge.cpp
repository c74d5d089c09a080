#include "commands/knowledge.h"

namespace orvane {

// The knowledge base arrives with its own feature.
PackImportResult import_bundled_pack(Db&, std::string_view) { return {}; }

}  // namespace orvane
