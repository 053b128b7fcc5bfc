#pragma once

#include "engine/system/EventBus.h"
#include "zmlibrary/kits/achievements/ZMAchievementsManager.h"
#include "zmlibrary/services/ZMGameNetwork.h"

namespace mw::zm::ZMAchievementsReporter {

/// Passes every completed achievement on to the game service, for as long as the subscription is kept. It is
/// reported again each time it is announced. The social network is not told: its client has no way to record
/// an achievement.
inline Subscription init(EventBus& events, ZMGameNetwork& network) {
    return events.listen<AchievementsEvent>([&network](const AchievementsEvent& event) {
        if (event.phase != AchievementsEvent::Phase::Completed)
            return;
        for (const Achievement* const achievement : event.achievements)
            if (!achievement->achievementID.empty())
                network.unlockAchievement(achievement->achievementID, {}, event.showBanner);
    });
}

} // namespace mw::zm::ZMAchievementsReporter
