#pragma once

#include "zmlibrary/monetisation/ZMProductsConfig.h"

namespace mw::zm {

class ZMCredits;

/// What products mean in credits, for every kind of catalogue. A catalogue adds where purchases are counted.
class ProductRules {
public:
    /// Who is paid: a store product costs no credits.
    enum class Payment { Credits, Store };

    virtual ~ProductRules() = default;

    [[nodiscard]] virtual int getPurchaseCount(const Product& product) const = 0;

    /// Whether the player holds any amount, even a negative one, of each credit that it grants. A product
    /// that grants none goes by its purchase count.
    [[nodiscard]] bool alreadyBoughtProduct(const Product& product) const;
    [[nodiscard]] bool canBuyProductWithCredits(const Product& product) const;
    /// False for a product that has no price in credits.
    [[nodiscard]] bool hasEnoughChargedCredits(const Product& product) const;
    [[nodiscard]] bool hasPurchasedCredits(const Product& product) const {
        return holds(product.purchaseCredits);
    }
    [[nodiscard]] bool hasExtraCredits(const Product& product) const { return holds(product.extraCredits); }

    /// Charges, grants and counts. It checks nothing: screens buy through the shop.
    void buyProduct(const Product& product, Payment payment = Payment::Credits);
    /// The two halves of a purchase, uncounted.
    void purchaseCreditsForProduct(const Product& product);
    void chargeCreditsForProduct(const Product& product);

protected:
    explicit ProductRules(ZMCredits& credits) : credits_(credits) {}

    virtual void countPurchase(const Product& product) = 0;
    void give(const CreditAmounts& amounts);
    void take(const CreditAmounts& amounts);

private:
    [[nodiscard]] bool holds(const CreditAmounts& amounts) const;

    ZMCredits& credits_;
};

} // namespace mw::zm
