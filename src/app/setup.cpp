#include "app/setup.h"

#include "db/schema.h"

namespace orvane {

Db prepare_database(const std::filesystem::path& data_dir, const std::filesystem::path& resource_dir) {
    (void)resource_dir;
    Db db = [&] {
        try {
            return open_database(data_dir);
        } catch (const DbError& e) {
            throw StartupError(e.what());
        }
    }();
    try {
        create_schema(db);
    } catch (const DbError& e) {
        throw StartupError(std::string("Failed to init database schema: ") + e.what());
    }
    return db;
}

}  // namespace orvane
