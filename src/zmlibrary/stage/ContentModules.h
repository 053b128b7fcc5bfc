#pragma once

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/stage/Content.h"
#include "zmlibrary/stage/Route.h"

namespace mw::zm {

/// Makes a content known under `Screen::kPath`. A push builds it from `(services, stack, route)`.
template <zm::SaysWhetherItNeedsConfig Screen, class Services>
void provideContent(const Services& services) {
    services.modules.provideValue(Screen::kPath,
                                  ContentModule([&services](ZMContentStack& stack, Route route) {
                                      return std::make_shared<Screen>(services, stack, std::move(route));
                                  }));
}

} // namespace mw::zm
