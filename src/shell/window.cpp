#include "shell/window.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "shell/bridge.h"
#include "shell/icon.h"
#include "shell/scheme.h"

namespace orvane::shell {
namespace {

// A proxy address at which nothing can listen.
constexpr const char* kNowhere = "http://127.0.0.1:0";

// The app's own pages, and the in-memory files they make for download.
bool is_own_address(std::string_view uri) {
    return uri.starts_with(kStartUrl) || uri.starts_with("blob:" + std::string(kStartUrl));
}

// Opens an address in the user's default browser, as the desktop does. Failures are ignored: the page
// has nothing to show for them.
void open_in_default_browser(GtkWidget* widget, const char* uri) {
    GdkAppLaunchContext* launch = gdk_display_get_app_launch_context(gtk_widget_get_display(widget));
    g_app_info_launch_default_for_uri_async(uri, G_APP_LAUNCH_CONTEXT(launch), nullptr, nullptr, nullptr);
    g_object_unref(launch);
}

// Only the app's own pages are shown. A link meant for a new window that leads to an https address
// (a video search, say) opens in the default browser instead; every other address is refused.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && is_own_address(uri)) return FALSE;
    if (uri != nullptr && type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION &&
        g_ascii_strncasecmp(uri, "https:", 6) == 0)
        open_in_default_browser(GTK_WIDGET(view), uri);
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, std::string(kExecutableName).c_str());
    webkit_application_info_set_version(info, 0, 1, 0);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), view);
}

void on_view_close(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

WebKitWebContext* make_web_context(const AppContext& app, const WindowOptions& options) {
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", options.web_data_dir.c_str(), "base-cache-directory", options.web_cache_dir.c_str(),
        nullptr);
    // The app's pages come through its own scheme, which is no network. Everything else the view might
    // connect to, a link's host warmed up before the click is refused, say, goes to a proxy on port 0
    // of the loopback address, where nothing can listen: the view makes no network contact at all.
    WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(kNowhere, nullptr);
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
    webkit_network_proxy_settings_free(proxy);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    register_app_scheme(context, app);
    return context;
}

}  // namespace

void open_main_window(const AppContext& app, Bridge& bridge, const WindowOptions& options) {
    const bool automation = options.automation == Automation::On;
    // Both live as long as the program.
    WebKitWebContext* context = make_web_context(app, options);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    bridge.install(content, options.automation);
    if (automation) webkit_web_context_set_automation_allowed(context, TRUE);

    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content, "is-controlled-by-automation", automation, nullptr));
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window, std::string(kWindowLabel).c_str());
    gtk_window_set_title(GTK_WINDOW(window), std::string(kWindowTitle).c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), kWindowWidth, kWindowHeight);
    GdkGeometry limits{};
    limits.min_width = kMinWindowWidth;
    limits.min_height = kMinWindowHeight;
    gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &limits, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    GdkPixbuf* icon = default_window_icon();
    gtk_window_set_icon(GTK_WINDOW(window), icon);
    g_object_unref(icon);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    if (automation) {
        g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
        g_signal_connect(view, "close", G_CALLBACK(on_view_close), window);
    }

    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    webkit_web_view_load_uri(view, std::string(kStartUrl).c_str());
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(GTK_WIDGET(view));
}

}  // namespace orvane::shell
