/*
 * Offers local notifications and records the answer. `offerLocalNotifications` decides whether to
 * ask at all; the popup then turns either button, or a dismissal, into one call of `applyAnswer`.
 */
#include "game/Screens/ContentPopupNotificationOffer/ContentPopupNotificationOffer.h"

#include "game/Managers/Reward/EnergyManager.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMContentStack.h"

namespace mw::game {
namespace {

namespace image = ContentPopupBaseStylesheet::image;

// The one place where an answer takes effect, so analytics and the setting cannot disagree.
void applyAnswer(const zm::LibraryServices& services, bool accepted) {
    services.analytics.sendEventHit("Local Notifications", "Offered to Allow Notifications",
                                    accepted ? "accepted" : "refused");
    services.localNotifications.setEnableLocalNotifications(accepted);
}

// The closure refers to the services, which must outlive the popup. It plays the click itself,
// because `NoticePopup` adds no sound to its buttons.
std::function<void()> buttonFor(const zm::LibraryServices& services, bool accepted) {
    return [&services, accepted] {
        services.audio.playSound(sounds::Button);
        applyAnswer(services, accepted);
    };
}

} // namespace

// Closing without an answer counts as a refusal and is reported as one.
ContentPopupNotificationOffer::ContentPopupNotificationOffer(const zm::LibraryServices& services,
                                                             zm::ZMContentStack& stack, zm::Route route)
    : NoticePopup(
          services, stack, std::move(route),
          {.emblem = "assets/ContentPopupNotificationOffer/ContentNotification.json",
           .messageKey = "PopupLocalNotificationOfferDescription",
           .answers = {{image::RedButton, "PopupLocalNotificationOfferButtonNo", buttonFor(services, false)},
                       {image::GreenButton, "PopupLocalNotificationOfferButtonYes",
                        buttonFor(services, true)}},
           .onClose = [&services] { applyAnswer(services, false); }}) {}

// Marks the offer before showing it, so it counts as made whatever the player does next. If no
// offer is due, the callback runs at once; it may be empty. Otherwise it moves into the popup's
// config, to run after a button has closed the popup.
void offerLocalNotifications(EnergyManager& energy, zm::ZMContentStack& popups,
                             std::function<void()> callback) {
    if (energy.shouldOfferLocalNotifications()) {
        energy.markLocalNotificationsOffered();
        popups.pushContentAndStart(zm::Route::to<ContentPopupNotificationOffer>({std::move(callback)}));
    } else if (callback) {
        callback();
    }
}

} // namespace mw::game
