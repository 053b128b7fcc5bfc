/// Calls whose failure must not reach the caller.
#pragma once

#include "engine/system/EventBus.h"

#include <optional>
#include <type_traits>

namespace mw {
class Engine;
}

namespace mw::zm {

/// A failure becomes an `UnhandledErrorEvent` marked `safeCall`. The answer is the function's own in an
/// optional or, for a function without one, whether it got to its end.
template <class Function, class... Arguments>
auto safeCall(EventBus& events, Function&& function, Arguments&&... arguments) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Function, Arguments...>>;
    using Answer = std::conditional_t<std::is_void_v<Value>, bool, std::optional<Value>>;
    try {
        if constexpr (std::is_void_v<Value>) {
            std::invoke(function, std::forward<Arguments>(arguments)...);
            return true;
        } else {
            return Answer(std::invoke(function, std::forward<Arguments>(arguments)...));
        }
    } catch (const std::exception& error) {
        events.reportUnhandled(error.what(), /*safeCall=*/true);
        return Answer();
    }
}

/// Prints the error and shows it in an alert. For debug builds.
void showRecoverableError(Engine& engine, std::string_view message, std::string_view trace = {});

/// Does that for every failure of a protected call.
Subscription showSafeCallErrors(Engine& engine);

} // namespace mw::zm
