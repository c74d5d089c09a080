#include "shell/bridge.h"

#include <string>
#include <utility>

#include "platform/uuid.h"
#include "shell/config.h"

namespace orvane::shell {
namespace {

constexpr const char* kHandlerName = "orvane";

// The refusals of calls the bridge cannot take.
constexpr const char* kNotText = "The command call is not text.";
constexpr const char* kTooDeep = "The command call nests arrays and objects more than 127 deep.";
constexpr const char* kNotFromPage = "The command call did not come from the app's page.";
constexpr const char* kNoName = "The command call is not a JSON object with a name.";

// The page's side of the bridge, injected into the app's top frame only. The message channel exists in
// every frame of the page, so each call carries a key made at start-up that only this script knows; the
// script keeps its own references to what it uses, so that later page script cannot see the key.
// Errors travel as JSON text, so that every character of them survives; WebKit rejects a failed call
// with an Error, which is unwrapped to the command's own text.
constexpr const char* kBridgeScript = R"js(
(() => {
  const channel = window.webkit.messageHandlers.orvane;
  const post = channel.postMessage.bind(channel);
  const { stringify, parse } = JSON;
  const key = '@KEY@';
  const errorText = (message) => {
    try {
      const text = parse(message);
      if (typeof text === 'string') return text;
    } catch {}
    return message;
  };
  async function invoke(name, args) {
    let reply;
    try {
      reply = await post(key + stringify({ name, args: args ?? {} }));
    } catch (error) {
      throw error instanceof Error ? errorText(error.message) : String(error);
    }
    return parse(reply);
  }
  Object.defineProperty(window, '__ORVANE__', { value: Object.freeze({ invoke }) });
})();
)js";

// The key of this run: 122 random bits, from the system's random source.
const std::string& call_key() {
    static const std::string key = [] {
        std::string uuid = new_uuid();
        std::erase(uuid, '-');
        return uuid;
    }();
    return key;
}

// Whether the text begins with the key, compared in the same time wherever they first differ.
bool starts_with_key(std::string_view text) {
    const std::string& key = call_key();
    if (text.size() < key.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < key.size(); ++i) difference |= static_cast<unsigned char>(text[i] ^ key[i]);
    return difference == 0;
}

void return_error(WebKitScriptMessageReply* reply, const std::string& text) {
    webkit_script_message_reply_return_error_message(reply, to_compact(Json(text)).c_str());
}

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

    // The reply travels as JSON text, parsed by the page.
    void send() {
        if (outcome.ok) {
            JSCValue* value = jsc_value_new_string(context, outcome.text.c_str());
            webkit_script_message_reply_return_value(reply, value);
            g_object_unref(value);
        } else {
            return_error(reply, outcome.text);
        }
    }

    static gboolean send_and_free(gpointer data) {
        auto* pending = static_cast<PendingReply*>(data);
        pending->send();
        delete pending;
        return G_SOURCE_REMOVE;
    }
};

// The call {name, args} the page posted after the key, or the reason it is refused.
bool read_call(JSCValue* message, std::string& name, Json& args, std::string& problem) {
    if (!jsc_value_is_string(message)) {
        problem = kNotText;
        return false;
    }
    char* raw = jsc_value_to_string(message);
    const std::string text = raw;
    g_free(raw);
    if (nests_too_deep(text)) {
        problem = kTooDeep;
        return false;
    }
    if (!starts_with_key(text)) {
        problem = kNotFromPage;
        return false;
    }
    Json call = Json::parse(std::string_view(text).substr(call_key().size()), nullptr, false);
    if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
        problem = kNoName;
        return false;
    }
    name = call["name"].get<std::string>();
    args = call.contains("args") ? std::move(call["args"]) : Json::object();
    return true;
}

}  // namespace

struct Bridge::Call {
    std::string name;
    Json args;
    PendingReply* pending;
};

Bridge::Bridge() = default;
Bridge::~Bridge() = default;

void Bridge::install(WebKitUserContentManager* content, Automation automation) {
    automation_ = automation;
    std::string source = kBridgeScript;
    source.replace(source.find("@KEY@"), 5, call_key());
    // Only the app's own page gets the bridge.
    const std::string pages = std::string(kStartUrl) + "*";
    const char* const allow[] = {pages.c_str(), nullptr};
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    g_signal_connect(content, (std::string("script-message-with-reply-received::") + kHandlerName).c_str(),
                     G_CALLBACK(on_message), this);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, kHandlerName, nullptr);
}

void Bridge::open(Dispatcher& dispatcher) {
    dispatcher_ = &dispatcher;
    for (std::unique_ptr<Call>& call : std::exchange(waiting_, {})) dispatch(std::move(call));
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer data) {
    auto& bridge = *static_cast<Bridge*>(data);
    auto call = std::make_unique<Call>();
    std::string problem;
    if (!read_call(message, call->name, call->args, problem)) {
        return_error(reply, problem);
        return TRUE;
    }
    if (bridge.echo(*call, reply, jsc_value_get_context(message))) return TRUE;
    call->pending = new PendingReply(reply, jsc_value_get_context(message));
    if (bridge.dispatcher_ == nullptr) bridge.waiting_.push_back(std::move(call));
    else bridge.dispatch(std::move(call));
    return TRUE;
}

bool Bridge::echo(const Call& call, WebKitScriptMessageReply* reply, JSCContext* context) {
    if (automation_ != Automation::On || (call.name != "__echo_keep" && call.name != "__echo")) return false;
    auto* pending = new PendingReply(reply, context);
    try {
        if (call.name == "__echo_keep") {
            echo_texts_ = call.args.at("texts").get<std::vector<std::string>>();
            pending->outcome = {true, std::to_string(echo_texts_.size())};
        } else {
            pending->outcome = {true, echo_texts_.at(call.args.at("index").get<std::size_t>())};
        }
    } catch (const std::exception& e) {
        pending->outcome = {false, e.what()};
    }
    PendingReply::send_and_free(pending);
    return true;
}

void Bridge::dispatch(std::unique_ptr<Call> call) {
    PendingReply* pending = call->pending;
    const bool handled = dispatcher_->dispatch(call->name, std::move(call->args), [pending](Outcome outcome) {
        pending->outcome = std::move(outcome);
        // Synchronous commands answer here on the main thread; asynchronous ones from a worker.
        if (g_main_context_is_owner(g_main_context_default())) PendingReply::send_and_free(pending);
        else g_idle_add(PendingReply::send_and_free, pending);
    });
    if (!handled) {
        pending->outcome = {false, command_not_found(call->name)};
        PendingReply::send_and_free(pending);
    }
}

}  // namespace orvane::shell
