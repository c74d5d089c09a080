#pragma once

// A stand-in for the local model server: an HTTP server on an ephemeral loopback port answering
// GET /api/tags and POST /api/chat from a script, and recording every request it receives. Point
// OLLAMA_HOST at base_url() to use it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support.h"

namespace httplib {
class Server;
}

namespace orvane::test {

// One scripted answer.
struct FakeReply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    bool hold = false;                   // answered only once the test releases it (see release_held)
    bool drop = false;                   // close the connection without answering at all
    bool endless = false;                // after `body`, send text without end, as fast as the client reads

    // A chat reply whose answer is `content`, shaped as the server sends it.
    static FakeReply chat(const std::string& content);
    // A tag list naming these models.
    static FakeReply tags(const std::vector<std::string>& names);
    // Any status with any body.
    static FakeReply http(int status, std::string body, std::string content_type = "text/plain; charset=utf-8");
    static FakeReply dropped();
    // A reply with this status that opens like a chat answer and never ends.
    static FakeReply never_ending(int status = 200);
    // The same reply, held back until FakeModelServer::release_held(): a reply as late as the test wants.
    FakeReply held() const;
};

struct RecordedRequest {
    std::string method;
    std::string target;  // as sent: a path, or an absolute URL when the client came through a proxy
    std::string content_type;
    std::string body;
};

class FakeModelServer {
public:
    FakeModelServer();                // on an ephemeral port
    explicit FakeModelServer(int port);  // on this port
    ~FakeModelServer();
    FakeModelServer(const FakeModelServer&) = delete;
    FakeModelServer& operator=(const FakeModelServer&) = delete;

    int port() const { return port_; }
    std::string base_url() const;  // "http://127.0.0.1:{port}"

    // Chat answers, used in order; once they run out, every chat gets the default reply (at first a
    // chat reply "ok").
    void script_chat(std::vector<FakeReply> replies);
    void set_chat_default(FakeReply reply);
    // The answer to every tag-list request (at first an empty list).
    void set_tags(FakeReply reply);

    std::vector<RecordedRequest> requests() const;
    std::vector<std::string> chat_bodies() const;
    // Waits until `count` requests have come, up to the tests' wait limit.
    bool wait_for_requests(std::size_t count) const;
    // The same for chat requests alone (a model call asks for the tag list first when no model is set).
    bool wait_for_chats(std::size_t count) const;
    // Lets go every held reply to a request that has come so far (wait_for_requests); replies held later
    // wait for the next release. Replies still held when the server stops are never sent.
    void release_held();

private:
    struct Taken {
        FakeReply reply;
        std::uint64_t releases = 0;  // the releases made before the request came
    };
    // Records a request and picks its reply, in one step: a release made once the request is seen lets
    // its reply go, however late the handler comes to wait.
    Taken take(RecordedRequest request, bool chat);
    // Waits for a release after the `seen` ones. False when the server stops first.
    bool wait_for_release(std::uint64_t seen);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;  // a request came, a release, or the server stops
    bool stopping_ = false;
    std::uint64_t releases_ = 0;
    std::deque<FakeReply> chat_script_;
    FakeReply chat_default_;
    FakeReply tags_;
    std::vector<RecordedRequest> requests_;
};

// A loopback port that nothing listens on, held (bound, not listening) until release() so that no one
// else takes it meanwhile. Connections to it are refused.
class QuietPort {
public:
    QuietPort();
    ~QuietPort();
    int port() const { return port_; }
    std::string base_url() const;
    void release();

private:
    int fd_ = -1;
    int port_ = 0;
};

// For the life of the object, OLLAMA_HOST is `base_url` and no proxy variable is set, so that the
// client goes straight to the fake.
class ModelServerAddress {
public:
    explicit ModelServerAddress(const std::string& base_url)
        : host_("OLLAMA_HOST", base_url),
          proxies_{{"http_proxy", std::nullopt}, {"HTTP_PROXY", std::nullopt},  {"https_proxy", std::nullopt},
                   {"HTTPS_PROXY", std::nullopt}, {"all_proxy", std::nullopt}, {"ALL_PROXY", std::nullopt},
                   {"no_proxy", std::nullopt},   {"NO_PROXY", std::nullopt}} {}

private:
    ScopedEnv host_;
    ScopedEnv proxies_[8];
};

}  // namespace orvane::test
