#include "zmlibrary/old/social/OldSocialModules.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/social/ZMFBV1.h"
#include "zmlibrary/old/social/ZMFBV2.h"
#include "zmlibrary/old/social/ZMTwitterV1.h"
#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm {

void provideOldSocialModules(const LibraryServices& services, OldSocialConfig config) {
    ZMRequire& modules = services.modules;
    modules.provide<ZMFBV1>(ZMFBV1::kModulePath,
                            [&services, fb = config.fb] { return std::make_shared<ZMFBV1>(services, fb); });

    ZMFBConfig second = config.fb;
    second.timeoutTime = OldSocialConfig::kSecondVersionTimeout;
    modules.provide<ZMFBV2>(ZMFBV2::kModulePath,
                            [&services, second] { return std::make_shared<ZMFBV2>(services, second); });

    modules.provide<TwitterV1>(TwitterV1::kModulePath, [&services, api = config.microblogApi] {
        return std::make_shared<TwitterV1>(services, api);
    });
    modules.provide<ZMTwitterV1>(ZMTwitterV1::kModulePath, [&services, config] {
        const auto service = services.modules.require<TwitterV1>(TwitterV1::kModulePath);
        if (!service)
            throw Error("ZMTwitter-v1 needs its service module");
        return std::make_shared<ZMTwitterV1>(services, config.twitter, service,
                                             CredentialStore(config.credentials));
    });
}

} // namespace mw::zm
