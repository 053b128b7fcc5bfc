/// The catalogue of what the app sells, and the books of what was bought.
#pragma once

#include "zmlibrary/monetisation/shop/ProductRules.h"
#include "zmlibrary/storage/documents/SavedRecord.h"

#include <list>

namespace mw::zm {

class Databases;
struct StorageServices;

/// A product keeps its address for as long as the catalogue lives, so products are compared as pointers.
class ZMProducts final : public ProductRules {
public:
    /// Without a configuration the look-ups throw.
    ZMProducts(const StorageServices& services, std::optional<ZMProductsConfig> config);

    /// Null when the catalogue has no such product.
    [[nodiscard]] const Product* getProduct(std::string_view name) const;
    [[nodiscard]] const Product* getProductForId(std::string_view productId) const;
    /// The identifiers of the store products.
    [[nodiscard]] std::vector<std::string> getIAPProductsList() const;
    [[nodiscard]] bool hasNonConsumableIAP() const;
    /// Takes the place of any product of its name for the rest of the run.
    const Product& addNewProduct(Product product);

    /// A product that grants no credits goes by its purchase count.
    [[nodiscard]] bool alreadyBoughtProduct(const Product& product) const override;
    [[nodiscard]] bool hasPurchasedCredits(const Product& product) const {
        return holds(product.purchaseCredits);
    }
    [[nodiscard]] bool hasExtraCredits(const Product& product) const { return holds(product.extraCredits); }

    /// Counts any product by its name, also one that is not in the catalogue, with the purchases that wait
    /// for the books.
    [[nodiscard]] int getPurchaseCount(const Product& product) const;
    void resetPurchaseCount(const Product& product);

    /// Charges, grants and counts. It checks nothing: screens buy through the shop. What one purchase grants
    /// is kept whole: the credits are written at once with a note of the count, which the next start
    /// completes in the books if a kill falls before they are written. Where the credits can't be written,
    /// the purchase holds for the run and is saved with them at their next save that works, the books
    /// wait for it and are written right after it, and the player is told at once: false then.
    bool buyProduct(const Product& product, Payment payment = Payment::Credits);

    /// Gives the price back and takes the purchase credits. Like `buyProduct`, these check nothing.
    void sellProduct(const Product& product);
    /// The same, and takes the extra credits too.
    void refundProduct(const Product& product);

private:
    void undoPurchase(const Product& product, const CreditAmounts& alsoTaken);
    [[nodiscard]] int count(std::string_view product, std::string_view field) const;
    /// True once the books are on the disk.
    bool setCount(std::string_view product, std::string_view field, int value);
    /// Counts in the books the purchases that the credits noted, and forgets the note once they are saved.
    void settlePurchases();
    void requireCatalogue(std::string_view operation) const;

    bool configured_;
    std::list<Product> records_;
    std::map<std::string, const Product*, std::less<>> catalogue_;
    Databases& databases_;
    ZMCredits& credits_;
    SavedRecord books_;
    Subscription creditsSaved_;
};

} // namespace mw::zm
