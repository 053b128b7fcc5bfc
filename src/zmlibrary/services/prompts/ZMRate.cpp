/*
 * Sends the player to rate the app, through a bridge module on winphone and through the store
 * redirector elsewhere, once canRate allows it. rateAndNotify also passes a success on to the
 * rules' notification centre; a failure is not announced there.
 */
#include "zmlibrary/services/prompts/ZMRate.h"

#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/links/ZMStoreRedirector.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"

namespace mw::zm::ZMRate {

bool canRate(const LibraryServices& services) {
    return services.config.debug || services.popups.canShowRatePopup();
}

bool rate(const LibraryServices& services) {
    if (!canRate(services))
        return false;
    if (services.platform.winphone) {
        // An empty bridge counts as a failure; the store redirector is not tried in its place.
        const auto bridge = services.modules.require<RateBridge>(RateBridge::kModulePath);
        return bridge && bridge->rate();
    }
    return ZMStoreRedirector::redirect(services, {.appleID = services.config.appstoreID,
                                                  .bundleID = services.build.bundleId,
                                                  .nookAppEAN = services.config.nookAppEAN});
}

void rateAndNotify(const LibraryServices& services) {
    if (rate(services))
        services.interactions.notificationCenter().notify(promptEvents::kAcceptedRating, true);
}

} // namespace mw::zm::ZMRate
