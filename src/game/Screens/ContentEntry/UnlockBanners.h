#pragma once

#include "game/Models/Story/Directions.h"
#include "game/Screens/ContentNotificationBanner/ContentNotificationBanner.h"

#include <deque>

namespace mw::game {

class EquipmentShopManager;
class MagicBookManager;

/// Announces what the story unlocks, one banner at a time. A thing is unlocked as its banner appears, so
/// whatever still waits when the screen goes stays locked until the passage is read again.
class UnlockBanners {
public:
    /// `returnRoute` leads back from the screen that a tap on a banner opens.
    UnlockBanners(EquipmentShopManager& equipmentShop, MagicBookManager& magicBook,
                  zm::ZMContentStack& bannerStack, zm::Route returnRoute)
        : equipmentShop_(equipmentShop), magicBook_(magicBook), bannerStack_(bannerStack),
          returnRoute_(std::move(returnRoute)) {}

    /// Nothing is shown for what is unlocked already. False for a garment that the wardrobe doesn't have.
    bool announce(const markup::UnlockEquipment& garment);
    bool announce(const markup::UnlockChapter& chapter);

private:
    struct Waiting {
        /// False when there was nothing to unlock.
        std::function<bool()> unlockAction;
        ContentNotificationBanner::Config bannerConfig;
    };

    void enqueueBanner(Waiting waiting);
    void showNextBanner();

    EquipmentShopManager& equipmentShop_;
    MagicBookManager& magicBook_;
    zm::ZMContentStack& bannerStack_;
    zm::Route returnRoute_;
    std::deque<Waiting> bannerQueue_;
    bool currentBanner_ = false;
};

} // namespace mw::game
