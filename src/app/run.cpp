#include "app/run.h"

#include <cstdio>
#include <filesystem>

#include "app/setup.h"
#include "platform/env_file.h"
#include "platform/paths.h"

namespace orvane {

// Until the window lands, the program prepares its database and ends.
int run(int, char**) {
    load_env_file(std::filesystem::current_path());
    try {
        prepare_database(paths::app_data_dir(), paths::resource_dir());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace orvane
