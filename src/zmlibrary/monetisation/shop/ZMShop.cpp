/*
 * Decides how a product is paid for, has the catalogue book it, and tells the rest of the app the
 * outcome by notification. A request is either refused, granted as a store product or paid in
 * credits, and a shortfall of credits can turn into a store offer. Offers share one alert, whose
 * acceptance leads back into the same two purchase paths. Nothing is kept here between calls:
 * credits and counts belong to the catalogue, and a pending alert holds only references to the
 * shop and the product.
 */
#include "zmlibrary/monetisation/shop/ZMShop.h"

#include "engine/native/Dialogs.h"
#include "zmlibrary/analytics/AnalyticsServices.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMActivityIndicator.h"

namespace mw::zm {

/// The keys of an offer's own texts, and the words of its analytics hits.
struct ZMShop::OfferKind {
    std::string_view titleKey;
    std::string_view messageKey;
    std::string_view category;
    std::string_view refused;
    std::string_view accepted;
};

void ZMShop::buy(const Product* product, const BuyOptions& options) {
    // The order matters: the product must exist before it is read, and a non-consumable one that
    // is already owned is refused before either way of paying is tried. A store product that
    // credits can also buy goes to credits unless the options ask for the store.
    if (!product)
        showNotAvailable(nullptr);
    else if (!product->consumable && products_.alreadyBoughtProduct(*product))
        refuse(*product, "ZMShop Already Bougth Title", "ZMShop Already Bougth Description");
    else if (options.isIAP || (product->productIsIAP() && !product->productIsCreditPurchaseable()))
        grantFromStore(*product);
    else
        buyWithCredits(*product, options.offer);
}

void ZMShop::buyWithCredits(const Product& product, const ShortfallOffer& offer) {
    // True only for a product with a price in credits, which the report below relies on when it
    // reads that price. Callers that come here directly skip the already-bought check of `buy`.
    if (products_.hasEnoughChargedCredits(product)) {
        // The result is not needed: even when the credits can't be saved yet, the purchase holds
        // for this run, so it is reported and posted as usual.
        products_.buyProduct(product);
        reportPurchase(product);
        services_.notifications.notify(kNotificationDidBuy, &product);
        return;
    }
    // A named offer that the catalogue doesn't know gives null and ends in a refusal. Without a
    // name the product itself is offered: one that costs 100 credits and is also a store product
    // is offered from the store to a player who has 40.
    const Product* offered = offer.offerIAP ? products_.getProduct(*offer.offerIAP) : &product;
    if (offered && offered->productIsIAP())
        displayIAPOffer(*offered, {.message = offer.offerMSG});
    else
        refuse(product, "ZMShop Alert Title", "ZMShop No Credits Description");
}

void ZMShop::sellWithCredits(const Product& product) {
    // Without this check the player would get the price back while no longer holding what was
    // bought.
    if (!products_.hasPurchasedCredits(product))
        return;
    products_.sellProduct(product);
    services_.notifications.notify(kNotificationDidSell, &product);
}

void ZMShop::refundWithCredits(const Product& product) {
    // A refund takes both lists back, so the player must still hold both.
    if (!products_.hasPurchasedCredits(product) || !products_.hasExtraCredits(product))
        return;
    products_.refundProduct(product);
    services_.notifications.notify(kNotificationDidRefund, &product);
}

void ZMShop::unlockProduct(const Product& product) {
    products_.purchaseCreditsForProduct(product);
}

void ZMShop::displayIAPOffer(const Product& product, const OfferTexts& texts) {
    static constexpr OfferKind kStoreOffer{"ZMShop Alert Title", "ZMShop Offer iAP Description",
                                           "ZM-IAP Offer", "Refused", "Accepted"};
    // The product is captured by reference and read when the player answers, long after this call
    // has returned.
    showOffer(kStoreOffer, product, texts, [this, &product] { grantFromStore(product); });
}

void ZMShop::displayCreditsOffer(const Product& product, const OfferTexts& texts,
                                 const ShortfallOffer& offer) {
    static constexpr OfferKind kCreditsOffer{"ZMShop Offer Credits Title", "ZMShop Offer Credits Description",
                                             "ZM-Credits Offer", "Refuse", "Accept"};
    // The shortfall offer is copied, because the caller's may be a temporary that is gone by the
    // time of the answer. Accepting without enough credits can open a second alert with that
    // offer.
    showOffer(kCreditsOffer, product, texts, [this, &product, offer] { buyWithCredits(product, offer); });
}

void ZMShop::grantFromStore(const Product& product) {
    // Also reached when the options ask for the store but the product isn't sold there.
    if (!product.productIsIAP())
        return showNotAvailable(&product);
    products_.buyProduct(product, ProductRules::Payment::Store);
    services_.notifications.notify(kNotificationDidBuy, &product);
}

void ZMShop::reportPurchase(const Product& product) {
    if (product.disableAnalytics)
        return;
    // Only the first credit of the price is reported: a price of 50 of one credit and 2 of another
    // is sent as the 50. An empty list has no front to read, so it is reported as "Free".
    const CreditAmount price =
        product.chargeCredits->empty() ? CreditAmount{"Free"} : product.chargeCredits->front();
    services_.analytics.sendEventHit("ZM-Product", price.name, product.name, price.quantity);
}

void ZMShop::showOffer(const OfferKind& kind, const Product& product, const OfferTexts& texts,
                       std::function<void()> onAccepted) {
    // Must match the order of the buttons below, where "later" is 0 and "confirm" is 1.
    constexpr std::size_t kConfirm = 1;
    // The kind is copied and the product referenced, since this runs after the function has
    // returned.
    const auto onAnswer = [this, kind, &product, onAccepted](std::optional<std::size_t> button) {
        // Closed without a button, the alert counts as no answer, and neither a hit nor a
        // notification is sent.
        if (!button)
            return;
        const bool accepted = *button == kConfirm;
        services_.analytics.sendEventHit(kind.category, accepted ? kind.accepted : kind.refused,
                                         product.name);
        // An accepted offer gets its outcome from the purchase it starts, so only a refusal is
        // posted here.
        if (accepted)
            onAccepted();
        else
            postDidNotBuy(product);
    };
    services_.engine.dialogs().showAlert({.title = texts.title.value_or(t(kind.titleKey)),
                                          .message = texts.message.value_or(t(kind.messageKey)),
                                          .buttons = {t("ZMShop Offer Later"), t("ZMShop Offer Confirm")},
                                          .onAnswer = onAnswer});
}

void ZMShop::showNotAvailable(const Product* product) {
    ZMActivityIndicator::setActivityIndicator(services_, false);
    // The notification waits until the alert is closed, by whatever button or none. It passes the
    // pointer on as it is, null included.
    services_.engine.dialogs().showAlert({.title = t("ZMShop Error"),
                                          .message = t("ZMShop Not Available"),
                                          .buttons = {t("ZMShop Confirm")},
                                          .onAnswer = [this, product](std::optional<std::size_t>) {
                                              services_.notifications.notify(kNotificationProductNotAvailable,
                                                                             product);
                                          }});
}

void ZMShop::refuse(const Product& product, std::string_view titleKey, std::string_view messageKey) {
    services_.engine.dialogs().showAlert(
        {.title = t(titleKey), .message = t(messageKey), .buttons = {t("ZMShop Confirm")}});
    // Posted at once, while the alert is still open, because no answer is awaited.
    postDidNotBuy(product);
}

void ZMShop::postDidNotBuy(const Product& product) {
    ZMActivityIndicator::setActivityIndicator(services_, false);
    services_.notifications.notify(kNotificationDidNotBuy, &product);
}

std::string ZMShop::t(std::string_view key) const {
    return services_.i18n.t(key);
}

} // namespace mw::zm
