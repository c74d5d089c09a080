/*
 * Reads and writes single text values in the settings table by key, one SQL statement per call.
 */
#include "db/settings.h"

namespace orvane {

constexpr const char* kSelectSetting = "SELECT value FROM settings WHERE key = ?1";
// The upsert makes writing an existing key replace its value instead of failing on the key's
// uniqueness.
constexpr const char* kUpsertSetting =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

std::optional<std::string> read_setting(Db& db, std::string_view key) {
    auto stmt = db.prepare(kSelectSetting);
    stmt.bind(1, key);
    if (!stmt.step()) return std::nullopt;
    return stmt.text(0);
}

void write_setting(Db& db, std::string_view key, std::string_view value) { db.execute(kUpsertSetting, key, value); }

}  // namespace orvane
