/*
 * Charges and grants first, then raises the product's own count and saves it to the product's row,
 * if it has one.
 */
#include "zmlibrary/monetisation/shop/ZMProductsDB.h"

namespace mw::zm {

Status ZMProductsDB::buyProduct(StoredProduct& product, Payment payment) {
    chargeAndGrant(product, payment);
    ++product.purchaseCount;
    if (product.id != 0)
        return saveCount(product);
    // The caller's product may be a separate copy, so the one in the list is brought to the same
    // count.
    if (StoredProduct* added = this->added(product.name))
        added->purchaseCount = product.purchaseCount;
    return {};
}

} // namespace mw::zm
