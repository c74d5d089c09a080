#include "app/run.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "ai/runtime.h"
#include "app/setup.h"
#include "commands/table.h"
#include "dispatch/dispatcher.h"
#include "platform/env_file.h"
#include "platform/paths.h"
#include "platform/worker_pool.h"
#include "shell/bridge.h"
#include "shell/config.h"
#include "shell/window.h"

namespace orvane {
namespace {

// Exit status of a start-up that cannot go on.
constexpr int kFatalStatus = 101;
constexpr std::string_view kBuildFailed = "Failed to build the application: ";

[[noreturn]] void fatal(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(kFatalStatus);
}

// What the commands share for the life of the program. It is never destroyed: at exit, asynchronous
// commands may still be running on the workers, and the end of the process is what stops them.
struct App {
    DemoPasswords demo_passwords;
    std::filesystem::path resource_dir;
    std::filesystem::path data_dir;
    std::unique_ptr<DbState> db;
    std::optional<std::string> failure;  // why start-up cannot go on, in the words it ends with
    std::unique_ptr<AiRuntimeState> runtime;
    WorkerPool pool;
    std::unique_ptr<Dispatcher> dispatcher;
    shell::Bridge bridge{command_table()};
    std::jthread setup;
};

// On the main thread, once the database is ready or has failed: a failure ends the program before any
// command has run; otherwise the commands that waited for the database run, and later ones at once.
gboolean on_database_ready(gpointer data) {
    App& app = *static_cast<App*>(data);
    if (app.failure) fatal(*app.failure);
    app.dispatcher = std::make_unique<Dispatcher>(command_table(), app.db.get(), app.pool);
    app.bridge.open(*app.dispatcher);
    return G_SOURCE_REMOVE;
}

// The setup hook, on a thread of its own while the window and the web view start: the database with
// its schema, demo school and default pack, then the model server. The main thread learns of the
// database through on_database_ready.
void init_app(std::stop_token stop, App& app) {
    try {
        app.db = std::make_unique<DbState>(
            prepare_database(app.data_dir, app.resource_dir, app.demo_passwords, std::move(stop)));
    } catch (const OpenDatabaseError& e) {
        app.failure = std::string(kBuildFailed) + e.what();
    } catch (const StartupError& e) {
        app.failure = e.what();
    } catch (const std::exception& e) {
        app.failure = std::string(kBuildFailed) + e.what();
    }
    // At the main loop's default priority: calls may be waiting, and idle sources run only when the loop
    // has nothing else to do.
    g_idle_add_full(G_PRIORITY_DEFAULT, on_database_ready, &app, nullptr);
    if (app.failure) return;
    app.runtime = start_ai_runtime(app.resource_dir, app.data_dir);
}

// At exit: stops the model server if this program started it, once start-up has settled whether it
// did. A server that was already running is left alone. A start still waiting for another program's
// lock on the database gives up.
void on_exit(App& app) {
    app.setup.request_stop();
    if (app.setup.joinable()) app.setup.join();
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
    const auto automation = has_flag(argc, argv, "--automation") ? shell::Automation::On : shell::Automation::Off;
    const shell::AppContext& context = *new shell::AppContext(shell::build_app_context());

    g_set_prgname(std::string(shell::kExecutableName).c_str());
    g_set_application_name(std::string(shell::kWindowTitle).c_str());
    if (!gtk_init_check(&argc, &argv)) fatal(std::string(kBuildFailed) + "cannot open the display");

    App& app = *new App;
    app.demo_passwords = std::move(demo_passwords);
    app.resource_dir = paths::resource_dir();
    try {
        app.data_dir = paths::app_data_dir();
    } catch (const std::exception& e) {  // no application data directory
        fatal(std::string(kBuildFailed) + e.what());
    }
    // The database is prepared while the web view starts; calls from the page wait for it.
    app.setup = std::jthread(init_app, std::ref(app));

    const char* cache = g_get_user_cache_dir();
    shell::open_main_window(context, app.bridge,
                            {automation, app.data_dir / "webview", std::filesystem::path(cache) / paths::kIdentifier});
    gtk_main();
    on_exit(app);
    // Asynchronous commands may still be running on the workers, and they use the command table and
    // other static data: end the process without running static destructors under them.
    std::fflush(nullptr);
    std::quick_exit(0);
}

}  // namespace orvane
