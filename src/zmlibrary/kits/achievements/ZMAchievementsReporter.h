#pragma once

#include "engine/system/EventBus.h"
#include "zmlibrary/kits/achievements/ZMAchievementsManager.h"
#include "zmlibrary/services/ZMGameNetwork.h"

namespace mw::zm::ZMAchievementsReporter {

/// Passes every completed achievement on to the game service, for as long as the subscription is kept.
inline Subscription init(EventBus& events, ZMGameNetwork& network) {
    return events.listen<AchievementsEvent>([&network](const AchievementsEvent& event) {
        for (const Achievement* const achievement : event.achievements)
            if (!achievement->achievementID.empty())
                network.unlockAchievement(achievement->achievementID, {}, event.showBanner);
    });
}

} // namespace mw::zm::ZMAchievementsReporter
