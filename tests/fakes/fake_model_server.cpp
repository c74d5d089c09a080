/*
 * Serves scripted HTTP replies for the chat and tag-list paths on a loopback port, with
 * cpp-httplib listening on a background thread. Each request first passes through take(), which,
 * under mutex_, records it and picks its reply: the next scripted chat reply, the chat default, or
 * the tag reply. The answer lambda then may wait for a release, drop the connection, send a fixed
 * body, or stream without end. mutex_ and changed_ are shared by handler threads, the test's wait
 * and release calls, and the destructor. The destructor sets stopping_ so that held and endless
 * replies give up before the thread is joined.
 */
#include "fakes/fake_model_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orvane::test {
namespace {

// Returns the port of an IPv4 or IPv6 address in host byte order; any other family gives -1, which
// matches no real port.
int port_of(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// cpp-httplib cannot drop a connection from inside a handler, so find the accepted socket by its two
// ports and shut it down: the client sees the connection close before any reply.
void drop_connection(int server_port, int client_port) {
    // Scans this process's open descriptors. Anything that is not a connected socket, the
    // listening socket included, fails getsockname or getpeername and is skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_storage local{}, peer{};
        socklen_t local_size = sizeof local, peer_size = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_size) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size) != 0)
            continue;
        // The client's own end, when it lives in this process, has the two ports swapped and so
        // does not match. shutdown, unlike close, leaves the descriptor itself to httplib.
        if (port_of(local) == server_port && port_of(peer) == client_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace

FakeReply FakeReply::chat(const std::string& content) {
    // ordered_json keeps the keys in the order written here when dumped.
    nlohmann::ordered_json reply = {{"model", "fake"},
                                    {"created_at", "2026-01-01T00:00:00Z"},
                                    {"message", {{"role", "assistant"}, {"content", content}}},
                                    {"done", true}};
    return {200, reply.dump(), "application/json; charset=utf-8"};
}

FakeReply FakeReply::tags(const std::vector<std::string>& names) {
    nlohmann::ordered_json models = nlohmann::ordered_json::array();
    for (const std::string& name : names) models.push_back({{"name", name}, {"model", name}, {"size", 1}});
    return {200, nlohmann::ordered_json{{"models", models}}.dump(), "application/json; charset=utf-8"};
}

FakeReply FakeReply::http(int status, std::string body, std::string content_type) {
    return {status, std::move(body), std::move(content_type)};
}

FakeReply FakeReply::dropped() {
    FakeReply reply;
    reply.drop = true;
    return reply;
}

FakeReply FakeReply::never_ending(int status) {
    // The body opens a chat message whose content string is never closed; the content provider
    // then keeps appending text after it.
    FakeReply reply{status, R"({"model":"fake","message":{"role":"assistant","content":")"};
    reply.endless = true;
    return reply;
}

FakeReply FakeReply::held() const {
    FakeReply copy = *this;
    copy.hold = true;
    return copy;
}

FakeModelServer::FakeModelServer() : FakeModelServer(0) {}

FakeModelServer::FakeModelServer(int port)
    : server_(std::make_unique<httplib::Server>()), chat_default_(FakeReply::chat("ok")), tags_(FakeReply::tags({})) {
    // Writing to a connection the client has closed must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    // Turns off Nagle batching so that small replies and stream chunks leave without delay.
    server_->set_tcp_nodelay(true);

    // Runs on an httplib handler thread after take() has picked the reply. When the server stops
    // while a reply is held, the handler returns with the response untouched.
    auto answer = [this](const httplib::Request& request, httplib::Response& response, const Taken& taken) {
        const FakeReply& reply = taken.reply;
        if (reply.hold && !wait_for_release(taken.releases)) return;
        if (reply.drop) {
            drop_connection(port_, request.remote_port);
            return;
        }
        response.status = reply.status;
        if (!reply.endless) {
            response.set_content(reply.body, reply.content_type.c_str());
            return;
        }
        // httplib calls this provider repeatedly as the client reads. At offset 0 it first sends
        // the opening body, then 64 KiB of 'a' per call. Returning false, on a failed write or
        // once stopping_ is set, ends the response.
        response.set_chunked_content_provider(reply.content_type, [this, head = reply.body](size_t offset, httplib::DataSink& sink) {
            static const std::string text(64 * 1024, 'a');
            if (offset == 0 && !sink.write(head.data(), head.size())) return false;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return false;
            }
            return sink.write(text.data(), text.size());
        });
    };
    // The leading .* also matches absolute-URL targets sent through a proxy.
    server_->Post(R"(.*/api/chat)", [this, answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response,
               take({request.method, request.target, request.get_header_value("Content-Type"), request.body}, true));
    });
    server_->Get(R"(.*/api/tags)", [this, answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response,
               take({request.method, request.target, request.get_header_value("Content-Type"), request.body}, false));
    });

    // Port 0 asks for any free port. If binding fails, port_ stays at or below 0 and the
    // constructor throws below.
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("the fake model server could not bind its port");
    // listen_after_bind blocks on this thread until stop() is called.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing to a server that is not yet running, so be sure it is before going on.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stopping_ is set and waiters are woken before stop(). Handlers parked in wait_for_release or
// streaming endlessly then return, so listen_after_bind can finish and the join ends.
FakeModelServer::~FakeModelServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string FakeModelServer::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeModelServer::script_chat(std::vector<FakeReply> replies) {
    std::lock_guard lock(mutex_);
    for (FakeReply& reply : replies) chat_script_.push_back(std::move(reply));
}

void FakeModelServer::set_chat_default(FakeReply reply) {
    std::lock_guard lock(mutex_);
    chat_default_ = std::move(reply);
}

void FakeModelServer::set_tags(FakeReply reply) {
    std::lock_guard lock(mutex_);
    tags_ = std::move(reply);
}

std::vector<RecordedRequest> FakeModelServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> FakeModelServer::chat_bodies() const {
    std::vector<std::string> bodies;
    // Chats are the only POST route, so the POST bodies are the chat bodies, in arrival order.
    for (const RecordedRequest& r : requests())
        if (r.method == "POST") bodies.push_back(r.body);
    return bodies;
}

FakeModelServer::Taken FakeModelServer::take(RecordedRequest request, bool chat) {
    Taken taken;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
        if (!chat) {
            // The tag reply and the chat default are copied, so they serve every later request; a
            // scripted reply is moved out and used only once.
            taken.reply = tags_;
        } else if (chat_script_.empty()) {
            taken.reply = chat_default_;
        } else {
            taken.reply = std::move(chat_script_.front());
            chat_script_.pop_front();
        }
        // The release count is read in the same locked step that records the request, so any later
        // release_held frees this reply.
        taken.releases = releases_;
    }
    // Wakes wait_for_requests and wait_for_chats so they recount.
    changed_.notify_all();
    return taken;
}

bool FakeModelServer::wait_for_requests(std::size_t count) const {
    std::unique_lock lock(mutex_);
    // wait_for with a predicate returns false only when kWaitLimit passes with the count still
    // short.
    return changed_.wait_for(lock, kWaitLimit, [&] { return requests_.size() >= count; });
}

bool FakeModelServer::wait_for_chats(std::size_t count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWaitLimit, [&] {
        return std::size_t(std::count_if(requests_.begin(), requests_.end(),
                                         [](const RecordedRequest& r) { return r.method == "POST"; })) >= count;
    });
}

void FakeModelServer::release_held() {
    {
        std::lock_guard lock(mutex_);
        // A counter rather than a flag: each held reply waits for any value other than the one it
        // saw. One release therefore frees every reply taken before it, and none taken after.
        ++releases_;
    }
    changed_.notify_all();
}

bool FakeModelServer::wait_for_release(std::uint64_t seen) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopping_ || releases_ != seen; });
    // False means the server is stopping, and the handler then sends nothing for a reply still
    // held.
    return !stopping_;
}

QuietPort::QuietPort() {
    // Binding port 0 on loopback lets the kernel choose a free port, which getsockname reads back.
    // Because listen() is never called, connections to it are refused.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("could not reserve a loopback port");
    port_ = ntohs(address.sin_port);
}

QuietPort::~QuietPort() { release(); }

std::string QuietPort::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void QuietPort::release() {
    // Resetting fd_ to -1 makes a second release, such as the destructor after an explicit call,
    // do nothing.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace orvane::test
