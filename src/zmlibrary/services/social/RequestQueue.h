#pragma once

#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/services/social/SocialNetworkPlugin.h"
#include "zmlibrary/style/ZMActivityIndicator.h"

#include <deque>

namespace mw::zm {

/// Keeps a plug-in to one operation at a time: the request in hand, with its time-out and its hold on the
/// interface, and those that wait. What to do with a request is the client's business.
template <class Request>
class RequestQueue {
public:
    struct Terms {
        /// Shows the activity indicator until the request is answered or ends.
        bool blockInterface = false;
        std::optional<Milliseconds> timeout;
        std::function<void()> onTimeout;
    };

    explicit RequestQueue(const CoreServices& services) : services_(services) {}

    /// Null when the plug-in is free.
    [[nodiscard]] Request* current() { return current_ ? &*current_ : nullptr; }
    /// False for the late answer to an operation that has been given up.
    [[nodiscard]] bool isAwaited(const SocialEvent& event) const {
        return current_ && awaiting_ && event.ticket.value_or(ticket_) == ticket_;
    }

    void enqueue(Request request, bool aheadOfAll = false) {
        waiting_.insert(aheadOfAll ? waiting_.begin() : waiting_.end(), std::move(request));
    }
    [[nodiscard]] std::optional<Request> takeNext() {
        if (waiting_.empty())
            return std::nullopt;
        std::optional<Request> next = std::move(waiting_.front());
        waiting_.pop_front();
        return next;
    }
    [[nodiscard]] std::deque<Request> takeWaiting() { return std::exchange(waiting_, {}); }

    /// Makes a request the one in hand, and answers the ticket for its operation.
    SocialTicket begin(Request request, Terms terms) {
        current_ = std::move(request);
        awaiting_ = true;
        block(terms.blockInterface);
        if (terms.timeout)
            timeout_ = services_.timers.schedule(*terms.timeout, std::move(terms.onTimeout), 1,
                                                 GlobalTimer::Registration::Spare);
        return ++ticket_;
    }

    /// The request stays in hand, so that those made by its callbacks wait, but awaits nothing more.
    void settle() {
        awaiting_ = false;
        timeout_.cancel();
        block(false);
    }

    /// Frees the plug-in.
    Request end() {
        settle();
        return *std::exchange(current_, std::nullopt);
    }

private:
    void block(bool blocked) {
        if (std::exchange(blocking_, blocked) != blocked)
            ZMActivityIndicator::setActivityIndicator(services_, blocked);
    }

    const CoreServices& services_;
    std::optional<Request> current_;
    std::deque<Request> waiting_;
    SocialTicket ticket_ = 0;
    PausableTimerHandle timeout_;
    bool awaiting_ = false;
    bool blocking_ = false;
};

} // namespace mw::zm
