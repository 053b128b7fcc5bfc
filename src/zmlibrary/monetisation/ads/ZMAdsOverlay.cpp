/*
 * Builds a dimmed layer that blocks input, with a close button at the bottom right and, while the
 * product that removes ads is known and not yet bought, a purchase button at the bottom left. The
 * constructor only lays out these nodes; enter opens the web view and hide takes it down again.
 * The close button and the outcome of a purchase both end in hide.
 */
#include "zmlibrary/monetisation/ads/ZMAdsOverlay.h"

#include "engine/scene/Shapes.h"
#include "zmlibrary/controls/buttons/PushButton.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/ads/ZMAds.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"

namespace mw::zm {
namespace {

constexpr double kShade = 0.5;
constexpr Size kCloseSize{26, 26};
constexpr Size kRemoveAdsSize{100, 25};
constexpr double kMargin = 5;
// Negated when used as the label offset: y grows downwards here, so the label moves up by 2.
constexpr double kLabelRaise = 2;
constexpr double kFontSize = 14;
constexpr Color kButtonColor{0.85, 0.85, 0.85};
constexpr Color kPressedButtonColor{0.7, 0.7, 0.7};
constexpr Color kPressedLabelColor{0.3, 0.3, 0.3};

} // namespace

ZMAdsOverlay::ZMAdsOverlay(const MonetisationServices& services, std::string adUrl)
    : services_(services), adUrl_(std::move(adUrl)) {
    const ZMScreenDimensions& screen = services.screen;
    const auto shade = add<Rect>(screen.size());
    shade->setPosition(screen.center());
    shade->setFillColor({0, 0, 0, kShade});
    // The shade covers the whole screen and takes the input, so it is added before the buttons,
    // which have to lie above it to be pressed.
    shade->swallowInput();
    addCloseButton();
    // The literal makes the whole expression a temporary string, and binding it to the reference
    // keeps it alive until the constructor ends.
    const std::string& removeAds = services.ads.config() ? services.ads.config()->removeAdsProductName : "";
    if (const Product* product = services.products.getProduct(removeAds);
        product && !services.products.alreadyBoughtProduct(*product))
        addRemoveAdsButton(*product);
}

void ZMAdsOverlay::addCloseButton() {
    // The build sets no assets folder of its own: the picture is the library's.
    const std::string picture = std::string(ZMConfig::libAssetsFolder) + "ZMClose_button.png";
    const ZMScreenDimensions& screen = services_.screen;
    // A position is the centre of the button, so half the size is added to the margin: 5 + 13 = 18
    // in from the right and bottom edges.
    add<PushButton>(services_, PushButton::Options{.look = FileLook{{picture, picture}},
                                                   .size = kCloseSize,
                                                   .emboss = true,
                                                   .onRelease = [this] { hide(); }})
        ->setPosition(screen.screenRight - kMargin - kCloseSize.width / 2,
                      screen.screenBottom - kMargin - kCloseSize.height / 2);
}

void ZMAdsOverlay::addRemoveAdsButton(const Product& product) {
    const ZMScreenDimensions& screen = services_.screen;
    // The handler keeps a reference to the product, which therefore has to outlive the button. The
    // centre lies 5 + 50 = 55 from the left edge and 5 + 12.5 = 17.5 above the bottom one.
    add<PushButton>(services_,
                    PushButton::Options{.look = ShapeLook{.shape = ShapeLook::Kind::RoundedRect,
                                                          .fillColor = {kButtonColor, kPressedButtonColor}},
                                        .size = kRemoveAdsSize,
                                        .label = "Remove Ads",
                                        .labelColor = DefaultAndOver<Color>{kBlack, kPressedLabelColor},
                                        .font = "HelveticaNeue-Bold",
                                        .fontSize = kFontSize,
                                        .labelOffset = {0, -kLabelRaise},
                                        .emboss = true,
                                        .onRelease = [this, &product] { buy(product); }})
        ->setPosition(screen.screenLeft + kMargin + kRemoveAdsSize.width / 2,
                      screen.screenBottom - kMargin - kRemoveAdsSize.height / 2);
}

void ZMAdsOverlay::buy(const Product& product) {
    // The first outcome of any kind ends the offer.
    for (const std::string_view outcome :
         {kNotificationProductNotAvailable, kNotificationDidBuy, kNotificationDidNotBuy})
        outcomes_.push_back(services_.notifications.registerListener(outcome, [this] {
            outcomes_.clear();
            hide();
        }));
    // Comes after the listeners are registered, so an outcome posted from within this call is
    // caught as well.
    services_.shop.buy(&product, {.isIAP = true});
}

void ZMAdsOverlay::enter() {
    services_.ads.showFullWebView(kAdFrame, adUrl_);
}

void ZMAdsOverlay::hide() {
    services_.ads.hideFull();
    // Stays last, as the overlay may not outlive its removal.
    removeSelf();
}

} // namespace mw::zm
