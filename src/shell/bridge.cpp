#include "shell/bridge.h"

#include <string>
#include <utility>

namespace orvane::shell {
namespace {

constexpr const char* kHandlerName = "orvane";

// The page's side of the bridge. WebKit rejects a failed call with an Error; the page expects the
// command's own text, so the rejection is unwrapped to its message.
constexpr const char* kBridgeScript = R"js(
(() => {
  const channel = window.webkit.messageHandlers.orvane;
  async function invoke(name, args) {
    let reply;
    try {
      reply = await channel.postMessage(JSON.stringify({ name, args: args ?? {} }));
    } catch (error) {
      throw error instanceof Error ? error.message : String(error);
    }
    return JSON.parse(reply);
  }
  Object.defineProperty(window, '__ORVANE__', { value: Object.freeze({ invoke }) });
})();
)js";

// One call waiting for its outcome. Owns references to WebKit objects, so it is only ever finished
// and freed on the main thread.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    JSCContext* context;
    Outcome outcome;

    PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
        : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
    ~PendingReply() {
        webkit_script_message_reply_unref(reply);
        g_object_unref(context);
    }

    // The reply travels as JSON text, parsed by the page; an error as the plain text.
    void send() {
        if (outcome.ok) {
            JSCValue* value = jsc_value_new_string(context, outcome.text.c_str());
            webkit_script_message_reply_return_value(reply, value);
            g_object_unref(value);
        } else {
            webkit_script_message_reply_return_error_message(reply, outcome.text.c_str());
        }
    }

    static gboolean send_and_free(gpointer data) {
        auto* pending = static_cast<PendingReply*>(data);
        pending->send();
        delete pending;
        return G_SOURCE_REMOVE;
    }
};

// The call {name, args} the page posted, or the reason it could not be read.
bool read_call(JSCValue* message, std::string& name, Json& args, std::string& problem) {
    if (!jsc_value_is_string(message)) {
        problem = "The command call is not text.";
        return false;
    }
    char* text = jsc_value_to_string(message);
    Json call = Json::parse(text, nullptr, false);
    g_free(text);
    if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
        problem = "The command call is not a JSON object with a name.";
        return false;
    }
    name = call["name"].get<std::string>();
    args = call.contains("args") ? std::move(call["args"]) : Json::object();
    return true;
}

gboolean on_call(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
    auto& dispatcher = *static_cast<Dispatcher*>(data);
    std::string name;
    Json args;
    std::string problem;
    if (!read_call(message, name, args, problem)) {
        webkit_script_message_reply_return_error_message(reply, problem.c_str());
        return TRUE;
    }

    auto* pending = new PendingReply(reply, jsc_value_get_context(message));
    const bool handled = dispatcher.dispatch(name, std::move(args), [pending](Outcome outcome) {
        pending->outcome = std::move(outcome);
        // Synchronous commands answer here on the main thread; asynchronous ones from a worker.
        if (g_main_context_is_owner(g_main_context_default())) PendingReply::send_and_free(pending);
        else g_idle_add(PendingReply::send_and_free, pending);
    });
    if (!handled) {
        pending->outcome = {false, command_not_found(name)};
        PendingReply::send_and_free(pending);
    }
    return TRUE;
}

}  // namespace

void install_bridge(WebKitUserContentManager* content, Dispatcher& dispatcher) {
    WebKitUserScript* script = webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    g_signal_connect(content, (std::string("script-message-with-reply-received::") + kHandlerName).c_str(),
                     G_CALLBACK(on_call), &dispatcher);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, kHandlerName, nullptr);
}

}  // namespace orvane::shell
