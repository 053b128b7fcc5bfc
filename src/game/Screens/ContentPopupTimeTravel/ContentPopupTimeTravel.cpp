#include "game/Screens/ContentPopupTimeTravel/ContentPopupTimeTravel.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"

namespace mw::game {

ContentPopupTimeTravel::ContentPopupTimeTravel(const GameServices& game, zm::ZMContentStack& stack,
                                               zm::Route route)
    : NoticePopup(game, stack, std::move(route),
                  {.emblem = "assets/ContentPopupTimeTravel/ContentPopupTimeTravel.json",
                   .messageKey = "PopupTimeTravelDescription",
                   .answers = {{ContentPopupBaseStylesheet::image::GreenButton, "PopupTimeTravelButton",
                                [&game] { game.audio.playSound(sounds::ButtonBack); }}}}) {}

} // namespace mw::game
