#include "game/Screens/Common/Interstitials.h"

#include "game/GameServices.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {

bool showInterstitialIfDue(const GameServices& game, std::string_view placement) {
    if (game.settings.read(kDecisionCount, 0) <
        game.tags.getTable("adsConfig").number("confirmsAmountToShowAds"))
        return false;
    game.ads.showInterstitialIfNoCredits(placement);
    return true;
}

} // namespace mw::game
