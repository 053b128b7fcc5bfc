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

RemoveAdsFooter::RemoveAdsFooter(const GameServices& game)
    : ZMGameObject(game), game_(game), product_(game.products.getProduct(kProductRemoveAds)) {
    const double screenWidth = game.screen.screenWidth;
    setPosition(game.screen.centerX, game.screen.screenBottom - styles::kFooterShown);

    const auto strip = insert(game.style.newTiledImage({.image = styles::kFooterTile, .width = screenWidth}));
    strip->setAnchor(0.5, 0);
    strip->swallowInput();
    insert(game.style.newText({.style = styles::kRemoveAds,
                               .label = game.i18n.t("EntrySelectionRemoveAds"),
                               .y = styles::kFooterTextY,
                               .width = screenWidth - 2 * styles::kFooterSideMargin}));

    const auto buy = [this] {
        game_.audio.playSound(sounds::Button);
        game_.shop.buy(product_, {.isIAP = true});
    };
    const auto button = gameObject_insert(insert(newButton(
        game, [this](zm::ZMSkeleton& owner) { return newButtonFace(owner); }, buy, styles::kRemoveAdsSize)));
    button->setPosition((screenWidth - styles::kRemoveAdsSize.width) / 2 - styles::kFooterSideMargin,
                        styles::kRemoveAdsY);
    button->zmbutton().setTouchAreaPosition({0, -styles::kRemoveAdsTouchRise});
}

std::shared_ptr<Node> RemoveAdsFooter::newButtonFace(zm::ZMSkeleton& owner) {
    auto face = Util::newTintableGroup();
    face->insert(game_.style.newImage({"bt_red", styles::kSheet}));
    price_ = face->insert(game_.style.newText({.style = styles::kButtonRemoveAds, .y = -styles::kLabelRise}));
    showPrice("EntrySelectionRemoveAdsBuy");
    const zm::SkeletonConfig cat{.json = "assets/ContentEntrySelection/RemoveAdsCat.json",
                                 .playOnStart = {{"animation", true}}};
    owner.gameObject_insert(face->add<zm::ZMSkeleton>(game_, cat))->setY(styles::kCatY);
    return face;
}

void RemoveAdsFooter::onStart() {
    whileAlive(game_.notifications.registerListener(zm::kNotificationLoadedOnlineProducts,
                                                    [this] { showPrice("SeasonSelectionRemoveAdsBuy"); }));
    whileAlive(game_.notifications.registerListener(zm::kNotificationDidBuy, [this] {
        if (game_.ads.hasNoAdsCredits() && !hasTransition(kSlide))
            slideAway();
    }));
}

void RemoveAdsFooter::showPrice(std::string_view fallbackKey) {
    const auto price = product_ ? game_.shop.getLocalizedIAPPrice(*product_) : std::nullopt;
    price_->setText(price.value_or(game_.i18n.t(fallbackKey)));
    Util::shrinkToWidth(*price_, styles::kRemoveAdsSize.width - styles::kRemoveAdsPadding);
}

void RemoveAdsFooter::slideAway() {
    zm::ZMTouchLocker::lockLocalTouch(*this);
    const auto leave = [this] {
        gameObject_stop();
        removeSelf();
    };
    transitionTo(*this,
                 {.time = 300ms,
                  .y = game_.screen.screenBottom - contentBounds().yMin,
                  .easing = easing::inQuad,
                  .delta = true,
                  .onComplete = leave},
                 kSlide);
}

} // namespace mw::game
