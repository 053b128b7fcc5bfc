#pragma once

#include "game/Screens/ContentPopupBase/ContentPopupBase.h"

namespace mw::game {

enum class PurchaseFeedback { PurchaseSuccessful, VideoSuccessful, VideoFailed };

/// Tells how a purchase or a rewarded video ended. Its height follows its texts.
class ContentPopupPurchaseFeedback final : public ContentPopupBase {
public:
    static constexpr std::string_view kPath = paths::kPopupPurchaseFeedback;
    static constexpr bool kNeedsConfig = true;

    struct Config {
        PurchaseFeedback type = PurchaseFeedback::PurchaseSuccessful;
    };

    ContentPopupPurchaseFeedback(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                                 const zm::Route& route);

private:
    /// The two texts around the room for the animation, whose centre is the group's origin.
    ContentPopupPurchaseFeedback(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                                 const zm::Route& route, const std::shared_ptr<Group>& texts);

    void onStart() override;
};

} // namespace mw::game
