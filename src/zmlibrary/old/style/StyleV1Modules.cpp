/*
 * Hands the loader a lambda for each of ZMStyleV1, ZMTransitionV1 and ZMTrialsManagerV1, keyed by
 * module path, instead of finished objects.
 */
#include "zmlibrary/old/style/StyleV1Modules.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/style/ZMStyleV1.h"
#include "zmlibrary/old/timing/ZMTransitionV1.h"
#include "zmlibrary/old/timing/ZMTrialsManagerV1.h"

namespace mw::zm {

void provideStyleV1Modules(const StyleServices& services) {
    // Captured by reference: `services` has to outlive any later call of these lambdas.
    services.modules.provide<ZMStyleV1>(ZMStyleV1::kModulePath,
                                        [&services] { return std::make_shared<ZMStyleV1>(services); });
    services.modules.provide<ZMTransitionV1>(ZMTransitionV1::kModulePath, [&services] {
        return std::make_shared<ZMTransitionV1>(services.engine.transitions());
    });
    services.modules.provide<ZMTrialsManagerV1>(ZMTrialsManagerV1::kModulePath, [&services] {
        return std::make_shared<ZMTrialsManagerV1>(services);
    });
}

} // namespace mw::zm
