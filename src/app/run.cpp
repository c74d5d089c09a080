#include "app/run.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ai/runtime.h"
#include "app/setup.h"
#include "dispatch/dispatcher.h"
#include "dispatch/table.h"
#include "platform/env_file.h"
#include "platform/paths.h"
#include "platform/worker_pool.h"
#include "shell/config.h"
#include "shell/window.h"

namespace orvane {
namespace {

// Exit status of a start-up that cannot go on.
constexpr int kFatalStatus = 101;

[[noreturn]] void fatal(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(kFatalStatus);
}

// What the commands share for the life of the program. It is never destroyed: at exit, asynchronous
// commands may still be running on the workers, and the end of the process is what stops them.
struct App {
    DemoPasswords demo_passwords;
    std::filesystem::path data_dir;
    std::unique_ptr<DbState> db;
    std::unique_ptr<AiRuntimeState> runtime;
    WorkerPool pool;
    std::unique_ptr<Dispatcher> dispatcher;
};

// Runs once before the window shows: the database with its schema, demo school and default pack, then
// the model server. Returns the error that makes start-up fail; the schema and seed failures end the
// program here.
std::optional<std::string> init_app(App& app) {
    const std::filesystem::path resource_dir = paths::resource_dir();
    try {
        app.data_dir = paths::app_data_dir();
        app.db = std::make_unique<DbState>(prepare_database(app.data_dir, resource_dir, app.demo_passwords));
    } catch (const OpenDatabaseError& e) {
        return e.what();
    } catch (const StartupError& e) {
        fatal(e.what());
    } catch (const std::exception& e) {  // no application data directory
        return e.what();
    }
    app.dispatcher = std::make_unique<Dispatcher>(command_table(), app.db.get(), app.pool);
    app.runtime = start_ai_runtime(resource_dir, app.data_dir);
    return std::nullopt;
}

// At exit: stops the model server if this program started it. A server that was already running is
// left alone.
void on_exit(App& app) {
    if (app.runtime) app.runtime->stop_started_server();
}

bool has_flag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == flag) return true;
    return false;
}

}  // namespace

int run(int argc, char** argv) {
    try {
        load_env_file(std::filesystem::current_path());
    } catch (const std::exception&) {
        // No working directory: there is no .env to load.
    }
    // Before any thread or child process starts: the passwords stay in memory, out of the environment.
    DemoPasswords demo_passwords = take_demo_passwords();
    App& app = *new App;
    app.demo_passwords = std::move(demo_passwords);
    const auto automation = has_flag(argc, argv, "--automation") ? shell::Automation::On : shell::Automation::Off;
    const shell::AppContext& context = *new shell::AppContext(shell::build_app_context());

    g_set_prgname(std::string(shell::kExecutableName).c_str());
    g_set_application_name(std::string(shell::kWindowTitle).c_str());
    if (!gtk_init_check(&argc, &argv)) fatal("Failed to build the application: cannot open the display");

    if (auto error = init_app(app)) fatal("Failed to build the application: " + *error);

    const char* cache = g_get_user_cache_dir();
    shell::open_main_window(context, *app.dispatcher,
                            {automation, app.data_dir / "webview", std::filesystem::path(cache) / paths::kIdentifier});
    gtk_main();
    on_exit(app);
    // Asynchronous commands may still be running on the workers, and they use the command table and
    // other static data: end the process without running static destructors under them.
    std::fflush(nullptr);
    std::quick_exit(0);
}

}  // namespace orvane
