#pragma once

#include <webkit2/webkit2.h>

#include "dispatch/dispatcher.h"

namespace orvane::shell {

// Carries the page's command calls to the dispatcher. Injects window.__ORVANE__.invoke(name, args)
// into the top frame of the app's own page at document start; its promise resolves with the command's
// reply or rejects with the command's error text (a string). Only calls made through that function are
// taken: each carries a key made at start-up, which no other frame or script sees. A call nested more
// than 127 deep is refused before it is parsed. Synchronous commands answer inside the message handler
// on the main thread; asynchronous ones answer from the worker pool through the main loop. `dispatcher`
// must outlive the content manager.
void install_bridge(WebKitUserContentManager* content, Dispatcher& dispatcher);

}  // namespace orvane::shell
