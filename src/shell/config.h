#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/assets.h"

namespace orvane::shell {

// The application's identity and its one window.
inline constexpr std::string_view kProductName = "Orvane";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr std::string_view kExecutableName = "orvanedesk";
inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Orvane AI Tutor";
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 800;
inline constexpr int kMinWindowWidth = 900;
inline constexpr int kMinWindowHeight = 600;

// The interface's origin, and the address the window opens.
inline constexpr std::string_view kScheme = "app";
inline constexpr std::string_view kStartUrl = "app://localhost/";

// Nothing in the page may connect anywhere but its own origin; the bridge is not a connection.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; connect-src 'self'; "
    "media-src 'self' blob:; img-src 'self' data: blob:";

// What the window is built from: fixed when the program is built, assembled once at start-up.
struct AppContext {
    std::span<const EmbeddedAsset> assets;
    std::string content_security_policy;  // the policy above, its script-src extended by the inline-script hashes
};

AppContext build_app_context();

}  // namespace orvane::shell
