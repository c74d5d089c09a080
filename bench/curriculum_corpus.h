#pragma once

#include <filesystem>

#include "db/connection.h"

// The knowledge base the benchmarks search: 50,000 curriculum passages in "orvane.db" in a temporary
// folder, built on first use and kept for the run.
namespace orvane::bench {

Db& corpus_db();
std::filesystem::path corpus_folder();

}  // namespace orvane::bench
