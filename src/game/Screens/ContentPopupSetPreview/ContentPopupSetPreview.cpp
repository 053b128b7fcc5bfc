/*
 * Shows a set with its picture, price and description, and offers a cancel and a buy button. The
 * route's config gives an EquipmentGroup, which setOf matches to its SetData while the base class
 * is being constructed, so a bad config throws before anything is added. The group supplies the
 * price and takes the purchase, while the SetData supplies the picture and the string keys. Both
 * buttons end in close, which buys if asked and then finishes the popup.
 */
#include "game/Screens/ContentPopupSetPreview/ContentPopupSetPreview.h"

#include "game/Managers/EquipmentShopManager/EquipmentGroup.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentPopupBase/ContentPopupBaseStylesheet.h"
#include "game/Screens/ContentPopupSetPreview/PopupSetPreviewStylesheet.h"
#include "game/Screens/ContentPopupSetPreview/SetData.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = PopupSetPreviewStylesheet;
namespace frame = ContentPopupBaseStylesheet;

// Throws for a null group as well as for one whose product is not in the table, so callers can use
// the reference without a check.
const SetData& setOf(const zm::Route& route) {
    const EquipmentGroup* group = route.config<ContentPopupSetPreview::Config>().equipmentGroup;
    const SetData* set = group ? SetData::of(*group) : nullptr;
    if (!set)
        throw Error("ERROR : ContentPopupSetPreview : new - the group is not one of the sets");
    return *set;
}

} // namespace

// The base is initialised before group_, so setOf has already refused a null equipmentGroup when
// it is dereferenced here. The group is held by reference and must outlive the popup.
ContentPopupSetPreview::ContentPopupSetPreview(const zm::SkeletonServices& services,
                                               zm::ZMContentStack& stack, const zm::Route& route)
    : ContentPopupBase(services, stack, route,
                       {.width = styles::kBoxSize.width,
                        .height = styles::kBoxSize.height,
                        .adornmentTop = false,
                        .adornmentBottom = false,
                        .bannerTitle = services.i18n.t(setOf(route).name)}),
      group_(*route.config<Config>().equipmentGroup) {
    banner()->translate(0, -styles::kBannerLift);
    addPicture(setOf(route));
    addPrice();
    addButtonsAndDescription(setOf(route));
}

void ContentPopupSetPreview::addPicture(const SetData& set) {
    double bottom = 0;
    // The sheet holds only the left half. Anchored at its right edge, it ends at the box's centre
    // line, and an x scale of -1 mirrors the second copy about that line to complete the picture.
    for (const double side : {1, -1}) {
        const auto half = popupBox().insert(services_.style.newImage(styles::image::PreviewBackground));
        half->setAnchor(1, 0.5);
        half->setXScale(side);
        bottom = half->height() / 2;
    }
    popupBox().insert(services_.style.newImage({set.previewImage, styles::kSheet}))->setY(styles::kFigureY);
    // Measured from the background's lower edge, not the box's: a background 300 high has its edge
    // at 150, so the emitter sits at 110.
    popupBox()
        .insert(zm::ZMParticleLoader::newEmitter(
            services_.engine, {.filePath = styles::kFireflies, .assetsPath = styles::kFolder}))
        ->setY(bottom - styles::kFirefliesHeight);
}

void ContentPopupSetPreview::addPrice() {
    // A group without an unlock price still gets its holder, with an empty label.
    const auto price = popupBox().insert(services_.style.newHolder(
        {.style = styles::holder::PriceHolder, .label = group_.getUnlockPrice().value_or("")}));
    Util::shrinkToWidth(*price->label, styles::kMaxPriceWidth);
    price->setAnchor(1, 0);
    // The anchor is the holder's top right corner, which lands at (280 / 2 - 26, -410 / 2 + 45) =
    // (114, -160).
    price->setPosition(styles::kPriceCorner);
}

void ContentPopupSetPreview::addButtonsAndDescription(const SetData& set) {
    const auto addButton = [this](const zm::ImageParams& image, std::string_view key, bool buying) {
        const auto button = newLabelButton(services_, {.image = image,
                                                       .textStyle = styles::text::Button,
                                                       .label = services_.i18n.t(key),
                                                       .action = [this, buying] { close(buying); }});
        // Has to be set before the description is placed, which reads the button's bounds.
        button->setY(styles::kButtonsY);
        return gameObject_insert(popupBox().insert(button));
    };
    const std::vector buttons{addButton(frame::image::RedButton, "PopupSetPreviewCancelButton", false),
                              addButton(frame::image::GreenButton, "PopupSetPreviewBuyButton", true)};
    zm::distributeAlongAxis(buttons, {.segmentSize = styles::kButtonsSpread});

    // Stands on the buttons and grows upwards with its length: a button whose top is at 173 puts
    // the text's lower edge at 163.
    popupBox().insert(
        services_.style.newText({.style = frame::text::ContentWithShadow,
                                 .label = services_.i18n.t(set.description),
                                 .y = buttons.front()->boundsInParent().yMin - styles::kDescriptionGap,
                                 .width = styles::kDescriptionWidth,
                                 .align = Align::Center,
                                 .anchorY = 1}));
}

void ContentPopupSetPreview::close(bool buying) {
    // A second finger may still be on a button as the popup leaves.
    if (!isActive())
        return;
    services_.audio.playSound(sounds::Button);
    // The group is asked to buy before the popup finishes; cancelling skips only this step.
    if (buying)
        group_.buyUnlock();
    finish();
}

} // namespace mw::game
