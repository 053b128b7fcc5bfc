/// A real HTTP server on this machine, for tests.
#pragma once

#include "base/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mw {
class Http;
}

namespace mw::test {

/// Listens on a free port of the loopback interface. A path without an answer gets 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body{};
        std::map<std::string, std::string> headers{};
        /// In real time. The server's destructor cuts it short.
        Seconds delay{};
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Answers every method on `path`, replacing any earlier answer.
    void serve(const std::string& path, Reply reply);
    /// The handler runs on one of the server's threads.
    void serveWith(const std::string& path, std::function<Reply(const Request&)> handler);

    /// "http://127.0.0.1:PORT" and the path.
    [[nodiscard]] std::string url(const std::string& path = "") const;
    /// Every request so far, oldest first.
    [[nodiscard]] std::vector<Request> requests() const;

    /// An address at which nothing listens.
    [[nodiscard]] static std::string deadUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Polls, in real time, until every request has called back. The game's clock stands still meanwhile.
void finishRequests(Http& http);

} // namespace mw::test
