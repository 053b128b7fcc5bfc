/*
 * Builds a popup whose look, texts, animation and sound all follow from the one type in the
 * route's config. The texts are made and measured first, because the base class needs the box's
 * height when it is constructed. The second constructor then adds the button, fits the texts
 * between it and the box's top, and lays the animation into the gap between them. The sound waits
 * for onStart.
 */
#include "game/Screens/ContentPopupPurchaseFeedback/ContentPopupPurchaseFeedback.h"

#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/Screens/ContentPopupPurchaseFeedback/PopupPurchaseFeedbackStylesheet.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/core.h>

namespace mw::game {
namespace {

namespace frame = ContentPopupBaseStylesheet;
namespace styles = PopupPurchaseFeedbackStylesheet;

styles::Look lookFor(const zm::Route& route) {
    return styles::lookOf(route.config<ContentPopupPurchaseFeedback::Config>().type);
}

// Joins a fixed prefix, the part and the look's name into a key: "Title" for a failed video gives
// "PurchaseFeedbackTitleVideoFailed". A new look therefore needs strings for Title, Description
// and ButtonClose.
std::string textOf(const zm::StorageServices& services, const styles::Look& look, std::string_view part) {
    return services.i18n.t(fmt::format("PurchaseFeedback{}{}", part, look.name));
}

std::shared_ptr<Group> newTexts(const zm::StyleServices& services, const styles::Look& look) {
    auto texts = std::make_shared<Group>();
    const auto addText = [&](const zm::TextStyle& style, std::string_view part, double side) {
        // For a purchase, 135 / 2 + 5 puts the title's lower edge at -72.5 and the description's
        // upper edge at 72.5. The anchors make longer texts grow away from the animation, never
        // into it.
        texts->insert(services.style.newText({.style = style,
                                              .label = textOf(services, look, part),
                                              .y = side * (look.animationHeight / 2 + styles::kTextGap),
                                              .width = styles::kTextWidth,
                                              .align = Align::Center,
                                              .anchorY = side < 0 ? 1.0 : 0.0}));
    };
    addText(frame::text::Title, "Title", -1);
    addText(frame::text::Content, "Description", 1);
    return texts;
}

} // namespace

// Delegates so that the finished texts exist before the base class is initialised with their
// height.
ContentPopupPurchaseFeedback::ContentPopupPurchaseFeedback(const zm::SkeletonServices& services,
                                                           zm::ZMContentStack& stack, const zm::Route& route)
    : ContentPopupPurchaseFeedback(services, stack, route, newTexts(services, lookFor(route))) {}

ContentPopupPurchaseFeedback::ContentPopupPurchaseFeedback(const zm::SkeletonServices& services,
                                                           zm::ZMContentStack& stack, const zm::Route& route,
                                                           const std::shared_ptr<Group>& texts)
    : ContentPopupBase(services, stack, route,
                       {.width = styles::kBoxWidth,
                        .height = texts->height() + styles::kBoxPadding,
                        .adornmentBottom = false}) {
    const styles::Look look = lookFor(route);
    // Must use the same sum as the height handed to the base above, since the margins are counted
    // from this edge.
    const double boxBottom = (texts->height() + styles::kBoxPadding) / 2;

    const double buttonY = addEdgeButtons(
        {{frame::image::GreenButton, textOf(services, look, "ButtonClose"), [this] { closeButtonEvent(); }}});

    const double top = -boxBottom + styles::kTopMargin;
    const double bottom = buttonY - LabelButtonParams{}.size.height / 2 - styles::kButtonMargin;
    // The group's origin is the animation's centre, not the middle of its box. With a title 20
    // high and a description 60 high around 145 of room, the box runs from -92.5 to 132.5, so its
    // centre, 20, is taken off to centre what is visible.
    popupBox().insert(texts)->setY((top + bottom) / 2 - texts->box()->center().y);

    const zm::SkeletonConfig animation{.json = fmt::format("{}{}", styles::kFolder, look.animation),
                                       .playOnStart = {{"idle", true}}};
    gameObject_insert(popupBox().add<zm::ZMSkeleton>(services, animation))
        ->setY(texts->y() + look.animationOffset);
}

void ContentPopupPurchaseFeedback::onStart() {
    ContentPopupBase::onStart();
    services_.audio.playSound(lookFor(route()).sound);
}

} // namespace mw::game
