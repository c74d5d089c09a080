#include "app/setup.h"

#include "db/schema.h"
#include "db/seed.h"
#include "knowledge/pack.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace orvane {
namespace {

void load_default_pack(Db& db, const std::filesystem::path& resource_dir) {
    // A file that is not UTF-8 throughout cannot be read as text, whatever parts of it the importer reads.
    const auto text = files::read_or_none(resource_dir / "default_curriculum_pack.json");
    if (!text || !text::is_valid_utf8(*text)) return;
    try {
        const PackImportResult result = import_bundled_pack(db, *text);
        if (result.documents > 0)
            log::info(log::kApp, "Seeded " + std::to_string(result.documents) + " curriculum documents from bundled pack");
    } catch (const std::exception& e) {
        log::warn(log::kApp, std::string("Bundled curriculum pack not loaded: ") + e.what());
    }
}

}  // namespace

Db prepare_database(const std::filesystem::path& data_dir, const std::filesystem::path& resource_dir,
                    const DemoPasswords& passwords, std::stop_token stop) {
    Db db = [&] {
        try {
            return open_database(data_dir);
        } catch (const DbError& e) {
            throw OpenDatabaseError(e.what());
        }
    }();
    // Another program may hold the file's lock for long: a start beside this one, setting up the same new
    // file, or a large pack import. Each step below first reads whether its part is already there and asks
    // for the write lock only when it is not. The start cannot go on without the database, so meanwhile it
    // waits for a lock however long it is held; once it is done, the database's uses wait no longer than
    // the busy timeout. A program that closes meanwhile stops waiting.
    db.set_lock_wait(LockWait::Unlimited, std::move(stop));
    try {
        create_schema(db);
    } catch (const DbError& e) {
        throw StartupError(std::string("Failed to init database schema: ") + e.what());
    }
    try {
        seed_demo_data(db, passwords);
    } catch (const std::exception& e) {
        throw StartupError(std::string("Failed to seed database: ") + e.what());
    }
    load_default_pack(db, resource_dir);
    db.set_lock_wait(LockWait::BusyTimeout);
    return db;
}

}  // namespace orvane
