/*
 * Builds a small message box inside a ContentPopupBase popup: an animated emblem, a translated
 * message and a row of answer buttons. The constructor does all the building, spreading the
 * answers evenly along the row and leaving each button to `addAnswer`. A tap runs that answer's
 * own action and then finishes the popup, with the callback from the route's config.
 */
#include "game/Screens/Common/NoticePopup.h"

#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentPopupBaseStylesheet;

constexpr Size kBox{268, 190};
constexpr double kEmblemY = -34;
constexpr double kMessageY = 30;
constexpr double kMessageWidth = kBox.width * 0.8;
// The box's origin is its centre, so this is 95 - 12 = 83: the buttons' centres lie 12 above the
// bottom edge.
constexpr double kButtonsY = kBox.height / 2 - 12;
constexpr double kButtonsWidth = kBox.width - 27;

} // namespace

NoticePopup::NoticePopup(const GameServices& game, zm::ZMContentStack& stack, zm::Route route,
                         const Params& params)
    : ContentPopupBase(game, stack, std::move(route),
                       {.width = kBox.width,
                        .height = kBox.height,
                        .adornmentTop = false,
                        .adornmentBottom = false,
                        .onClose = params.onClose}) {
    const zm::SkeletonConfig emblem{.json = params.emblem, .playOnStart = {{"animation", true}}};
    gameObject_insert(popupBox().add<zm::ZMSkeleton>(game, emblem))->setY(kEmblemY);
    popupBox().insert(game.style.newText({.style = styles::text::Content,
                                          .label = game.i18n.t(params.messageKey),
                                          .y = kMessageY,
                                          .width = kMessageWidth,
                                          .align = Align::Center}));

    // Each answer gets an equal share of the row and stands in the middle of it. With two answers
    // a share is 241 / 2 = 120.5, so x is -60.25 and then 60.25; a single answer lands at 0.
    const double share = kButtonsWidth / static_cast<double>(params.answers.size());
    double x = (share - kButtonsWidth) / 2;
    for (const Answer& answer : params.answers) {
        addAnswer(answer, x);
        x += share;
    }
}

void NoticePopup::addAnswer(const Answer& answer, double x) {
    // The action is copied, because `answer` is only a reference into the constructor's parameters
    // and the tap comes later. It runs before `finish`, while the popup is still open.
    const auto choose = [this, action = answer.action] {
        action();
        finish(route().config<Config>().callback);
    };
    const auto button = newLabelButton(game_, {.image = answer.image,
                                               .textStyle = styles::text::Button,
                                               .label = game_.i18n.t(answer.labelKey),
                                               .action = choose});
    gameObject_insert(popupBox().insert(button))->setPosition(x, kButtonsY);
}

} // namespace mw::game
