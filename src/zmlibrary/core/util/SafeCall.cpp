/*
 * Makes failures caught by safeCall visible: a listener on the engine's event bus picks out the
 * marked errors and passes each message on to be printed and shown.
 */
#include "zmlibrary/core/util/SafeCall.h"

#include "engine/Engine.h"
#include "engine/native/Dialogs.h"

#include <fmt/format.h>

namespace mw::zm {

void showRecoverableError(Engine& engine, std::string_view message, std::string_view trace) {
    engine.console().print(fmt::format("ZM - Recoverable error: {} {}", message, trace));
    engine.dialogs().showAlert({.title = "Recoverable error",
                                .message = fmt::format("{}\n\n{}", message, trace),
                                .buttons = {"Ok!"}});
}

Subscription showSafeCallErrors(Engine& engine) {
    return engine.events().listen<UnhandledErrorEvent>([&engine](const UnhandledErrorEvent& error) {
        // Unhandled errors from elsewhere lack the mark and are not shown here.
        if (error.safeCall)
            showRecoverableError(engine, error.errorMessage);
    });
}

} // namespace mw::zm
