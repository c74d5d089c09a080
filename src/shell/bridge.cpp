#include "shell/bridge.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/uuid.h"
#include "shell/config.h"

namespace orvane::shell {
namespace {

constexpr const char* kHandlerName = "orvane";

// The refusals of messages the bridge cannot take.
constexpr const char* kNotText = "The command call is not text.";
constexpr const char* kNotFromPage = "The command call did not come from the app's page.";

// The page's side of the bridge, injected into the app's top frame only. The message channel exists in
// every frame of the page, so each message carries a key made at start-up that only this script knows;
// the script keeps its own references to what it uses, so that later page script cannot see the key.
// The calls made in one task are sent together, up to 64 in a message, one call per line (JSON.stringify
// writes no line breaks). The program answers every message with JSON text only, which WebKit hands to
// the page as the message's error: for each call in order, whether it succeeded and its reply or its
// error text (so that every character of an error survives), or, for a message refused as a whole, the
// refusal's text as a JSON string.
constexpr const char* kBridgeScript = R"js(
(() => {
  const channel = window.webkit.messageHandlers.orvane;
  const post = channel.postMessage.bind(channel);
  const atTaskEnd = queueMicrotask.bind(window);
  const { stringify, parse } = JSON;
  const { isArray } = Array;
  const key = '@KEY@';
  const answeredLater = new Set(@LATER@);
  const errorText = (message) => {
    try {
      const text = parse(message);
      if (typeof text === 'string') return text;
    } catch {}
    return message;
  };
  const reason = (error) => (error instanceof Error ? errorText(error.message) : String(error));
  // The program's answer to a message: the outcomes of its calls, or the text that every call fails with.
  const answer = (text) => {
    try {
      const outcomes = parse(text);
      if (isArray(outcomes)) return outcomes;
    } catch {}
    return errorText(text);
  };

  async function send(calls) {
    let message = key;
    for (let i = 0; i < calls.length; i++) message += (i > 0 ? '\n' : '') + calls[i].text;
    let outcomes;
    try {
      outcomes = parse(await post(message));
    } catch (error) {
      outcomes = error instanceof Error ? answer(error.message) : String(error);
    }
    if (!isArray(outcomes)) {
      for (let i = 0; i < calls.length; i++) calls[i].reject(outcomes);
      return;
    }
    for (let i = 0; i < calls.length; i++) {
      const settle = outcomes[2 * i] ? calls[i].resolve : calls[i].reject;
      settle(outcomes[2 * i + 1]);
    }
  }

  // The calls made so far in this task, sent at its end or once there are perMessage of them: a few large
  // messages cost far less than many small ones, and a message of many large replies more than several.
  const perMessage = 64;
  let waiting = null;
  const sendWaiting = () => {
    const calls = waiting;
    waiting = null;
    if (calls) send(calls);
  };

  function invoke(name, args) {
    return new Promise((resolve, reject) => {
      let text;
      try {
        text = stringify({ name, args: args ?? {} });
      } catch (error) {
        reject(reason(error));
        return;
      }
      const call = { text, resolve, reject };
      if (answeredLater.has(name)) {
        // Alone, so that it holds back no other reply; the calls made before it go first.
        sendWaiting();
        send([call]);
      } else if (waiting && waiting.length < perMessage) {
        waiting.push(call);
      } else {
        sendWaiting();
        waiting = [call];
        atTaskEnd(sendWaiting);
      }
    });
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

// Refuses a message as a whole: every call of it fails with the text.
void return_error(WebKitScriptMessageReply* reply, const std::string& text) {
    webkit_script_message_reply_return_error_message(reply, to_compact(Json(text)).c_str());
}

}  // namespace

// One message from the page until every one of its calls has its outcome; then the reply goes back and
// the message frees itself. Owns a reference to a WebKit object, so it is only ever answered on the main
// thread.
//
// The reply is text alone, which WebKit carries to the page as the message's error message: the bridge
// makes no script value and holds no script context. The web view lets the context a message arrived in
// go once no message has come for about 10 s; a value built in it for a later reply would be read in the
// web view's next context, and letting go of the old one here would tear down a script engine still in
// use.
struct Bridge::Message {
    WebKitScriptMessageReply* reply;
    std::vector<MessageCall> calls;
    std::vector<Outcome> outcomes;
    // One more than the calls without an outcome while the message is being dispatched, so that an
    // outcome given during dispatch cannot free it.
    std::size_t unanswered;

    Message(WebKitScriptMessageReply* r, std::vector<MessageCall> read)
        : reply(webkit_script_message_reply_ref(r)),
          calls(std::move(read)),
          outcomes(calls.size()),
          unanswered(calls.size() + 1) {}
    ~Message() { webkit_script_message_reply_unref(reply); }

    void answer(std::size_t index, Outcome outcome) {
        outcomes[index] = std::move(outcome);
        settle();
    }

    void settle() {
        if (--unanswered > 0) return;
        // JSON text: valid UTF-8 without a NUL byte, whole as a C string.
        webkit_script_message_reply_return_error_message(reply, reply_text(outcomes).c_str());
        delete this;
    }
};

namespace {

// An outcome from the worker pool, on its way to the main thread.
struct LaterOutcome {
    Bridge::Message* message;
    std::size_t index;
    Outcome outcome;

    static gboolean deliver(gpointer data) {
        std::unique_ptr<LaterOutcome> later(static_cast<LaterOutcome*>(data));
        later->message->answer(later->index, std::move(later->outcome));
        return G_SOURCE_REMOVE;
    }
};

// Where a command's outcome goes: into its message at once on the main thread (a synchronous command),
// through the main loop from a worker (an asynchronous one).
Respond respond_to(Bridge::Message* message, std::size_t index) {
    return [message, index](Outcome outcome) {
        if (g_main_context_is_owner(g_main_context_default()))
            message->answer(index, std::move(outcome));
        else
            g_idle_add_full(G_PRIORITY_DEFAULT, LaterOutcome::deliver,
                            new LaterOutcome{message, index, std::move(outcome)}, nullptr);
    };
}

}  // namespace

Bridge::Bridge(std::span<const Command> table) {
    for (const Command& command : table)
        if (command.kind == Kind::Async) answered_later_.emplace_back(command.name);
}
Bridge::~Bridge() = default;

void Bridge::install(WebKitUserContentManager* content, Automation automation) {
    automation_ = automation;
    std::string source = kBridgeScript;
    source.replace(source.find("@KEY@"), 5, call_key());
    source.replace(source.find("@LATER@"), 7, to_compact(Json(answered_later_)));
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
    for (std::unique_ptr<Message>& message : std::exchange(waiting_, {})) dispatch(std::move(message));
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer data) {
    auto& bridge = *static_cast<Bridge*>(data);
    if (!jsc_value_is_string(message)) {
        return_error(reply, kNotText);
        return TRUE;
    }
    const std::unique_ptr<char, decltype(&g_free)> text(jsc_value_to_string(message), g_free);
    const std::string_view calls(text.get());
    if (!starts_with_key(calls)) {
        return_error(reply, kNotFromPage);
        return TRUE;
    }
    auto read = std::make_unique<Message>(reply, read_calls(calls.substr(call_key().size())));
    if (bridge.dispatcher_ == nullptr) bridge.waiting_.push_back(std::move(read));
    else bridge.dispatch(std::move(read));
    return TRUE;
}

// Under automation only: the bridge's own calls, for measuring its transport (see install()).
std::optional<Outcome> Bridge::echo(const MessageCall& call) {
    if (automation_ != Automation::On || (call.name != "__echo_keep" && call.name != "__echo")) return std::nullopt;
    try {
        if (call.name == "__echo_keep") {
            echo_texts_ = call.args.at("texts").get<std::vector<std::string>>();
            return Outcome{true, std::to_string(echo_texts_.size())};
        }
        return Outcome{true, echo_texts_.at(call.args.at("index").get<std::size_t>())};
    } catch (const std::exception& e) {
        return Outcome{false, e.what()};
    }
}

void Bridge::dispatch(std::unique_ptr<Message> owned) {
    Message* message = owned.release();  // it frees itself once answered
    std::vector<Dispatcher::Call> commands;
    for (std::size_t index = 0; index < message->calls.size(); ++index) {
        MessageCall& call = message->calls[index];
        if (!call.refusal.empty()) {
            message->answer(index, {false, std::move(call.refusal)});
        } else if (std::optional<Outcome> echoed = echo(call)) {
            message->answer(index, std::move(*echoed));
        } else {
            commands.push_back({call.name, std::move(call.args), respond_to(message, index)});
        }
    }
    dispatcher_->dispatch_all(std::move(commands));
    message->settle();
}

}  // namespace orvane::shell
