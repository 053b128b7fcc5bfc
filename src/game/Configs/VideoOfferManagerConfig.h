/*
 * Turns the tuned `adsConfig` table into the parameters of the trials manager that rations
 * rewarded videos.
 */
#pragma once

#include "game/ZMConfig/Products.h"
#include "zmlibrary/monetisation/shop/ZMTrialsManager.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::game {

/// The allowance of rewarded videos, which one period refills completely.
[[nodiscard]] inline zm::ZMTrialsManager::Params videoOfferManagerConfig(zm::ZMTagsManager& tags) {
    const zm::TagsTable ads = tags.getTable("adsConfig");
    const int limit = ads.integer("incentivizedOfferDailyLimit");
    // One limit is both the refill and the ceiling: at 5, a period brings back 5, whether 0 or 4
    // were left.
    return {.key = "VideoOfferManagerKey",
            .trialsCredit = std::string(kCreditVideoOffer),
            .trialsForUpdate = limit,
            .maxTrials = limit,
            .updateTime = Seconds(ads.number("updateTime"))};
}

} // namespace mw::game
