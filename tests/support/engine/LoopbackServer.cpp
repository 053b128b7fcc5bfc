/*
 * Runs an httplib server on a thread of its own and answers from a table of handlers looked up by
 * path, keeping a copy of what it was asked. The server's threads and the test's share that table,
 * the request log and the stopping flag, so one mutex guards them. The constructor returns once
 * the server runs, so a test can fetch a URL straight away. The destructor first wakes the delayed
 * answers, then stops the server and joins its thread.
 */
#include "support/engine/LoopbackServer.h"

#include "engine/net/Http.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace mw::test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    void answer(const httplib::Request& in, httplib::Response& out) {
        const Request request{.method = in.method,
                              .path = in.path,
                              .target = in.target,
                              .query = {in.params.begin(), in.params.end()},
                              .headers = {in.headers.begin(), in.headers.end()},
                              .body = in.body};
        // The handler below runs under this lock, so it must not call serve, serveWith or
        // requests, which take the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto handler = handlers.find(request.path);
        const Reply reply = handler != handlers.end() ? handler->second(request) : Reply{.status = 404};
        // The wait gives up the mutex, so other requests are answered during the delay. A delay of
        // zero returns at once.
        stopRequested.wait_for(lock, reply.delay, [this] { return stopping; });

        out.status = reply.status;
        out.body = reply.body;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    auto& server = state_->server;
    const httplib::Server::Handler answer = [this](const auto& in, auto& out) { state_->answer(in, out); };
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    // A connection that is kept open would hold up the server's shutdown.
    server.set_keep_alive_max_count(1);

    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0)
        throw std::runtime_error("LoopbackServer: no port is free");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Without this wait, a destructor that follows at once could call stop() before the server
    // runs, and its join might never return.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag must be set before the join, which otherwise waits until the longest pending
        // delay has passed.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopRequested.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    serveWith(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::serveWith(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void finishRequests(Http& http) {
    for (http.poll(); http.busy(); http.poll())
        std::this_thread::sleep_for(1ms);
}

} // namespace mw::test
