/// Calls to the second phone platform's native side, and listeners for what it sends back.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "zmlibrary/services/WinPhoneEvent.h"

#include <functional>

namespace mw {
class EventBus;
}

namespace mw::zm {

class WinPhoneChannel {
public:
    /// Gets the event's fields, and answers null or what the native side should hear back.
    using Listener = std::function<Json(const Json& fields)>;

    explicit WinPhoneChannel(EventBus& events) : events_(events) {}

    /// The native side's answer; null when nobody answered.
    Json call(std::string name) const;
    Json call(std::string name, const Json& payload) const;
    /// Listens for as long as the subscription is kept.
    [[nodiscard]] Subscription listen(std::string name, Listener listener) const;

private:
    EventBus& events_;
};

/// The native side's answer taken as a truth value: anything but null and false.
[[nodiscard]] bool isTrue(const Json& answer);

} // namespace mw::zm
