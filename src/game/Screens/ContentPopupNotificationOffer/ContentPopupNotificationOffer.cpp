#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {
namespace {

namespace image = ContentPopupBaseStylesheet::image;

void applyAnswer(const GameServices& game, bool accepted) {
    game.analytics.sendEventHit("Local Notifications", "Offered to Allow Notifications",
                                accepted ? "accepted" : "refused");
    game.localNotifications.setEnableLocalNotifications(accepted);
}

std::function<void()> buttonFor(const GameServices& game, bool accepted) {
    return [&game, accepted] {
        game.audio.playSound(sounds::Button);
        applyAnswer(game, accepted);
    };
}

} // namespace

ContentPopupNotificationOffer::ContentPopupNotificationOffer(const GameServices& game,
                                                             zm::ZMContentStack& stack, zm::Route route)
    : NoticePopup(
          game, stack, std::move(route),
          {.emblem = "assets/ContentPopupNotificationOffer/ContentNotification.json",
           .messageKey = "PopupLocalNotificationOfferDescription",
           .answers = {{image::RedButton, "PopupLocalNotificationOfferButtonNo", buttonFor(game, false)},
                       {image::GreenButton, "PopupLocalNotificationOfferButtonYes", buttonFor(game, true)}},
           .onClose = [&game] { applyAnswer(game, false); }}) {}

} // namespace mw::game
