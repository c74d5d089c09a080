#pragma once

#include <webkit2/webkit2.h>

#include "shell/config.h"

namespace orvane::shell {

// Serves the embedded interface under app://localhost/ in `context`: each file with its MIME type and
// the content security policy, and the page itself for any path the table does not hold. The scheme is
// secure and CORS-enabled so module scripts, local storage and the policy behave as on https. `app`
// must outlive the context.
void register_app_scheme(WebKitWebContext* context, const AppContext& app);

}  // namespace orvane::shell
