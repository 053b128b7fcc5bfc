#pragma once

#include "game/Models/Story/Directions.h"
#include "game/Screens/ContentEntry/StoryGrants.h"
#include "game/Screens/ContentNotificationBanner/ContentNotificationBanner.h"

#include <deque>

namespace mw::game {

class EquipmentShopManager;

/// Announces what the story unlocks, one banner at a time. A thing is unlocked as its banner appears, so
/// whatever still waits when the screen goes stays locked until the passage is read again; `grants` unlocks
/// it for as long as the story lasts.
class UnlockBanners {
public:
    /// `returnRoute` leads back from the screen that a tap on a banner opens.
    UnlockBanners(EquipmentShopManager& equipmentShop, StoryGrants& grants, zm::ZMContentStack& bannerStack,
                  zm::Route returnRoute)
        : equipmentShop_(equipmentShop), grants_(grants), bannerStack_(bannerStack),
          returnRoute_(std::move(returnRoute)) {}

    /// Nothing is shown for what is unlocked already. False for a garment that the wardrobe doesn't have.
    bool announce(const markup::UnlockEquipment& garment);
    bool announce(const markup::UnlockChapter& chapter);
    /// Forgets every unlock that waits for its banner, as when the blocks that announced them are taken
    /// away; those of the blocks that stay are announced again by their replay.
    void dropWaiting() { bannerQueue_.clear(); }

private:
    struct Waiting {
        /// False when there was nothing to unlock.
        std::function<bool()> unlockAction;
        ContentNotificationBanner::Config bannerConfig;
    };

    void enqueueBanner(Waiting waiting);
    void showNextBanner();

    EquipmentShopManager& equipmentShop_;
    StoryGrants& grants_;
    zm::ZMContentStack& bannerStack_;
    zm::Route returnRoute_;
    std::deque<Waiting> bannerQueue_;
    bool currentBanner_ = false;
};

} // namespace mw::game
