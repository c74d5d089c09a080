/*
 * Serves the embedded interface files to WebKit through the app scheme. register_app_scheme marks
 * the scheme secure and CORS-enabled and hands serve the AppContext as untyped user data. serve
 * then decodes each request's path, looks the asset up and decompresses it. It answers 200 with
 * the asset's MIME type and the content security policy, or it finishes the request with a GIO
 * error.
 */
#include "shell/scheme.h"

#include <libsoup/soup.h>

#include <stdexcept>
#include <string>

namespace orvane::shell {
namespace {

void serve(WebKitURISchemeRequest* request, gpointer data) {
    const auto& app = *static_cast<const AppContext*>(data);
    const char* raw_path = webkit_uri_scheme_request_get_path(request);
    // A missing path is read as "/". An escape GLib cannot decode yields null, and the lookup then
    // gets an empty path.
    char* decoded = g_uri_unescape_string(raw_path != nullptr ? raw_path : "/", nullptr);
    const std::string path = decoded != nullptr ? decoded : "";
    g_free(decoded);

    const EmbeddedAsset* asset = find_asset(app.assets, path);
    std::string body;
    try {
        // A null asset and a decompression failure end the same way: the request fails with
        // G_IO_ERROR_FAILED and the exception's text, and no response is built.
        if (asset == nullptr) throw std::runtime_error("the interface holds no index.html");
        body = decompress(*asset);
    } catch (const std::exception& e) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, e.what());
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }

    // The body moves to the heap and the GBytes owns it, deleting it when its last reference goes,
    // so the stream may read it after this call returns.
    auto* owned = new std::string(std::move(body));
    const auto length = static_cast<gint64>(owned->size());
    GBytes* bytes = g_bytes_new_with_free_func(owned->data(), owned->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, owned);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response, std::string(asset->mime).c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", app.content_security_policy.c_str());
    soup_message_headers_append(headers, "Content-Type", std::string(asset->mime).c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);
    // These drop the references this function took from the three constructors above.
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const AppContext& app) {
    const std::string scheme(kScheme);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    // No destroy notify is given, so the scheme keeps a bare pointer to `app` for as long as the
    // context serves it.
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, const_cast<AppContext*>(&app), nullptr);
}

}  // namespace orvane::shell
