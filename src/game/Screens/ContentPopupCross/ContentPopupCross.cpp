/*
 * Fills an illustrated popup with one promoted game, whose name picks the message, the animation
 * and the place that the yes button leads to.
 */
#include "game/Screens/ContentPopupCross/ContentPopupCross.h"

#include "base/Text.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/links/ZMInterAppCommunication.h"

namespace mw::game {

namespace images = ContentPopupBaseStylesheet::image;

// A name accepted here needs its own message key and idle animation, since the constructor builds
// both from it. The comparison is case-sensitive.
bool ContentPopupCross::promotes(std::string_view gameName) {
    return gameName == "Pinecrest" || gameName == "Emberlane";
}

ContentPopupCross::ContentPopupCross(const zm::LibraryServices& services, zm::ZMContentStack& stack,
                                     const zm::Route& route)
    : IllustratedPopup(services, stack, route,
                       {.size = {270, 365},
                        .title = "PopupCrossTitle",
                        .lead = "PopupCrossDescription1",
                        .message = "PopupCrossDescription2" + route.config<Config>().gameName,
                        .onClose = route.config<Config>().callback}) {
    const Config& config = route.config<Config>();
    // Holds a copy of the config because it runs after the popup is gone. It calls the callback
    // itself, since a choice with its own `then` does not rely on `onClose`.
    const auto openGame = [&services, config] {
        services.analytics.sendEventHit("Cross Promotion", "Opened " + config.gameName, config.screenID);
        services.interApp.redirectTo(config.gameName);
        if (config.callback)
            config.callback();
    };
    // "Pinecrest" plays "idle_pinecrest" here, and its message key is
    // "PopupCrossDescription2Pinecrest".
    addAnimation("assets/ContentPopupCross/endgame_cross.json", "idle_" + text::lowered(config.gameName));
    addButtons(
        {{images::RedButton, "PopupCrossButtonNo"}, {images::GreenButton, "PopupCrossButtonYes", openGame}});
}

} // namespace mw::game
