#include "ai/ollama.h"

#include <curl/curl.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orvane {
namespace {

// The failure sentences, word for word.
constexpr const char* kUnreachable = "Could not reach Ollama at {} — is `ollama serve` running? ({})";
constexpr const char* kServerError = "Ollama error {}: {}";
constexpr const char* kUnparsable = "Failed to parse Ollama response: {}";
constexpr const char* kUndecodableBody = "error decoding response body";
constexpr const char* kUnreadableErrorBody = "unknown error";
constexpr const char* kBodyTooLarge = "reply body larger than 4 MiB";

// The most of a reply body that is read. The longest real answer, 4,000 tokens of JSON-escaped text,
// stays well under 100 KB; a body that grows past this is a server gone wrong, and reading it to the
// end could take all the memory there is before the time-out.
constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;
// How much of an error reply's body its failure sentence quotes.
constexpr std::size_t kQuotedErrorBytes = 1000;

constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:11434";
constexpr const char* kDefaultPort = "11434";
constexpr double kTemperature = 0.4;
constexpr uint32_t kContextLength = 4096;
constexpr const char* kKeepAlive = "30m";

// ---- One HTTP exchange through libcurl ----------------------------------------------------------

struct HttpResult {
    std::string error;  // the client's text when the exchange did not complete; empty otherwise
    long status = 0;    // 0 when no status line arrived
    std::string body;
    bool body_cut = false;  // the body went past kMaxBodyBytes: `body` holds its start, the rest was not read
    std::string content_type;
};

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Keeps the body up to kMaxBodyBytes; past that it keeps what fits and ends the transfer.
size_t collect_body(char* data, size_t size, size_t count, void* into) {
    HttpResult& result = *static_cast<HttpResult*>(into);
    const size_t bytes = size * count;
    if (bytes > kMaxBodyBytes - result.body.size()) {
        result.body.append(data, kMaxBodyBytes - result.body.size());
        result.body_cut = true;
        return CURL_WRITEFUNC_ERROR;
    }
    result.body.append(data, bytes);
    return bytes;
}

size_t refuse_body(char*, size_t, size_t, void*) { return 0; }

// libcurl reads the lower-case http_proxy only: the upper-case one is ignored by design, a hazard for
// CGI programs that a desktop program does not have. Honour it as other HTTP clients do.
std::string upper_case_http_proxy(std::string_view url) {
    if (!text::to_lower(url.substr(0, 7)).starts_with("http://") || env::get("http_proxy")) return {};
    return env::get("HTTP_PROXY").value_or("");
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Sends GET (or POST with a JSON body) and waits for the reply within `timeout`, which covers the whole
// exchange. A fresh handle per call: no connection outlives it. Throws CommandError with the client's
// own text only when no client can be built.
HttpResult exchange(const std::string& url, const std::string* json_body, std::chrono::milliseconds timeout,
                    bool read_body) {
    init_curl_once();
    HttpResult result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    std::unique_ptr<CURLU, CurlDeleter> parsed(curl_url());
    if (!curl || !parsed) throw CommandError(curl_easy_strerror(CURLE_FAILED_INIT));

    if (const CURLUcode uc = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); uc != CURLUE_OK) {
        result.error = curl_url_strerror(uc);
        return result;
    }
    char error[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, read_body ? collect_body : refuse_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result);
    const std::string proxy = upper_case_http_proxy(url);
    if (!proxy.empty()) curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());

    std::unique_ptr<curl_slist, CurlDeleter> headers;
    if (json_body != nullptr) {
        curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json");
        list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
        headers.reset(list);
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, json_body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(json_body->size()));
    }

    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    if (const char* type = nullptr; curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.content_type = type;
    if (code != CURLE_OK) result.error = error[0] != '\0' ? error : curl_easy_strerror(code);
    return result;
}

// ---- Reading replies ----------------------------------------------------------------------------

// The body as JSON, or nothing when it does not parse, nests too deep or repeats a key within one object.
std::optional<Json> parse_strict(const std::string& body) {
    std::vector<std::set<std::string>> keys;  // per open object
    bool repeated = false;
    auto check = [&](int, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        else if (event == Json::parse_event_t::object_end) keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second)
            repeated = true;
        return true;
    };
    try {
        Json value = parse_outside_json(body, check);
        if (repeated) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The answer of a chat reply: message.content, with message.role present too.
std::optional<std::string> chat_answer(const std::string& body) {
    const auto reply = parse_strict(body);
    const Json* message = reply ? member(*reply, "message") : nullptr;
    const Json* role = message ? member(*message, "role") : nullptr;
    const Json* content = message ? member(*message, "content") : nullptr;
    if (!role || !role->is_string() || !content || !content->is_string()) return std::nullopt;
    return content->get<std::string>();
}

std::optional<std::vector<std::string>> tag_names(const std::string& body) {
    const auto reply = parse_strict(body);
    const Json* models = reply ? member(*reply, "models") : nullptr;
    if (!models || !models->is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const Json& model : *models) {
        const Json* name = member(model, "name");
        if (!name || !name->is_string()) return std::nullopt;
        names.push_back(name->get<std::string>());
    }
    return names;
}

std::string_view reason_phrase(long status) {
    switch (status) {
        case 300: return "Multiple Choices";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 304: return "Not Modified";
        case 305: return "Use Proxy";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 407: return "Proxy Authentication Required";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 416: return "Range Not Satisfiable";
        case 417: return "Expectation Failed";
        case 418: return "I'm a teapot";
        case 421: return "Misdirected Request";
        case 422: return "Unprocessable Entity";
        case 423: return "Locked";
        case 424: return "Failed Dependency";
        case 426: return "Upgrade Required";
        case 428: return "Precondition Required";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 451: return "Unavailable For Legal Reasons";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        case 506: return "Variant Also Negotiates";
        case 507: return "Insufficient Storage";
        case 508: return "Loop Detected";
        case 510: return "Not Extended";
        case 511: return "Network Authentication Required";
        default: return "";
    }
}

// The charset parameter of a Content-Type value, or "" when it names none.
std::string charset_of(std::string_view content_type) {
    const std::string lower = text::to_lower(content_type);
    const auto at = lower.find("charset=");
    if (at == std::string::npos) return {};
    std::string_view value = std::string_view(content_type).substr(at + 8);
    value = value.substr(0, value.find(';'));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// The body as text in the charset the reply names (UTF-8 when it names none or one we do not know),
// with undecodable bytes replaced by U+FFFD.
std::string decode_text(const std::string& body, const std::string& charset) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* from = ucnv_open(charset.empty() ? "UTF-8" : charset.c_str(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        from = ucnv_open("UTF-8", &status);
    }
    UConverter* to = ucnv_open("UTF-8", &status);
    std::string out(body.size() * 3 + 4, '\0');
    char* target = out.data();
    const char* source = body.data();
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, body.data() + body.size(), nullptr, nullptr,
                   nullptr, nullptr, true, true, &status);
    ucnv_close(from);
    ucnv_close(to);
    if (U_FAILURE(status)) return body;
    out.resize(std::size_t(target - out.data()));
    return out;
}

// The start of an error body, cut at a character boundary and marked with an ellipsis when cut.
std::string quoted_in_part(const std::string& body) {
    if (body.size() <= kQuotedErrorBytes) return body;
    return std::string(text::truncate_utf8(body, kQuotedErrorBytes)) + "\u2026";
}

// An address without a scheme, read as the model server reads OLLAMA_HOST: "host", "host:port",
// "[IPv6]", "[IPv6]:port" or a bare IPv6 address, optionally followed by a path; the port is 11434
// when none is given.
std::string with_default_port(std::string_view address) {
    const std::size_t path_at = std::min(address.find_first_of("/?#"), address.size());
    const std::string_view authority = address.substr(0, path_at);
    const std::string_view rest = address.substr(path_at);
    const std::size_t colons = std::size_t(std::count(authority.begin(), authority.end(), ':'));
    if (authority.starts_with('[')) {
        if (authority.find("]:") != std::string_view::npos) return std::string(address);
    } else if (colons > 1) {
        return "[" + std::string(authority) + "]:" + kDefaultPort + std::string(rest);
    } else if (colons == 1) {
        return std::string(address);
    }
    return std::string(authority) + ":" + kDefaultPort + std::string(rest);
}

}  // namespace

Json OllamaMessage::to_json() const { return Json{{"role", role}, {"content", content}}; }

std::string ollama_base_url() {
    const std::optional<std::string> value = env::get("OLLAMA_HOST");
    if (!value || value->empty() || !text::is_valid_utf8(*value)) return kDefaultBaseUrl;
    const std::string_view address = *value;
    if (address.find("://") != std::string_view::npos) return std::string(address);
    return "http://" + with_default_port(address);
}

std::optional<ServerEndpoint> ollama_endpoint() {
    init_curl_once();
    std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, ollama_base_url().c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(url.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
        std::string copy(text);
        curl_free(text);
        return copy;
    };
    const auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || (*scheme != "http" && *scheme != "https") || !host || !port) return std::nullopt;
    if (host->size() >= 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
    return ServerEndpoint{std::move(*host), *port};
}

std::string chat_request_body(const std::string& model, const std::vector<OllamaMessage>& messages,
                              uint32_t num_predict, ReplyFormat format) {
    Json list = Json::array();
    for (const OllamaMessage& m : messages) list.push_back(m.to_json());
    Json request = {{"model", model},
                    {"messages", std::move(list)},
                    {"stream", false},
                    {"options", {{"temperature", kTemperature}, {"num_ctx", kContextLength}, {"num_predict", num_predict}}}};
    if (format == ReplyFormat::Json) request["format"] = "json";
    request["keep_alive"] = kKeepAlive;
    return to_compact(request);
}

std::string post_chat(const std::string& model, std::vector<OllamaMessage> messages, uint32_t num_predict,
                      ReplyFormat format, std::chrono::milliseconds timeout) {
    const std::string body = chat_request_body(model, messages, num_predict, format);
    const HttpResult reply = exchange(ollama_base_url() + "/api/chat", &body, timeout, true);
    if (reply.status == 0) throw CommandError(text::fill(kUnreachable, {ollama_base_url(), reply.error}));

    if (reply.status >= 200 && reply.status <= 299) {
        if (reply.body_cut) throw CommandError(text::fill(kUnparsable, {kBodyTooLarge}));
        if (!reply.error.empty()) throw CommandError(text::fill(kUnparsable, {reply.error}));
        std::optional<std::string> answer = chat_answer(reply.body);
        if (!answer) throw CommandError(text::fill(kUnparsable, {kUndecodableBody}));
        return std::move(*answer);
    }

    std::string status = std::to_string(reply.status);
    if (const std::string_view reason = reason_phrase(reply.status); !reason.empty()) status += " " + std::string(reason);
    const std::string error_text = reply.error.empty() || reply.body_cut
                                       ? quoted_in_part(decode_text(reply.body, charset_of(reply.content_type)))
                                       : kUnreadableErrorBody;
    throw CommandError(text::fill(kServerError, {status, error_text}));
}

std::optional<std::vector<std::string>> list_installed_models(std::chrono::milliseconds timeout) {
    try {
        const HttpResult reply = exchange(ollama_base_url() + "/api/tags", nullptr, timeout, true);
        if (!reply.error.empty()) return std::nullopt;
        return tag_names(reply.body);
    } catch (const CommandError&) {  // no client could be built
        return std::nullopt;
    }
}

bool tag_list_answers(std::chrono::milliseconds timeout) {
    try {
        const HttpResult reply = exchange(ollama_base_url() + "/api/tags", nullptr, timeout, false);
        return reply.status >= 200 && reply.status <= 299;
    } catch (const CommandError&) {
        return false;
    }
}

}  // namespace orvane
