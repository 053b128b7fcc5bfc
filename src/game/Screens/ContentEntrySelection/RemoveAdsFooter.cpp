/*
 * Sells the ad-free product from a strip at the foot of the screen and takes the strip away once
 * ads are off. The constructor lays out strip, text and button, and the callback that builds the
 * button's face also creates the price text, which showPrice later rewrites. From onStart on,
 * notifications drive it: loaded products refresh the price, and a purchase that leaves the player
 * free of ads starts the slide. When the slide ends, the footer stops and removes itself.
 */
#include "game/Screens/ContentEntrySelection/RemoveAdsFooter.h"

#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/Products.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/core/ZMScreenDimensions.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentEntrySelectionStylesheet;

constexpr std::string_view kSlide = "slide";

} // namespace

RemoveAdsFooter::RemoveAdsFooter(const zm::MonetisationServices& services)
    : ZMGameObject(services), services_(services), product_(services.products.getProduct(kProductRemoveAds)) {
    const double screenWidth = services.screen.screenWidth;
    // The group's origin is the strip's top edge, kFooterShown above the screen's bottom. The tile
    // is 128 high and only 27 of that shows; the rest hangs below the screen.
    setPosition(services.screen.centerX, services.screen.screenBottom - styles::kFooterShown);

    const auto strip =
        insert(services.style.newTiledImage({.image = styles::kFooterTile, .width = screenWidth}));
    strip->setAnchor(0.5, 0);
    strip->swallowInput();
    insert(services.style.newText({.style = styles::kRemoveAds,
                                   .label = services.i18n.t("EntrySelectionRemoveAds"),
                                   .y = styles::kFooterTextY,
                                   .width = screenWidth - 2 * styles::kFooterSideMargin}));

    const auto buy = [this] {
        services_.audio.playSound(sounds::Button);
        services_.shop.buy(product_, {.isIAP = true});
    };
    const auto button = gameObject_insert(insert(newButton(
        services, [this](zm::ZMSkeleton& owner) { return newButtonFace(owner); }, buy,
        styles::kRemoveAdsSize)));
    // On a screen 320 wide the centre lies at (320 - 94) / 2 - 6 = 107, so the button's right
    // edge, at 154, stays 6 short of the screen's edge at 160.
    button->setPosition((screenWidth - styles::kRemoveAdsSize.width) / 2 - styles::kFooterSideMargin,
                        styles::kRemoveAdsY);
    // Raised towards the cat, which lies 33 above the button's centre.
    button->zmbutton().setTouchAreaPosition({0, -styles::kRemoveAdsTouchRise});
}

std::shared_ptr<Node> RemoveAdsFooter::newButtonFace(zm::ZMSkeleton& owner) {
    auto face = Util::newTintableGroup();
    face->insert(services_.style.newImage({"bt_red", styles::kSheet}));
    // Must be set before showPrice runs, which writes to price_ unchecked.
    price_ =
        face->insert(services_.style.newText({.style = styles::kButtonRemoveAds, .y = -styles::kLabelRise}));
    showPrice("EntrySelectionRemoveAdsBuy");
    const zm::SkeletonConfig cat{.json = "assets/ContentEntrySelection/RemoveAdsCat.json",
                                 .playOnStart = {{"animation", true}}};
    // The cat belongs to the button's skeleton as a game object, not to the footer directly.
    owner.gameObject_insert(face->add<zm::ZMSkeleton>(services_, cat))->setY(styles::kCatY);
    return face;
}

void RemoveAdsFooter::onStart() {
    whileAlive(services_.notifications.registerListener(
        zm::kNotificationLoadedOnlineProducts, [this] { showPrice("SeasonSelectionRemoveAdsBuy"); }));
    // The purchase may have been of something else, so the credits decide. Without the check for a
    // running slide, a second notification would start it anew.
    whileAlive(services_.notifications.registerListener(zm::kNotificationDidBuy, [this] {
        if (services_.ads.hasNoAdsCredits() && !hasTransition(kSlide))
            slideAway();
    }));
}

// Falls back to the translated key both when the product is unknown and when the shop has no price
// for it. The shrinking follows the new text, as its width depends on it: 94 - 25 leaves 69.
void RemoveAdsFooter::showPrice(std::string_view fallbackKey) {
    const auto price = product_ ? services_.shop.getLocalizedIAPPrice(*product_) : std::nullopt;
    price_->setText(price.value_or(services_.i18n.t(fallbackKey)));
    Util::shrinkToWidth(*price_, styles::kRemoveAdsSize.width - styles::kRemoveAdsPadding);
}

void RemoveAdsFooter::slideAway() {
    zm::ZMTouchLocker::lockLocalTouch(*this);
    const auto leave = [this] {
        gameObject_stop();
        removeSelf();
    };
    // With delta set, y is a distance and not a place: from the top of the content to the screen's
    // bottom. Content that begins at 400 on a screen ending at 480 moves down by 80 and is just
    // out of sight.
    transitionTo(*this,
                 {.time = 300ms,
                  .y = services_.screen.screenBottom - contentBounds().yMin,
                  .easing = easing::inQuad,
                  .delta = true,
                  .onComplete = leave},
                 kSlide);
}

} // namespace mw::game
