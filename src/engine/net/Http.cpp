/*
 * Keeps a list of calls and moves them on from poll(), which is where callbacks run. A web address
 * gets a Transfer in a pool made on first need, while a shipped resource is read from the files
 * during the poll. download() is a request whose callback stores the body first. A call's active
 * flag ends with its reply or its cancellation, and a later poll drops it from the list.
 */
#include "engine/net/Http.h"

#include "engine/net/Transfer.h"
#include "engine/system/Encoding.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

HttpReply failed(int status, std::string error) {
    return {.isError = true, .error = std::move(error), .status = status};
}

} // namespace

struct Http::Call : Subscription::Link {
    HttpRequest request;
    Callback callback;
    /// Absent for a shipped resource.
    std::optional<Transfer> transfer;
};

Http::Http(Files& files) : files_(files) {}

// Defined where TransferPool is complete. calls_ is declared after pool_, so the list goes first.
Http::~Http() = default;

Subscription Http::request(HttpRequest request, Callback callback) {
    auto call = std::make_shared<Call>();
    if (!request.url.starts_with(kResourceScheme)) {
        if (!pool_)
            pool_ = std::make_unique<TransferPool>();
        // Built in place inside the shared call because libcurl keeps the transfer's address, and
        // before the request is moved from.
        call->transfer.emplace(*pool_, request);
    }
    call->request = std::move(request);
    call->callback = std::move(callback);
    return Subscription(calls_.emplace_back(std::move(call)));
}

Subscription Http::download(HttpRequest request, std::string name, Directory directory, Callback callback) {
    const auto store = [this, name = std::move(name), directory](const HttpReply& reply) {
        if (reply.isError)
            return reply;
        if (!reply.ok())
            return failed(reply.status, fmt::format("The server answered with status {}", reply.status));
        if (const FileStatus written = files_.write(name, directory, reply.body); !written)
            return failed(reply.status, fmt::format("Cannot store '{}': {}", name, written.error.message()));
        // The body is now in the file, so the callback gets the status alone.
        return HttpReply{.status = reply.status};
    };
    return this->request(std::move(request), [store, callback = std::move(callback)](const HttpReply& reply) {
        const HttpReply outcome = store(reply);
        if (callback)
            callback(outcome);
    });
}

void Http::poll() {
    // The copy lets callbacks start and cancel requests, and keeps the ended ones until the list is in order.
    const auto calls = calls_;
    std::erase_if(calls_, [](const auto& call) { return !call->active; });
    for (const auto& call : calls)
        if (!call->active)
            call->transfer.reset();
    if (pool_ && !calls_.empty())
        pool_->perform();

    for (const auto& call : calls) {
        // An earlier callback in this loop may have cancelled this call.
        if (!call->active)
            continue;
        const auto reply = call->transfer ? call->transfer->takeReply() : serveResource(call->request);
        // Cleared before the callback runs, so that busy() no longer counts this call there.
        call->active = !reply;
        if (reply && call->callback)
            call->callback(*reply);
    }
}

bool Http::busy() const {
    return std::any_of(calls_.begin(), calls_.end(), [](const auto& call) { return call->active; });
}

HttpReply Http::serveResource(const HttpRequest& request) const {
    const std::string_view path = std::string_view(request.url).substr(kResourceScheme.size());
    // The query is cut off before unescaping, so an escaped "?" stays in the name: "a%3Fb?x=1"
    // reads "a?b".
    auto bytes = files_.read(encoding::urlUnescape(path.substr(0, path.find_first_of("?#"))));
    if (!bytes)
        return {.status = kNotFound};
    return {.status = kOk, .body = std::move(*bytes)};
}

} // namespace mw
