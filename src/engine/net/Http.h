/// HTTP requests that never hold up a frame.
#pragma once

#include "base/Signal.h"
#include "base/Time.h"
#include "engine/system/Files.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

class TransferPool;

struct HttpRequest {
    enum class Method { Get, Post, Put, Delete };

    std::string url{};
    Method method = Method::Get;
    std::map<std::string, std::string> headers{};
    std::string body{};
    /// For the whole exchange, in real time.
    Seconds timeout = 30s;
    /// A longer reply, once unpacked, is an error.
    std::size_t maxReplySize = std::size_t{2} << 20;
    /// When false, a redirect is the reply.
    bool followRedirects = true;
};

struct HttpReply {
    /// No whole reply arrived. A reply with an error status, such as 404, did arrive.
    bool isError = false;
    /// Why, in words for the console.
    std::string error{};
    int status = 0;
    std::string body{};
    /// Where a redirect that was not followed leads.
    std::string location{};

    /// The reply arrived, with a status from 200 to 299.
    [[nodiscard]] bool ok() const { return !isError && status / 100 == 2; }
};

/// Speaks "http" and "https" with verified certificates, and answers "resource://PATH" with the shipped
/// file of that path. Redirects are followed, but only ever to another web address.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;

    static constexpr std::string_view kResourceScheme = "resource://";

    /// The network library is set up by the first request that needs it.
    explicit Http(Files& files);
    ~Http();

    /// Calls back once, from a later poll(), whatever happens. Ending the subscription cancels the request;
    /// detach it to send and forget.
    Subscription request(HttpRequest request, Callback callback = {});

    /// Like request(), and stores the body under `name`. A status other than success or a failed write is
    /// an error, and leaves any earlier file as it was.
    Subscription download(HttpRequest request, std::string name, Directory directory, Callback callback);

    /// Moves the transfers on and calls back for those that have ended. Never waits.
    void poll();

    /// Whether any request has yet to call back.
    [[nodiscard]] bool busy() const;

private:
    struct Call;

    [[nodiscard]] HttpReply serveResource(const HttpRequest& request) const;

    Files& files_;
    std::unique_ptr<TransferPool> pool_;
    std::vector<std::shared_ptr<Call>> calls_;
};

} // namespace mw
