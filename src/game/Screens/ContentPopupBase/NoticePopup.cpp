/*
 * Builds a small popup from data alone: the base class receives the box size and the close
 * handler, then the constructor adds a looping emblem, a translated message and one edge button
 * per answer. A button runs its answer's action at once and hands the callback from the route's
 * config to `finish`, while closing by other means goes through `onClose`. The route must
 * therefore carry a `Config`, and texts are passed as keys.
 */
#include "game/Screens/ContentPopupBase/NoticePopup.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

namespace styles = ContentPopupBaseStylesheet;

constexpr Size kBox{268, 190};
constexpr double kEmblemY = -30;
constexpr double kMessageY = 33;
// 80% of the 268-wide box is 214.4, which leaves 26.8 on either side of a centred message.
constexpr double kMessageWidth = kBox.width * 0.8;

} // namespace

NoticePopup::NoticePopup(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route,
                         const Params& params)
    : ContentPopupBase(services, stack, std::move(route),
                       {.width = kBox.width,
                        .height = kBox.height,
                        .adornmentTop = false,
                        .adornmentBottom = false,
                        .onClose = params.onClose}) {
    const zm::SkeletonConfig emblem{.json = params.emblem, .playOnStart = {{"animation", true}}};
    gameObject_insert(popupBox().add<zm::ZMSkeleton>(services, emblem))->setY(kEmblemY);
    popupBox().insert(services.style.newText({.style = styles::text::Content,
                                              .label = services.i18n.t(params.messageKey),
                                              .y = kMessageY,
                                              .width = kMessageWidth,
                                              .align = Align::Center}));

    std::vector<EdgeButton> buttons;
    for (const Answer& answer : params.answers)
        buttons.push_back({answer.image, services.i18n.t(answer.labelKey), [this, action = answer.action] {
                               // Called without a test for empty, so each answer needs an action.
                               // It comes before `finish`, so its effects are in place when the
                               // callback runs.
                               action();
                               finish(this->route().config<Config>().callback);
                           }});
    addEdgeButtons(buttons);
}

} // namespace mw::game
