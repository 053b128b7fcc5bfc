/// How the library speaks with the second phone platform's native side: named events on the event bus.
#pragma once

#include "base/JsonFwd.h"

#include <string>

namespace mw::zm {

/// A call, sent on the event bus. The native side handles it inside the dispatch and, for a query, writes its
/// answer, a truth value or an object; an answer that nobody writes stays null.
struct WinPhoneEvent {
    std::string name;
    /// An object; null for a call without fields.
    const Json* payload = nullptr;
    Json* answer = nullptr;
};

/// What the native side sends later, to the listeners that the library registered for its name. A listener
/// may answer in turn.
struct WinPhoneNativeEvent {
    std::string name;
    const Json* fields = nullptr;
    Json* answer = nullptr;
};

} // namespace mw::zm
