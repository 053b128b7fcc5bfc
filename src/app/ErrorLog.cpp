/*
 * Prints error reports on the console, and keeps those that come before `reportEarlyErrors` to
 * send them through the diagnostics again.
 */
#include "app/ErrorLog.h"

#include "engine/Engine.h"

namespace mw::app {

ErrorLog::ErrorLog(Engine& engine) : engine_(engine) {
    listening_ = engine.diagnostics().onError.connect([this](std::string_view description, bool fatal) {
        engine_.console().print(description);
        early_.emplace_back(description, fatal);
    });
}

void ErrorLog::reportEarlyErrors() {
    // Disconnected before the replay, or this listener would print and keep each copy again.
    listening_.reset();
    for (const auto& [description, fatal] : std::exchange(early_, {}))
        engine_.diagnostics().reportError(description, fatal);
    listening_ = engine_.diagnostics().onError.connect(
        [this](std::string_view description, bool) { engine_.console().print(description); });
}

} // namespace mw::app
