/*
 * Fills in a NoticePopup with an emblem, a message and a single answer; all layout and behaviour
 * beyond the answer's sound come from that base.
 */
#include "game/Screens/ContentPopupTimeTravel/ContentPopupTimeTravel.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {

// The answer keeps a reference to the services and not a copy, so they must outlive the popup.
ContentPopupTimeTravel::ContentPopupTimeTravel(const zm::SkeletonServices& services,
                                               zm::ZMContentStack& stack, zm::Route route)
    : NoticePopup(services, stack, std::move(route),
                  {.emblem = "assets/ContentPopupTimeTravel/ContentPopupTimeTravel.json",
                   .messageKey = "PopupTimeTravelDescription",
                   .answers = {{ContentPopupBaseStylesheet::image::GreenButton, "PopupTimeTravelButton",
                                [&services] { services.audio.playSound(sounds::ButtonBack); }}}}) {}

} // namespace mw::game
