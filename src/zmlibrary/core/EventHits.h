/// Lets the layers beneath analytics send event hits.
#pragma once

#include "base/Signal.h"

#include <optional>
#include <string>

namespace mw::zm {

struct EventHit {
    std::string category;
    std::string action;
    std::string label{};
    std::optional<double> value{};

    friend bool operator==(const EventHit&, const EventHit&) = default;
};

/// Analytics is built after the services that it stands on, so their hits are held until it listens.
class EventHits {
public:
    void sendEventHit(EventHit hit) {
        if (listeners_.empty())
            held_.push_back(std::move(hit));
        else
            listeners_.emit(hit);
    }

    /// The listener hears the held hits at once.
    Subscription connect(std::function<void(const EventHit&)> listener) {
        for (const EventHit& hit : std::exchange(held_, {}))
            listener(hit);
        return listeners_.connect(std::move(listener));
    }

private:
    Signal<const EventHit&> listeners_;
    std::vector<EventHit> held_;
};

} // namespace mw::zm
