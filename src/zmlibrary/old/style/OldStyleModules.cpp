/*
 * Registers the old style, transition and trials modules with the loader, each under its own
 * module path and with a lambda that builds it.
 */
#include "zmlibrary/old/style/OldStyleModules.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/style/ZMStylev1.h"
#include "zmlibrary/old/timing/ZMTransitionv1.h"
#include "zmlibrary/old/timing/ZMTrialsManagerv1.h"

namespace mw::zm {

void provideOldStyleModules(const StyleServices& services) {
    // The lambdas hold `services` by reference, so it must live as long as the loader may run
    // them.
    services.modules.provide<ZMStylev1>(ZMStylev1::kModulePath,
                                        [&services] { return std::make_shared<ZMStylev1>(services); });
    services.modules.provide<ZMTransitionv1>(ZMTransitionv1::kModulePath, [&services] {
        return std::make_shared<ZMTransitionv1>(services.engine.transitions());
    });
    services.modules.provide<ZMTrialsManagerv1>(ZMTrialsManagerv1::kModulePath, [&services] {
        return std::make_shared<ZMTrialsManagerv1>(services);
    });
}

} // namespace mw::zm
