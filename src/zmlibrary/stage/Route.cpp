/*
 * Makes pathless routes that carry their own builder, and throws when a configuration is asked for
 * as another type.
 */
#include "zmlibrary/stage/Route.h"

#include "base/Error.h"

namespace mw::zm {

Route Route::toModule(ContentModule module) {
    Route route("");
    route.module_ = std::move(module);
    return route;
}

void Route::failOnConfig() const {
    throw Error("ERROR : Route : config - '" + path_ + "' was given the configuration of another content");
}

} // namespace mw::zm
