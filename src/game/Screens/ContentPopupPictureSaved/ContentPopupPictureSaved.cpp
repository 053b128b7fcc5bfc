/*
 * Builds a small popup with one line of text and one button, both hung in the box that
 * ContentPopupBase makes. The route's config picks the text while the popup is built, so a later
 * change to the config has no effect on it. The button goes through the base's closeButtonEvent,
 * and nothing is kept here between calls.
 */
#include "game/Screens/ContentPopupPictureSaved/ContentPopupPictureSaved.h"

#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentPopupBaseStylesheet;

constexpr Size kBoxSize{225, 90};
constexpr double kMessageWidth = kBoxSize.width * 0.8;
constexpr double kMessageY = -10;
// Positions run from the box's centre with y growing downwards: the lower edge is at 90 / 2 = 45,
// so the button's centre sits at 39, overlapping that edge.
constexpr double kButtonY = kBoxSize.height / 2 - 6;

} // namespace

ContentPopupPictureSaved::ContentPopupPictureSaved(const zm::SkeletonServices& services,
                                                   zm::ZMContentStack& stack, const zm::Route& route)
    : ContentPopupBase(services, stack, route,
                       {.width = kBoxSize.width,
                        .height = kBoxSize.height,
                        .adornmentTop = false,
                        .adornmentBottom = false}) {
    const bool saved = route.config<Config>().saved;
    popupBox().insert(services.style.newText(
        {.style = styles::text::Title,
         .label = services.i18n.t(saved ? "ShareCharacterPictureSaved" : "ShareCharacterPictureNotSaved"),
         .y = kMessageY,
         .width = kMessageWidth,
         .align = Align::Center}));
    const auto okay = newLabelButton(services, {.image = styles::image::GreenButton,
                                                .textStyle = styles::text::Button,
                                                .label = services.i18n.t("ShareCharacterPictureSavedOkay"),
                                                .action = [this] { closeButtonEvent(); }});
    gameObject_insert(popupBox().insert(okay))->setY(kButtonY);
}

} // namespace mw::game
