#pragma once

#include "game/Screens/ContentPopupPurchaseFeedback/ContentPopupPurchaseFeedback.h"
#include "game/ZMConfig/ZMAudioConfig.h"

namespace mw::game::PopupPurchaseFeedbackStylesheet {

inline constexpr std::string_view kFolder = "assets/ContentPopupPurchaseFeedback/";

struct Look {
    /// Ends the keys of the title, the description and the button.
    std::string_view name;
    std::string_view animation;
    double animationHeight = 0;
    double animationOffset = 0;
    std::string_view sound;
};

[[nodiscard]] constexpr Look lookOf(PurchaseFeedback type) {
    switch (type) {
    case PurchaseFeedback::PurchaseSuccessful:
        return {"PurchaseSuccessful", "ContentPurchaseSuccessful.json", 135, 22, sounds::PurchaseSuccessful};
    case PurchaseFeedback::VideoSuccessful:
        return {"VideoSuccessful", "ContentVideoSuccessful.json", 88, 0, sounds::PurchaseSuccessful};
    case PurchaseFeedback::VideoFailed:
        break;
    }
    return {"VideoFailed", "ContentVideoFail.json", 82, 0, sounds::PurchaseFailed};
}

inline constexpr double kBoxWidth = 268;
inline constexpr double kTextWidth = kBoxWidth * 0.8;
/// Between the animation's room and each text.
inline constexpr double kTextGap = 5;
/// What the box is higher than its texts and animation.
inline constexpr double kBoxPadding = 64;
/// The texts are centred between this far under the box's top and this far above the button.
inline constexpr double kTopMargin = 18;
inline constexpr double kButtonMargin = 4;

} // namespace mw::game::PopupPurchaseFeedbackStylesheet
