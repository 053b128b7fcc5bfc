/*
 * Closes a season with a picture, a message and a single button, and passes the route's callback
 * on as `onClose`.
 */
#include "game/Screens/ContentPopupFinishedSeason/ContentPopupFinishedSeason.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"

namespace mw::game {

ContentPopupFinishedSeason::ContentPopupFinishedSeason(const zm::SkeletonServices& services,
                                                       zm::ZMContentStack& stack, const zm::Route& route)
    : IllustratedPopup(services, stack, route,
                       {.size = {270, 350},
                        .title = "PopupFinishedSeasonTitle",
                        .message = "PopupFinishedSeasonMessage",
                        .onClose = route.config<Config>().callback}) {
    addPicture({"endchapter01", "assets/ContentPopupFinished/ContentPopupFinished-sheet.png"});
    // Without a `then` the button simply closes the popup, so the button and the other ways out
    // all end in the same `onClose`.
    addButtons({{ContentPopupBaseStylesheet::image::GreenButton, "PopupFinishedSeasonOkayButton"}});
}

} // namespace mw::game
