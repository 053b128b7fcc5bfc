#pragma once

#include "zmlibrary/monetisation/ZMProductsConfig.h"
#include "zmlibrary/storage/ZMCredits.h"

namespace mw::zm {

/// What products mean in credits, for every kind of catalogue. A catalogue adds how it books a purchase.
class ProductRules {
public:
    /// Who is paid: a store product costs no credits.
    enum class Payment { Credits, Store };

    virtual ~ProductRules() = default;

    /// Whether the player holds any amount, even a negative one, of each credit that it grants, so a product
    /// that grants none counts as bought.
    [[nodiscard]] virtual bool alreadyBoughtProduct(const Product& product) const;
    [[nodiscard]] bool canBuyProductWithCredits(const Product& product) const;
    /// False for a product that has no price in credits.
    [[nodiscard]] bool hasEnoughChargedCredits(const Product& product) const;

    /// The two halves of a purchase, uncounted.
    void purchaseCreditsForProduct(const Product& product);
    void chargeCreditsForProduct(const Product& product);

protected:
    explicit ProductRules(ZMCredits& credits) : credits_(credits) {}

    /// Charges, unless the store was paid, and grants, in one write of the credits with `counts` noted beside
    /// them (`ZMCredits::grant`): true once that is on the disk. It checks nothing: screens buy through the
    /// shop.
    bool chargeAndGrant(const Product& product, Payment payment, const PurchaseNote& counts = {});
    void give(const CreditAmounts& amounts);
    void take(const CreditAmounts& amounts);
    /// At least the quantity of each.
    [[nodiscard]] bool holds(const CreditAmounts& amounts) const;

private:
    ZMCredits& credits_;
};

} // namespace mw::zm
