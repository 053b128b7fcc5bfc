/// The program-wide events. An event is a plain struct, and its type is what one listens for.
#pragma once

#include "base/Console.h"
#include "base/Signal.h"
#include "base/Time.h"

#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace mw {

/// Sent on every tick, after the timers and transitions.
struct FrameEvent {
    /// On the engine clock, which starts with the program and stands still while it is suspended.
    Milliseconds time{};
    std::int64_t frame = 0;
};

/// Sent after `FrameEvent`, for simulations that follow whatever the frame has moved.
struct LateFrameEvent {};

struct SystemEvent {
    enum class Type { Start, Suspend, Resume, Exit, Open };

    Type type = Type::Start;
    /// The address that the application was opened with, if any.
    std::string url;
};

/// A callback threw; the loop has gone on.
struct UnhandledErrorEvent {
    std::string errorMessage;
    /// The game made the call under protection of its own, expecting that it might fail.
    bool safeCall = false;
};

class EventBus {
public:
    explicit EventBus(Console& console) : console_(console) {}

    /// Listeners are called in the order they registered.
    template <class Event, class Listener>
    Subscription listen(Listener listener) {
        return channels_[typeid(Event)].connect([listener = std::move(listener)](const void* event) mutable {
            listener(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    [[nodiscard]] std::size_t listenerCount() const {
        const auto channel = channels_.find(typeid(Event));
        return channel == channels_.end() ? 0 : channel->second.size();
    }

    /// Says whether what a listener of the steps moves is ambient: it goes round by itself and answers
    /// nobody, as an idle animation that loops or particles that never stop do. It still hears every step;
    /// only the picture of it may be shown less often (`Engine::kAmbientSteps`). A listener is not ambient
    /// until it says so, and says so again whenever that changes.
    template <class Event>
    void setAmbient(const Subscription& listener, bool ambient) {
        if (const auto channel = channels_.find(typeid(Event)); channel != channels_.end())
            channel->second.mark(listener, ambient);
    }

    template <class Event>
    [[nodiscard]] std::size_t ambientListenerCount() const {
        const auto channel = channels_.find(typeid(Event));
        return channel == channels_.end() ? 0 : channel->second.markedCount();
    }

    /// A listener that throws does not keep the event from the others.
    template <class Event>
    void dispatch(const Event& event) {
        deliver(typeid(Event), &event);
    }

    /// Runs a callback, turning an exception into an `UnhandledErrorEvent`. False when it threw.
    template <class Callback>
    bool guard(Callback&& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            reportUnhandled(error.what());
            return false;
        }
    }

    void reportUnhandled(const std::string& message, bool safeCall = false);

private:
    void deliver(std::type_index type, const void* event);

    Console& console_;
    std::unordered_map<std::type_index, Signal<const void*>> channels_;
    bool reporting_ = false;
};

} // namespace mw
