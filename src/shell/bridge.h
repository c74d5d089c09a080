#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dispatch/dispatcher.h"
#include "dispatch/message.h"

namespace orvane::shell {

// Whether WebKitWebDriver may drive the window.
enum class Automation { Off, On };

// Carries the page's command calls to the dispatcher. Injects window.__ORVANE__.invoke(name, args)
// into the top frame of the app's own page at document start; its promise resolves with the command's
// reply or rejects with the command's error text (a string). Only calls made through that function are
// taken: each message carries a key made at start-up, which no other frame or script sees. A call
// nested more than 127 deep is refused before it is parsed.
//
// The calls the page makes in one task travel together, up to 64 in one message, and come back in one
// reply, every call with its own outcome (dispatch/message.h); a call to a command that answers from the
// worker pool travels alone, so that a slow one holds back no other reply. Calls are dispatched in the
// order the page made them.
//
// The window starts while start-up still prepares the database: messages that arrive before open()
// wait, in the order they came, and are dispatched by it. Synchronous commands run one at a time inside
// the message handler (or inside open()) on the main thread; asynchronous ones answer from the worker
// pool through the main loop. Main thread only.
class Bridge {
public:
    // `table`: the commands, from which the page learns which ones answer from the worker pool.
    explicit Bridge(std::span<const Command> table);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // Installs the page's side and the message handler into `content`, which the bridge must outlive.
    // Under automation the bridge also answers two calls of its own, for measuring its transport:
    // `__echo_keep` {texts} keeps a list of reply texts, and `__echo` {index} answers with one of them
    // as if a command had given it.
    void install(WebKitUserContentManager* content, Automation automation = Automation::Off);

    // Commands can run: dispatches the messages that waited, in order, and every later one at once.
    // `dispatcher` must outlive the bridge's use.
    void open(Dispatcher& dispatcher);

    struct Message;  // a message read from the page, with the reply it waits for

private:
    static gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                               gpointer bridge);
    void dispatch(std::unique_ptr<Message> message);
    std::optional<Outcome> echo(const MessageCall& call);

    std::vector<std::string> answered_later_;  // the names of the asynchronous commands
    Dispatcher* dispatcher_ = nullptr;
    Automation automation_ = Automation::Off;
    std::vector<std::string> echo_texts_;
    std::vector<std::unique_ptr<Message>> waiting_;
};

}  // namespace orvane::shell
