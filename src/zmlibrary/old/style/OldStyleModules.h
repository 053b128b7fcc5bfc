/// Gives the module loader the first versions of the style factory, the transition module and the trials
/// allowance. None is made until somebody asks for it by its versioned name.
#pragma once

namespace mw::zm {

struct StyleServices;

void provideOldStyleModules(const StyleServices& services);

} // namespace mw::zm
