/*
 * Holds back full-screen ads until a stored count of decisions reaches a threshold from the tags.
 */
#include "game/Screens/Common/Interstitials.h"

#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {

bool showInterstitialIfDue(const zm::MonetisationServices& services, std::string_view placement) {
    // With a threshold of 5, a count of 4 is refused and 5 passes; a missing count reads as 0.
    if (services.settings.read(kDecisionCount, 0) <
        services.tags.getTable("adsConfig").number("confirmsAmountToShowAds"))
        return false;
    services.ads.showInterstitialIfNoCredits(placement);
    return true;
}

} // namespace mw::game
