/*
 * Registers with the loader a factory for each of the two social-network clients, for the
 * microblog service module and for the microblog client built on it.
 */
#include "zmlibrary/old/social/OldSocialModules.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/social/ZMFBv1.h"
#include "zmlibrary/old/social/ZMFBv2.h"
#include "zmlibrary/old/social/ZMTwitterv1.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm {

// The factories run later, so they hold their own copies of the configuration but only a reference
// to `services`, which must outlive the loader's use of them.
void provideOldSocialModules(const LibraryServices& services, OldSocialConfig config) {
    ZMRequire& modules = services.modules;
    modules.provide<ZMFBv1>(ZMFBv1::kModulePath,
                            [&services, fb = config.fb] { return std::make_shared<ZMFBv1>(services, fb); });

    modules.provide<ZMFBv2>(ZMFBv2::kModulePath,
                            [&services, fb = config.fb] { return std::make_shared<ZMFBv2>(services, fb); });

    modules.provide<Twitterv1>(Twitterv1::kModulePath, [&services, api = config.microblogApi] {
        return std::make_shared<Twitterv1>(services, api);
    });
    modules.provide<ZMTwitterv1>(ZMTwitterv1::kModulePath, [&services, config] {
        // Asked for inside the factory, so the service module need not be built when this client
        // is registered.
        const auto service = services.modules.require<Twitterv1>(Twitterv1::kModulePath);
        if (!service)
            throw Error("ZMTwitter-v1 needs its service module");
        return std::make_shared<ZMTwitterv1>(services, config.twitter, service,
                                             CredentialStore(config.credentials));
    });
}

} // namespace mw::zm
