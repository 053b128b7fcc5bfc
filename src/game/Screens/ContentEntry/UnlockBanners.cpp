/*
 * Queues what the story unlocks and shows a banner for each thing that was still locked. Both
 * kinds of announcement become an unlock action with a banner's config, and closing one banner
 * brings up the next.
 */
#include "game/Screens/ContentEntry/UnlockBanners.h"

#include "game/Managers/EquipmentShopManager/EquipmentShopManager.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::game {

using Banner = ContentNotificationBanner;

bool UnlockBanners::announce(const markup::UnlockEquipment& garment) {
    if (!equipmentShop_.getEquipmentByCategoryName(garment.categoryName, garment.equipmentName))
        return false;
    // Looks the garment up again by name when its turn comes, so no pointer is kept while it
    // waits.
    const auto unlock = [&shop = equipmentShop_, &grants = grants_, garment] {
        EquipmentGroup* const group =
            shop.getEquipmentByCategoryName(garment.categoryName, garment.equipmentName);
        return group && grants.unlockGarment(*group);
    };
    enqueueBanner({unlock, {.notificationType = Banner::Type::Avatar}});
    return true;
}

bool UnlockBanners::announce(const markup::UnlockChapter& chapter) {
    const auto unlock = [&grants = grants_, chapter] { return grants.openChapter(chapter.key); };
    enqueueBanner({unlock, {.notificationType = Banner::Type::Book, .chapterKey = chapter.key}});
    return true;
}

void UnlockBanners::enqueueBanner(Waiting waiting) {
    bannerQueue_.push_back(std::move(waiting));
    showNextBanner();
}

void UnlockBanners::showNextBanner() {
    while (!currentBanner_ && !bannerQueue_.empty()) {
        Waiting next = std::move(bannerQueue_.front());
        bannerQueue_.pop_front();
        // What is open already is skipped without a banner: if two of three are open, only the
        // third is shown.
        if (!next.unlockAction())
            continue;
        // Set before the push, so an unlock announced meanwhile only joins the queue.
        currentBanner_ = true;
        next.bannerConfig.returnRoute = returnRoute_;
        next.bannerConfig.onClose = [this] {
            currentBanner_ = false;
            showNextBanner();
        };
        bannerStack_.pushContentAndStart(zm::Route::to<Banner>(std::move(next.bannerConfig)));
    }
}

} // namespace mw::game
