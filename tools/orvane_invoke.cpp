// orvane-invoke: calls one command through the dispatcher, as the window would, and prints the reply.
//
//   orvane-invoke [--data-dir DIR] COMMAND [JSON-ARGS]
//
// Opens (and on first use creates, seeds and fills) the database in DIR, by default the application
// data directory. Prints the JSON reply on standard output and exits 0, or prints the error text on
// standard error and exits 1. Exit 2 means the tool itself was used wrongly or could not start.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/setup.h"
#include "commands/table.h"
#include "dispatch/dispatcher.h"
#include "platform/env_file.h"
#include "platform/paths.h"

using namespace orvane;

namespace {

int usage() {
    std::cerr << "usage: orvane-invoke [--data-dir DIR] COMMAND [JSON-ARGS]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data_dir;
    int i = 1;
    if (i < argc && std::string(argv[i]) == "--data-dir") {
        if (i + 1 >= argc) return usage();
        data_dir = argv[i + 1];
        i += 2;
    }
    if (i >= argc || argc - i > 2) return usage();
    const std::string name = argv[i];
    const std::string args_text = i + 1 < argc ? argv[i + 1] : "{}";

    Json args;
    try {
        args = parse_outside_json(args_text);
    } catch (const std::exception& e) {
        std::cerr << "JSON-ARGS is not JSON: " << e.what() << "\n";
        return 2;
    }

    try {
        load_env_file(std::filesystem::current_path());
        const DemoPasswords passwords = take_demo_passwords();
        if (data_dir.empty()) data_dir = paths::app_data_dir();
        DbState db(prepare_database(data_dir, paths::resource_dir(), passwords));
        WorkerPool pool(4);
        Dispatcher dispatcher(command_table(), &db, pool);
        const Outcome outcome = dispatcher.call(name, std::move(args));
        if (outcome.ok) {
            std::cout << outcome.text << "\n";
            return 0;
        }
        std::cerr << outcome.text << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}
