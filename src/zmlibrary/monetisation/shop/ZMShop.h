/// The one place where products are bought, sold and refunded.
#pragma once

#include "zmlibrary/monetisation/ZMProductsConfig.h"

#include <functional>

namespace mw::zm {

struct AnalyticsServices;
class ZMProducts;

/// The payload of these is the product, as `const Product*`.
inline constexpr std::string_view kNotificationDidBuy = "ShopNotificationDidBuy";
inline constexpr std::string_view kNotificationDidNotBuy = "ShopNotificationDidNotBuy";
inline constexpr std::string_view kNotificationDidSell = "ShopNotificationDidSell";
inline constexpr std::string_view kNotificationDidRefund = "ShopNotificationDidRefund";
/// Its product is null when `buy` got none.
inline constexpr std::string_view kNotificationProductNotAvailable = "ShopNotificationProductNotAvailable";
/// For a store's price list. This shop asks no store, so it never posts it.
inline constexpr std::string_view kNotificationLoadedOnlineProducts = "ShopNotificationLoadedOnlineProducts";

/// What is offered to a player who is short of credits.
struct ShortfallOffer {
    /// The name of a store product; without one, the product that was asked for.
    std::optional<std::string> offerIAP{};
    std::optional<std::string> offerMSG{};
};

struct BuyOptions {
    /// Takes the product from the store even if it has a price in credits.
    bool isIAP = false;
    ShortfallOffer offer{};
};

/// Shown as they stand, in place of the shop's own.
struct OfferTexts {
    std::optional<std::string> message{};
    std::optional<std::string> title{};
};

/// An outcome is posted before the call returns, unless an alert waits for the player: listen first, then
/// buy. A store product is granted at once, and no money changes hands. Products must outlive any alert about
/// them, as the catalogue's do.
class ZMShop {
public:
    ZMShop(const AnalyticsServices& services, ZMProducts& products)
        : services_(services), products_(products) {}

    /// Null, which the catalogue gives for an unknown name, is "not available".
    void buy(const Product* product, const BuyOptions& options = {});
    void buyWithCredits(const Product& product, const ShortfallOffer& offer = {});
    /// These two do nothing once the player has spent what they would take back.
    void sellWithCredits(const Product& product);
    void refundWithCredits(const Product& product);
    /// Grants the credits; nothing is counted or posted.
    void unlockProduct(const Product& product);

    /// Ask the player whether to take the product from the store, or to pay for it with credits.
    void displayIAPOffer(const Product& product, const OfferTexts& texts = {});
    void displayCreditsOffer(const Product& product, const OfferTexts& texts = {},
                             const ShortfallOffer& offer = {});

    /// There is no price list, so screens show their own text.
    [[nodiscard]] std::optional<std::string> getLocalizedIAPPrice(const Product&) const { return {}; }
    [[nodiscard]] std::optional<std::string> getLocalizedIAPPrice(std::string_view /*productId*/) const {
        return {};
    }
    [[nodiscard]] std::optional<double> getLocalizedIAPPriceValue(const Product&) const { return {}; }

private:
    struct OfferKind;

    void grantFromStore(const Product& product);
    void reportPurchase(const Product& product);
    void showOffer(const OfferKind& kind, const Product& product, const OfferTexts& texts,
                   std::function<void()> onAccepted);
    void showNotAvailable(const Product* product);
    void refuse(const Product& product, std::string_view titleKey, std::string_view messageKey);
    void postDidNotBuy(const Product& product);
    [[nodiscard]] std::string t(std::string_view key) const;

    const AnalyticsServices& services_;
    ZMProducts& products_;
};

} // namespace mw::zm
