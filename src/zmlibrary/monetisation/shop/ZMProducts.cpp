/*
 * Buys, sells and counts products, with the credits as the first record of a purchase and the
 * books as the second. A purchase writes the credits together with a note of the new count, then
 * copies that count into the books, and the note is dropped once the books are saved. Construction
 * and the signal that the credits can be saved again both run the same settling step, which
 * finishes what was left between the two writes. Counts are kept by product name, so they work
 * without the catalogue, whereas the look-ups insist on a configuration.
 */
#include "zmlibrary/monetisation/shop/ZMProducts.h"

#include "base/Json.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/documents/StoredShape.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::zm {
namespace {

constexpr std::string_view kPurchaseCount = "purchaseCount";
constexpr std::string_view kSellingCount = "sellingCount";

} // namespace

ZMProducts::ZMProducts(const StorageServices& services, std::optional<ZMProductsConfig> config)
    : ProductRules(services.credits), configured_(config.has_value()), databases_(services.databases),
      credits_(services.credits),
      books_(services.tableToDisk, services.engine.events(), "ZMProductsFile.json",
             StoredShape::record({},
                                 StoredShape::record({{std::string(kPurchaseCount), StoredShape::count()},
                                                      {std::string(kSellingCount), StoredShape::count()}}))) {
    // Runs before the check for a configuration, because a note left by an earlier run needs only
    // the product's name to be counted.
    settlePurchases();
    // Purchases whose credits waited for a save that works are counted as soon as one has.
    creditsSaved_ = credits_.onFailing().connect([this](bool failing) {
        // While saving still fails the books must not run ahead of the credits.
        if (failing)
            return;
        databases_.noteSaved(std::string(ZMCredits::kFilename));
        settlePurchases();
    });
    if (!config)
        return;
    for (auto& [name, product] : *config) {
        // The key of the configuration decides the name, which is also the key in the catalogue
        // and in the books.
        product.name = name;
        addNewProduct(std::move(product));
    }
}

const Product* ZMProducts::getProduct(std::string_view name) const {
    requireCatalogue("getProduct");
    const auto found = catalogue_.find(name);
    return found == catalogue_.end() ? nullptr : found->second;
}

const Product* ZMProducts::getProductForId(std::string_view productId) const {
    // A product without an identifier never matches, and of two that share one, the first by name
    // is returned.
    requireCatalogue("getProductForId");
    for (const auto& [name, product] : catalogue_)
        if (product->productId == productId)
            return product;
    return nullptr;
}

std::vector<std::string> ZMProducts::getIAPProductsList() const {
    requireCatalogue("getIAPProductsList");
    std::vector<std::string> identifiers;
    for (const auto& [name, product] : catalogue_)
        if (product->productId)
            identifiers.push_back(*product->productId);
    return identifiers;
}

// Asks for no configuration: an empty catalogue gives false instead of an error.
bool ZMProducts::hasNonConsumableIAP() const {
    return std::ranges::any_of(catalogue_, [](const auto& entry) {
        return entry.second->productIsIAP() && !entry.second->consumable;
    });
}

const Product& ZMProducts::addNewProduct(Product product) {
    // A list never moves its elements, so the pointers in the catalogue stay good as it grows. A
    // product whose name is taken over stays in the list, so pointers to it held elsewhere remain
    // valid too.
    const Product& record = records_.emplace_back(std::move(product));
    catalogue_[record.name] = &record;
    return record;
}

bool ZMProducts::alreadyBoughtProduct(const Product& product) const {
    // The shared rule would call a product that grants nothing bought from the start.
    if (product.purchaseCredits.empty())
        return getPurchaseCount(product) > 0;
    return ProductRules::alreadyBoughtProduct(product);
}

int ZMProducts::getPurchaseCount(const Product& product) const {
    const PurchaseNote noted = credits_.unsettledPurchases();
    const auto waiting = noted.find(product.name);
    // The note holds a total, not an increment, so the larger of the two is the count: with 2 in
    // the books and 3 noted, the answer is 3, and adding them would count twice.
    return std::max(count(product.name, kPurchaseCount), waiting == noted.end() ? 0 : waiting->second);
}

void ZMProducts::resetPurchaseCount(const Product& product) {
    setCount(product.name, kPurchaseCount, 0);
}

void ZMProducts::sellProduct(const Product& product) {
    undoPurchase(product, {});
}

void ZMProducts::refundProduct(const Product& product) {
    undoPurchase(product, product.extraCredits);
}

bool ZMProducts::buyProduct(const Product& product, Payment payment) {
    // Read before the charge and with waiting purchases included: if the books say 2 and an
    // unsettled note says 3, this purchase is number 4.
    const int bought = getPurchaseCount(product) + 1;
    const std::string credits(ZMCredits::kFilename);
    if (!chargeAndGrant(product, payment, {{product.name, bought}})) {
        // Counted in the books, the purchase would outlast a restart that finds none of its credits.
        databases_.note({.kind = SaveTrouble::Kind::NotSaving, .name = credits});
        return false;
    }
    databases_.noteSaved(credits);
    // The note goes only after the books are on the disk; if that save fails, it stays for a later
    // settling.
    if (setCount(product.name, kPurchaseCount, bought))
        credits_.settlePurchases();
    return true;
}

void ZMProducts::settlePurchases() {
    const PurchaseNote noted = credits_.unsettledPurchases();
    if (noted.empty())
        return;
    // Only raises a count, so settling the same note again changes nothing: a note of 3 lifts 2 to
    // 3 and leaves 3 alone.
    for (const auto& [product, bought] : noted)
        if (count(product, kPurchaseCount) < bought)
            books_.data()[product][std::string(kPurchaseCount)] = bought;
    // Saved even if no count changed, since the note may be dropped only when the file is known to
    // hold it.
    if (books_.save())
        credits_.settlePurchases();
}

// A sale passes an empty list and a refund the extra credits. The purchase count stays: three
// purchases and one sale leave 3 and 1 in the books.
void ZMProducts::undoPurchase(const Product& product, const CreditAmounts& alsoTaken) {
    if (product.chargeCredits)
        give(*product.chargeCredits);
    take(product.purchaseCredits);
    take(alsoTaken);
    setCount(product.name, kSellingCount, count(product.name, kSellingCount) + 1);
}

int ZMProducts::count(std::string_view product, std::string_view field) const {
    return intAt(member(books_.data(), product), field).value_or(0);
}

bool ZMProducts::setCount(std::string_view product, std::string_view field, int value) {
    // Indexing creates a null entry for a product that the books don't know, which is made an
    // object before its field is set. An existing object keeps its other count.
    Json& counts = books_.data()[std::string(product)];
    if (!counts.is_object())
        counts = Json::object();
    counts[std::string(field)] = value;
    return books_.save();
}

void ZMProducts::requireCatalogue(std::string_view operation) const {
    if (!configured_)
        throw Error(fmt::format("ERROR : ZMProduct : {} - ZMProductsConfig not found!", operation));
}

} // namespace mw::zm
