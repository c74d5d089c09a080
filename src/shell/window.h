#pragma once

#include <filesystem>

#include "shell/bridge.h"
#include "shell/config.h"

namespace orvane::shell {

struct WindowOptions {
    Automation automation = Automation::Off;
    std::filesystem::path web_data_dir;   // the web view's own storage (the interface's local storage)
    std::filesystem::path web_cache_dir;
};

// Opens the window "main" on the interface's page, with the app scheme and the command bridge, and
// quits the GTK main loop when the window is closed. Only pages of app://localhost are shown: other
// navigation is refused, except that a link to an https address meant for a new window opens in the
// default browser. The view makes no network contact. With automation on, a WebDriver session gets
// this window's view and closing the session closes the window. `app` and `bridge` must live until the
// main loop ends. Call after gtk_init.
void open_main_window(const AppContext& app, Bridge& bridge, const WindowOptions& options);

}  // namespace orvane::shell
