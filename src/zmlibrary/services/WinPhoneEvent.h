#pragma once

#include <string>

namespace mw::zm {

/// Sent on the event bus to ask something of the second phone platform's native side.
struct WinPhoneEvent {
    std::string name;
};

} // namespace mw::zm
