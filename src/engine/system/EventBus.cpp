#include "engine/system/EventBus.h"

namespace mw {

void EventBus::deliver(std::type_index type, const void* event) {
    const auto channel = channels_.find(type);
    if (channel != channels_.end())
        channel->second.forEach([&](const auto& listener) { guard([&] { listener(event); }); });
}

void EventBus::reportUnhandled(const std::string& message, bool safeCall) {
    console_.print("unhandledError: " + message);
    // An error in the reporting of an error is only printed.
    if (std::exchange(reporting_, true))
        return;
    dispatch(UnhandledErrorEvent{message, safeCall});
    reporting_ = false;
}

} // namespace mw
