#include "commands/settings.h"

namespace orvane {

constexpr const char* kSelectSetting = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsertSetting =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

std::optional<std::string> read_setting(Db& db, std::string_view key) {
    auto stmt = db.prepare(kSelectSetting);
    stmt.bind(1, key);
    if (!stmt.step()) return std::nullopt;
    return stmt.text(0);
}

void write_setting(Db& db, std::string_view key, std::string_view value) { db.execute(kUpsertSetting, key, value); }

namespace commands {

Json get_setting(Db& db, const Args& args) {
    auto value = read_setting(db, args.str("key"));
    return value ? Json(*value) : Json(nullptr);
}

Json set_setting(Db& db, const Args& args) {
    write_setting(db, args.str("key"), args.str("value"));
    return nullptr;
}

}  // namespace commands
}  // namespace orvane
