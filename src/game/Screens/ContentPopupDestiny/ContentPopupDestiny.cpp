/*
 * Asks a yes-or-no question in an illustrated popup and ties the route's `confirmCallback` to the
 * yes button alone.
 */
#include "game/Screens/ContentPopupDestiny/ContentPopupDestiny.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {

ContentPopupDestiny::ContentPopupDestiny(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                                         const zm::Route& route)
    : IllustratedPopup(
          services, stack, route,
          {.size = {280, 260}, .title = "PopupDestinyTitle", .message = "PopupDestinyDescription"}) {
    addAnimation("assets/ContentPopupDestiny/ContentChangeDestiny.json", "animation");
    // The first choice has no `then`, so it merely closes the popup; with no `onClose` in the
    // layout either, a refusal reports nothing to the opener.
    addButtons({
        {{"bt_purple", "assets/ContentPopupDestiny/ContentPopupDestiny-sheet.png"}, "PopupDestinyButtonNo"},
        {ContentPopupBaseStylesheet::image::GreenButton, "PopupDestinyButtonYes",
         route.config<Config>().confirmCallback},
    });
}

// Kept out of the constructor so that the sound comes with the opening and not with the building.
void ContentPopupDestiny::onOpened() {
    services_.audio.playSound(sounds::ChangeDestiny);
}

} // namespace mw::game
