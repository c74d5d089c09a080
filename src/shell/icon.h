#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace orvane::shell {

// The default window icon, 32 × 32: the logo's dark green block resting on its orange block, on a
// transparent ground. The caller owns the returned reference.
GdkPixbuf* default_window_icon();

}  // namespace orvane::shell
