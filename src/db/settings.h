#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/connection.h"

// The settings table: one text value per key.
namespace orvane {

// The value of a settings key, or nothing when the key has no row.
std::optional<std::string> read_setting(Db& db, std::string_view key);
// Inserts the key or replaces its value.
void write_setting(Db& db, std::string_view key, std::string_view value);

}  // namespace orvane
